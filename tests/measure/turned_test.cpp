// The same solid gives the same three sizes (as a set, to 1e-4 relative) wherever it lies and
// however it is turned: half turns, which flip the signs of principal directions, quarter turns
// and skew turns, for solids with distinct moments, with equal ones, and asymmetric ones whose
// section walk depends on the way it goes along the axis.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "measure/measure_solid.h"
#include "measure_world.h"

namespace velmora::testing {
namespace {


struct TurnedShape {
  const char* name;
  // Built with every length in millimetres times the unit factor (1 mm, 0.1 cm, 0.001 m).
  std::function<simcad::geom::Solid(double unit)> make;
};

struct TurnedPose {
  const char* name;
  Pose pose;
};

const std::vector<TurnedShape>& TurnedShapes() {
  static const std::vector<TurnedShape> kShapes = {
      {"Box30x20x10", [](double u) { return shapes::Box(30 * u, 20 * u, 10 * u); }},
      // Legs 30 and 20, height 10: no symmetry, its sections along the smallest-moment axis
      // never repeat, so the walk along that axis goes one way first.
      {"RightTriangle30x20H10", [](double u) { return shapes::Extrude({{0, 0}, {30 * u, 0}, {0, 20 * u}}, 10 * u); }},
      // A wedge: a trapezoid 80 long, 40 and 10 high, extruded 25.
      {"Wedge", [](double u) { return shapes::Extrude({{0, 0}, {80 * u, 0}, {80 * u, 10 * u}, {0, 40 * u}}, 25 * u); }},
      {"Angle100x60x8L1000", [](double u) { return shapes::Angle(100 * u, 60 * u, 8 * u, 1000 * u); }},
      {"ConeD40H200", [](double u) { return shapes::Cone(20 * u, 200 * u); }},
      // Short: its two smallest moments are equal (about diameters: 3/80 M (4 R2 + H2) = 255 M
      // against 0.3 M R2 = 480 M about its axis), and its sections across a diameter drift
      // along its axis.
      {"ShortConeD80H20", [](double u) { return shapes::Cone(40 * u, 20 * u); }},
      {"Cube50", [](double u) { return shapes::Box(50 * u, 50 * u, 50 * u); }},
      {"SquarePlate400x6", [](double u) { return shapes::Box(400 * u, 400 * u, 6 * u); }},
      {"TubeD60W4L600", [](double u) { return shapes::Tube(30 * u, 4 * u, 600 * u); }},
  };
  return kShapes;
}

const std::vector<TurnedPose>& TurnedPoses() {
  static const std::vector<TurnedPose> kPoses = {
      {"X180", {{{1, 0, 0, 180}}, {}}},
      {"Y180", {{{0, 1, 0, 180}}, {}}},
      {"Z180", {{{0, 0, 1, 180}}, {}}},
      {"Z90X180", {{{0, 0, 1, 90}, {1, 0, 0, 180}}, {}}},
      {"X90", {{{1, 0, 0, 90}}, {}}},
      {"Skew123By47", {{{1, 2, 3, 47}}, {}}},
      {"Skew111By120", {{{1, 1, 1, 120}}, {}}},
      {"X10Y20Z30Moved", {{{1, 0, 0, 10}, {0, 1, 0, 20}, {0, 0, 1, 30}}, {-400, 250, 1200}}},
      {"Y180Z17Moved", {{{0, 1, 0, 180}, {0, 0, 1, 17}}, {35, 70, -15}}},
  };
  return kPoses;
}

struct TurnedCase {
  const TurnedShape* shape;
  const TurnedPose* pose;
};

std::vector<TurnedCase> AllTurnedCases() {
  std::vector<TurnedCase> cases;
  for (const TurnedShape& s : TurnedShapes()) {
    for (const TurnedPose& p : TurnedPoses()) cases.push_back({&s, &p});
  }
  return cases;
}

class Turned : public ::testing::TestWithParam<TurnedCase> {};

TEST_P(Turned, GivesTheSameSizesAsAsBuilt) {
  const TurnedCase& c = GetParam();
  const simcad::geom::Solid shape = c.shape->make(1);
  const Sizes asBuilt = MeasureSorted(shape, {});
  const Sizes turned = MeasureSorted(shape, c.pose->pose);
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(turned[k], asBuilt[k], 1e-4 * asBuilt[2])
        << "as built " << asBuilt[0] << " " << asBuilt[1] << " " << asBuilt[2] << ", turned " << turned[0]
        << " " << turned[1] << " " << turned[2];
  }
}

INSTANTIATE_TEST_SUITE_P(Measure, Turned, ::testing::ValuesIn(AllTurnedCases()),
                         [](const auto& p) {
                           return std::string(p.param.shape->name) + "_" + p.param.pose->name;
                         });

// The same part drawn in centimetres or metres is measured on the same road as in millimetres:
// the same sizes in the same order, scaled (each rounded to the record's four decimals).
struct UnitCase {
  const TurnedShape* shape;
  const TurnedPose* pose;
  double unit;
  const char* unitName;
};

std::vector<UnitCase> AllUnitCases() {
  std::vector<UnitCase> cases;
  for (const TurnedShape& s : TurnedShapes()) {
    for (const TurnedPose& p : TurnedPoses()) {
      if (p.pose.translate != cad::Point3{}) continue;  // a move changes nothing of the road
      cases.push_back({&s, &p, 0.1, "cm"});
      cases.push_back({&s, &p, 0.001, "m"});
    }
  }
  return cases;
}

class DrawingUnit : public ::testing::TestWithParam<UnitCase> {};

TEST_P(DrawingUnit, ChangesNothingButTheNumbers) {
  const UnitCase& c = GetParam();
  const Sizes mm = MeasureInFreshWorld(c.shape->make(1), c.pose->pose);
  const Sizes got = MeasureInFreshWorld(c.shape->make(c.unit), c.pose->pose);
  for (int k = 0; k < 3; ++k) {
    // Each is rounded to four decimals in its own unit: half a unit of the last place each.
    EXPECT_NEAR(got[k], mm[k] * c.unit, 0.5e-4 * (1 + c.unit) + 1e-12)
        << "in mm " << mm[0] << " " << mm[1] << " " << mm[2] << ", in " << c.unitName << " " << got[0] << " "
        << got[1] << " " << got[2];
  }
}

INSTANTIATE_TEST_SUITE_P(Measure, DrawingUnit, ::testing::ValuesIn(AllUnitCases()),
                         [](const auto& p) {
                           return std::string(p.param.unitName) + "_" + p.param.shape->name + "_" +
                                  p.param.pose->name;
                         });

}  // namespace
}  // namespace velmora::testing
