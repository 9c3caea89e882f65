// Image: a picture without a window; Stretch sizes the picture to the control.
#pragma once

#include <functional>
#include <string>

#include "platform/forms/control.h"

namespace forms {

class Image : public Control {
 public:
  using Control::Control;
  bool Windowed() const override { return false; }

  // The picture, named by its resource (nothing is drawn).
  const std::string& Picture() const { return picture_; }
  void SetPicture(std::string picture) { picture_ = std::move(picture); }
  bool Stretch() const { return stretch_; }
  void SetStretch(bool stretch) { stretch_ = stretch; }

  std::function<void()> onClick;

 private:
  std::string picture_;
  bool stretch_ = false;
};

}  // namespace forms
