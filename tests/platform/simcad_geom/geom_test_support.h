// Shared fixtures of the kernel tests: named placements, checks of vectors and boxes, and edits
// of texts.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "platform/simcad/geom/solid.h"

namespace simcad::geom::testing {

inline constexpr double kPi = std::numbers::pi;

struct Placement {
  std::string name;
  Matrix4 motion;
};

// At the origin; moved; turned about a skew axis through an off-origin point and moved.
inline std::vector<Placement> Placements() {
  return {
      {"AtOrigin", Matrix4::Identity()},
      {"Moved", Matrix4::Translation({10, -20, 30})},
      {"Turned", Matrix4::Translation({-7, 11, 4}) * Matrix4::Rotation({5, -3, 2}, {1, 2, 3}, 0.7)},
      {"TurnedTwice", Matrix4::Rotation({0, 0, 0}, {0, 0, 1}, 1.1) * Matrix4::Rotation({1, 1, 1}, {-2, 1, 0.5}, 2.3)},
  };
}

// The text with the first `from` replaced by `to` (a failed expectation when there is none).
inline std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

inline Solid Make(const Result<Solid>& solid) {
  EXPECT_TRUE(solid.Ok()) << solid.Message();
  return solid.Value();
}

inline Solid Placed(const Solid& solid, const Matrix4& motion) { return Make(solid.Transformed(motion)); }

inline void ExpectVecNear(const Vec3& actual, const Vec3& expected, double tolerance, const std::string& what = "") {
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(actual[i], expected[i], tolerance) << what << " component " << i;
  }
}

// The tube of outer radius 20, inner radius 15 and height 100, each circle given as two arcs.
inline Solid Tube() {
  const Profile outer{{20, 0, 1}, {-20, 0, 1}};
  const Profile hole{{15, 0, 1}, {-15, 0, 1}};
  return Make(Solid::Extrusion(outer, {hole}, 100));
}

}  // namespace simcad::geom::testing
