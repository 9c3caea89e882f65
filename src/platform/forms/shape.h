// Shape: a drawn figure without a window (rectangle 0, square 1, oval 2, circle 3, rounded 4, 5).
#pragma once

#include <cstdint>

#include "platform/forms/control.h"

namespace forms {

class Shape : public Control {
 public:
  using Control::Control;
  bool Windowed() const override { return false; }

  int16_t Kind() const { return kind_; }
  void SetKind(int16_t kind) { kind_ = kind; }
  int32_t BorderColor() const { return borderColor_; }
  void SetBorderColor(int32_t color) { borderColor_ = color; }

 private:
  int16_t kind_ = 0;
  int32_t borderColor_ = 0;
};

}  // namespace forms
