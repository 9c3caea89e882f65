// The layout and fill dispatch by part kind.
#include "tables/table_dispatch.h"

#include "platform/forms/runtime.h"
#include "platform/runtime/error.h"
#include "settings/number_helpers.h"
#include "tables/fills.h"
#include "tables/layouts.h"
#include "ui/okno_option.h"
#include "ui/okno_zolvex.h"

namespace velmora {

namespace {

// An option whose value cannot be read counts as not chosen, because the result keeps its initial
// false.
bool Chosen(const forms::ControlArray<forms::OptionButton>& options, int16_t index) {
  bool chosen = false;
  runtime::Guard([&] { chosen = options(index).Value(); });
  return chosen;
}

// A cancel still standing when a fill starts belongs to an earlier action, unless the
// work-table fill stopped on it just before, with no event handled since (the same action:
// the selection run's refresh right after its cancelled work-table fill).
void ForgetEarlierCancel(Component& c) {
  // A negative mark means that no cancelled work-table fill is waiting to be matched. With a mark
  // of 42 and a pump count of 42 the cancel stands; with a count of 43 it is cleared.
  bool sameAction = c.vars.WorkTableCancelPump >= 0 &&
                    c.vars.WorkTableCancelPump == c.platform.forms->PumpCount();
  // The mark serves one fill only: a second fill at the same pump count finds -1 and clears the
  // cancel.
  c.vars.WorkTableCancelPump = -1;
  if (!sameAction) c.vars.CancelProcess = false;
}

}  // namespace

std::optional<PartKind> ChosenPartKind(Component& c) {
  OknoZolvex& w = c.Window<OknoZolvex>();
  if (Chosen(w.Option_TipObject, 0)) return PartKind::Vse;
  if (Chosen(w.Option_TipObject, 1)) return PartKind::Cylindr;
  if (Chosen(w.Option_TipObject, 2)) return PartKind::List;
  if (Chosen(w.Option_TipObject, 3)) return PartKind::Kvadrat;
  if (Chosen(w.Option_TipObject, 4)) {
    // The nine options fall into threes: 0 to 2 give User, 3 to 5 U3ser, 6 to 8 Obiem, so option 4
    // gives U3ser. The list loaders in user_lists.cpp start at 0, 3 and 6 and rely on the same
    // split.
    for (int16_t i = 0; i < 9; ++i) {
      if (!Chosen(w.Option_UserSolid, i)) continue;
      if (i < 3) return PartKind::User;
      if (i < 6) return PartKind::U3ser;
      return PartKind::Obiem;
    }
  }
  // Also reached when the custom kind is chosen but none of its nine options reads as chosen.
  return std::nullopt;
}

void SetupTable(Component& c) {
  std::optional<PartKind> kind = ChosenPartKind(c);
  if (!kind) return;
  // There is no default branch, so a new PartKind needs its own case here and in FillTable, or it
  // passes through without effect.
  switch (*kind) {
    case PartKind::Vse:
      SetupTableVse(c);
      return;
    case PartKind::Cylindr:
      SetupTableCylindr(c);
      return;
    case PartKind::List:
      SetupTableList(c);
      return;
    case PartKind::Kvadrat:
      SetupTableKvadrat(c);
      return;
    case PartKind::User:
      SetupTableUser(c);
      return;
    case PartKind::U3ser:
      SetupTableU3ser(c);
      return;
    case PartKind::Obiem:
      SetupTableObiem(c);
      return;
  }
}

void FillTable(Component& c) {
  OknoZolvex& w = c.Window<OknoZolvex>();
  std::string firstId;
  runtime::Guard([&] { firstId = w.Tablica_Temp.TextMatrix(1, c.vars.TempColObjectId); });
  // A failed read leaves the id empty too, and returns before the density or the cancel state is
  // touched.
  if (firstId.empty()) return;

  // When the text does not convert, the assignment is not reached and Density keeps its previous
  // value.
  runtime::Guard(
      [&] { c.vars.Density = StrToDouble(c, c.Window<OknoOption>().Text_Plotnost.Text()); });

  // Has to run before the dispatch, so that the fill starts with the cancel state already settled.
  ForgetEarlierCancel(c);
  if (std::optional<PartKind> kind = ChosenPartKind(c)) {
    switch (*kind) {
      case PartKind::Vse:
        FillTableVse(c);
        break;
      case PartKind::Cylindr:
        FillTableCylindr(c);
        break;
      case PartKind::List:
        FillTableList(c);
        break;
      case PartKind::Kvadrat:
        FillTableKvadrat(c);
        break;
      case PartKind::User:
        FillTableUser(c);
        break;
      case PartKind::U3ser:
        FillTableU3ser(c);
        break;
      case PartKind::Obiem:
        FillTableObiem(c);
        break;
    }
  }

  // Row and column are guarded apart, so a failure to set the row does not skip the column. This
  // runs even when no kind is chosen.
  runtime::Guard([&] { w.Tablica.SetRow(1); });
  runtime::Guard([&] { w.Tablica.SetCol(0); });
}

}  // namespace velmora
