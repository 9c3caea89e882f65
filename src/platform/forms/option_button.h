// OptionButton: Value true when chosen; the buttons of one container (a frame, a picture box,
// or the window itself) are exclusive. A button that becomes chosen, from code or by a person,
// clears the others of its container (they raise nothing) and raises its Click; setting true
// on a chosen button or false on any raises nothing.
#pragma once

#include <functional>
#include <string>

#include "platform/forms/control.h"

namespace forms {

class OptionButton : public Control {
 public:
  using Control::Control;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { caption_ = std::move(caption); }
  bool Value() const { return value_; }
  void SetValue(bool value);

  std::function<void()> onClick;
  // A person clicks it: it takes the focus and becomes chosen. False when it cannot take input.
  bool Click();

 private:
  std::string caption_;
  bool value_ = false;
};

}  // namespace forms
