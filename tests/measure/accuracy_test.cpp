// The three sizes of solids in many orientations: for every solid with a unique smallest
// principal moment they are its true overall sizes, in the order of the method that measured
// it, and the user's solid and model space are left as they were.
#include <algorithm>
#include <array>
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
  std::function<simcad::geom::Solid()> make;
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
  // R 20, H 200: axial 0.3 M R2 = 120 M < transverse 3/80 M (4 R2 + H2) = 1560 M).
  static const std::vector<ShapeCase> kShapes = {
      {"Box30x20x10", [] { return shapes::Box(30, 20, 10); }, {30, 20, 10}, {30, 20, 10}, true, false},
      {"Plate500x300x10", [] { return shapes::Box(500, 300, 10); }, {500, 300, 10}, {500, 300, 10}, true, false},
      {"RoundBarD40L500", [] { return shapes::Cylinder(20, 500); }, {40, 40, 500}, {500, 40, 40}, true, true},
      {"SquareBar40L1000", [] { return shapes::Box(40, 40, 1000); }, {40, 40, 1000}, {1000, 40, 40}, true, false},
      {"TubeD60W4L600", [] { return shapes::Tube(30, 4, 600); }, {60, 60, 600}, {600, 60, 60}, true, true},
      {"ConeD40H200", [] { return shapes::Cone(20, 200); }, {40, 40, 200}, {200, 40, 40}, true, true},
      // Its square sections have equal moments, so only their edges give the turn about the
      // axis; its sections never repeat, so the walk along the axis goes a long way.
      {"SquareFrustum60To20H300", [] { return shapes::SquareFrustum(); }, {60, 300, 60}, {300, 60, 60}, true, false},
      // Legs 100 and 60: the longest edge is the outer 100 leg.
      {"Angle100x60x8L1000", [] { return shapes::Angle(100, 60, 8, 1000); }, {100, 60, 1000}, {1000, 100, 60}, false, false},
      // Web 200 is the longest edge.
      {"Channel200x80L1200", [] { return shapes::Channel(200, 80, 9, 1200); }, {80, 200, 1200}, {1200, 200, 80}, true, false},
      // Web edges 300 - 2 x 12 = 276 are longer than the flanges' 150.
      {"IBeam300x150L1500", [] { return shapes::IBeam(300, 150, 8, 12, 1500); }, {150, 300, 1500}, {1500, 300, 150}, true, false},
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

struct AccuracyCase {
  const ShapeCase* shape;
  const PoseCase* pose;
};

std::vector<AccuracyCase> AllCases() {
  std::vector<AccuracyCase> cases;
  for (const ShapeCase& s : Shapes()) {
    for (const PoseCase& p : Poses()) cases.push_back({&s, &p});
  }
  return cases;
}

// The sizes in the order the method gives them: along the world axes for a solid that stays on
// them, in its own order otherwise.
Sizes ExpectedOrder(const AccuracyCase& c) {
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
  const cad::EntityPtr solid = w.AddSolid(c.shape->make(), c.pose->pose);
  auto& entity = dynamic_cast<simcad::SolidEntity&>(*solid);
  const simcad::geom::Matrix4 motionBefore = entity.Motion();
  const std::vector<cad::ObjectId> modelBefore = w.ModelIds();

  RedimRecords(w.component.vars.SolidRecords, 0);
  MeasureSolid(w.component, solid, 0);
  const SolidRecord& r = w.component.vars.SolidRecords[0];
  const Sizes got{r.Size1, r.Size2, r.Size3};

  Sizes gotSorted = got;
  Sizes trueSorted = c.shape->own;
  std::sort(gotSorted.begin(), gotSorted.end());
  std::sort(trueSorted.begin(), trueSorted.end());
  EXPECT_EQ(gotSorted, trueSorted) << "measured " << got[0] << " " << got[1] << " " << got[2];
  EXPECT_EQ(got, ExpectedOrder(c)) << "measured " << got[0] << " " << got[1] << " " << got[2];

  // The user's solid is where it was, model space holds what it held, no copy is left.
  EXPECT_TRUE(entity.Motion().m == motionBefore.m);
  EXPECT_EQ(w.ModelIds(), modelBefore);
  for (const auto& e : w.cad.FindProgram("AutoCAD.Application")->SideDatabases().back()->Model().Entities()) {
    EXPECT_STRNE(e->DxfName(), "3DSOLID");
  }
}

INSTANTIATE_TEST_SUITE_P(Measure, Accuracy, ::testing::ValuesIn(AllCases()),
                         [](const auto& p) {
                           return std::string(p.param.shape->name) + "_" + p.param.pose->name;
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

// Solids with equal smallest moments have no unique axes: what the method gives is written
// down in docs/measurement.md, and it repeats exactly, in a fresh world and in the same one.
struct EqualMomentsCase {
  const char* name;
  std::function<simcad::geom::Solid()> make;
  Pose pose;
  Sizes documented;
};

class EqualMoments : public ::testing::TestWithParam<EqualMomentsCase> {};

TEST_P(EqualMoments, GiveTheDocumentedSizesEveryRun) {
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
  EXPECT_EQ(once, c.documented);
  EXPECT_EQ(again, once);
  EXPECT_EQ(fresh, once);
}

INSTANTIATE_TEST_SUITE_P(
    Measure, EqualMoments,
    ::testing::Values(
        // Three equal moments are reported as the world axes: a cube counts as lying along them
        // and is measured by its bounding box, right only when it does.
        EqualMomentsCase{"CubeAlongAxes", [] { return shapes::Box(50, 50, 50); }, {}, {50, 50, 50}},
        EqualMomentsCase{"CubeZ30", [] { return shapes::Box(50, 50, 50); }, {{{0, 0, 1, 30}}, {}},
                         {68.3013, 68.3013, 50}},
        EqualMomentsCase{"CubeX10Y20Z30", [] { return shapes::Box(50, 50, 50); },
                         {{{1, 0, 0, 10}, {0, 1, 0, 20}, {0, 0, 1, 30}}, {}},
                         {81.6645, 68.5219, 71.5306}},
        // A square plate along the axes keeps its bounding box (the 45-degree shortcut).
        EqualMomentsCase{"SquarePlateAlongAxes", [] { return shapes::Box(500, 500, 10); }, {},
                         {500, 500, 10}},
        // Turned about its normal, its edges show the turn and the rotated copy finds it.
        EqualMomentsCase{"SquarePlateZ30", [] { return shapes::Box(500, 500, 10); },
                         {{{0, 0, 1, 30}}, {}}, {500, 500, 10}},
        // Tilted off Z, a diagonal is taken for the smallest-moment axis: the plate's box in
        // the frame of its diagonals.
        EqualMomentsCase{"SquarePlateX60", [] { return shapes::Box(500, 500, 10); },
                         {{{1, 0, 0, 60}}, {}}, {707.1068, 707.1068, 10}},
        EqualMomentsCase{"SquarePlateX10Y20Z30", [] { return shapes::Box(500, 500, 10); },
                         {{{1, 0, 0, 10}, {0, 1, 0, 20}, {0, 0, 1, 30}}, {}}, {500, 500, 10}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace velmora::testing
