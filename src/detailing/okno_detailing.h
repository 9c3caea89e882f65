// OknoDetailing: the detailing dialog, which turns the result table into a detail sheet: one
// layer per row's first solid, a new layout, one viewport per row. Controls are public; the
// detailing routines (detail_run.h, detail_layers.h, detail_viewports.h) read them directly.
// While the component runs, closing it only hides it.
#pragma once

#include <cstdint>

#include "controls/uni_textbox.h"
#include "detailing/detail_run.h"
#include "host/component.h"
#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/option_button.h"
#include "platform/forms/text_box.h"
#include "ui/window_texts.h"

namespace velmora {

// The dialog's language texts (texts_okno_detailing.cpp).
extern const WindowTexts kOknoDetailingTexts;

class OknoDetailing : public forms::Form {
 public:
  explicit OknoDetailing(Component& c);

  // ---- the detail layers: their names and their colour rule
  forms::Frame Frame_NameSloiDetal{*this, "Frame_NameSloiDetal"};
  forms::Label TXT_NameSloiDetal{*this, "TXT_NameSloiDetal", &Frame_NameSloiDetal};
  // Start of every detail layer's name; the row's number follows.
  UniTextbox Text_NameSloiDetal{*this, "Text_NameSloiDetal", &Frame_NameSloiDetal};
  // 0: the colour of the layer named in Text_ColorSloiDetal; 1: the colour of the layer the
  // part was on when it was measured.
  forms::ControlArray<forms::OptionButton> Option_ColorSloiDetal{*this, "Option_ColorSloiDetal", 2,
                                                                 &Frame_NameSloiDetal};
  UniTextbox Text_ColorSloiDetal{*this, "Text_ColorSloiDetal", &Frame_NameSloiDetal};

  // ---- the part's internal objects
  forms::Frame Frame_VnutriDetal{*this, "Frame_VnutriDetal"};
  forms::CheckBox Check_UchetVnutriDetal{*this, "Check_UchetVnutriDetal", &Frame_VnutriDetal};
  forms::Label TXT_NameSloiVnutri{*this, "TXT_NameSloiVnutri", &Frame_VnutriDetal};
  // Start of the layer names of internal objects.
  UniTextbox Text_NameSloiVnutri{*this, "Text_NameSloiVnutri", &Frame_VnutriDetal};

  // ---- the viewports
  forms::Frame Frame_ViewportParametry{*this, "Frame_ViewportParametry"};
  forms::Label TXT_ViewportMashtab{*this, "TXT_ViewportMashtab", &Frame_ViewportParametry};
  // Scale paper : model, each read with the locale's decimal separator.
  forms::TextBox Text_MashtabBumaga{*this, "Text_MashtabBumaga", &Frame_ViewportParametry};
  forms::Label Label_03{*this, "Label_03", &Frame_ViewportParametry};
  forms::TextBox Text_MashtabModel{*this, "Text_MashtabModel", &Frame_ViewportParametry};
  forms::Label TXT_ViewportPrirashenie{*this, "TXT_ViewportPrirashenie", &Frame_ViewportParametry};
  // Added to each viewport's width and height, paper units ("." or ",").
  forms::TextBox Text_ViewportPrirachenie{*this, "Text_ViewportPrirachenie",
                                          &Frame_ViewportParametry};
  forms::Label TXT_ViewportStep{*this, "TXT_ViewportStep", &Frame_ViewportParametry};
  // Vertical gap between stacked viewports, paper units.
  forms::TextBox Text_ViewportStep{*this, "Text_ViewportStep", &Frame_ViewportParametry};
  forms::Label TXT_NameSloiViewport{*this, "TXT_NameSloiViewport", &Frame_ViewportParametry};
  // The layer current while the viewports are added.
  UniTextbox Text_NameSloiViewport{*this, "Text_NameSloiViewport", &Frame_ViewportParametry};
  forms::CheckBox Check_ZablokirovatViewport{*this, "Check_ZablokirovatViewport",
                                             &Frame_ViewportParametry};

  // ---- the dimensions
  forms::Frame Frame_Razmer{*this, "Frame_Razmer"};
  forms::CheckBox Check_SozdatRazmer{*this, "Check_SozdatRazmer", &Frame_Razmer};
  forms::Label TXT_NameSloiRazmer{*this, "TXT_NameSloiRazmer", &Frame_Razmer};
  UniTextbox Text_NameSloiRazmer{*this, "Text_NameSloiRazmer", &Frame_Razmer};

  // ---- the position numbers
  forms::Frame Frame_Pos{*this, "Frame_Pos"};
  forms::CheckBox Check_SozdatNomer{*this, "Check_SozdatNomer", &Frame_Pos};
  forms::Label TXT_NameSloiPos{*this, "TXT_NameSloiPos", &Frame_Pos};
  UniTextbox Text_NameSloiPos{*this, "Text_NameSloiPos", &Frame_Pos};
  forms::Label TXT_PrefixPos{*this, "TXT_PrefixPos", &Frame_Pos};
  // Put in front of the row's number in a position number.
  UniTextbox Text_PrefixPos{*this, "Text_PrefixPos", &Frame_Pos};

  // ---- the layout and the commands
  forms::Label Label1{*this, "Label1"};
  // Name of the new layout; empty means "Detailing".
  UniTextbox Text_NameLayout{*this, "Text_NameLayout"};
  // Ticked: the dialog saves its settings when it is closed.
  forms::CheckBox Check_AutoSave{*this, "Check_AutoSave"};
  forms::CommandButton Command_Start{*this, "Command_Start"};
  forms::CommandButton Command_Save{*this, "Command_Save"};

  // The settings of the last run, kept between runs.
  DetailRun run;

  // ---- event handlers; Form_Load does nothing
  void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override;
  void Command_Start_Click();
  void Command_Save_Click();

 private:
  Component& c_;
};

}  // namespace velmora
