// StartDetailing: connect, read the dialog's settings, prepare the detail layers, make the new
// layout and add one viewport per result-table row that holds object ids.
#include "detailing/detail_run.h"

#include <optional>

#include "cad/cad_connection.h"
#include "detailing/detail_cad_access.h"
#include "detailing/detail_layers.h"
#include "detailing/detail_viewports.h"
#include "detailing/okno_detailing.h"
#include "platform/cad/application.h"
#include "platform/cad/preferences.h"
#include "platform/forms/runtime.h"
#include "platform/runtime/number.h"
#include "platform/runtime/text.h"
#include "platform/win/services.h"
#include "settings/number_helpers.h"

namespace velmora {

using detailing::Doc;
using detailing::Must;

namespace {

constexpr const char* kDefaultLayoutName = "Detailing";
// The closing box: "ok", OK only without an icon, under the component's own title.
constexpr const char* kDoneText = "ok";
constexpr int32_t kDoneButtons = 0;
constexpr const char* kComponentTitle = "Velmora";
constexpr int32_t kErrDivisionByZero = 11;

// A text read with the locale's own decimal separator; a text that is no number fails.
double LocaleNumber(const std::string& text) {
  const std::optional<double> number = runtime::TryParseNumber(text);
  if (!number) throw runtime::Error(runtime::kErrTypeMismatch, "Type mismatch");
  return *number;
}

// a / b as the runtime divides: by zero it fails (0 / 0 as an overflow).
double Divide(double a, double b) {
  if (b == 0) {
    if (a == 0) throw runtime::Error(runtime::kErrOverflow, "Overflow");
    throw runtime::Error(kErrDivisionByZero, "Division by zero");
  }
  return a / b;
}

void SetLayoutCreateViewport(Component& c, bool create) {
  runtime::Guard(
      [&] { Must(c.vars.CadApp).Preferences().Display().SetLayoutCreateViewport(create); });
}

}  // namespace

std::string ChooseDetailLayoutName(const std::string& wanted,
                                   const std::vector<std::string>& layoutNames) {
  const std::string base = wanted.empty() ? kDefaultLayoutName : wanted;
  std::string candidate = base;
  int n = 1;
  for (bool clash = true; clash;) {
    clash = false;
    for (const std::string& name : layoutNames) {
      if (runtime::EqualsNoCase(name, candidate)) {
        candidate = base + "(" + std::to_string(n) + ")";
        ++n;
        clash = true;
        break;
      }
    }
  }
  return candidate;
}

void StartDetailing(Component& c) {
  ConnectToCad(c);
  if (!c.vars.CadConnected) return;

  OknoDetailing& dialog = c.Window<OknoDetailing>();
  DetailRun& run = dialog.run;
  runtime::Guard([&] { run.DetailLayerPrefix = dialog.Text_NameSloiDetal.Text(); });
  runtime::Guard([&] { run.DetailInnerLayer = dialog.Text_NameSloiVnutri.Text(); });
  runtime::Guard([&] { run.DetailStep = LocaleNumber(dialog.Text_ViewportStep.Text()); });
  runtime::Guard([&] { run.DetailViewportLayer = dialog.Text_NameSloiViewport.Text(); });
  runtime::Guard([&] {
    run.DetailScale = Divide(LocaleNumber(dialog.Text_MashtabBumaga.Text()),
                             LocaleNumber(dialog.Text_MashtabModel.Text()));
  });
  runtime::Guard(
      [&] { run.DetailIncrease = StrToDouble(c, dialog.Text_ViewportPrirachenie.Text()); });

  ResetDetailLayers(c, run.DetailLayerPrefix);
  PrepareDetailLayers(c, run.DetailLayerPrefix);
  FreezeAllLayersInNewViewports(c);

  std::vector<std::string> layoutNames;
  runtime::Guard([&] {
    for (const cad::LayoutPtr& layout : Doc(c).Layouts().Items()) {
      layoutNames.push_back(Must(layout).Name());
    }
  });
  const std::string layoutName = ChooseDetailLayoutName(dialog.Text_NameLayout.Text(), layoutNames);

  SetLayoutCreateViewport(c, false);
  runtime::Guard([&] { c.platform.forms->DoEvents(); });
  // The viewports go only into this run's own layout: when it cannot be made, none is added
  // (not into an earlier run's layout, nor into whichever paper layout was active last).
  run.DetailLayout.reset();
  runtime::Guard([&] { run.DetailLayout = Doc(c).Layouts().Add(layoutName); });

  run.DetailOffsetY = 0;
  if (run.DetailLayout) {
    const flexgrid::Grid& table = c.Window<OknoZolvex>().Tablica;
    const int32_t rows = table.Rows();
    for (int32_t row = 1; row < rows; ++row) {
      std::string ids;
      runtime::Guard([&] { ids = table.TextMatrix(row, table.Cols() - 1); });
      if (!ids.empty()) CreateDetailViewport(c, row);
    }
  }

  SetLayoutCreateViewport(c, true);
  runtime::Guard([&] { Must(Doc(c).Application()).ZoomExtents(); });
  ThawAllLayersInNewViewports(c);
  // "ok" reports a run that made its layout; a run without one did nothing to report.
  if (run.DetailLayout) {
    runtime::Guard([&] { c.platform.win->MessageBox(kDoneText, kDoneButtons, kComponentTitle); });
  }
}

}  // namespace velmora
