// ComboBox: a text with a list to choose it from.
#include "platform/forms/combo_box.h"

#include "platform/forms/errors.h"

namespace forms {

void ComboBox::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  if (onChange) onChange();
}

void ComboBox::Clear() {
  items_.Clear();
  text_.clear();
}

void ComboBox::SetListIndex(int16_t index) {
  if (index < -1 || index >= ListCount()) Raise(kErrInvalidPropertyValue);
  items_.SetChosen(index);
  if (index >= 0) text_ = items_.Item(index);
  if (onClick) onClick();
}

bool ComboBox::Choose(int16_t index) {
  if (!TakesInput() || index < 0 || index >= ListCount()) return false;
  FocusByPerson();
  SetListIndex(index);
  return true;
}

bool ComboBox::Type(std::string text) {
  if (!TakesInput()) return false;
  FocusByPerson();
  items_.SetChosen(-1);
  SetText(std::move(text));
  return true;
}

}  // namespace forms
