// The list of texts behind list boxes and combo boxes.
#include "platform/forms/item_list.h"

#include "platform/forms/errors.h"

namespace forms {

void ItemList::Clear() {
  items_.clear();
  chosen_ = -1;
}

void ItemList::Add(std::string text, std::optional<int16_t> index) {
  auto count = static_cast<int32_t>(items_.size());
  int32_t at = index.value_or(static_cast<int16_t>(count));
  if (count >= kMaxItems || at < 0 || at > count) Raise(kErrInvalidProcedureCall);
  items_.insert(items_.begin() + at, std::move(text));
  if (chosen_ >= at) ++chosen_;
}

void ItemList::Remove(int16_t index) {
  if (index < 0 || index >= Count()) Raise(kErrInvalidProcedureCall);
  items_.erase(items_.begin() + index);
  if (chosen_ == index) {
    chosen_ = -1;
  } else if (chosen_ > index) {
    --chosen_;
  }
}

const std::string& ItemList::Item(int16_t index) const {
  if (index < 0 || index >= Count()) Raise(kErrInvalidPropertyIndex);
  return items_[static_cast<size_t>(index)];
}

void ItemList::SetItem(int16_t index, std::string text) {
  if (index < 0 || index >= Count()) Raise(kErrInvalidPropertyIndex);
  items_[static_cast<size_t>(index)] = std::move(text);
}

}  // namespace forms
