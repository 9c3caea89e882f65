// Label: a caption on a window, without a window of its own.
#pragma once

#include <functional>
#include <string>

#include "platform/forms/control.h"

namespace forms {

class Label : public Control {
 public:
  using Control::Control;
  bool Windowed() const override { return false; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { caption_ = std::move(caption); }
  // 0 left, 1 right, 2 centre.
  int16_t Alignment() const { return alignment_; }
  void SetAlignment(int16_t alignment) { alignment_ = alignment; }

  std::function<void()> onClick;
  // A person clicks it; false when it cannot take input.
  bool Click();

 private:
  std::string caption_;
  int16_t alignment_ = 0;
};

}  // namespace forms
