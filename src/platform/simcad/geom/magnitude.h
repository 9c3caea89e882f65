// The magnitude that coordinates and sizes stay below: in drawings, in the object model, and in
// the solids and STEP files the kernel reads. One place for the bound and for the text that
// states it, so that every refusal says the same.
#pragma once

#include <string>
#include <string_view>

namespace simcad::geom {

// A double holds 15 significant decimal digits exactly; the four decimals that coordinates and
// sizes are kept to leave 11 before the point. Beyond it a box far from the origin loses its
// thickness (30 x 20 x 10 at 1e20 measures 30 x 0 x 10), and far enough out (1e300) the kernel
// does not finish; it crashed on STEP parts of 1e23 mm and hung on some beyond 1e20.
inline constexpr double kMaxMagnitude = 1e11;
// The bound as the texts write it.
inline constexpr std::string_view kMaxMagnitudeText = "1e11";
static_assert(kMaxMagnitude == 1e11 && kMaxMagnitudeText == "1e11", "the bound and its text change together");

// "coordinates and sizes stay below 1e11 in magnitude", as a refusal states the bound.
inline std::string MagnitudeRule() {
  return "coordinates and sizes stay below " + std::string(kMaxMagnitudeText) + " in magnitude";
}

}  // namespace simcad::geom
