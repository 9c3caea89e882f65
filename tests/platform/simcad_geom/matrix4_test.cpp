// The rigid-motion matrix: rotation sense, composition order, frames and the rigidity test.
#include "geom_test_support.h"

namespace simcad::geom {
namespace {

using testing::kPi;

TEST(Matrix4, RotationFollowsTheRightHandRule) {
  struct Case {
    Vec3 point, axis;
    double angle;
    Vec3 from, to;
  };
  const std::vector<Case> cases{
      {{0, 0, 0}, {0, 0, 1}, kPi / 2, {1, 0, 0}, {0, 1, 0}},         // about Z: X goes to Y
      {{0, 0, 0}, {1, 0, 0}, kPi / 2, {0, 1, 0}, {0, 0, 1}},         // about X: Y goes to Z
      {{0, 0, 0}, {0, 3, 0}, kPi / 2, {0, 0, 1}, {1, 0, 0}},         // about Y: Z goes to X (length ignored)
      {{0, 0, 0}, {1, 1, 1}, 2 * kPi / 3, {1, 0, 0}, {0, 1, 0}},     // about the diagonal: X, Y, Z cycle
      {{1, 0, 0}, {0, 0, 1}, kPi, {0, 0, 0}, {2, 0, 0}},             // about a line through (1, 0, 0)
      {{0, 0, 0}, {0, 0, -1}, kPi / 2, {1, 0, 0}, {0, -1, 0}},       // about -Z: clockwise seen from above
      {{4, 5, 6}, {0, 0, 0}, 1.0, {1, 2, 3}, {1, 2, 3}},             // no axis: no motion
  };
  for (const Case& c : cases) {
    testing::ExpectVecNear(Matrix4::Rotation(c.point, c.axis, c.angle).ApplyToPoint(c.from), c.to, 1e-15);
  }
}

TEST(Matrix4, ProductAppliesTheRightFactorFirst) {
  const Matrix4 turn = Matrix4::Rotation({0, 0, 0}, {0, 0, 1}, kPi / 2);
  const Matrix4 move = Matrix4::Translation({10, 0, 0});
  testing::ExpectVecNear((move * turn).ApplyToPoint({1, 0, 0}), {10, 1, 0}, 1e-15);
  testing::ExpectVecNear((turn * move).ApplyToPoint({1, 0, 0}), {0, 11, 0}, 1e-15);
  testing::ExpectVecNear((move * turn).ApplyToVector({1, 0, 0}), {0, 1, 0}, 1e-15);
}

TEST(Matrix4, FrameMapsFrameCoordinatesToWorld) {
  const Matrix4 frame = Matrix4::Frame({1, 2, 3}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1});
  testing::ExpectVecNear(frame.ApplyToPoint({1, 0, 0}), {1, 3, 3}, 0);
  EXPECT_TRUE(frame.IsRigid());
  EXPECT_FALSE(Matrix4::Frame({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}).IsRigid());  // left-handed
  EXPECT_FALSE(Matrix4::Frame({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1.001}).IsRigid());
}

}  // namespace
}  // namespace simcad::geom
