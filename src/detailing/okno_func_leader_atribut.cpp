// OknoFuncLeaderAtribut: the window's design, its close rule and its list and save buttons.
// The run is in leader_atribut_replace.cpp, the Excel source in leader_atribut_excel.cpp.
#include "detailing/okno_func_leader_atribut.h"

#include "detailing/atribut_list_file.h"
#include "detailing/atribut_window_texts.h"
#include "detailing/leader_atribut_settings.h"
#include "host/window_close.h"
#include "ui/settings_store.h"
#include "settings/list_file_open.h"

namespace velmora {

OknoFuncLeaderAtribut::OknoFuncLeaderAtribut(Component& c)
    : forms::Form(*c.platform.forms, "OknoFuncLeaderAtribut"), c_(c) {
  SetBuiltInTexts(*this, kOknoFuncLeaderAtributTexts);
  // The texts without a language key.
  TXT_ZamenaAtribut5.SetCaption("Find Value Atribute;Name Atribute;New Value");
  Label1.SetCaption("Find Value Atribute");
  Label2.SetCaption("Name Atribute");
  Label3.SetCaption("New Value");

  Option_SelectMetod(0).SetValue(true);
  Text_Razdelitel.SetText(";");
  Text_StolbecFindValueAtribute.SetText("A");
  Text_StolbecNameAtribute.SetText("B");
  Text_StolbecNewValue1.SetText("C");
  Text_StolbecNewValue2.SetText("D");
  Text_StolbecNewValue3.SetText("E");
  Text_StolbecNewValue4.SetText("F");
  Check_ORNameAtribute.SetValue(0);
  Text_AllStolbecNameAtribute.SetServices(c.platform.win);
  Text_AllStolbecNameAtribute.SetText("Typ");
  // The design holds the box's properties, so its load keeps the design text.
  Text_AllStolbecNameAtribute.SaveDesign();
  Text_RazdelitelExcel.SetText(" - ");
  Text_StartRows.SetText("1");

  // One fixed row and one fixed column: one empty data row before the first read.
  Tablica.SetRows(2);
  Tablica.SetCols(4);
  Tablica.SetFixedRows(1);
  Tablica.SetFixedCols(1);

  Command_Start.onClick = [this] { Command_Start_Click(); };
  Command_ListAtribut.onClick = [this] { Command_ListAtribut_Click(); };
  Command_Save.onClick = [this] { Command_Save_Click(); };
  Command_OpenFileExcel.onClick = [this] { Command_OpenFileExcel_Click(); };
}

void OknoFuncLeaderAtribut::Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) {
  HideInsteadOfClosing(c_, *this, Cancel, UnloadMode);
}

void OknoFuncLeaderAtribut::Command_ListAtribut_Click() {
  BusyGuard::Action action = c_.busy.Begin();
  if (!action) return;
  OpenListFile(c_, c_.vars.ListReplaceAtributLeaderPath);
}

void OknoFuncLeaderAtribut::Command_Save_Click() {
  BusyGuard::Action action = c_.busy.Begin();
  if (!action) return;
  ReportSettingsSave(c_, SaveIniOknoFuncLeaderAtribut(c_));
}

}  // namespace velmora
