// PictureBox: inner size, docking and its Resize and Paint events.
#include "platform/forms/picture_box.h"

#include <algorithm>

#include "platform/forms/form.h"

namespace forms {

void PictureBox::SetAlign(Align align) {
  align_ = align;
  // Until the window is loaded only the side is stored; a loaded window lays out its docked boxes
  // at once.
  if (Parent().IsLoaded()) Parent().LayOutDocked();
}

float PictureBox::ScaleWidth() const {
  double border = borderStyle_ == 0 ? 0 : 2 * kBorderTwips;
  // Held at 0 or above: a bordered box 50 twips wide gives 50 - 60, so 0; one of 1000 gives 940.
  return static_cast<float>(std::max(0.0, Width() - border));
}

float PictureBox::ScaleHeight() const {
  double border = borderStyle_ == 0 ? 0 : 2 * kBorderTwips;
  return static_cast<float>(std::max(0.0, Height() - border));
}

void PictureBox::Refresh() {
  Control::Refresh();
  if (onPaint) onPaint();
}

void PictureBox::Resized() {
  if (onResize) onResize();
}

}  // namespace forms
