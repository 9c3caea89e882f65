// Parts whose principal axes are not the sides of the stock they are cut from (a square plate
// with one corner cut, bends, a shaft on a square flange, a gusset) measure on their tightest
// box, the same in every pose: as drawn, quarter and half turns, tilts of a hundredth of a
// degree, arbitrary turns, far from the origin. Each expected box is derived by hand below.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "measure/measure_solid.h"
#include "measure_world.h"
#include "part_shapes.h"

namespace velmora::testing {
namespace {

// The bulge of a quarter-circle arc: tan(90 degrees / 4).
const double kQuarterArc = std::tan(M_PI / 8);
const double kRoot2 = std::sqrt(2.0);

struct TightShape {
  const char* name;
  std::function<simcad::geom::Solid()> make;
  Sizes tightest;  // smallest first
};

const std::vector<TightShape>& TightShapes() {
  static const std::vector<TightShape> kShapes = {
      // Mirror-symmetric through the cut corner: the diagonals are its principal axes (with
      // distinct moments), on which its box is 424.26 x 422.85; its sides give 300 x 300.
      {"PlateSniped2", [] { return shapes::Extrude({{0, 0}, {300, 0}, {300, 298}, {298, 300}, {0, 300}}, 20); },
       {20, 300, 300}},
      {"PlateSniped30", [] { return shapes::Extrude({{0, 0}, {300, 0}, {300, 270}, {270, 300}, {0, 300}}, 20); },
       {20, 300, 300}},
      {"PlateRoundedR30",
       [] { return shapes::ExtrudeArcs({{0, 0, 0}, {300, 0, 0}, {300, 270, kQuarterArc}, {270, 300, 0}, {0, 300, 0}}, 20); },
       {20, 300, 300}},
      {"BlockChipped10", [] { return shapes::Extrude({{0, 0}, {100, 0}, {100, 90}, {90, 100}, {0, 100}}, 50); },
       {50, 100, 100}},
      {"CubeChipped4", [] { return shapes::Extrude({{0, 0}, {80, 0}, {80, 76}, {76, 80}, {0, 80}}, 80); }, {80, 80, 80}},
      {"CubeChipped10", [] { return shapes::Extrude({{0, 0}, {80, 0}, {80, 70}, {70, 80}, {0, 80}}, 80); },
       {80, 80, 80}},
      // A corner cut off by a slanted plane: no principal direction is a face normal; two of its
      // section edges in one face give the face.
      {"BlockSlantedCorner", [] { return parts::BlockWithSlantedCorner(100, 100, 50, 30, 20, 10); }, {50, 100, 100}},
      // Bends of a pipe of diameter 40 on a bend radius of 100 (outer radius 120, inner 80). The
      // box lies on the bend's plane and mirror line. 90 degrees: along the mirror line from the
      // inner edge of the ends, 80 cos 45, to the outer bend, 120: 63.4315; across it the ends'
      // outer edges, 2 x 120 sin 45 = 169.7056.
      {"PipeBend90", [] { return parts::PipeBend(100, 20, 90); }, {40, 120 - 80 / kRoot2, 120 * kRoot2}},
      // 45 degrees: 120 - 80 cos 22.5 = 46.0896 and 2 x 120 sin 22.5 = 91.8440.
      {"PipeBend45", [] { return parts::PipeBend(100, 20, 45); },
       {40, 120 - 80 * std::cos(M_PI / 8), 240 * std::sin(M_PI / 8)}},
      // 180 degrees: 240 across the ends, 120 from their plane to the outer bend.
      {"PipeBend180", [] { return parts::PipeBend(100, 20, 180); }, {40, 120, 240}},
      // A quarter ring, radii 200 and 300: across the chord of its inner arc, 300 - 200 cos 45 =
      // 158.5786, along it the outer arc's chord, 300 x 2 sin 45 = 424.2641 (the ends' frame
      // gives 300 x 300).
      {"QuarterRingPlate",
       [] { return shapes::ExtrudeArcs({{300, 0, kQuarterArc}, {0, 300, 0}, {0, 200, -kQuarterArc}, {200, 0, 0}}, 20); },
       {20, 300 - 200 / kRoot2, 300 * kRoot2}},
      // Half of a ring of radii 14 and 20, 20 high, cut across: 40 along the cut, 20 from it.
      {"HalfRing", [] { return shapes::ExtrudeArcs({{20, 0, 1}, {-20, 0, 0}, {-14, 0, -1}, {14, 0, 0}}, 20); },
       {20, 20, 40}},
      // A round middle (two equal moments, a circle at the centroid) on a square flange.
      {"FlangedShaft", [] { return parts::FlangedShaft(80, 10, 30, 200); }, {80, 80, 210}},
      {"SquareToRound", [] { return parts::SquareToRound(60, 40, 80); }, {60, 60, 80}},
      // h = r sqrt(3): the moment about the axis, m r^2 / 2, equals the one across it,
      // m (3 r^2 + h^2) / 12.
      {"CylinderOfEqualMoments", [] { return shapes::Cylinder(20, 20 * std::sqrt(3.0)); },
       {20 * std::sqrt(3.0), 40, 40}},
      // A right triangle has two smallest boxes, on a leg (300 x 200) and on the hypotenuse
      // (360.56 x 166.41, the same area): the tie goes to the leg's.
      {"Gusset300x200", [] { return shapes::Extrude({{0, 0}, {300, 0}, {0, 200}}, 10); }, {10, 200, 300}},
  };
  return kShapes;
}

struct TightPose {
  const char* name;
  Pose pose;
};

const std::vector<TightPose>& TightPoses() {
  static const std::vector<TightPose> kPoses = {
      {"AsDrawn", {}},
      {"QuarterAboutZ", {{{0, 0, 1, 90}}, {}}},
      {"QuarterAboutX", {{{1, 0, 0, 90}}, {}}},
      {"HalfAboutY", {{{0, 1, 0, 180}}, {}}},
      {"TiltedAHundredthAboutX", {{{1, 0, 0, 0.01}}, {}}},
      {"TiltedAHundredthAboutXY", {{{1, 1, 0, 0.01}}, {}}},
      {"Turned1", {{{0.37, -0.82, 0.44, 123.4}}, {}}},
      {"Turned2", {{{-0.91, 0.12, 0.39, 71.9}, {0.2, 0.5, -0.8, 33.3}}, {}}},
      {"TurnedFarFromTheOrigin", {{{1, 2, 3, 47}}, {25000, -40000, 15000}}},
  };
  return kPoses;
}

struct TightCase {
  const TightShape* shape;
  const TightPose* pose;
};

std::vector<TightCase> AllTightCases() {
  std::vector<TightCase> cases;
  for (const TightShape& s : TightShapes()) {
    for (const TightPose& p : TightPoses()) cases.push_back({&s, &p});
  }
  return cases;
}

class TightestFrame : public ::testing::TestWithParam<TightCase> {};

TEST_P(TightestFrame, MeasuresTheStockInEveryPose) {
  const TightCase& c = GetParam();
  const Sizes got = MeasureSorted(c.shape->make(), c.pose->pose);
  const Sizes& want = c.shape->tightest;
  for (int k = 0; k < 3; ++k) {
    // The record keeps four decimals.
    EXPECT_NEAR(got[k], want[k], 1e-4 + 1e-6 * want[2])
        << "measured " << got[0] << " x " << got[1] << " x " << got[2] << ", tightest " << want[0] << " x "
        << want[1] << " x " << want[2];
  }
}

INSTANTIATE_TEST_SUITE_P(Measure, TightestFrame, ::testing::ValuesIn(AllTightCases()),
                         [](const auto& p) { return std::string(p.param.shape->name) + "_" + p.param.pose->name; });

// The same parts drawn in centimetres and metres give the same boxes, scaled: every comparison
// of the search is relative to the part's size.
struct TightUnitCase {
  const TightShape* shape;
  const TightPose* pose;
  double unit;
  const char* unitName;
};

std::vector<TightUnitCase> AllTightUnitCases() {
  std::vector<TightUnitCase> cases;
  for (const TightShape& s : TightShapes()) {
    for (const TightPose& p : TightPoses()) {
      if (std::string(p.name) != "Turned1") continue;
      cases.push_back({&s, &p, 0.1, "cm"});
      cases.push_back({&s, &p, 0.001, "m"});
    }
  }
  return cases;
}

class TightestFrameInUnits : public ::testing::TestWithParam<TightUnitCase> {};

TEST_P(TightestFrameInUnits, ScalesWithTheDrawingUnit) {
  const TightUnitCase& c = GetParam();
  const Sizes got = MeasureSorted(parts::Scaled(c.shape->make(), c.unit), c.pose->pose);
  for (int k = 0; k < 3; ++k) {
    // Four decimals in the drawing's unit: half a unit of the last place.
    EXPECT_NEAR(got[k], c.shape->tightest[k] * c.unit, 0.5e-4 + 1e-6 * c.shape->tightest[2] * c.unit)
        << "measured " << got[0] << " x " << got[1] << " x " << got[2] << " " << c.unitName;
  }
}

INSTANTIATE_TEST_SUITE_P(Measure, TightestFrameInUnits, ::testing::ValuesIn(AllTightUnitCases()),
                         [](const auto& p) {
                           return std::string(p.param.unitName) + "_" + p.param.shape->name + "_" + p.param.pose->name;
                         });

// Where a frame of the part replaces the method's, each size stays in the place of the method's
// axis nearest to it: the length along the smallest-moment axis first, then along the longest
// edge of its section, then the rest (the method gave the gusset 345.0728 x 191.4249 x 10 and
// the plate 423.6807 x 403.6087 x 20); where the method's frame holds, its sizes stay as they
// were.
struct RoleCase {
  const char* name;
  std::function<simcad::geom::Solid()> make;
  Pose pose;
  Sizes method;  // on the method alone, in the record's order
  Sizes sizes;   // in the record's order
};

class SizesOfATighterFrame : public ::testing::TestWithParam<RoleCase> {};

TEST_P(SizesOfATighterFrame, KeepTheRolesOfTheMethodsSizes) {
  const RoleCase& c = GetParam();
  for (const FrameSearch search : {FrameSearch::kOff, FrameSearch::kOn}) {
    MeasureWorld w;
    const cad::EntityPtr solid = w.AddSolid(c.make(), c.pose);
    RedimRecords(w.component.vars.SolidRecords, 0);
    MeasureSolid(w.component, solid, 0, search);
    const SolidRecord& r = w.component.vars.SolidRecords[0];
    const Sizes& want = search == FrameSearch::kOn ? c.sizes : c.method;
    EXPECT_EQ((Sizes{r.Size1, r.Size2, r.Size3}), want) << (search == FrameSearch::kOn ? "searched" : "method alone");
  }
}

const Pose kSkew{{{1, 2, 3, 47}}, {}};

INSTANTIATE_TEST_SUITE_P(
    Measure, SizesOfATighterFrame,
    ::testing::Values(
        RoleCase{"GussetAsDrawn", [] { return shapes::Extrude({{0, 0}, {300, 0}, {0, 200}}, 10); }, {},
                 {345.0728, 191.4249, 10}, {300, 200, 10}},
        RoleCase{"GussetTurned", [] { return shapes::Extrude({{0, 0}, {300, 0}, {0, 200}}, 10); }, kSkew,
                 {345.0728, 191.4249, 10}, {300, 200, 10}},
        RoleCase{"PlateSnipedTurned",
                 [] { return shapes::Extrude({{0, 0}, {300, 0}, {300, 270}, {270, 300}, {0, 300}}, 20); }, kSkew,
                 {423.6807, 403.6087, 20}, {300, 300, 20}},
        RoleCase{"BoxTurned", [] { return shapes::Box(300, 200, 100); }, kSkew, {300, 200, 100}, {300, 200, 100}},
        RoleCase{"AngleAsDrawn", [] { return shapes::Angle(100, 60, 8, 1000); }, {}, {1000, 100, 60},
                 {1000, 100, 60}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace velmora::testing
