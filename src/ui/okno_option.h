// OknoOption: the settings dialog. Its controls are the live source of the unit, area, density
// and merging options that the table routines read, of the update-check switch and of the
// switch that rebuilds the result table when the dialog closes. Controls are public.
#pragma once

#include <cstdint>

#include "host/component.h"
#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/option_button.h"
#include "platform/forms/text_box.h"

namespace velmora {

class OknoOption : public forms::Form {
 public:
  explicit OknoOption(Component& c);

  static constexpr double kClientWidth = 5175;
  static constexpr double kClientHeight = 6045;

  // ---- display options
  forms::Frame Frame_M3{*this, "Frame_M3"};
  // Drawing unit: 0 millimetre, 1 centimetre, 2 metre.
  forms::ControlArray<forms::OptionButton> Option_EdiniciChertej{*this, "Option_EdiniciChertej",
                                                                 3, &Frame_M3};
  forms::CheckBox Check_ObiemM3{*this, "Check_ObiemM3", &Frame_M3};
  forms::CheckBox Check_PlosadM3{*this, "Check_PlosadM3", &Frame_M3};

  // ---- merging options
  forms::Frame Frame_Summa{*this, "Frame_Summa"};
  forms::CheckBox Check_SummaLayer{*this, "Check_SummaLayer", &Frame_Summa};
  forms::CheckBox Check_SummaColor{*this, "Check_SummaColor", &Frame_Summa};
  forms::CheckBox Check_SummaDlina{*this, "Check_SummaDlina", &Frame_Summa};

  // ---- mass
  forms::Frame Frame_Massa{*this, "Frame_Massa"};
  forms::Label TXT_Plotnost{*this, "TXT_Plotnost", &Frame_Massa};
  forms::Label TXT_PlotnostRazmer{*this, "TXT_PlotnostRazmer", &Frame_Massa};
  // Density of the material, kg/m³.
  forms::TextBox Text_Plotnost{*this, "Text_Plotnost", &Frame_Massa};

  // ---- general
  forms::Frame Frame_Obsie{*this, "Frame_Obsie"};
  forms::CheckBox Check_ProverkaObnovlenia{*this, "Check_ProverkaObnovlenia", &Frame_Obsie};

  forms::CheckBox Check_UpdateTablica{*this, "Check_UpdateTablica"};
  forms::CommandButton Command_Save{*this, "Command_Save"};
  forms::CommandButton Command_Close{*this, "Command_Close"};

  // Writes the dialog's section of the settings file; true when every key was written.
  bool StartSohranitNastroikiOknoOption();

  // ---- event handlers (okno_option_handlers.cpp); Form_Load does nothing
  void Command_Save_Click();
  void Command_Close_Click();
  void Text_Plotnost_KeyPress(int16_t& KeyAscii);

 private:
  // Connects the control events to their handlers (okno_option_handlers.cpp).
  void WireHandlers();

  Component& c_;
};

}  // namespace velmora
