// JQWprogressBarMini: the small progress bar, lower and without text, which also reports the
// handle of its own window.
#pragma once

#include <cstdint>
#include <string>

#include "controls/progress_bar_base.h"

namespace velmora {

class JQWprogressBarMini : public ProgressBarBase {
 public:
  JQWprogressBarMini(forms::Form& form, std::string name, forms::Control* container = nullptr,
                     int16_t index = -1);

  // The handle of the control's own window (loads its window).
  int32_t hwnd() const { return hWnd(); }
};

}  // namespace velmora
