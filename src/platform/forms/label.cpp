// Label: a person's click.
#include "platform/forms/label.h"

namespace forms {

bool Label::Click() {
  if (!TakesInput()) return false;
  if (onClick) onClick();
  return true;
}

}  // namespace forms
