// Frame: a captioned container; option buttons inside it form their own group.
#pragma once

#include <string>

#include "platform/forms/control.h"

namespace forms {

class Frame : public ContainerControl {
 public:
  using ContainerControl::ContainerControl;
  bool Focusable() const override { return false; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { caption_ = std::move(caption); }

 private:
  std::string caption_;
};

}  // namespace forms
