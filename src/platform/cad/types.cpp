// Conversions of the CAD object model's value types.
#include "platform/cad/types.h"

#include <cmath>

namespace cad {

ObjectId ObjectIdFromNumber(double number) {
  // 2^63 is exactly representable; anything at or beyond it does not fit.
  constexpr double kLimit = 9223372036854775808.0;
  if (!std::isfinite(number)) throw runtime::Error(runtime::kErrOverflow, "Overflow");
  const double rounded = std::nearbyint(number);  // the default rounding mode: halves to even
  if (rounded >= kLimit || rounded < -kLimit) throw runtime::Error(runtime::kErrOverflow, "Overflow");
  return static_cast<ObjectId>(rounded);
}

}  // namespace cad
