// OknoOption's handlers: Save writes the section and says whether it was written, Close puts the
// stored options back, hides the dialog, gives the main window back and rebuilds the result
// table when asked to, and the density box takes digits and one decimal separator only.
#include <optional>
#include <string>

#include "controls/uni_textbox.h"
#include "host/startup_steps.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/runtime.h"
#include "platform/forms/text_box.h"
#include "platform/runtime/error.h"
#include "settings/number_helpers.h"
#include "ui/okno_option.h"
#include "ui/okno_zolvex.h"
#include "ui/settings_store.h"

namespace velmora {

namespace {

// The text of the control that has the focus, when it is a kind that holds a text.
std::optional<std::string> FocusedText(forms::Runtime& forms) {
  forms::Control* control = forms.ActiveControl();
  if (auto* box = dynamic_cast<forms::TextBox*>(control)) return box->Text();
  if (auto* uni = dynamic_cast<UniTextbox*>(control)) return uni->Text();
  if (auto* combo = dynamic_cast<forms::ComboBox*>(control)) return combo->Text();
  return std::nullopt;
}

}  // namespace

void OknoOption::WireHandlers() {
  Command_Save.onClick = [this] { Command_Save_Click(); };
  Command_Close.onClick = [this] { Command_Close_Click(); };
  Text_Plotnost.onKeyPress = [this](int16_t& KeyAscii) { Text_Plotnost_KeyPress(KeyAscii); };
}

bool OknoOption::StartSohranitNastroikiOknoOption() { return SaveINIOknoOption(c_); }

void OknoOption::Command_Save_Click() {
  BusyGuard::Action action = c_.busy.Begin();
  if (!action) return;
  // "Settings saved" only after a write that succeeded; the answer is not used.
  ReportSettingsSave(c_, StartSohranitNastroikiOknoOption());
}

void OknoOption::Command_Close_Click() {
  BusyGuard::Action action = c_.busy.Begin();
  if (!action) return;
  LoadINIOknoOption(c_);
  runtime::Guard([&] { Hide(); });
  OknoZolvex& main = c_.Window<OknoZolvex>();
  runtime::Guard([&] { main.SetEnabled(true); });
  // Back into use, as after a refill: the main window becomes the active one again.
  runtime::Guard([&] { main.SetFocus(); });
  if (Check_UpdateTablica.Value() != 0) {
    runtime::Guard([&] { SetupTable(c_); });
    runtime::Guard([&] { main.ObnovitPostObrabotka(); });
  }
}

void OknoOption::Text_Plotnost_KeyPress(int16_t& KeyAscii) {
  KeyAscii = FilterNumericKey(c_, KeyAscii, FocusedText(*c_.platform.forms));
}

}  // namespace velmora
