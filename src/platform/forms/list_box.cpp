// ListBox: an ordered list, items where AddItem puts them.
#include "platform/forms/list_box.h"

#include "platform/forms/errors.h"

namespace forms {

void ListBox::SetListIndex(int16_t index) {
  if (index < -1 || index >= ListCount()) Raise(kErrInvalidPropertyValue);
  // Choosing the item already chosen ends here, so onClick runs only when the position really
  // changes, a change to -1 included.
  if (index == items_.Chosen()) return;
  items_.SetChosen(index);
  if (onClick) onClick();
}

std::string ListBox::Text() const {
  return items_.Chosen() < 0 ? std::string() : items_.Item(items_.Chosen());
}

bool ListBox::Choose(int16_t index) {
  // -1 is refused here, though SetListIndex takes it to clear the choice.
  if (!TakesInput() || index < 0 || index >= ListCount()) return false;
  FocusByPerson();
  SetListIndex(index);
  return true;
}

}  // namespace forms
