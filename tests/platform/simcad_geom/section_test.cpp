// Plane sections of placed solids: area properties against their formulas, the true curve kinds
// of the boundary, holes, loop directions and the failures.
#include <algorithm>
#include <functional>

#include "geom_test_support.h"

namespace simcad::geom {
namespace {

using testing::kPi;

struct SectionCase {
  std::string name;
  std::function<Solid()> make;
  std::array<Vec3, 3> points;  // the plane, before placement
  double area;
  double perimeter;  // < 0: not checked
  Vec3 centroid;     // before placement
  std::array<double, 2> moments;
  std::vector<CurveKind> kinds;
  std::vector<bool> holes;
};

Profile Square(double x0, double y0, double side) {
  return {{x0, y0, 0}, {x0 + side, y0, 0}, {x0 + side, y0 + side, 0}, {x0, y0 + side, 0}};
}

std::vector<SectionCase> SectionCases() {
  using testing::Make;
  using K = CurveKind;
  const double c30 = std::cos(kPi / 6);
  return {
      // The 30 x 20 x 10 box cut across its length at x = 15: a 20 x 10 rectangle. A = 200,
      // P = 60; moments 20 * 10^3 / 12 and 10 * 20^3 / 12.
      {"BoxAcross", [] { return Make(Solid::Box({30, 20, 10})); }, {Vec3{15, 0, 0}, Vec3{15, 20, 0}, Vec3{15, 0, 10}},
       200, 60, {15, 10, 5}, {20000.0 / 12, 80000.0 / 12}, {K::kLine, K::kLine, K::kLine, K::kLine},
       {false, false, false, false}},
      // The cylinder r 20 cut across its axis at z = 30: one circle. A = 400 pi, P = 40 pi,
      // moments pi r^4 / 4 = 40000 pi.
      {"CylinderAcross", [] { return Make(Solid::Cylinder(20, 100)); }, {Vec3{0, 0, 30}, Vec3{1, 0, 30}, Vec3{0, 1, 30}},
       400 * kPi, 40 * kPi, {0, 0, 30}, {40000 * kPi, 40000 * kPi}, {K::kCircle}, {false}},
      // The cylinder cut at 30 degrees through its axis point (0, 0, 50): an ellipse with
      // semi-axes r and r / cos 30. A = pi r^2 / cos 30; moments pi a b^3 / 4 and pi a^3 b / 4.
      {"CylinderAslant", [] { return Make(Solid::Cylinder(20, 100)); },
       {Vec3{0, 0, 50}, Vec3{1, 0, 50}, Vec3{0, c30, 50 - 0.5}}, 400 * kPi / c30, -1, {0, 0, 50},
       {kPi * (20 / c30) * 8000 / 4, kPi * 20 * std::pow(20 / c30, 3) / 4}, {K::kEllipse}, {false}},
      // The tube R 20, r 15 across its axis: two circles, the inner one a hole. A = 175 pi,
      // P = 70 pi, moments pi (R^4 - r^4) / 4 = 27343.75 pi.
      {"TubeAcross", [] { return testing::Tube(); }, {Vec3{0, 0, 40}, Vec3{1, 0, 40}, Vec3{0, 1, 40}}, 175 * kPi,
       70 * kPi, {0, 0, 40}, {27343.75 * kPi, 27343.75 * kPi}, {K::kCircle, K::kCircle}, {false, true}},
      // The sphere r 20 cut 12 off its centre: a circle of radius 16. A = 256 pi, P = 32 pi,
      // moments pi 16^4 / 4 = 16384 pi.
      {"SphereOffCentre", [] { return Make(Solid::Sphere(20)); }, {Vec3{0, 0, 12}, Vec3{1, 0, 12}, Vec3{0, 1, 12}},
       256 * kPi, 32 * kPi, {0, 0, 12}, {16384 * kPi, 16384 * kPi}, {K::kCircle}, {false}},
      // A square frame (40 outside, 20 hole) 10 high cut across: square loops of lines.
      // A = 1600 - 400 = 1200, P = 160 + 80; moments (40^4 - 20^4) / 12 = 200000.
      {"SquareFrameAcross", [] { return Make(Solid::Extrusion(Square(0, 0, 40), {Square(10, 10, 20)}, 10)); },
       {Vec3{0, 0, 5}, Vec3{1, 0, 5}, Vec3{0, 1, 5}}, 1200, 240, {20, 20, 5}, {200000, 200000},
       std::vector<K>(8, K::kLine), {false, false, false, false, true, true, true, true}},
      // A 40 x 20 plate with corners rounded by r 5 (quarter arcs, bulge tan 22.5 deg), 10 high,
      // cut across: 4 lines and 4 arcs. A = 800 - (4 - pi) 25, P = 2 (30 + 10) + 10 pi.
      {"RoundedPlateAcross",
       [] {
         const double b = std::tan(kPi / 8);
         return Make(Solid::Extrusion({{5, 0, 0}, {35, 0, b}, {40, 5, 0}, {40, 15, b}, {35, 20, 0}, {5, 20, b},
                                       {0, 15, 0}, {0, 5, b}},
                                      {}, 10));
       },
       {Vec3{0, 0, 5}, Vec3{1, 0, 5}, Vec3{0, 1, 5}}, 700 + 25 * kPi, 80 + 10 * kPi, {20, 10, 5}, {-1, -1},
       {K::kLine, K::kArc, K::kLine, K::kArc, K::kLine, K::kArc, K::kLine, K::kArc}, std::vector<bool>(8, false)},
  };
}

struct PlacedSectionCase {
  SectionCase shape;
  testing::Placement placement;
};

class Sections : public ::testing::TestWithParam<PlacedSectionCase> {};

TEST_P(Sections, MatchFormulasAndCurveKindsInEveryPlacement) {
  const auto& [c, placement] = GetParam();
  const Matrix4& m = placement.motion;
  const Solid solid = testing::Placed(c.make(), m);
  const auto region =
      solid.Section(m.ApplyToPoint(c.points[0]), m.ApplyToPoint(c.points[1]), m.ApplyToPoint(c.points[2]));
  ASSERT_TRUE(region.Ok()) << region.Message();
  EXPECT_NEAR(region->Area(), c.area, c.area * 1e-12);
  if (c.perimeter >= 0) {
    EXPECT_NEAR(region->Perimeter(), c.perimeter, c.perimeter * 1e-12);
  }
  testing::ExpectVecNear(region->Centroid(), m.ApplyToPoint(c.centroid), 1e-9, "centroid");
  if (c.moments[0] >= 0) {
    EXPECT_NEAR(region->PrincipalMoments()[0], c.moments[0], c.moments[1] * 1e-11);
    EXPECT_NEAR(region->PrincipalMoments()[1], c.moments[1], c.moments[1] * 1e-11);
  }
  const Vec3 n = Cross(Subtract(c.points[1], c.points[0]), Subtract(c.points[2], c.points[0]));
  testing::ExpectVecNear(region->Normal(), m.ApplyToVector(Scale(n, 1 / Norm(n))), 1e-12, "normal");

  const std::vector<BoundaryCurve> curves = region->Curves();
  ASSERT_EQ(curves.size(), c.kinds.size());
  // Each loop starts where the kernel starts it, so the kinds are compared as a set.
  std::vector<CurveKind> kinds;
  double total = 0;
  for (size_t i = 0; i < curves.size(); ++i) {
    kinds.push_back(curves[i].kind);
    EXPECT_EQ(curves[i].hole, c.holes[i]) << "curve " << i;
    total += curves[i].length;
  }
  std::vector<CurveKind> expectedKinds = c.kinds;
  std::sort(kinds.begin(), kinds.end());
  std::sort(expectedKinds.begin(), expectedKinds.end());
  EXPECT_EQ(kinds, expectedKinds);
  EXPECT_NEAR(total, region->Perimeter(), 1e-9);
}

std::vector<PlacedSectionCase> AllPlacedSectionCases() {
  std::vector<PlacedSectionCase> all;
  for (const SectionCase& c : SectionCases()) {
    for (const testing::Placement& p : testing::Placements()) all.push_back({c, p});
  }
  return all;
}

INSTANTIATE_TEST_SUITE_P(Solids, Sections, ::testing::ValuesIn(AllPlacedSectionCases()),
                         [](const auto& p) { return p.param.shape.name + p.param.placement.name; });

// The walk of each loop: the curves chain end to start, the outer loop turns left about the
// normal and a hole turns right.
TEST(SectionLoops, ChainOuterCounterClockwiseAndHolesClockwise) {
  const Matrix4 m = testing::Placements()[2].motion;
  const Solid frame = testing::Placed(testing::Make(Solid::Extrusion(Square(0, 0, 40), {Square(10, 10, 20)}, 10)), m);
  const auto region = frame.Section(m.ApplyToPoint({0, 0, 5}), m.ApplyToPoint({1, 0, 5}), m.ApplyToPoint({0, 1, 5}));
  ASSERT_TRUE(region.Ok());
  const auto curves = region->Curves();
  for (int loop = 0; loop < 2; ++loop) {
    const BoundaryCurve* first = &curves[loop * 4];
    for (int i = 0; i < 4; ++i) {
      const BoundaryCurve& a = curves[loop * 4 + i];
      const BoundaryCurve& b = curves[loop * 4 + (i + 1) % 4];
      EXPECT_EQ(a.loop, loop);
      testing::ExpectVecNear(a.end, b.start, 1e-9, "chain");
      const double turn = Dot(Cross(Subtract(a.end, a.start), Subtract(b.end, b.start)), region->Normal());
      EXPECT_EQ(turn > 0, loop == 0) << "loop " << loop << " corner " << i;
    }
    EXPECT_NEAR(first->length, loop == 0 ? 40 : 20, 1e-9);
  }
}

// The measurement compares sections of a prism at several heights after rounding: they agree.
TEST(SectionLoops, ParallelSectionsOfATiltedPrismAgree) {
  const Matrix4 m = testing::Placements()[3].motion;
  const Solid bar = testing::Placed(testing::Make(Solid::Box({30, 20, 100})), m);
  std::vector<Region> sections;
  for (double z : {20.0, 45.5, 71.25}) {
    auto r = bar.Section(m.ApplyToPoint({0, 0, z}), m.ApplyToPoint({1, 0, z}), m.ApplyToPoint({0, 1, z}));
    ASSERT_TRUE(r.Ok());
    sections.push_back(*r);
  }
  for (const Region& r : sections) {
    EXPECT_NEAR(r.Area(), 600, 1e-10);
    EXPECT_NEAR(r.Perimeter(), 100, 1e-11);
    EXPECT_NEAR(r.PrincipalMoments()[0], 30 * 8000 / 12.0, 1e-8);
    EXPECT_NEAR(r.PrincipalMoments()[1], 20 * 27000 / 12.0, 1e-8);
  }
}

TEST(SectionLoops, SplitSectionKeepsEveryPiece) {
  // A U profile 30 wide, arms 10 wide and 20 long above a 10 base, 5 high; the plane y = 20
  // cuts both arms: two 10 x 5 rectangles, A = 100.
  const Solid u = testing::Make(Solid::Extrusion(
      {{0, 0, 0}, {30, 0, 0}, {30, 30, 0}, {20, 30, 0}, {20, 10, 0}, {10, 10, 0}, {10, 30, 0}, {0, 30, 0}}, {}, 5));
  const auto region = u.Section({0, 20, 0}, {1, 20, 0}, {0, 20, 1});
  ASSERT_TRUE(region.Ok());
  EXPECT_NEAR(region->Area(), 100, 1e-10);
  EXPECT_NEAR(region->Perimeter(), 60, 1e-10);
  testing::ExpectVecNear(region->Centroid(), {15, 20, 2.5}, 1e-10);
  const auto curves = region->Curves();
  ASSERT_EQ(curves.size(), 8u);
  EXPECT_EQ(curves.front().loop, 0);
  EXPECT_EQ(curves.back().loop, 1);
  for (const BoundaryCurve& c : curves) EXPECT_FALSE(c.hole);
}

TEST(SectionFailures, PlaneThatMissesOrPointsThatSpanNoPlane) {
  const Solid box = testing::Placed(testing::Make(Solid::Box({30, 20, 10})), testing::Placements()[2].motion);
  const Box3 b = *box.BoundingBox();
  const double above = b.max[2] + 1e-3;
  EXPECT_EQ(box.Section({0, 0, above}, {1, 0, above}, {0, 1, above}).GetStatus(), Status::kPlaneMissesSolid);
  // Outside the box's corner although inside its bounding box's slab in z.
  const Solid ball = testing::Make(Solid::Sphere(10));
  EXPECT_EQ(ball.Section({9.9, 9.9, 0}, {9.9, 9.9, 1}, {8.9, 10.9, 0}).GetStatus(), Status::kPlaneMissesSolid);
  EXPECT_EQ(box.Section({0, 0, 0}, {1, 1, 1}, {2, 2, 2}).GetStatus(), Status::kDegeneratePlane);
  EXPECT_EQ(box.Section({1, 2, 3}, {1, 2, 3}, {0, 1, 0}).GetStatus(), Status::kDegeneratePlane);
}

TEST(SectionTransforms, MovingTheRegionMovesItsProperties) {
  const auto region = testing::Make(Solid::Box({30, 20, 10})).Section({15, 0, 0}, {15, 20, 0}, {15, 0, 10});
  ASSERT_TRUE(region.Ok());
  const Matrix4 m = testing::Placements()[2].motion;
  const auto moved = region->Transformed(m);
  ASSERT_TRUE(moved.Ok());
  EXPECT_NEAR(moved->Area(), 200, 1e-10);
  testing::ExpectVecNear(moved->Centroid(), m.ApplyToPoint({15, 10, 5}), 1e-10);
  testing::ExpectVecNear(moved->Normal(), m.ApplyToVector({1, 0, 0}), 1e-12);
  EXPECT_EQ(region->Transformed(Matrix4::Translation({0, 0, 0}) * [] {
    Matrix4 s = Matrix4::Identity();
    s(0, 0) = 2;
    return s;
  }()).GetStatus(), Status::kNotRigid);
}

}  // namespace
}  // namespace simcad::geom
