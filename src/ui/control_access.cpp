// Control lookup by name and the Caption-or-Text access of the text tables.
#include "ui/control_access.h"

#include <type_traits>

#include "controls/uni_textbox.h"
#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/menu_item.h"
#include "platform/forms/option_button.h"
#include "platform/runtime/error.h"

namespace velmora {

namespace {

// Calls f with the control as its concrete captioned type, or as a Unicode text box.
template <class F>
void WithTextControl(forms::Control& control, F&& f) {
  if (auto* label = dynamic_cast<forms::Label*>(&control)) return f(*label);
  if (auto* frame = dynamic_cast<forms::Frame*>(&control)) return f(*frame);
  if (auto* check = dynamic_cast<forms::CheckBox*>(&control)) return f(*check);
  if (auto* option = dynamic_cast<forms::OptionButton*>(&control)) return f(*option);
  if (auto* button = dynamic_cast<forms::CommandButton*>(&control)) return f(*button);
  if (auto* menu = dynamic_cast<forms::MenuItem*>(&control)) return f(*menu);
  if (auto* box = dynamic_cast<UniTextbox*>(&control)) return f(*box);
  runtime::InvariantFailed("a text table names a control that shows no caption or text",
                           __FILE__, __LINE__);
}

}  // namespace

forms::Control* LookUpControl(forms::Form& form, std::string_view name, int16_t index) {
  for (forms::Control* control : form.Controls()) {
    if (control->Name() == name && control->Index() == index) return control;
  }
  return nullptr;
}

forms::Control& ControlOf(forms::Form& form, std::string_view name, int16_t index) {
  forms::Control* control = LookUpControl(form, name, index);
  VELMORA_CHECK(control != nullptr);
  return *control;
}

std::string ShownText(forms::Control& control) {
  std::string text;
  WithTextControl(control, [&](auto& target) {
    if constexpr (std::is_same_v<std::decay_t<decltype(target)>, UniTextbox>) {
      text = target.Text();
    } else {
      text = target.Caption();
    }
  });
  return text;
}

void SetShownText(forms::Control& control, std::string text) {
  WithTextControl(control, [&](auto& target) {
    if constexpr (std::is_same_v<std::decay_t<decltype(target)>, UniTextbox>) {
      target.SetText(text);
    } else {
      target.SetCaption(std::move(text));
    }
  });
}

}  // namespace velmora
