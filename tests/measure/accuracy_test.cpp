// The three sizes of solids in many orientations: for every solid with a unique smallest
// principal moment they are its true overall sizes, in the order of the method that measured
// it, and the user's solid and model space are left as they were.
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

struct ShapeCase {
  const char* name;
  // Built with every length times the unit factor; empty for the shape read from a file.
  std::function<simcad::geom::Solid(double unit)> make;
  // Sizes along world X, Y, Z as built (the order of the axis-aligned method).
  Sizes world;
  // Sizes along the smallest-moment axis, along the longest straight edge of the cross-section
  // (for a round section: its diameter) and along the remaining axis: the order of the rotated
  // copy.
  Sizes own;
  // Whether the solid as built has its principal axes along the world axes (the angle has not).
  bool alignedAsBuilt;
  // Whether turning it about world Z alone leaves it on the world axes: its moments across Z
  // are equal and its section is round.
  bool roundAboutZ;
};

struct PoseCase {
  const char* name;
  Pose pose;
  bool aboutZOnly;
  // A quarter turn about Z: every solid that lay along the world axes still does, X and Y
  // swapped.
  bool quarterTurn = false;
};

const std::vector<ShapeCase>& Shapes() {
  // Moments of a box a x b x c about its own axes are M(b2 + c2)/12 ...: the smallest belongs
  // to the longest side. A bar's or a tall cone's smallest moment is about its length (cone
  // R 20, H 200: axial 0.3 M R2 = 120 M < transverse 3/80 M (4 R2 + H2) = 1560 M). Each is built
  // in millimetres times the drawing unit's factor u (1 mm, 0.1 cm, 0.001 m).
  static const std::vector<ShapeCase> kShapes = {
      {"Box30x20x10", [](double u) { return shapes::Box(30 * u, 20 * u, 10 * u); }, {30, 20, 10}, {30, 20, 10}, true, false},
      {"Plate500x300x10", [](double u) { return shapes::Box(500 * u, 300 * u, 10 * u); }, {500, 300, 10}, {500, 300, 10}, true, false},
      {"RoundBarD40L500", [](double u) { return shapes::Cylinder(20 * u, 500 * u); }, {40, 40, 500}, {500, 40, 40}, true, true},
      {"SquareBar40L1000", [](double u) { return shapes::Box(40 * u, 40 * u, 1000 * u); }, {40, 40, 1000}, {1000, 40, 40}, true, false},
      {"TubeD60W4L600", [](double u) { return shapes::Tube(30 * u, 4 * u, 600 * u); }, {60, 60, 600}, {600, 60, 60}, true, true},
      {"ConeD40H200", [](double u) { return shapes::Cone(20 * u, 200 * u); }, {40, 40, 200}, {200, 40, 40}, true, true},
      // Its square sections have equal moments, so only their edges give the turn about the
      // axis; its sections never repeat, so the walk along the axis goes a long way. Read from a
      // file in millimetres: the one shape of the table drawn in millimetres only.
      {"SquareFrustum60To20H300", nullptr, {60, 300, 60}, {300, 60, 60}, true, false},
      // Legs 100 and 60: the longest edge is the outer 100 leg.
      {"Angle100x60x8L1000", [](double u) { return shapes::Angle(100 * u, 60 * u, 8 * u, 1000 * u); }, {100, 60, 1000}, {1000, 100, 60}, false, false},
      // Web 200 is the longest edge.
      {"Channel200x80L1200", [](double u) { return shapes::Channel(200 * u, 80 * u, 9 * u, 1200 * u); }, {80, 200, 1200}, {1200, 200, 80}, true, false},
      // Web edges 300 - 2 x 12 = 276 are longer than the flanges' 150.
      {"IBeam300x150L1500", [](double u) { return shapes::IBeam(300 * u, 150 * u, 8 * u, 12 * u, 1500 * u); }, {150, 300, 1500}, {1500, 300, 150}, true, false},
  };
  return kShapes;
}

