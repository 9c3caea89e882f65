// OknoLeader: the window's design values and its handlers.
#include "leaders/okno_leader.h"

#include "host/window_close.h"
#include "leaders/leader_lists.h"
#include "ui/settings_store.h"
#include "settings/list_file_open.h"

namespace velmora {

// Builds the leader window in its first-start state and turns its button clicks into work. The
// constructor sets the texts, then the design values, and only then calls SaveDesign on the
// Unicode boxes, so the design they keep is the finished one. Each click handler first asks the
// component's busy guard for an action and gives up without one; the two start buttons then differ
// only in the flag they hand to StartLeaders. Settings are written by the save button or, with
// auto-save ticked, on closing.
OknoLeader::OknoLeader(Component& c) : forms::Form(*c.platform.forms, "OknoLeader"), c_(c) {
  SetBuiltInTexts(*this, kOknoLeaderTexts);
  for (UniTextbox* box : UnicodeBoxes()) box->SetServices(c_.platform.win);
  // The captions without a language key.
  Frame1.SetCaption("Tag1");
  Frame2.SetCaption("Tag2");
  for (forms::Label* label : {&Label1, &Label2, &Label3}) label->SetCaption("Tag1");
  for (forms::Label* label : {&Label4, &Label5, &Label6}) label->SetCaption("Tag2");

  // Design values: the state of a first start.
  Option_SolidOrBlock(1).SetValue(true);
  Option_BlockName(0).SetValue(true);
  Text_SelectBlockName.SetText("Name block");
  Text_TagAttributIzBlock.SetText("Tag");
  Check_InsertPoint.SetValue(1);
  Check_Zoom.SetValue(1);
  Text_StepLeader.SetText("10");
  Option_StringParam(6).SetValue(true);
  Text_StringParam1.SetText("Value");
  Text_StringParam2.SetText("Value");
  Text_NameStyleLeaderListNameBlock.SetText("Fittings");
  Text_NameLayerIsertText.SetText("D_TEXT");
  Text_Razdelitel.SetText(";");
  Text_ObrabotkaTagAttribut1.SetText("Tag1");
  Text_ObrabotkaTagAttribut2.SetText("Tag1");
  Option_StringTag1Param(5).SetValue(true);
  Option_StringTag2Param(5).SetValue(true);
  SortTablica.SetVisible(false);
  // Every other check box starts cleared. The design holds each Unicode box's properties, so
  // its load keeps the design text.
  for (UniTextbox* box : UnicodeBoxes()) box->SaveDesign();

  Command_ListAtribut.onClick = [this] { Command_ListAtribut_Click(); };
  Command_ListNameBlock.onClick = [this] { Command_ListNameBlock_Click(); };
  Command_Get.onClick = [this] { Command_Get_Click(); };
  Command_GetAll.onClick = [this] { Command_GetAll_Click(); };
  Command_Save.onClick = [this] { Command_Save_Click(); };
}

// Has to list every UniTextbox member of the window: the constructor gives services and saves the
// design through this list alone. Text_StepLeader and Text_Razdelitel are plain text boxes and do
// not belong here. A new box also changes the array size, 8, here and in the header.
std::array<UniTextbox*, 8> OknoLeader::UnicodeBoxes() {
  return {&Text_SelectBlockName, &Text_TagAttributIzBlock, &Text_StringParam1, &Text_StringParam2,
          &Text_NameStyleLeaderListNameBlock, &Text_NameLayerIsertText,
          &Text_ObrabotkaTagAttribut1, &Text_ObrabotkaTagAttribut2};
}

void OknoLeader::Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) {
  // Saves before the window is hidden and whatever UnloadMode is; the result is not looked at, so
  // a failed write does not stop the closing.
  if (Check_AutoSave.Value() == 1) SaveIniOknoLeader(c_);
  HideInsteadOfClosing(c_, *this, Cancel, UnloadMode);
}

void OknoLeader::Command_ListAtribut_Click() {
  BusyGuard::Action action = c_.busy.Begin();
  if (!action) return;
  OpenListFile(c_, c_.vars.ListLeaderAtributPath);
}

void OknoLeader::Command_ListNameBlock_Click() {
  BusyGuard::Action action = c_.busy.Begin();
  if (!action) return;
  OpenListFile(c_, c_.vars.ListLeaderNameBlockPath);
}

void OknoLeader::Command_Get_Click() {
  // The action is a local, so it is held until the handler returns and covers the whole placement,
  // repeats included.
  BusyGuard::Action action = c_.busy.Begin();
  if (!action) return;
  // With false the user selects the objects, and StartLeaders may repeat the selection.
  StartLeaders(c_, false);
}

void OknoLeader::Command_GetAll_Click() {
  BusyGuard::Action action = c_.busy.Begin();
  if (!action) return;
  // With true everything the viewport's window crosses is taken, and StartLeaders makes one pass
  // even when Check_Repeat is ticked.
  StartLeaders(c_, true);
}

void OknoLeader::Command_Save_Click() {
  BusyGuard::Action action = c_.busy.Begin();
  if (!action) return;
  // "Settings saved" only after a write that succeeded; the answer is not used.
  ReportSettingsSave(c_, SaveIniOknoLeader(c_));
}

}  // namespace velmora
