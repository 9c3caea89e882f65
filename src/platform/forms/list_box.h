// ListBox: an ordered list of texts. It is never sorted by itself: every item goes where
// AddItem puts it. Counts and positions are 16-bit, so the list holds at most 32,767 items.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/item_list.h"

namespace forms {

class ListBox : public Control {
 public:
  using Control::Control;

  void Clear() { items_.Clear(); }
  // Inserts at index (0..ListCount) or appends; error 5 for another index or a full list.
  void AddItem(std::string text, std::optional<int16_t> index = std::nullopt) {
    items_.Add(std::move(text), index);
  }
  void RemoveItem(int16_t index) { items_.Remove(index); }  // error 5 outside the list
  // The item's text; error 381 outside 0..ListCount - 1.
  const std::string& List(int16_t index) const { return items_.Item(index); }
  void SetList(int16_t index, std::string text) { items_.SetItem(index, std::move(text)); }
  int16_t ListCount() const { return items_.Count(); }
  // The chosen item, -1 for none. Setting it raises Click.
  int16_t ListIndex() const { return items_.Chosen(); }
  void SetListIndex(int16_t index);
  std::string Text() const;  // the chosen item's text, "" for none

  std::function<void()> onClick;
  // A person chooses an item. False when it cannot take input or the index is outside.
  bool Choose(int16_t index);

  static constexpr int32_t kMaxItems = ItemList::kMaxItems;

 private:
  ItemList items_;
};

}  // namespace forms
