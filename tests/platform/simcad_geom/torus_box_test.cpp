// Bounding boxes of tori, whose extremes lie on ridges of the surface: exact in every
// placement, where the kernel's numerical search for them fell short by up to 1e-5 of the size.
#include <sstream>

#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRepTools.hxx>
#include <gp_Ax2.hxx>

#include "geom_test_support.h"

namespace simcad::geom {
namespace {

constexpr double kMajor = 100;
constexpr double kMinor = 20;

// A torus about world Z through the origin, whole or turning through `angle` from the X axis.
Solid Torus(double angle = 2 * testing::kPi) {
  std::ostringstream text;
  BRepTools::Write(BRepPrimAPI_MakeTorus(gp_Ax2(), kMajor, kMinor, angle).Shape(), text);
  return testing::Make(Solid::FromBrepText(text.str()));
}

std::vector<testing::Placement> TorusPlacements() {
  std::vector<testing::Placement> placements = testing::Placements();
  // The turn of a pipe bend whose box came out 39.9996 thick: the ridge along its axis.
  placements.push_back({"HalfTurnAboutY", Matrix4::Rotation({0, 0, 0}, {0, 1, 0}, testing::kPi)});
  placements.push_back({"TiltedAHundredthOfADegree", Matrix4::Rotation({0, 0, 0}, {1, 0, 0}, 0.01 * testing::kPi / 180)});
  return placements;
}

class TorusBoxes : public ::testing::TestWithParam<testing::Placement> {};

TEST_P(TorusBoxes, AreExactInEveryPlacement) {
  const Matrix4& m = GetParam().motion;
  // A whole torus reaches R sqrt(1 - a[k]^2) + r from its centre along world axis k, a being
  // its axis: the farthest point of its centre circle, then the tube's radius.
  const Box3 whole = *testing::Placed(Torus(), m).BoundingBox();
  const Vec3 centre = m.ApplyToPoint({0, 0, 0});
  const Vec3 axis = m.ApplyToVector({0, 0, 1});
  for (int k = 0; k < 3; ++k) {
    const double reach = kMajor * std::sqrt(std::max(0.0, 1 - axis[k] * axis[k])) + kMinor;
    EXPECT_NEAR(whole.min[k], centre[k] - reach, 1e-9) << "axis " << k;
    EXPECT_NEAR(whole.max[k], centre[k] + reach, 1e-9) << "axis " << k;
  }
  // A quarter bend reaches the tube's radius on either side of its plane along the axis, the
  // ridge of the whole quarter.
  const Box3 quarter = *testing::Placed(Torus(testing::kPi / 2), m).BoundingBox();
  for (int k = 0; k < 3; ++k) {
    if (std::fabs(std::fabs(axis[k]) - 1) > 1e-15) continue;
    EXPECT_NEAR(quarter.max[k] - quarter.min[k], 2 * kMinor, 1e-9) << "axis " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Tori, TorusBoxes, ::testing::ValuesIn(TorusPlacements()),
                         [](const auto& p) { return p.param.name; });

}  // namespace
}  // namespace simcad::geom
