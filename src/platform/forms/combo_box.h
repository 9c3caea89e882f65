// ComboBox: a text with a drop-down list. Choosing an item puts its text in Text and raises
// Click; typing raises Change.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/control.h"

namespace forms {

class ComboBox : public Control {
 public:
  using Control::Control;

  const std::string& Text() const { return text_; }
  void SetText(std::string text);  // raises Change when it differs
  void Clear();                    // empties the list and the text
  void AddItem(std::string text, std::optional<int16_t> index = std::nullopt);  // error 5
  void RemoveItem(int16_t index);  // error 5 outside
  const std::string& List(int16_t index) const;  // error 381 outside
  int16_t ListCount() const { return static_cast<int16_t>(items_.size()); }
  int16_t ListIndex() const { return listIndex_; }
  void SetListIndex(int16_t index);  // -1 or an item; raises Click; error 380 outside

  std::function<void()> onClick;
  std::function<void()> onChange;
  // A person chooses an item from the list, or types a text over the whole text.
  bool Choose(int16_t index);
  bool Type(std::string text);

 private:
  std::string text_;
  std::vector<std::string> items_;
  int16_t listIndex_ = -1;
};

}  // namespace forms
