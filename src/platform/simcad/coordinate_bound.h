// The magnitude that the coordinates and sizes of a drawing stay below. The drawing-file reader
// refuses a number beyond it, and the object model refuses to make or move anything there, so
// that every drawing the stand-in saves opens again.
#pragma once

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

#include "platform/simcad/errors.h"

namespace simcad {

// A double holds 15 significant decimal digits exactly; the four decimals that coordinates and
// sizes are kept to leave 11 before the point. Beyond it a box far from the origin loses its
// thickness (30 x 20 x 10 at 1e20 measures 30 x 0 x 10), and far enough out (1e300) the kernel
// does not finish.
inline constexpr double kMaxMagnitude = 1e11;

// Not a NaN, not infinite, below the bound.
inline bool WithinMagnitude(double d) { return std::abs(d) < kMaxMagnitude; }

// kErrInvalidArgument: `what` lies beyond the bound.
[[noreturn]] inline void BeyondMagnitude(const std::string& what) {
  BadArgument(what + " out of range: coordinates and sizes stay below 1e11 in magnitude");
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