const std::vector<PoseCase>& Poses() {
  static const std::vector<PoseCase> kPoses = {
      {"AsBuilt", {}, true},
      {"Z30", {{{0, 0, 1, 30}}, {}}, true},
      {"Z45", {{{0, 0, 1, 45}}, {}}, true},
      {"Z90", {{{0, 0, 1, 90}}, {}}, true, true},
      {"X60", {{{1, 0, 0, 60}}, {}}, false},
      {"Y17", {{{0, 1, 0, 17}}, {}}, false},
      {"Z30X40", {{{0, 0, 1, 30}, {1, 0, 0, 40}}, {}}, false},
      {"Y25Z70", {{{0, 1, 0, 25}, {0, 0, 1, 70}}, {}}, false},
      {"X10Y20Z30", {{{1, 0, 0, 10}, {0, 1, 0, 20}, {0, 0, 1, 30}}, {}}, false},
      {"X73Ym41Z152Moved", {{{1, 0, 0, 73}, {0, 1, 0, -41}, {0, 0, 1, 152}}, {1000, -500, 250}}, false},
      {"Axis111by33Moved", {{{1, 1, 1, 33}}, {-75.5, 12.25, 3000}}, false},
  };
  return kPoses;
}

// A drawing unit: its name and the size of a millimetre in it.
struct Unit {
  const char* name;
  double factor;
};
constexpr std::array<Unit, 3> kUnits{{{"mm", 1}, {"cm", 0.1}, {"m", 0.001}}};

struct AccuracyCase {
  const ShapeCase* shape;
  const PoseCase* pose;
  const Unit* unit;
};

std::vector<AccuracyCase> AllCases() {
  std::vector<AccuracyCase> cases;
  for (const Unit& u : kUnits) {
    for (const ShapeCase& s : Shapes()) {
      if (!s.make && u.factor != 1) continue;
      for (const PoseCase& p : Poses()) cases.push_back({&s, &p, &u});
    }
  }
  return cases;
}

// Millimetre sizes in the case's unit, rounded to the four decimals of the record.
Sizes InUnit(const Sizes& mm, const Unit& unit) {
  Sizes s{};
  for (int k = 0; k < 3; ++k) s[k] = std::round(mm[k] * unit.factor * 1e4) / 1e4;
  return s;
}

Pose ScaledPose(Pose pose, const Unit& unit) {
  for (double& t : pose.translate) t *= unit.factor;
  return pose;
}

// The sizes in the order the method gives them: along the world axes for a solid that stays on
// them, in its own order otherwise.
Sizes ExpectedOrderInMm(const AccuracyCase& c) {
  const bool asBuilt = c.pose->pose.rotate.empty();
  const bool onWorldAxes = (asBuilt || c.pose->quarterTurn) ? c.shape->alignedAsBuilt
                                                            : (c.pose->aboutZOnly && c.shape->roundAboutZ);
  if (!onWorldAxes) return c.shape->own;
  if (c.pose->quarterTurn) return {c.shape->world[1], c.shape->world[0], c.shape->world[2]};
  return c.shape->world;
}

class Accuracy : public ::testing::TestWithParam<AccuracyCase> {};

TEST_P(Accuracy, SizesAreTheTrueOverallSizes) {
  const AccuracyCase& c = GetParam();
  MeasureWorld w;
  const cad::EntityPtr solid = w.AddSolid(
      c.shape->make ? c.shape->make(c.unit->factor) : shapes::SquareFrustum(), ScaledPose(c.pose->pose, *c.unit));
  auto& entity = dynamic_cast<simcad::SolidEntity&>(*solid);
  const simcad::geom::Matrix4 motionBefore = entity.Motion();
  const std::vector<cad::ObjectId> modelBefore = w.ModelIds();

  RedimRecords(w.component.vars.SolidRecords, 0);
  MeasureSolid(w.component, solid, 0);
  const SolidRecord& r = w.component.vars.SolidRecords[0];
  const Sizes got{r.Size1, r.Size2, r.Size3};

  Sizes gotSorted = got;
  Sizes trueSorted = InUnit(c.shape->own, *c.unit);
  std::sort(gotSorted.begin(), gotSorted.end());
  std::sort(trueSorted.begin(), trueSorted.end());
  EXPECT_EQ(gotSorted, trueSorted) << "measured " << got[0] << " " << got[1] << " " << got[2];
  EXPECT_EQ(got, InUnit(ExpectedOrderInMm(c), *c.unit)) << "measured " << got[0] << " " << got[1] << " " << got[2];

  // The user's solid is where it was, model space holds what it held, no copy is left.
  EXPECT_TRUE(entity.Motion().m == motionBefore.m);
  EXPECT_EQ(w.ModelIds(), modelBefore);
  for (const auto& e : w.cad.FindProgram("AutoCAD.Application")->SideDatabases().back()->Model().Entities()) {
    EXPECT_STRNE(e->DxfName(), "3DSOLID");
  }
}

