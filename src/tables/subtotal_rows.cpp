// Subtotal rows: two empty rows go in between every two adjacent groups, one more at the end;
// then, from the top, the first row of each pair (and the last row) takes the group's caption
// and total, and the second stays empty as the spacer.
#include "tables/subtotal_rows.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/flexgrid/grid.h"
#include "platform/runtime/error.h"
#include "platform/runtime/number.h"
#include "platform/runtime/text.h"
#include "settings/number_helpers.h"
#include "tables/subtotals.h"
#include "tables/table_dispatch.h"
#include "ui/okno_zolvex.h"

namespace velmora {

void AddSubtotalRows(Component& c, const SubtotalColumns& columns) {
  OknoZolvex& okno = c.Window<OknoZolvex>();
  flexgrid::Grid& grid = okno.Tablica;

  // 1. Separate the groups from the bottom up. A group is a run of adjacent rows whose keys are
  // equal without regard to case; the rows above an insertion do not move, so the boundaries
  // can be found on the rows as they stand and filled in from the last one up.
  int32_t last = 0;
  runtime::Guard([&] { last = grid.Rows() - 1; });
  std::vector<std::string> keys(static_cast<size_t>(last) + 1);
  for (int32_t r = 1; r <= last; ++r) {
    runtime::Guard([&] { keys[static_cast<size_t>(r)] = grid.TextMatrix(r, columns.key); });
  }
  for (int32_t j = last - 1; j >= 1; --j) {
    if (!runtime::EqualsNoCase(keys[static_cast<size_t>(j)], keys[static_cast<size_t>(j) + 1])) {
      runtime::Guard([&] { grid.AddItem("", j + 1); });
      runtime::Guard([&] { grid.AddItem("", j + 1); });
    }
  }

  // 2. The subtotal place of the last group.
  runtime::Guard([&] { grid.AddItem(""); });

  // 3. Fill in the subtotal rows from the top down; after a subtotal at row s the spacer s + 1
  // and the next group's first row s + 2 are passed over.
  const std::string caption = okno.TablNameSumma.Caption() + " :";
  int32_t start = 1;
  runtime::Guard([&] { last = grid.Rows() - 1; });
  for (int32_t i = 1; i <= last; ++i) {
    std::string id;
    runtime::Guard([&] { id = grid.TextMatrix(i, columns.ids); });
    if (!runtime::EqualsNoCase(id, "")) continue;
    const int32_t end = i - 1;
    runtime::Guard([&] { grid.SetTextMatrix(i, columns.key, caption); });
    const double total = SumColumn(c, columns.sum, start, end);
    runtime::Guard([&] { grid.SetTextMatrix(i, columns.quantity, runtime::NumberText(total)); });
    i += 2;
    start = i;
  }
}

double SumColumn(Component& c, int32_t sumColumn, int32_t first, int32_t last) {
  flexgrid::Grid& grid = c.Window<OknoZolvex>().Tablica;
  double total = 0;
  double value = 0;  // keeps the last value read when a cell does not convert
  for (int32_t r = first; r <= last; ++r) {
    runtime::Guard([&] { value = StrToDouble(c, grid.TextMatrix(r, sumColumn)); });
    total += value;
  }
  return total;
}

namespace {

// The object-id column of the chosen kind when it is one that adds subtotals.
std::optional<int32_t> SubtotalIdColumn(Component& c) {
  const std::optional<PartKind> kind = ChosenPartKind(c);
  if (!kind) return std::nullopt;
  const ResultTableColumns& cols = c.vars.columns;
  switch (*kind) {
    case PartKind::Cylindr:
      return cols.CylindrColIDobject;
    case PartKind::Kvadrat:
      return cols.KvadratColIDobject;
    case PartKind::User:
      return cols.UserColIDobject;
    case PartKind::Vse:
    case PartKind::List:
    case PartKind::U3ser:
    case PartKind::Obiem:
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

bool TakeOutSubtotalRows(Component& c) {
  const std::optional<int32_t> ids = SubtotalIdColumn(c);
  if (!ids) return false;
  flexgrid::Grid& grid = c.Window<OknoZolvex>().Tablica;
  int32_t last = 0;
  runtime::Guard([&] { last = grid.Rows() - 1; });
  std::vector<int32_t> rows;
  bool anySum = false;  // a row without an id that shows a caption in the key column
  for (int32_t r = 1; r <= last; ++r) {
    bool noId = false;
    runtime::Guard([&] { noId = grid.TextMatrix(r, *ids).empty(); });
    if (!noId) continue;
    rows.push_back(r);
    runtime::Guard([&] { anySum = anySum || !grid.TextMatrix(r, 1).empty(); });
  }
  // Without a subtotal row there is nothing to build again; a table without parts holds none.
  if (!anySum || static_cast<int32_t>(rows.size()) == last) return false;
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    runtime::Guard([&] { grid.RemoveItem(*it); });
  }
  return true;
}

void AddSubtotalsOfChosenKind(Component& c) {
  const std::optional<PartKind> kind = ChosenPartKind(c);
  if (!kind) return;
  switch (*kind) {
    case PartKind::Cylindr:
      AddSubtotalsCylindr(c);
      return;
    case PartKind::Kvadrat:
      AddSubtotalsKvadrat(c);
      return;
    case PartKind::User:
      AddSubtotalsUser(c);
      return;
    case PartKind::Vse:
    case PartKind::List:
    case PartKind::U3ser:
    case PartKind::Obiem:
      return;
  }
}

}  // namespace velmora
