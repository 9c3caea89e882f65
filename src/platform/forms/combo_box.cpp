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
  items_.clear();
  listIndex_ = -1;
  text_.clear();
}

void ComboBox::AddItem(std::string text, std::optional<int16_t> index) {
  auto count = static_cast<int32_t>(items_.size());
  int32_t at = index.value_or(static_cast<int16_t>(count));
  if (count >= 32767 || at < 0 || at > count) Raise(kErrInvalidProcedureCall);
  items_.insert(items_.begin() + at, std::move(text));
  if (listIndex_ >= at) ++listIndex_;
}

void ComboBox::RemoveItem(int16_t index) {
  if (index < 0 || index >= ListCount()) Raise(kErrInvalidProcedureCall);
  items_.erase(items_.begin() + index);
  if (listIndex_ == index) {
    listIndex_ = -1;
  } else if (listIndex_ > index) {
    --listIndex_;
  }
}

const std::string& ComboBox::List(int16_t index) const {
  if (index < 0 || index >= ListCount()) Raise(kErrInvalidPropertyIndex);
  return items_[static_cast<size_t>(index)];
}

void ComboBox::SetListIndex(int16_t index) {
  if (index < -1 || index >= ListCount()) Raise(kErrInvalidPropertyValue);
  listIndex_ = index;
  if (index >= 0) text_ = items_[static_cast<size_t>(index)];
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
  listIndex_ = -1;
  SetText(std::move(text));
  return true;
}

}  // namespace forms
