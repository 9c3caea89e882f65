// StartDetailing: connect, read the dialog's settings, prepare the detail layers, make the new
// layout and add one viewport per result-table row that holds object ids.
#include "detailing/detail_run.h"

#include <cmath>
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
// A refused setting: critical icon, system-modal.
constexpr int32_t kRefusedButtons = 4112;

// A text read with the locale's own decimal separator; nullopt when it is no finite number.
std::optional<double> LocaleNumber(const std::string& text) {
  const std::optional<double> number = runtime::TryParseNumber(text);
  if (!number || !std::isfinite(*number)) return std::nullopt;
  return number;
}

// The increase, which takes "." and "," alike; nullopt when it is no finite number (an empty
// text included).
std::optional<double> AnySeparatorNumber(Component& c, const std::string& text) {
  double number = 0;
  if (text.empty()) return std::nullopt;
  if (!runtime::Guard([&] { number = StrToDouble(c, text); }) || !std::isfinite(number)) {
    return std::nullopt;
  }
  return number;
}

// Reads the numbers of a run from the dialog into `run`. A text that is no number, or a scale
// side that is not above 0, would give viewports of no sensible size: the user is told which
// setting, and `run` keeps its values.
bool ReadRunNumbers(Component& c, OknoDetailing& dialog, DetailRun& run) {
  const auto refuse = [&](const std::string& text) {
    runtime::Guard(
        [&] { c.platform.win->MessageBox(text, kRefusedButtons, c.vars.NameProgram); });
    return false;
  };
  const auto notANumber = [&](const forms::Label& label, const std::string& text) {
    return refuse(c.vars.MsgText0033 + " - " + label.Caption() + ": " + text);
  };
  const std::string stepText = dialog.Text_ViewportStep.Text();
  const std::string paperText = dialog.Text_MashtabBumaga.Text();
  const std::string modelText = dialog.Text_MashtabModel.Text();
  const std::string increaseText = dialog.Text_ViewportPrirachenie.Text();
  const std::optional<double> step = LocaleNumber(stepText);
  if (!step) return notANumber(dialog.TXT_ViewportStep, stepText);
  const std::optional<double> paper = LocaleNumber(paperText);
  if (!paper) return notANumber(dialog.TXT_ViewportMashtab, paperText);
  const std::optional<double> model = LocaleNumber(modelText);
  if (!model) return notANumber(dialog.TXT_ViewportMashtab, modelText);
  if (!(*paper > 0) || !(*model > 0) || !std::isfinite(*paper / *model)) {
    return refuse(c.vars.MsgText0034 + " - " + dialog.TXT_ViewportMashtab.Caption() + ": " +
                  paperText + ":" + modelText);
  }
  const std::optional<double> increase = AnySeparatorNumber(c, increaseText);
  if (!increase) return notANumber(dialog.TXT_ViewportPrirashenie, increaseText);
  run.DetailStep = *step;
  run.DetailScale = *paper / *model;
  run.DetailIncrease = *increase;
  return true;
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
  // The numbers first: a run that cannot use them stops before the drawing changes.
  if (!ReadRunNumbers(c, dialog, run)) return;
  runtime::Guard([&] { run.DetailLayerPrefix = dialog.Text_NameSloiDetal.Text(); });
  runtime::Guard([&] { run.DetailInnerLayer = dialog.Text_NameSloiVnutri.Text(); });
  runtime::Guard([&] { run.DetailViewportLayer = dialog.Text_NameSloiViewport.Text(); });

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
  // A viewport the drawing refuses (one stacked beyond the coordinates a drawing holds, for a
  // step that large) is skipped like any failed call, and the run is not reported as done.
  bool everyViewport = true;
  if (run.DetailLayout) {
    const flexgrid::Grid& table = c.Window<OknoZolvex>().Tablica;
    const int32_t rows = table.Rows();
    for (int32_t row = 1; row < rows; ++row) {
      std::string ids;
      runtime::Guard([&] { ids = table.TextMatrix(row, table.Cols() - 1); });
      if (!ids.empty() && !CreateDetailViewport(c, row)) everyViewport = false;
    }
  }

  SetLayoutCreateViewport(c, true);
  runtime::Guard([&] { Must(Doc(c).Application()).ZoomExtents(); });
  ThawAllLayersInNewViewports(c);
  // "ok" reports a run that made its layout and every viewport; a run without them did not make
  // the detail sheet it would report.
  if (run.DetailLayout && everyViewport) {
    runtime::Guard([&] { c.platform.win->MessageBox(kDoneText, kDoneButtons, kComponentTitle); });
  }
}

}  // namespace velmora
