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

using Sizes = std::array<double, 3>;

Sizes MeasureSorted(const simcad::geom::Solid& shape, const Pose& pose) {
  MeasureWorld w;
  const cad::EntityPtr solid = w.AddSolid(shape, pose);
  RedimRecords(w.component.vars.SolidRecords, 0);
  MeasureSolid(w.component, solid, 0);
  const SolidRecord& r = w.component.vars.SolidRecords[0];
  Sizes s{r.Size1, r.Size2, r.Size3};
  std::sort(s.begin(), s.end());
  return s;
}

struct TurnedShape {
  const char* name;
  std::function<simcad::geom::Solid()> make;
};

struct TurnedPose {
  const char* name;
  Pose pose;
};

const std::vector<TurnedShape>& TurnedShapes() {
  static const std::vector<TurnedShape> kShapes = {
      {"Box30x20x10", [] { return shapes::Box(30, 20, 10); }},
      // Legs 30 and 20, height 10: no symmetry, its sections along the smallest-moment axis
      // never repeat, so the walk along that axis goes one way first.
      {"RightTriangle30x20H10", [] { return shapes::Extrude({{0, 0}, {30, 0}, {0, 20}}, 10); }},
      // A wedge: a trapezoid 80 long, 40 and 10 high, extruded 25.
      {"Wedge", [] { return shapes::Extrude({{0, 0}, {80, 0}, {80, 10}, {0, 40}}, 25); }},
      {"Angle100x60x8L1000", [] { return shapes::Angle(100, 60, 8, 1000); }},
      {"ConeD40H200", [] { return shapes::Cone(20, 200); }},
      {"SquareFrustum", [] { return shapes::SquareFrustum(); }},
      {"Cube50", [] { return shapes::Box(50, 50, 50); }},
      {"SquarePlate400x6", [] { return shapes::Box(400, 400, 6); }},
      {"TubeD60W4L600", [] { return shapes::Tube(30, 4, 600); }},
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
  const simcad::geom::Solid shape = c.shape->make();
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

}  // namespace
}  // namespace velmora::testing
