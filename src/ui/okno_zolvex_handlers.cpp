// OknoZolvex: what the user drives from the main window: the kind options and what each one
// enables, the layer filter, the list-file buttons, the selection road and the refill, the
// summation switches, the row tools, the exports, the result table's editing and header sort,
// and the menu. Every command begins through the component's busy guard, so that a command
// given while another action pumps the event queue is refused.
#include <array>
#include <string>

#include "cad/cad_connection.h"
#include "cad/row_objects.h"
#include "detailing/okno_detailing.h"
#include "detailing/okno_func_atribut.h"
#include "detailing/okno_func_leader_atribut.h"
#include "detailing/okno_leader_excel_export_import.h"
#include "leaders/okno_leader.h"
#include "measure/select_solids.h"
#include "platform/cad/layer.h"
#include "platform/cad/layout.h"
#include "platform/forms/runtime.h"
#include "platform/runtime/error.h"
#include "platform/win/services.h"
#include "settings/list_file_open.h"
#include "settings/unicode_files.h"
#include "tables/export_table.h"
#include "tables/grid_helpers.h"
#include "tables/table_dispatch.h"
#include "tables/work_table.h"
#include "ui/language.h"
#include "ui/modul_okno_zolvex.h"
#include "ui/okno_o_programme.h"
#include "ui/okno_option.h"
#include "ui/okno_process.h"
#include "ui/okno_zolvex.h"

