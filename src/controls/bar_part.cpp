// BarPart: moving a part as the forms runtime moves a control.
#include "controls/bar_part.h"

#include "platform/forms/errors.h"

namespace velmora {

void BarPart::Move(std::optional<double> newLeft, std::optional<double> newTop,
                   std::optional<double> newWidth, std::optional<double> newHeight) {
  if ((newWidth && *newWidth < 0) || (newHeight && *newHeight < 0)) {
    forms::Raise(forms::kErrInvalidPropertyValue);
  }
  if (newLeft) left = *newLeft;
  if (newTop) top = *newTop;
  if (newWidth) width = *newWidth;
  if (newHeight) height = *newHeight;
}

}  // namespace velmora
