// CheckBox: its three states and the Click that a change raises.
#include "platform/forms/check_box.h"

#include "platform/forms/errors.h"

namespace forms {

void CheckBox::SetValue(int16_t value) {
  if (value < 0 || value > 2) Raise(kErrInvalidPropertyValue);
  if (value == value_) return;
  value_ = value;
  if (onClick) onClick();
}

bool CheckBox::Click() {
  if (!TakesInput()) return false;
  FocusByPerson();
  SetValue(value_ == 0 ? 1 : 0);
  return true;
}

}  // namespace forms
