// The solid selection: layer list, the selection set and its filter, the three modes, then the
// measuring loop with progress and cancel.
#include "measure/select_solids.h"

#include <optional>
#include <string>
#include <vector>

#include "cad/plan_view.h"
#include "tables/table_dispatch.h"
#include "measure/cad_access.h"
#include "measure/measure_solid.h"
#include "measure/solid_record.h"
#include "platform/forms/runtime.h"
#include "platform/runtime/text.h"
#include "platform/win/services.h"
#include "ui/okno_process.h"
#include "ui/okno_zolvex.h"

namespace velmora {
namespace {

using measure_detail::Deref;
using measure_detail::Doc;

// The bound of the array while the selection runs; no limit on the number of solids.
constexpr int32_t kInitialUpperBound = 10000;
// OK, critical icon, system-modal.
constexpr int32_t kCriticalBox = 4112;
constexpr const char* kStartPointPrompt = "\r\nEnter the start point: ";
constexpr const char* kEndPointPrompt = "\r\nEnter the end point: ";

// Lets pending window events run n times.
void PumpEvents(Component& c, int n) {
  if (!c.platform.forms) return;
  for (int k = 0; k < n; ++k) c.platform.forms->DoEvents();
}

// Events twice, the CAD program's main window to the front, events twice more: before the
// user is asked to act in the CAD program.
void BringCadToFront(Component& c) {
  PumpEvents(c, 2);
  runtime::Guard([&] {
    const std::string caption = Deref(c.vars.CadApp).Caption();
    if (c.platform.forms) c.platform.forms->BringToFront(caption);
  });
  PumpEvents(c, 2);
}

void ShowCritical(Component& c, const std::string& text) {
  if (c.platform.win) c.platform.win->MessageBox(text, kCriticalBox, c.vars.NameProgram);
}

// The layer list of the filter: the layer chosen in the main window, or every layer that is on
// and thawed (which then also refill the combo box).
std::string LayerList(Component& c) {
  OknoZolvex& zolvex = c.Window<OknoZolvex>();
  if (zolvex.Check_TolkoVSloe.Value() == 1) return EscapeFilterPattern(zolvex.Combo_NameSloi.Text());
  std::string list;
  runtime::Guard([&] { zolvex.Combo_NameSloi.Clear(); });
  std::vector<cad::LayerPtr> layers;
  runtime::Guard([&] { layers = Doc(c).Layers().Items(); });
  for (const cad::LayerPtr& layer : layers) {
    runtime::Guard([&] {
      if (!layer->LayerOn() || layer->Freeze()) return;
      const std::string name = layer->Name();
      list += "," + EscapeFilterPattern(name);
      zolvex.Combo_NameSloi.AddItem(name);
    });
  }
  return list.empty() ? list : list.substr(1);
}

cad::Filter SolidFilter(const std::string& layoutName, const std::string& layerList) {
  cad::Filter filter;
  filter.codes = {-4, 0, -4, 0, 410, 8, -4, -4};
  filter.values = {runtime::Variant("<OR"),      runtime::Variant(int16_t{0}),
                   runtime::Variant("<AND"),     runtime::Variant("3dSOLID"),
                   runtime::Variant(layoutName), runtime::Variant(layerList),
                   runtime::Variant("AND>"),     runtime::Variant("OR>")};
  return filter;
}

}  // namespace

std::string EscapeFilterPattern(std::string_view name) {
  static constexpr std::string_view kSpecial = "#@.*?~[]-,`";
  std::string escaped;
  escaped.reserve(name.size());
  for (const char ch : name) {
    if (kSpecial.find(ch) != std::string_view::npos) escaped += '`';
    escaped += ch;
  }
  return escaped;
}

void SelectSolids(Component& c, int16_t mode) {
  SolidRecordArray& records = c.vars.SolidRecords;
  RedimRecords(records, kInitialUpperBound);

  std::string layoutName;
  runtime::Guard([&] { layoutName = Deref(Doc(c).ActiveLayout()).Name(); });
  const std::string layerList = LayerList(c);

  // The set of an earlier run goes first; the new one holds only this run's solids.
  std::vector<cad::SelectionSetPtr> sets;
  runtime::Guard([&] { sets = Doc(c).SelectionSets().Items(); });
  for (const cad::SelectionSetPtr& set : sets) {
    std::string name;
    runtime::Guard([&] { name = set->Name(); });
    if (runtime::EqualsNoCase(name, kSelectionSetName)) {
      runtime::Guard([&] {
        Deref(Doc(c).SelectionSets().Item(std::string(kSelectionSetName))).Delete();
      });
      break;
    }
  }
  cad::SelectionSetPtr set;
  runtime::Guard([&] { set = Doc(c).SelectionSets().Add(std::string(kSelectionSetName)); });
  const cad::Filter filter = SolidFilter(layoutName, layerList);

  switch (mode) {
    case kSelectModePick:
      BringCadToFront(c);
      runtime::Guard([&] { Deref(set).SelectOnScreen(filter); });
      break;
    case kSelectModeAll:
      runtime::Guard([&] { Deref(set).Select(cad::kSelectAll, std::nullopt, std::nullopt, filter); });
      break;
    case kSelectModeWindow: {
      BringCadToFront(c);
      cad::Point3 first{};
      if (!runtime::Guard([&] { first = Doc(c).Utility().GetPoint(std::nullopt, kStartPointPrompt); })) {
        RedimRecords(records, 0);
        return;
      }
      cad::Point3 second{};
      const int32_t error =
          runtime::GuardNumber([&] { second = Doc(c).Utility().GetCorner(first, kEndPointPrompt); });
      if (error == runtime::kErrUnexpected) {
        ShowCritical(c, c.vars.MsgText0011);
        RedimRecords(records, 0);
        return;
      }
      if (error != 0) {
        RedimRecords(records, 0);
        return;
      }
      runtime::Guard([&] { Deref(set).Select(cad::kSelectCrossing, first, second, filter); });
      break;
    }
    default:
      break;
  }

  int32_t count = 0;
  runtime::Guard([&] { count = Deref(set).Count(); });
  if (count == 0) {
    ShowCritical(c, c.vars.MsgText0010);
    RedimRecords(records, 0);
    return;
  }
  RedimRecords(records, count - 1);

  SetTopViewInModel(c);
  MakeTempTopCurrent(c);

  std::vector<cad::EntityPtr> solids;
  runtime::Guard([&] { solids = Deref(set).Items(); });
  OknoProcess& progress = c.Window<OknoProcess>();
  int32_t i = 0;
  for (const cad::EntityPtr& solid : solids) {
    runtime::Guard([&] { progress.SubStartProcess(c.vars.MsgText0012, count, i + 1); });
    MeasureSolid(c, solid, i);
    ++i;
    if (c.vars.CancelProcess) break;
  }
  // Cut to the solids visited (an empty loop leaves the array as it is).
  if (i > 0) records.resize(static_cast<size_t>(i));
  runtime::Guard([&] { progress.SubEndProcess(); });

  if (c.vars.CancelProcess) {
    RedimRecords(records, 0);
    SetupTable(c);
  }
}

}  // namespace velmora
