// ComboBox: a text with a drop-down list. Choosing an item puts its text in Text and raises
// Click; typing raises Change.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/item_list.h"

namespace forms {

class ComboBox : public Control {
 public:
  using Control::Control;

  const std::string& Text() const { return text_; }
  void SetText(std::string text);  // raises Change when it differs
  void Clear();                    // empties the list and the text
  void AddItem(std::string text, std::optional<int16_t> index = std::nullopt) {  // error 5
    items_.Add(std::move(text), index);
  }
  void RemoveItem(int16_t index) { items_.Remove(index); }  // error 5 outside
  const std::string& List(int16_t index) const { return items_.Item(index); }  // 381 outside
  int16_t ListCount() const { return items_.Count(); }
  int16_t ListIndex() const { return items_.Chosen(); }
  void SetListIndex(int16_t index);  // -1 or an item; raises Click; error 380 outside

  std::function<void()> onClick;
  std::function<void()> onChange;
  // A person chooses an item from the list, or types a text over the whole text.
  bool Choose(int16_t index);
  bool Type(std::string text);

 private:
  std::string text_;
  ItemList items_;
};

}  // namespace forms
