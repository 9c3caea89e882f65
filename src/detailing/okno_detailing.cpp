// OknoDetailing: the dialog's design values, its close rule and its two commands.
#include "detailing/okno_detailing.h"

#include "detailing/detail_settings_section.h"
#include "host/window_close.h"
#include "ui/settings_store.h"
#include "ui/window_texts.h"

namespace velmora {

OknoDetailing::OknoDetailing(Component& c)
    : forms::Form(*c.platform.forms, "OknoDetailing"), c_(c) {
  SetBuiltInTexts(*this, kOknoDetailingTexts);
  // The two labels without a language key.
  Label1.SetCaption("Name Layout");
  Label_03.SetCaption(":");

  // The Unicode boxes keep their design texts through the window's load.
  const auto design = [&](UniTextbox& box, const char* text) {
    box.SetServices(c_.platform.win);
    box.SetText(text);
    box.SaveDesign();
  };
  design(Text_NameSloiDetal, "S_SKID-");
  design(Text_ColorSloiDetal, "S_SKID");
  design(Text_NameSloiVnutri, "S_DRILLING");
  design(Text_NameSloiViewport, "Defpoints");
  design(Text_NameSloiRazmer, "D_DIM");
  design(Text_NameSloiPos, "Pos");
  design(Text_PrefixPos, "Pos.");
  design(Text_NameLayout, "Detailing");
  Text_MashtabBumaga.SetText("1");
  Text_MashtabModel.SetText("20");
  Text_ViewportPrirachenie.SetText("30");
  Text_ViewportStep.SetText("10");
  Option_ColorSloiDetal(1).SetValue(true);
  // The five check boxes start cleared.

  Command_Start.onClick = [this] { Command_Start_Click(); };
  Command_Save.onClick = [this] { Command_Save_Click(); };
}

void OknoDetailing::Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) {
  if (Check_AutoSave.Value() == 1) SaveIniOknoDetailing(c_);
  HideInsteadOfClosing(c_, *this, Cancel, UnloadMode);
}

void OknoDetailing::Command_Start_Click() {
  BusyGuard::Action action = c_.busy.Begin();
  if (!action) return;
  StartDetailing(c_);
}

void OknoDetailing::Command_Save_Click() {
  BusyGuard::Action action = c_.busy.Begin();
  if (!action) return;
  // "Settings saved" only after a write that succeeded; the answer is not used.
  ReportSettingsSave(c_, SaveIniOknoDetailing(c_));
}

}  // namespace velmora
