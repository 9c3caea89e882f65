// CommandButton: a person's click.
#include "platform/forms/command_button.h"

namespace forms {

bool CommandButton::Click() {
  if (!TakesInput()) return false;
  FocusByPerson();
  if (onClick) onClick();
  return true;
}

}  // namespace forms
