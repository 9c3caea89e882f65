// CheckBox: Value 0 (clear), 1 (ticked) or 2 (grey). Setting Value to a different state, from
// code or by a person, raises Click; any other number raises error 380.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/forms/control.h"

namespace forms {

class CheckBox : public Control {
 public:
  using Control::Control;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { caption_ = std::move(caption); }
  int16_t Value() const { return value_; }
  void SetValue(int16_t value);

  std::function<void()> onClick;
  // A person clicks it: 0 becomes 1, 1 and 2 become 0. False when it cannot take input.
  bool Click();

 private:
  std::string caption_;
  int16_t value_ = 0;
};

}  // namespace forms
