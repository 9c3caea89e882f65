// The directions of equal moments found from section edges: the equality of moments at five
// significant digits in any unit, the frame of a turned cube and plate, and no section left in
// the user's drawing.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "measure/measure_solid.h"
#include "measure/principal_frame.h"
#include "measure_world.h"

namespace velmora::testing {
namespace {

TEST(EqualToFiveDigits, ComparesSignificantDigitsNotDecimals) {
  struct Case {
    double a;
    double b;
    bool equal;
  };
  const std::vector<Case> cases = {
      {123456, 123459, true},     // both 1.2346e+05
      {123454, 123456, false},    // 1.2345e+05 and 1.2346e+05
      {1.23456e-9, 1.23459e-9, true},  // the same in metres to the fifth power
      {1.23454e-9, 1.23456e-9, false},
      {250000, 500000, false},
      {0, 0, true},
  };
  for (const Case& c : cases) EXPECT_EQ(EqualToFiveDigits(c.a, c.b), c.equal) << c.a << " " << c.b;
}

// The frame of a solid read in a fresh world, with the user's model space left as it was.
struct Framed {
  MeasureWorld w;
  cad::EntityPtr solid;
  PrincipalFrame frame;
  Framed(simcad::geom::Solid shape, const Pose& pose) {
    solid = w.AddSolid(std::move(shape), pose);
    const std::vector<cad::ObjectId> before = w.ModelIds();
    frame = ReadPrincipalFrame(solid);
    EXPECT_EQ(w.ModelIds(), before) << "sections or curves left in model space";
  }
  cad::Point3 Direction(int k) const {
    return {frame.directions[3 * k], frame.directions[3 * k + 1], frame.directions[3 * k + 2]};
  }
};

// |cos| of the angle between two unit vectors is 1 when they are parallel either way.
double AbsCos(const cad::Point3& a, const cad::Point3& b) {
  return std::fabs(a[0] * b[0] + a[1] * b[1] + a[2] * b[2]);
}

TEST(ReadPrincipalFrame, ACubeTurnedTakesItsEdgesAsDirections) {
  const Pose pose{{{1, 0, 0, 10}, {0, 1, 0, 20}, {0, 0, 1, 30}}, {7, 8, 9}};
  Framed f(shapes::Box(50, 50, 50), pose);
  ASSERT_TRUE(f.frame.fromSections);
  const cad::Matrix4 m = PoseMatrix(pose);
  // Each direction lies along one of the cube's turned edges: the columns of the pose matrix.
  for (int k = 0; k < 3; ++k) {
    double best = 0;
    for (int j = 0; j < 3; ++j) best = std::max(best, AbsCos(f.Direction(k), {m(0, j), m(1, j), m(2, j)}));
    EXPECT_NEAR(best, 1, 1e-9) << "direction " << k;
  }
  EXPECT_NEAR(AbsCos(f.Direction(0), f.Direction(1)), 0, 1e-9);
}

TEST(ReadPrincipalFrame, APlateTurnedKeepsItsNormalAndTakesAnEdge) {
  const Pose pose{{{0, 0, 1, 30}, {1, 0, 0, 40}}, {}};
  Framed f(shapes::Box(400, 400, 6), pose);
  ASSERT_TRUE(f.frame.fromSections);
  const cad::Matrix4 m = PoseMatrix(pose);
  const cad::Point3 edgeX{m(0, 0), m(1, 0), m(2, 0)};
  const cad::Point3 edgeY{m(0, 1), m(1, 1), m(2, 1)};
  const cad::Point3 normal{m(0, 2), m(1, 2), m(2, 2)};
  // Moments ascending: the two in-plane ones first, the normal's last.
  EXPECT_NEAR(AbsCos(f.Direction(2), normal), 1, 1e-9);
  EXPECT_NEAR(std::max(AbsCos(f.Direction(0), edgeX), AbsCos(f.Direction(0), edgeY)), 1, 1e-9);
  EXPECT_NEAR(std::max(AbsCos(f.Direction(1), edgeX), AbsCos(f.Direction(1), edgeY)), 1, 1e-9);
}

TEST(ReadPrincipalFrame, RoundAndDistinctSolidsKeepTheCadsDirections) {
  for (const auto& shape : {shapes::Cylinder(20, 500), shapes::Sphere(25), shapes::Box(30, 20, 10)}) {
    Framed f(shape, {{{1, 0, 0, 30}}, {}});
    EXPECT_FALSE(f.frame.fromSections);
    EXPECT_EQ(f.frame.directions, cad::As<cad::Solid3D>(f.solid)->PrincipalDirections());
  }
}

}  // namespace
}  // namespace velmora::testing
