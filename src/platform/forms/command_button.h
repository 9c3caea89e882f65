// CommandButton: a push button with its Click event.
#pragma once

#include <functional>
#include <string>

#include "platform/forms/control.h"

namespace forms {

class CommandButton : public Control {
 public:
  using Control::Control;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { caption_ = std::move(caption); }

  std::function<void()> onClick;
  // A person clicks it: the button takes the focus, then Click. False when it cannot take input.
  bool Click();

 private:
  std::string caption_;
};

}  // namespace forms
