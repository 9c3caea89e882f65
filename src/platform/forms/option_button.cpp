// OptionButton: exclusive choice within its container.
#include "platform/forms/option_button.h"

#include "platform/forms/form.h"

namespace forms {

void OptionButton::SetValue(bool value) {
  if (!value) {
    value_ = false;
    return;
  }
  if (value_) return;
  for (Control* c : Parent().Controls()) {
    auto* other = dynamic_cast<OptionButton*>(c);
    if (other != nullptr && other != this && other->Container() == Container()) {
      other->value_ = false;
    }
  }
  // Set before the handler runs, so onClick already sees this button chosen and the others of its
  // container cleared.
  value_ = true;
  if (onClick) onClick();
}

bool OptionButton::Click() {
  if (!TakesInput()) return false;
  FocusByPerson();
  // A click on a button already chosen still returns true, though SetValue then raises nothing.
  SetValue(true);
  return true;
}

}  // namespace forms
