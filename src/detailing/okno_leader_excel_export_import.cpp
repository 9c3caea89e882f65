// OknoLeaderExcelExportImport: the window's design, its close rule, the four commands and the
// checks that every export and import begins with. The export's steps are in
// leader_excel_export.cpp, the import's in leader_excel_import.cpp.
#include "detailing/okno_leader_excel_export_import.h"

#include "cad/cad_connection.h"
#include "detailing/leader_excel_texts.h"
#include "detailing/object_required.h"
#include "host/window_close.h"
#include "platform/cad/cad.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"
#include "platform/win/services.h"

namespace velmora {

namespace {

using detailing::Must;

constexpr int32_t kFailureButtons = 16;  // critical icon
constexpr double kFrameWidth = 90;
constexpr double kFrameHeight = 435;
// Width is the 5295 of the labels plus 120 on either side. In height, the lower button row ends at
// 2070 + 555 = 2625, which leaves 165 below it.
constexpr double kClientWidth = 5535;
constexpr double kClientHeight = 2790;

}  // namespace

OknoLeaderExcelExportImport::OknoLeaderExcelExportImport(Component& c)
    : forms::Form(*c.platform.forms, "OknoLeaderExcelExportImport"), c_(c) {
  SetFrameSize(kFrameWidth, kFrameHeight);
  SetClientSize(kClientWidth, kClientHeight);
  // The step labels one under the other, the bar under them, the buttons in two rows.
  TXT_ExportImport1.Move(120, 120, 5295, 285);
  TXT_ExportImport2.Move(120, 435, 5295, 285);
  TXT_ExportImport3.Move(120, 750, 5295, 285);
  JQWprogressBarMini.Move(120, 1110, 5295, 165);
  Command_Export.Move(120, 1395, 2595, 555);
  Command_Import.Move(2820, 1395, 2595, 555);
  Command_ExportSel.Move(120, 2070, 2595, 555);
  Command_ImportSel.Move(2820, 2070, 2595, 555);
  Tablica.SetVisible(false);
  // Two rows with one fixed give a header and one data row. The fixed counts come after the sizes,
  // so they are checked against the final grid.
  Tablica.SetRows(2);
  Tablica.SetCols(2);
  Tablica.SetFixedRows(1);
  Tablica.SetFixedCols(0);
  // Start-up loads this window before it runs LoadLanguage, so these texts serve until a language
  // is applied.
  SetBuiltInTexts(*this, kOknoLeaderExcelExportImportTexts);

  Command_Export.onClick = [this] { Command_Export_Click(); };
  Command_ExportSel.onClick = [this] { Command_ExportSel_Click(); };
  Command_Import.onClick = [this] { Command_Import_Click(); };
  Command_ImportSel.onClick = [this] { Command_ImportSel_Click(); };
}

void OknoLeaderExcelExportImport::Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) {
  HideInsteadOfClosing(c_, *this, Cancel, UnloadMode);
}

void OknoLeaderExcelExportImport::Command_Export_Click() {
  // The guard is held by this local until the handler returns, so it covers the whole export; an
  // unnamed result would release it at once. A refused click is only counted and shows no message.
  // The other three commands follow the same pattern.
  auto a = c_.busy.Begin();
  if (!a) return;
  StartExportLeader(true);
}

void OknoLeaderExcelExportImport::Command_ExportSel_Click() {
  auto a = c_.busy.Begin();
  if (!a) return;
  StartExportLeader(false);
}

void OknoLeaderExcelExportImport::Command_Import_Click() {
  auto a = c_.busy.Begin();
  if (!a) return;
  StartImportLeader(true);
}

void OknoLeaderExcelExportImport::Command_ImportSel_Click() {
  auto a = c_.busy.Begin();
  if (!a) return;
  StartImportLeader(false);
}

bool OknoLeaderExcelExportImport::ConnectedOnLayout() {
  ConnectToCad(c_);
  // Test the flag, not CadDoc: the document pointer can still be the one from an earlier
  // connection.
  if (!c_.vars.CadConnected) return false;
  std::string layout;
  // If reading the name raises a run-time error, layout stays empty, which does not match "Model",
  // so the run goes on.
  runtime::Guard([&] { layout = Must(Must(c_.vars.CadDoc).ActiveLayout()).Name(); });
  if (runtime::EqualsNoCase(layout, "Model")) {
    c_.platform.win->MessageBox("Only Layout !", kFailureButtons, c_.vars.NameProgram);
    return false;
  }
  return true;
}

}  // namespace velmora
