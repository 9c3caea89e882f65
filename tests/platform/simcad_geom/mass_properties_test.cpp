// Mass properties of the primitives against their formulas, in every placement, and the fixed
// form of the principal directions when moments are equal.
#include <functional>

#include "geom_test_support.h"

namespace simcad::geom {
namespace {

using testing::kPi;

struct MassCase {
  std::string name;
  std::function<Solid()> make;
  double volume;
  Vec3 centroid;                // before placement
  std::array<double, 3> moments;  // ascending
  std::array<Vec3, 3> axes;     // the local principal axis of each moment (any, for equal ones)
};

std::vector<MassCase> MassCases() {
  using testing::Make;
  return {
      // 30 x 20 x 10: V = 6000; I = V (b^2 + c^2) / 12 about each axis:
      // x: 6000 * 500 / 12 = 250000, y: 6000 * 1000 / 12 = 500000, z: 6000 * 1300 / 12 = 650000.
      {"Box", [] { return Make(Solid::Box({30, 20, 10})); }, 6000, {15, 10, 5}, {250000, 500000, 650000},
       {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}}},
      // r 20, h 100: V = pi r^2 h = 40000 pi; Iz = V r^2 / 2 = 8e6 pi;
      // Ix = Iy = V (3 r^2 + h^2) / 12 = 40000 pi * 11200 / 12.
      {"Cylinder", [] { return Make(Solid::Cylinder(20, 100)); }, 40000 * kPi, {0, 0, 50},
       {8e6 * kPi, 40000 * kPi * 11200 / 12, 40000 * kPi * 11200 / 12}, {Vec3{0, 0, 1}, Vec3{1, 0, 0}, Vec3{0, 1, 0}}},
      // r 20, h 90: V = pi r^2 h / 3 = 12000 pi, centroid at h / 4 = 22.5; Iz = 3 V r^2 / 10 = 1.44e6 pi;
      // Ix = Iy = V (3 r^2 / 20 + 3 h^2 / 80) = 12000 pi (60 + 303.75).
      {"Cone", [] { return Make(Solid::Cone(20, 90)); }, 12000 * kPi, {0, 0, 22.5},
       {1.44e6 * kPi, 12000 * kPi * 363.75, 12000 * kPi * 363.75}, {Vec3{0, 0, 1}, Vec3{1, 0, 0}, Vec3{0, 1, 0}}},
      // r 20: V = 4 pi r^3 / 3 = 32000 pi / 3; I = 2 V r^2 / 5 = 0.4 * 400 * 32000 pi / 3.
      {"Sphere", [] { return Make(Solid::Sphere(20)); }, 32000 * kPi / 3, {0, 0, 0},
       {160 * 32000 * kPi / 3, 160 * 32000 * kPi / 3, 160 * 32000 * kPi / 3},
       {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}}},
      // Tube R 20, r 15, h 100 from arcs: V = pi (R^2 - r^2) h = 17500 pi; Iz = V (R^2 + r^2) / 2 = V * 312.5;
      // Ix = Iy = V (3 (R^2 + r^2) + h^2) / 12 = V * 11875 / 12.
      {"TubeExtrusion", [] { return testing::Tube(); }, 17500 * kPi, {0, 0, 50},
       {17500 * kPi * 312.5, 17500 * kPi * 11875 / 12, 17500 * kPi * 11875 / 12},
       {Vec3{0, 0, 1}, Vec3{1, 0, 0}, Vec3{0, 1, 0}}},
  };
}

struct PlacedMassCase {
  MassCase shape;
  testing::Placement placement;
};

class MassOfPrimitives : public ::testing::TestWithParam<PlacedMassCase> {};

TEST_P(MassOfPrimitives, MatchFormulasInEveryPlacement) {
  const auto& [c, placement] = GetParam();
  const MassProperties mass = *testing::Placed(c.make(), placement.motion).Mass();
  EXPECT_NEAR(mass.volume, c.volume, c.volume * 1e-13);
  testing::ExpectVecNear(mass.centroid, placement.motion.ApplyToPoint(c.centroid), 1e-10, "centroid");
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(mass.moments[i], c.moments[i], c.moments[2] * 1e-12) << "moment " << i;
  // Each direction is a unit vector along the placed principal axis of its moment; directions of
  // equal moments need only be perpendicular to the others.
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(Norm(mass.directions[i]), 1, 1e-14);
    for (int j = i + 1; j < 3; ++j) EXPECT_NEAR(Dot(mass.directions[i], mass.directions[j]), 0, 1e-12);
    const bool alone = (i == 0 || c.moments[i] != c.moments[i - 1]) && (i == 2 || c.moments[i] != c.moments[i + 1]);
    if (alone) {
      EXPECT_NEAR(std::abs(Dot(mass.directions[i], placement.motion.ApplyToVector(c.axes[i]))), 1, 1e-12)
          << "direction " << i;
    }
  }
}

std::vector<PlacedMassCase> AllPlacedMassCases() {
  std::vector<PlacedMassCase> all;
  for (const MassCase& c : MassCases()) {
    for (const testing::Placement& p : testing::Placements()) all.push_back({c, p});
  }
  return all;
}

INSTANTIATE_TEST_SUITE_P(Primitives, MassOfPrimitives, ::testing::ValuesIn(AllPlacedMassCases()),
                         [](const auto& p) { return p.param.shape.name + p.param.placement.name; });

// The fixed form of the directions. s = sqrt(1/2).
struct DirectionCase {
  std::string name;
  std::function<Solid()> make;
  std::array<Vec3, 3> directions;
};