INSTANTIATE_TEST_SUITE_P(Measure, Accuracy, ::testing::ValuesIn(AllCases()),
                         [](const auto& p) {
                           return std::string(p.param.unit->name) + "_" + p.param.shape->name + "_" +
                                  p.param.pose->name;
                         });

// The sphere has three equal moments and no axes of its own, but every orientation has the
// same box: the diameter three times.
TEST(Accuracy, SphereIsItsDiameterInEveryOrientation) {
  for (const PoseCase& p : Poses()) {
    MeasureWorld w;
    const cad::EntityPtr solid = w.AddSolid(shapes::Sphere(25), p.pose);
    RedimRecords(w.component.vars.SolidRecords, 0);
    MeasureSolid(w.component, solid, 0);
    const SolidRecord& r = w.component.vars.SolidRecords[0];
    EXPECT_EQ((Sizes{r.Size1, r.Size2, r.Size3}), (Sizes{50, 50, 50})) << p.name;
  }
}

// Solids with equal principal moments: the directions inside their eigenspace come from the
// edges of their sections, so that they measure their true sizes however they are turned (the
// table of docs/measurement.md), in the same order every run, in a fresh world and in one
// already used. Round ones (a sphere, a disc, a bar) keep their bounding box.
struct EqualMomentsCase {
  const char* name;
  std::function<simcad::geom::Solid()> make;
  Pose pose;
  Sizes expected;
};

class EqualMoments : public ::testing::TestWithParam<EqualMomentsCase> {};

TEST_P(EqualMoments, MeasureTheirTrueSizesEveryRun) {
  const EqualMomentsCase& c = GetParam();
  auto measure = [&](MeasureWorld& w) {
    const cad::EntityPtr solid = w.AddSolid(c.make(), c.pose);
    RedimRecords(w.component.vars.SolidRecords, 0);
    MeasureSolid(w.component, solid, 0);
    const SolidRecord& r = w.component.vars.SolidRecords[0];
    return Sizes{r.Size1, r.Size2, r.Size3};
  };
  Sizes once{};
  Sizes again{};
  {
    MeasureWorld first;
    once = measure(first);
    again = measure(first);
  }
  MeasureWorld second;
  const Sizes fresh = measure(second);
  EXPECT_EQ(once, c.expected) << "measured " << once[0] << " " << once[1] << " " << once[2];
  EXPECT_EQ(again, once);
  EXPECT_EQ(fresh, once);
}

simcad::geom::Solid Cube50() { return shapes::Box(50, 50, 50); }
simcad::geom::Solid SquarePlate() { return shapes::Box(400, 400, 6); }
// 400 x 400 x 20 with a 300 x 300 opening: a square frame, its two in-plane moments equal.
simcad::geom::Solid SquareFrame() {
  return shapes::Extrude({{0, 0}, {400, 0}, {400, 400}, {0, 400}}, 20,
                         {{{50, 50}, {350, 50}, {350, 350}, {50, 350}}});
}
// 60 x 60, wall 4, length 600 along Z.
simcad::geom::Solid SquareTube() {
  return shapes::Extrude({{0, 0}, {60, 0}, {60, 60}, {0, 60}}, 600, {{{4, 4}, {56, 4}, {56, 56}, {4, 56}}});
}

