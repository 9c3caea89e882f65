// The magnitude that the coordinates and sizes of a drawing stay below. The drawing-file reader
// refuses a number beyond it, and the object model refuses to make or move anything there, so
// that every drawing the stand-in saves opens again.
#pragma once

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

#include "platform/simcad/errors.h"
#include "platform/simcad/geom/magnitude.h"

namespace simcad {

// The bound of geom/magnitude.h, which says why it is where it is.
inline constexpr double kMaxMagnitude = geom::kMaxMagnitude;

// Not a NaN, not infinite, below the bound.
inline bool WithinMagnitude(double d) { return std::abs(d) < kMaxMagnitude; }

// kErrInvalidArgument: `what` lies beyond the bound.
[[noreturn]] inline void BeyondMagnitude(const std::string& what) {
  BadArgument(what + " out of range: " + geom::MagnitudeRule());
}

// BeyondMagnitude unless every number lies within the bound.
inline void RequireWithinMagnitude(const std::string& what, std::initializer_list<double> numbers) {
  for (const double d : numbers) {
    if (!WithinMagnitude(d)) BeyondMagnitude(what);
  }
}
inline void RequireWithinMagnitude(const std::string& what, const std::array<double, 3>& point) {
  RequireWithinMagnitude(what, {point[0], point[1], point[2]});
}

}  // namespace simcad