class PrincipalDirectionForm : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(PrincipalDirectionForm, RepeatsTheFixedForm) {
  const MassProperties mass = *GetParam().make().Mass();
  for (int i = 0; i < 3; ++i) {
    testing::ExpectVecNear(mass.directions[i], GetParam().directions[i], 1e-12, "direction " + std::to_string(i));
  }
}

const double s = std::sqrt(0.5);
const double c30 = std::cos(kPi / 6);

Solid Turned(const Result<Solid>& solid, const Vec3& axis, double angle) {
  return testing::Placed(testing::Make(solid), Matrix4::Rotation({3, -4, 5}, axis, angle));
}

INSTANTIATE_TEST_SUITE_P(
    Rule, PrincipalDirectionForm,
    ::testing::Values(
        // Three equal moments: world X, Y, Z, however the solid is turned.
        DirectionCase{"CubeAlongAxes", [] { return testing::Make(Solid::Box({50, 50, 50})); },
                      {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}}},
        DirectionCase{"CubeTurned", [] { return Turned(Solid::Box({50, 50, 50}), {1, 2, 3}, 0.7); },
                      {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}}},
        // Distinct moments along the axes: the world axes, positive.
        DirectionCase{"BoxAlongAxes", [] { return testing::Make(Solid::Box({30, 20, 10})); },
                      {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}}},
        // Turned 30 degrees about Z: the 30 side along (cos 30, sin 30, 0), largest component positive.
        DirectionCase{"BoxTurned30AboutZ", [] { return Turned(Solid::Box({30, 20, 10}), {0, 0, 1}, kPi / 6); },
                      {Vec3{c30, 0.5, 0}, Vec3{-0.5, c30, 0}, Vec3{0, 0, 1}}},
        // A long cylinder along Z: the axial moment is smallest; the equal pair in the 45-degree
        // form (s, s, 0) and Z x (s, s, 0) = (-s, s, 0).
        DirectionCase{"LongCylinderAlongZ", [] { return testing::Make(Solid::Cylinder(20, 100)); },
                      {Vec3{0, 0, 1}, Vec3{s, s, 0}, Vec3{-s, s, 0}}},
        // A flat disc: the axial moment is largest, the pair comes first.
        DirectionCase{"DiscAlongZ", [] { return testing::Make(Solid::Cylinder(50, 10)); },
                      {Vec3{s, s, 0}, Vec3{-s, s, 0}, Vec3{0, 0, 1}}},
        // A square bar 20 x 20 x 100: its two equal moments in the 45-degree form as well.
        DirectionCase{"SquareBarAlongZ", [] { return testing::Make(Solid::Box({20, 20, 100})); },
                      {Vec3{0, 0, 1}, Vec3{s, s, 0}, Vec3{-s, s, 0}}},
        // Along Y (Z turned -90 degrees about X): the pair spans ZX: u = (s, 0, s), Y x u = (s, 0, -s).
        DirectionCase{"LongCylinderAlongY", [] { return Turned(Solid::Cylinder(20, 100), {1, 0, 0}, -kPi / 2); },
                      {Vec3{0, 1, 0}, Vec3{s, 0, s}, Vec3{s, 0, -s}}},
        // Tilted 30 degrees about Y: n = (1/2, 0, cos 30); u = X projected into the plane normal to n,
        // (cos 30, 0, -1/2); n x u = (0, 1, 0).
        DirectionCase{"LongCylinderTilted", [] { return Turned(Solid::Cylinder(20, 100), {0, 1, 0}, kPi / 6); },
                      {Vec3{0.5, 0, c30}, Vec3{c30, 0, -0.5}, Vec3{0, 1, 0}}}),
    [](const auto& p) { return p.param.name; });

// A solid turned and moved step by step has the mass properties of the product of the steps, and
// they are the turned integrals of the shape as made: the same, whichever copy is asked first.
TEST(MassOfPlacedCopies, StepwiseMotionsGiveTheMassOfTheirProduct) {
  const Matrix4 turn1 = Matrix4::Rotation({1, 0, 2}, {1, 1, 0}, 0.9);
  const Matrix4 move = Matrix4::Translation({-10, 2, 7});
  const Matrix4 turn2 = Matrix4::Rotation({0, 3, 0}, {0, 1, 2}, -1.3);
  for (const MassCase& c : MassCases()) {
    const Solid stepwise = testing::Placed(testing::Placed(testing::Placed(c.make(), turn1), move), turn2);
    const Solid atOnce = testing::Placed(c.make(), turn2 * move * turn1);
    const MassProperties a = *stepwise.Mass();
    const MassProperties b = *atOnce.Mass();
    EXPECT_NEAR(a.volume, c.volume, c.volume * 1e-13) << c.name;
    testing::ExpectVecNear(a.centroid, (turn2 * move * turn1).ApplyToPoint(c.centroid), 1e-10, c.name);
    testing::ExpectVecNear(a.centroid, b.centroid, 1e-10, c.name);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(a.moments[i], c.moments[i], c.moments[2] * 1e-12) << c.name;
      EXPECT_NEAR(std::abs(Dot(a.directions[i], b.directions[i])), 1, 1e-9) << c.name << " direction " << i;
    }
  }
}

TEST(PrincipalDirectionForm, AlwaysFormsARightHandedFrameForEqualPairs) {
  // (u, n x u) with n: u x (n x u) = n, so the frame is right-handed whichever side n is on.
  for (const Solid& solid : {testing::Make(Solid::Cylinder(20, 100)), testing::Make(Solid::Cylinder(50, 10)),
                             Turned(Solid::Cylinder(20, 100), {1, 1, 0}, 0.3)}) {
    const MassProperties m = *solid.Mass();
    EXPECT_NEAR(Dot(Cross(m.directions[0], m.directions[1]), m.directions[2]), 1, 1e-12);
  }
}

}  // namespace
}  // namespace simcad::geom