const Pose kAsBuilt{};
const Pose kZ30{{{0, 0, 1, 30}}, {}};
const Pose kZ45{{{0, 0, 1, 45}}, {}};
const Pose kX5{{{1, 0, 0, 5}}, {}};
const Pose kX30{{{1, 0, 0, 30}}, {}};
const Pose kX60{{{1, 0, 0, 60}}, {}};
const Pose kZ30X40{{{0, 0, 1, 30}, {1, 0, 0, 40}}, {}};
const Pose kX10Y20Z30{{{1, 0, 0, 10}, {0, 1, 0, 20}, {0, 0, 1, 30}}, {}};
const Pose kAxis111Moved{{{1, 1, 1, 33}}, {-75.5, 12.25, 3000}};

INSTANTIATE_TEST_SUITE_P(
    Measure, EqualMoments,
    ::testing::Values(
        EqualMomentsCase{"CubeAlongAxes", Cube50, kAsBuilt, {50, 50, 50}},
        EqualMomentsCase{"CubeZ30", Cube50, kZ30, {50, 50, 50}},
        EqualMomentsCase{"CubeZ45", Cube50, kZ45, {50, 50, 50}},
        EqualMomentsCase{"CubeX5", Cube50, kX5, {50, 50, 50}},
        EqualMomentsCase{"CubeZ30X40", Cube50, kZ30X40, {50, 50, 50}},
        EqualMomentsCase{"CubeX10Y20Z30", Cube50, kX10Y20Z30, {50, 50, 50}},
        EqualMomentsCase{"CubeAxis111Moved", Cube50, kAxis111Moved, {50, 50, 50}},
        EqualMomentsCase{"Block100x100x50X30", [] { return shapes::Box(100, 100, 50); }, kX30, {100, 100, 50}},
        EqualMomentsCase{"SquarePlateAlongAxes", SquarePlate, kAsBuilt, {400, 400, 6}},
        EqualMomentsCase{"SquarePlateZ30", SquarePlate, kZ30, {400, 400, 6}},
        EqualMomentsCase{"SquarePlateZ45", SquarePlate, kZ45, {400, 400, 6}},
        EqualMomentsCase{"SquarePlateX5", SquarePlate, kX5, {400, 400, 6}},
        EqualMomentsCase{"SquarePlateX60", SquarePlate, kX60, {400, 400, 6}},
        EqualMomentsCase{"SquarePlateZ30X40", SquarePlate, kZ30X40, {400, 400, 6}},
        EqualMomentsCase{"SquarePlateX10Y20Z30", SquarePlate, kX10Y20Z30, {400, 400, 6}},
        EqualMomentsCase{"SquareFrameAlongAxes", SquareFrame, kAsBuilt, {400, 400, 20}},
        EqualMomentsCase{"SquareFrameZ45", SquareFrame, kZ45, {400, 400, 20}},
        EqualMomentsCase{"SquareFrameX5", SquareFrame, kX5, {400, 400, 20}},
        EqualMomentsCase{"SquareFrameX10Y20Z30", SquareFrame, kX10Y20Z30, {400, 400, 20}},
        EqualMomentsCase{"SquareTubeAlongAxes", SquareTube, kAsBuilt, {60, 60, 600}},
        EqualMomentsCase{"SquareTubeZ30", SquareTube, kZ30, {600, 60, 60}},
        EqualMomentsCase{"SquareTubeX60", SquareTube, kX60, {600, 60, 60}},
        EqualMomentsCase{"SquareTubeZ30X40", SquareTube, kZ30X40, {600, 60, 60}},
        EqualMomentsCase{"SquareTubeX10Y20Z30", SquareTube, kX10Y20Z30, {600, 60, 60}},
        // Round: no straight edge across the unique axis, the CAD's directions and today's box.
        EqualMomentsCase{"RoundDiscAlongAxes", [] { return shapes::Cylinder(200, 6); }, kAsBuilt, {400, 400, 6}},
        EqualMomentsCase{"RoundDiscX60", [] { return shapes::Cylinder(200, 6); }, kX60, {400, 400, 6}},
        EqualMomentsCase{"RoundBarZ30", [] { return shapes::Cylinder(20, 500); }, kZ30, {40, 40, 500}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace velmora::testing
