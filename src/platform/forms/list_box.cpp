// ListBox: an ordered list, items where AddItem puts them.
#include "platform/forms/list_box.h"

#include "platform/forms/errors.h"

namespace forms {

void ListBox::Clear() {
  items_.clear();
  listIndex_ = -1;
}

void ListBox::AddItem(std::string text, std::optional<int16_t> index) {
  auto count = static_cast<int32_t>(items_.size());
  int32_t at = index.value_or(static_cast<int16_t>(count));
  if (count >= kMaxItems || at < 0 || at > count) Raise(kErrInvalidProcedureCall);
  items_.insert(items_.begin() + at, std::move(text));
  if (listIndex_ >= at) ++listIndex_;
}

void ListBox::RemoveItem(int16_t index) {
  if (index < 0 || index >= ListCount()) Raise(kErrInvalidProcedureCall);
  items_.erase(items_.begin() + index);
  if (listIndex_ == index) {
    listIndex_ = -1;
  } else if (listIndex_ > index) {
    --listIndex_;
  }
}

const std::string& ListBox::List(int16_t index) const {
  if (index < 0 || index >= ListCount()) Raise(kErrInvalidPropertyIndex);
  return items_[static_cast<size_t>(index)];
}

void ListBox::SetList(int16_t index, std::string text) {
  if (index < 0 || index >= ListCount()) Raise(kErrInvalidPropertyIndex);
  items_[static_cast<size_t>(index)] = std::move(text);
}

void ListBox::SetListIndex(int16_t index) {
  if (index < -1 || index >= ListCount()) Raise(kErrInvalidPropertyValue);
  if (index == listIndex_) return;
  listIndex_ = index;
  if (onClick) onClick();
}

std::string ListBox::Text() const {
  return listIndex_ < 0 ? std::string() : items_[static_cast<size_t>(listIndex_)];
}

bool ListBox::Choose(int16_t index) {
  if (!TakesInput() || index < 0 || index >= ListCount()) return false;
  FocusByPerson();
  SetListIndex(index);
  return true;
}

}  // namespace forms