namespace velmora {

namespace {

// Message-box buttons values.
constexpr int32_t kBoxInformationSystemModal = 4160;
// The grid's pointers: the default and the custom image.
constexpr int16_t kPointerDefault = 0;
constexpr int16_t kPointerCustom = 99;
// The key code that opens the in-cell editor on the cell's whole text.
constexpr int16_t kEditWholeText = 32;

// The index of the first chosen button of a group, or -1.
int16_t ChosenIndex(const forms::ControlArray<forms::OptionButton>& options) {
  for (const forms::OptionButton& o : options) {
    if (o.Value()) return o.Index();
  }
  return -1;
}

// Empties the work table: the header row and one empty row, as at start-up. Done after a
// cancelled selection, so that no later refill shows the solids of an earlier selection (or
// the part of this one measured before the cancel) as if they were the current one.
void EmptyWorkTable(flexgrid::Grid& work) {
  runtime::Guard([&] { work.SetRows(2); });
  for (int32_t col = 0; col < work.Cols(); ++col) {
    runtime::Guard([&] { work.SetTextMatrix(1, col, ""); });
  }
}

}  // namespace

void OknoZolvex::WireHandlers() {
  Option_TipObject.Wire(&forms::OptionButton::onClick,
                        [this](int16_t i) { Option_TipObject_Click(i); });
  Option_UserSolid.Wire(&forms::OptionButton::onClick,
                        [this](int16_t i) { Option_UserSolid_Click(i); });
  Command_ListUserSolid.Wire(&forms::CommandButton::onClick,
                             [this](int16_t i) { Command_ListUserSolid_Click(i); });
  Check_TolkoVSloe.onClick = [this] { Check_TolkoVSloe_Click(); };
  Combo_NameSloi.onClick = [this] { Combo_NameSloi_Click(); };

  Command_Vibrat.onClick = [this] { Command_Vibrat_Click(); };
  Command_VibratRamka.onClick = [this] { Command_VibratRamka_Click(); };
  Command_VibratVse.onClick = [this] { Command_VibratVse_Click(); };
  Check_SummStroki.onClick = [this] { Check_SummStroki_Click(); };
  Check_SummItogo.onClick = [this] { Check_SummItogo_Click(); };
  Command_PokazatBlok.onClick = [this] { Command_PokazatBlok_Click(); };
  Command_Skrit.onClick = [this] { Command_Skrit_Click(); };
  Command_Isolirovat.onClick = [this] { Command_Isolirovat_Click(); };
  Command_Pokazat.onClick = [this] { Command_Pokazat_Click(); };
  Command_ExportExcel.onClick = [this] { Command_ExportExcel_Click(); };
  Command_ExportCAD.onClick = [this] { Command_ExportCAD_Click(); };

  Tablica.onDblClick = [this] { Tablica_DblClick(); };
  Tablica.onClick = [this] { Tablica_Click(); };
  Tablica.onMouseMove = [this](int16_t button, int16_t shift, float x, float y) {
    Tablica_MouseMove(button, shift, x, y);
  };
  Tablica.onGotFocus = [this] { Tablica_GotFocus(); };
  Tablica.onLeaveCell = [this] { Tablica_LeaveCell(); };

  mnuOption.onClick = [this] { mnuOption_Click(); };
  mnuLeader.onClick = [this] { mnuLeader_Click(); };
  mnuDetailing.onClick = [this] { mnuDetailing_Click(); };
  mnuExcelExportImport.onClick = [this] { mnuExcelExportImport_Click(); };
  mnuFunctionLeaderAtribut.onClick = [this] { mnuFunctionLeaderAtribut_Click(); };
  mnuFunctionAtribut.onClick = [this] { mnuFunctionAtribut_Click(); };
  mnuLang.onClick = [this] { mnuLang_Click(); };
  mnuAbout.onClick = [this] { mnuAbout_Click(); };
}

// ---- the selection road and the refill

void OknoZolvex::SubSozdatSpecif(int16_t& mode) {
  SharedState& v = c_.vars;
  v.CancelProcess = false;
  runtime::Guard([&] { SetupTable(c_); });
  runtime::Guard([&] { ConnectToCad(c_); });
  if (!v.CadConnected) return;
  runtime::Guard([&] { v.CadDoc->SetActiveLayout(v.CadDoc->Layouts().Item("Model")); });
  runtime::Guard([&] { SelectSolids(c_, mode); });
  if (v.CancelProcess) {
    EmptyWorkTable(Tablica_Temp);
    return;
  }
  runtime::Guard([&] { FillTableTemp(c_); });
  // A cancel during the work-table fill leaves the solids written so far; they are not the
  // selection either. The refill below then finds no solid and reports nothing.
  if (v.CancelProcess) EmptyWorkTable(Tablica_Temp);
  ObnovitPostObrabotka();
}

void OknoZolvex::ObnovitPostObrabotka() {
  runtime::Guard([&] { FillTable(c_); });
  std::string firstId;
  runtime::Guard([&] { firstId = Tablica_Temp.TextMatrix(1, c_.vars.TempColObjectId); });
  // "Processing finished" only for a table that was filled: not while the work table holds no
  // solid, nor after a fill that a cancel stopped (the fill forgets a cancel of an earlier
  // action, so a flag still set here stopped this one).
  if (firstId.empty() || c_.vars.CancelProcess) return;
  runtime::Guard([&] { SetEnabled(false); });
  runtime::Guard([&] {
    c_.platform.win->MessageBox(c_.vars.MsgText0050, kBoxInformationSystemModal,
                                c_.vars.NameProgram);
  });
  runtime::Guard([&] { SetEnabled(true); });
  // Back into use: the window becomes the active one again.
  runtime::Guard([&] { SetFocus(); });
}

// ---- refusing the option changes of a busy component

BusyGuard::Action OknoZolvex::BeginOptionClick() {
  // The click raised by a put-back below is no action of its own.
  if (puttingBack_) return {};
  BusyGuard::Action action = c_.busy.Begin();
  if (!action) PutBackRefusedOptions();
  return action;
}

void OknoZolvex::PutBackRefusedOptions() {
  puttingBack_ = true;
  runtime::Guard([&] { Option_TipObject(accepted_.tipObject).SetValue(true); });
  runtime::Guard([&] { Option_UserSolid(accepted_.userSolid).SetValue(true); });
  runtime::Guard([&] { Check_SummStroki.SetValue(accepted_.summStroki); });
  runtime::Guard([&] { Check_SummItogo.SetValue(accepted_.summItogo); });
  runtime::Guard([&] { Check_TolkoVSloe.SetValue(accepted_.tolkoVSloe); });
  puttingBack_ = false;
}

void OknoZolvex::SetupAndRefill() {
  runtime::Guard([&] { SetupTable(c_); });
  ObnovitPostObrabotka();
}

// ---- kind options, list files, layer filter

void OknoZolvex::Option_TipObject_Click(int16_t Index) {
  BusyGuard::Action action = BeginOptionClick();
  if (!action) return;
  accepted_.tipObject = Index;
  SetupAndRefill();
  for (forms::OptionButton& o : Option_Sort) {
    runtime::Guard([&] { o.SetEnabled(Index == 0); });
  }
  for (int16_t i = 0; i < 9; ++i) {
    runtime::Guard([&] { Option_UserSolid(i).SetEnabled(Index == 4); });
    runtime::Guard([&] { Text_UserSolid(i).SetEnabled(Index == 4); });
    runtime::Guard([&] { Command_ListUserSolid(i).SetEnabled(Index == 4); });
  }
}

void OknoZolvex::Option_UserSolid_Click(int16_t Index) {
  BusyGuard::Action action = BeginOptionClick();
  if (!action) return;
  accepted_.userSolid = Index;
  SetupAndRefill();
}

void OknoZolvex::Command_ListUserSolid_Click(int16_t Index) {
  BusyGuard::Action action = c_.busy.Begin();
  if (!action) return;
  const SharedState& v = c_.vars;
  const std::array<const std::string*, 9> paths = {
      &v.ListUser1Path, &v.ListUser2Path, &v.ListUser3Path, &v.ListUser4Path, &v.ListUser5Path,
      &v.ListUser6Path, &v.ListUser7Path, &v.ListUser8Path, &v.ListUser9Path};
  if (Index < 0 || Index > 8) return;
  OpenListFile(c_, *paths[static_cast<size_t>(Index)]);
}

void OknoZolvex::Check_TolkoVSloe_Click() {
  BusyGuard::Action action = BeginOptionClick();
  if (!action) return;
  accepted_.tolkoVSloe = Check_TolkoVSloe.Value();
  if (Check_TolkoVSloe.Value() != 1) {
    runtime::Guard([&] { Combo_NameSloi.SetEnabled(false); });
    return;
  }
  runtime::Guard([&] { Combo_NameSloi.SetEnabled(true); });
  runtime::Guard([&] { ConnectToCad(c_); });
  if (!c_.vars.CadConnected) return;
  runtime::Guard([&] { Combo_NameSloi.Clear(); });
  runtime::Guard([&] {
    for (const cad::LayerPtr& layer : c_.vars.CadDoc->Layers().Items()) {
      runtime::Guard([&] {
        if (layer->LayerOn() && !layer->Freeze()) Combo_NameSloi.AddItem(layer->Name());
      });
    }
  });
}

// ---- selection, summation, row tools, exports

void OknoZolvex::StartSelection(int16_t mode) {
  BusyGuard::Action action = c_.busy.Begin();
  if (!action) return;
  SubSozdatSpecif(mode);
}

void OknoZolvex::Command_Vibrat_Click() { StartSelection(kSelectModePick); }

void OknoZolvex::Command_VibratRamka_Click() { StartSelection(kSelectModeWindow); }

void OknoZolvex::Command_VibratVse_Click() { StartSelection(kSelectModeAll); }

void OknoZolvex::Check_SummStroki_Click() {
  BusyGuard::Action action = BeginOptionClick();
  if (!action) return;
  accepted_.summStroki = Check_SummStroki.Value();
  SetupAndRefill();
}

void OknoZolvex::Check_SummItogo_Click() {
  BusyGuard::Action action = BeginOptionClick();
  if (!action) return;
  accepted_.summItogo = Check_SummItogo.Value();
  SetupAndRefill();
}

void OknoZolvex::RunRowTool(void (*tool)(Component&, int32_t)) {
  runtime::Guard([&] { ConnectToCad(c_); });
  if (!c_.vars.CadConnected) return;
  const ResultTableColumns& cols = c_.vars.columns;
  const int16_t userSolid = ChosenIndex(Option_UserSolid);
  // Every chosen kind in the order 0 to 4; the groups hold one chosen button each, so this
  // is the kind on screen.
  const std::array<bool, 5> chosen = {Option_TipObject(0).Value(), Option_TipObject(1).Value(),
                                      Option_TipObject(2).Value(), Option_TipObject(3).Value(),
                                      Option_TipObject(4).Value()};
  if (chosen[0]) runtime::Guard([&] { tool(c_, cols.VseColIDobject); });
  if (chosen[1]) runtime::Guard([&] { tool(c_, cols.CylindrColIDobject); });
  if (chosen[2]) runtime::Guard([&] { tool(c_, cols.ListColIDobject); });
  if (chosen[3]) runtime::Guard([&] { tool(c_, cols.KvadratColIDobject); });
  if (chosen[4] && userSolid >= 0) {
    const int32_t col = userSolid < 3   ? cols.UserColIDobject
                        : userSolid < 6 ? cols.U3serColIDobject
                                        : cols.ObiemColIDobject;
    runtime::Guard([&] { tool(c_, col); });
  }
}

void OknoZolvex::Command_PokazatBlok_Click() {
  BusyGuard::Action action = c_.busy.Begin();
  if (!action) return;
  RunRowTool(&HighlightRowObject);
}

void OknoZolvex::Command_Skrit_Click() {
  BusyGuard::Action action = c_.busy.Begin();
  if (!action) return;
  RunRowTool(&HideRowObjects);
}

void OknoZolvex::Command_Isolirovat_Click() {
  BusyGuard::Action action = c_.busy.Begin();
  if (!action) return;
  RunRowTool(&IsolateRowObjects);
}

void OknoZolvex::Command_Pokazat_Click() {
  BusyGuard::Action action = c_.busy.Begin();
  if (!action) return;
  runtime::Guard([&] { ConnectToCad(c_); });
  if (c_.vars.CadConnected) runtime::Guard([&] { ShowAllObjects(c_); });
}

void OknoZolvex::Command_ExportExcel_Click() {
  BusyGuard::Action action = c_.busy.Begin();
  if (!action) return;
  runtime::Guard([&] { ExportTableToExcel(c_); });
}

void OknoZolvex::Command_ExportCAD_Click() {
  BusyGuard::Action action = c_.busy.Begin();
  if (!action) return;
  runtime::Guard([&] { ExportTableToCad(c_); });
}

// ---- the result table

void OknoZolvex::CommitCellEdit() {
  runtime::Guard([&] {
    if (!TextDliaTablici.Visible()) return;
    Tablica.SetText(TextDliaTablici.Text());
    TextDliaTablici.SetVisible(false);
  });
}

void OknoZolvex::Tablica_DblClick() {
  BusyGuard::Action action = c_.busy.Begin();
  if (!action) return;
  c_.vars.CancelProcess = false;
  runtime::Guard([&] {
    if (Tablica.Text().empty()) return;
    int16_t key = kEditWholeText;
    EditGridCell(c_, Tablica, TextDliaTablici, key);
  });
}

void OknoZolvex::Tablica_Click() {
  BusyGuard::Action action = c_.busy.Begin();
  if (!action) return;
  runtime::Guard([&] {
    if (Tablica.MouseRow() < Tablica.FixedRows()) SortTablicaByColumn(c_);
  });
  CommitCellEdit();
}

void OknoZolvex::Tablica_MouseMove(int16_t Button, int16_t Shift, float X, float Y) {
  static_cast<void>(Button);
  static_cast<void>(Shift);
  static_cast<void>(X);
  static_cast<void>(Y);
  runtime::Guard([&] {
    Tablica.SetMousePointer(Tablica.MouseRow() == 0 ? kPointerCustom : kPointerDefault);
  });
}

void OknoZolvex::Tablica_GotFocus() { CommitCellEdit(); }

void OknoZolvex::Tablica_LeaveCell() { CommitCellEdit(); }

// ---- the menu: each item only opens its window, so it checks the guard without holding it

void OknoZolvex::mnuOption_Click() {
  if (c_.busy.Busy()) return c_.busy.Refuse();
  runtime::Guard([&] { SetEnabled(false); });
  runtime::Guard([&] { c_.Window<OknoOption>().Show(forms::ShowMode::Modeless, nullptr); });
}

void OknoZolvex::mnuLeader_Click() {
  if (c_.busy.Busy()) return c_.busy.Refuse();
  runtime::Guard([&] { c_.Window<OknoLeader>().Show(forms::ShowMode::Modeless, this); });
}

void OknoZolvex::mnuDetailing_Click() {
  if (c_.busy.Busy()) return c_.busy.Refuse();
  runtime::Guard([&] { c_.Window<OknoDetailing>().Show(forms::ShowMode::Modeless, this); });
}

void OknoZolvex::mnuExcelExportImport_Click() {
  if (c_.busy.Busy()) return c_.busy.Refuse();
  runtime::Guard(
      [&] { c_.Window<OknoLeaderExcelExportImport>().Show(forms::ShowMode::Modeless, this); });
}

void OknoZolvex::mnuFunctionLeaderAtribut_Click() {
  if (c_.busy.Busy()) return c_.busy.Refuse();
  runtime::Guard(
      [&] { c_.Window<OknoFuncLeaderAtribut>().Show(forms::ShowMode::Modeless, this); });
}

void OknoZolvex::mnuFunctionAtribut_Click() {
  if (c_.busy.Busy()) return c_.busy.Refuse();
  runtime::Guard([&] { c_.Window<OknoFuncAtribut>().Show(forms::ShowMode::Modeless, this); });
}

void OknoZolvex::mnuLang_Click() {
  if (c_.busy.Busy()) return c_.busy.Refuse();
  runtime::Guard([&] { ShowOknoLang(c_); });
}

void OknoZolvex::mnuAbout_Click() {
  if (c_.busy.Busy()) return c_.busy.Refuse();
  runtime::Guard([&] { SetEnabled(false); });
  runtime::Guard([&] { c_.Window<OknoOProgramme>().Show(forms::ShowMode::Modal, nullptr); });
}

}  // namespace velmora
