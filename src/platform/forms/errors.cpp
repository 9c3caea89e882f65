// The forms runtime's error texts.
#include "platform/forms/errors.h"

namespace forms {

void Raise(int32_t number) {
  switch (number) {
    case kErrInvalidProcedureCall:
      throw runtime::Error(number, "Invalid procedure call or argument");
    case kErrElementMissing:
      throw runtime::Error(number, "Control array element does not exist");
    case kErrInvalidPropertyValue:
      throw runtime::Error(number, "Invalid property value");
    case kErrInvalidPropertyIndex:
      throw runtime::Error(number, "Invalid property array index");
    case kErrAlreadyShownModal:
      throw runtime::Error(number, "Form already displayed; can't show modally");
    default:
      throw runtime::Error(number, "Application-defined or object-defined error");
  }
}

}  // namespace forms
