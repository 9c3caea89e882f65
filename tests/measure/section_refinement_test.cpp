// The steps of the rotated measurement: the smallest-moment axis onto Z and its limit, the
// section walk (its drift over the distance travelled, its end when the plane leaves the
// solid), the longest edge onto X and the world UCS.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "measure/geometry_helpers.h"
#include "measure/measure_aligned_solid.h"
#include "measure/section_refinement.h"
#include "measure_world.h"
#include "scripted_solid.h"

namespace velmora::testing {
namespace {

constexpr double kDegree = 3.14159265358979323846 / 180;

// The angle between the smallest-moment axis of the solid and world Z, in degrees.
double TiltFromZ(const cad::EntityPtr& solid) {
  cad::Point3 axis = GetPrincipalAxis(solid, true);
  return std::acos(std::min(1.0, std::fabs(axis[2]) / std::sqrt(VectorDot(axis, axis)))) / kDegree;
}

TEST(AlignMinMomentAxisToZ, ADirectionWithinOneSixteenthOfZIsOnlyMoved) {
  Component c{Platform{}};
  SetWorldUcsAndAxes(c);  // no document: only the axis arrays are set
  auto near = std::make_shared<ScriptedSolid>();
  near->centroid = {3, 4, 5};
  near->directions = {0.0625, 0.0625, 0.99608, 1, 0, 0, 0, 1, 0};
  AlignMinMomentAxisToZ(c, near);
  ASSERT_EQ(near->motions.size(), 1u);
  EXPECT_EQ(near->motions[0].what, "Move");
  EXPECT_EQ(near->motions[0].p1, (cad::Point3{3, 4, 5}));
  EXPECT_EQ(near->motions[0].p2, (cad::Point3{0, 0, 0}));

  auto off = std::make_shared<ScriptedSolid>();
  off->directions = {0.0626, 0, 0.99804, 1, 0, 0, 0, 1, 0};
  AlignMinMomentAxisToZ(c, off);
  EXPECT_EQ(off->Count("Rotate3D"), 1);
}

TEST(GetPrincipalAxis, FirstOfEqualSmallestAndTheNextInTheCadsOrder) {
  auto solid = std::make_shared<ScriptedSolid>();
  solid->moments = {5, 5, 9};
  solid->directions = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  EXPECT_EQ(GetPrincipalAxis(solid, true), (cad::Point3{1, 0, 0}));
  EXPECT_EQ(GetPrincipalAxis(solid, false), (cad::Point3{0, 1, 0}));
  solid->moments = {9, 7, 3};  // smallest last: the next one wraps to index 0
  EXPECT_EQ(GetPrincipalAxis(solid, true), (cad::Point3{0, 0, 1}));
  EXPECT_EQ(GetPrincipalAxis(solid, false), (cad::Point3{1, 0, 0}));
}

// Sections equal from the first move on, the second centroid `drift` off the first in x.
std::shared_ptr<ScriptedSolid> StraightPrismDrifting(double drift) {
  auto solid = std::make_shared<ScriptedSolid>();
  solid->section = [drift](int n) {
    return std::make_shared<ScriptedRegion>(100, cad::Point2{n == 0 ? 0.0 : drift, 0});
  };
  return solid;
}

TEST(RefineAxisBySections, ADriftOfAMillionthOfTheDistanceIsNoTiltInEveryUnit) {
  // The same solid in millimetres, in metres and a thousand times larger: a step of 10 (in
  // those units) and a drift of 0.99e-5 (under a millionth of the distance) is no tilt; 1.1e-5 is.
  for (const double unit : {1.0, 0.001, 1000.0}) {
    Component c{Platform{}};
    SetWorldUcsAndAxes(c);
    auto exact = StraightPrismDrifting(0.99e-5 * unit);
    RefineAxisBySections(c, exact, -10 * unit);
    EXPECT_EQ(exact->Count("Rotate3D"), 0) << unit;
    EXPECT_EQ(exact->Count("Move"), 1) << unit;  // the one move that found the straight run

    auto over = StraightPrismDrifting(1.1e-5 * unit);
    RefineAxisBySections(c, over, -10 * unit);
    ASSERT_EQ(over->Count("Rotate3D"), 1) << unit;
    // The re-tilt turns (1.1e-5, 0, 10) onto Z about the axis (0, -1.1e-5, 0).
    EXPECT_EQ(over->motions.back().p2, (cad::Point3{0, -1.1e-5 * unit, 0})) << unit;
  }
}

TEST(RefineAxisBySections, SectionsAgreeToARelativeTenMillionthInEveryUnit) {
  // Areas 100 and 100 (1 + 0.9e-7) agree, whatever the unit: the run is straight at the first
  // move. 100 (1 + 2e-7) does not: the walk goes on.
  for (const double unit : {1.0, 0.001, 1000.0}) {
    Component c{Platform{}};
    SetWorldUcsAndAxes(c);
    for (const double change : {0.9e-7, 2e-7}) {
      auto solid = std::make_shared<ScriptedSolid>();
      solid->section = [unit, change](int n) {
        return std::make_shared<ScriptedRegion>(100 * unit * unit * (n == 0 ? 1 : 1 + change), cad::Point2{0, 0});
      };
      RefineAxisBySections(c, solid, -1 * unit);
      EXPECT_EQ(solid->Count("Move") > 1, change > 1e-7) << unit << " " << change;
    }
  }
}

TEST(RefineAxisBySections, TheDriftIsTakenOverTheDistanceTravelled) {
  // Sections 1 and 2 differ, 3 equals 2: the straight run is found after three moves of 2,
  // and the centroid has drifted 0.3 in y by then: the axis leans by 0.3 over 6, not over 2.
  Component c{Platform{}};
  SetWorldUcsAndAxes(c);
  auto solid = std::make_shared<ScriptedSolid>();
  solid->section = [](int n) {
    const double area = n < 2 ? 100.0 + n : 102.0;
    return std::make_shared<ScriptedRegion>(area, cad::Point2{0, 0.1 * n});
  };
  RefineAxisBySections(c, solid, -2);
  EXPECT_EQ(solid->Count("Move"), 3 + 1);  // three steps, then the centroid back to the origin
  ASSERT_EQ(solid->Count("Rotate3D"), 1);
  EXPECT_NEAR(solid->motions.back().angle, std::atan(0.3 / 6), 1e-12);
}

TEST(RefineAxisBySections, AStraightRunTakesItsDriftFromItsOwnTwoSections) {
  // The first section (area 100, centroid at 0) lies where the part changes; from the first
  // move on the sections agree (area 120) with their centroid at 0.5 in x: a straight run along
  // Z. The jump of the centroid between the first section and the run is no tilt.
  Component c{Platform{}};
  SetWorldUcsAndAxes(c);
  auto solid = std::make_shared<ScriptedSolid>();
  solid->section = [](int n) {
    return std::make_shared<ScriptedRegion>(n < 1 ? 100.0 : 120.0, cad::Point2{n < 1 ? 0.0 : 0.5, 0});
  };
  RefineAxisBySections(c, solid, -2);
  EXPECT_EQ(solid->Count("Rotate3D"), 0);
  EXPECT_EQ(solid->Count("Move"), 2);  // the first move, then the second that found the run
}

TEST(RefineAxisBySections, AWalkThatLeavesTheSolidEndsWithoutTilting) {
  // Sections 0 to 4 differ and exist; the fifth move takes the plane off the solid.
  Component c{Platform{}};
  SetWorldUcsAndAxes(c);
  auto solid = std::make_shared<ScriptedSolid>();
  solid->section = [](int n) -> std::shared_ptr<ScriptedRegion> {
    if (n > 4) return nullptr;
    return std::make_shared<ScriptedRegion>(100.0 + n, cad::Point2{0.5 * n, 0});
  };
  RefineAxisBySections(c, solid, -1);
  EXPECT_EQ(solid->Count("Rotate3D"), 0);
  // Five steps of -1, then one move of +5 back to where the walk started.
  ASSERT_EQ(solid->Count("Move"), 6);
  EXPECT_EQ(solid->motions.back().p2, (cad::Point3{0, 0, 5}));
}

// Real geometry: a tall cone, its centroid at the origin and its axis tilted 2 degrees off Z.
// Its sections never repeat going forward; the first move back meets the twelfth, twelve steps
// from the first section, and the drift over those twelve steps gives the axis back.
TEST(RefineAxisBySections, ATiltedConeIsStraightenedByTheDriftOverTwelveSteps) {
  MeasureWorld w;
  Component& c = w.component;
  const cad::EntityPtr cone = w.AddSolid(shapes::Cone(20, 200), {{{1, 0, 0, 2}}, {}});
  SetWorldUcsAndAxes(c);
  cad::Point3 axis = GetPrincipalAxis(cone, true);
  AlignAxisToZ(c, cone, axis, false);  // centroid to the origin only
  ASSERT_NEAR(TiltFromZ(cone), 2, 1e-6);

  const cad::Extents box = cad::As<cad::Solid3D>(cone)->GetBoundingBox();
  RefineAxisBySections(c, cone, GetSectionStep(GetAxisRange(box.min, box.max, "Z"), 16));
  // Over one step instead of twelve the re-tilt would overshoot to about 20 degrees.
  EXPECT_LT(TiltFromZ(cone), 0.5);
}

TEST(RefineAxisBySections, ConeStandingOnItsBaseIsNotTiltedAndStaysTwelveStepsOn) {
  MeasureWorld w;
  Component& c = w.component;
  const cad::EntityPtr cone = w.AddSolid(shapes::Cone(20, 200));
  SetWorldUcsAndAxes(c);
  cad::Point3 axis = GetPrincipalAxis(cone, true);
  AlignAxisToZ(c, cone, axis, false);
  const cad::Extents box = cad::As<cad::Solid3D>(cone)->GetBoundingBox();
  const double step = GetSectionStep(GetAxisRange(box.min, box.max, "Z"), 16);  // -50/16

  RefineAxisBySections(c, cone, step);
  const cad::Point3 centroid = cad::As<cad::Solid3D>(cone)->Centroid();
  EXPECT_NEAR(centroid[2], 12 * step, 1e-9);
  EXPECT_NEAR(centroid[0], 0, 1e-9);
  EXPECT_LT(TiltFromZ(cone), 1e-9);
}

TEST(RefineAxisBySections, ConeStandingOnItsApexGoesBackWhenThePlaneLeavesIt) {
  // Apex down: the base lies 50 above the centroid, the apex 150 below; step -150/16 = -9.375.
  // The plane meets the solid for five moves (46.875) and leaves it at the sixth (56.25); the
  // cone then goes back to where the walk started, so that the next section still meets it.
  MeasureWorld w;
  Component& c = w.component;
  const cad::EntityPtr cone = w.AddSolid(shapes::Cone(20, 200), {{{1, 0, 0, 180}}, {}});
  SetWorldUcsAndAxes(c);
  cad::Point3 axis = GetPrincipalAxis(cone, true);
  AlignAxisToZ(c, cone, axis, false);
  const double step = -9.375;

  RefineAxisBySections(c, cone, step);
  const cad::Point3 centroid = cad::As<cad::Solid3D>(cone)->Centroid();
  EXPECT_NEAR(centroid[2], 0, 1e-9);
  EXPECT_LT(TiltFromZ(cone), 1e-9);
  // Each section was deleted before the next; the failed one was never made.
  for (const auto& e : w.Drawing().Model().Entities()) EXPECT_STRNE(e->DxfName(), "REGION");
}

TEST(AlignLongestSectionEdgeToX, TheLongerSideEndsAlongX) {
  // A 50 x 30 prism standing on Z, turned 30 degrees about Z: the 50 side is turned back onto X.
  MeasureWorld w;
  Component& c = w.component;
  const cad::EntityPtr prism = w.AddSolid(shapes::Box(50, 30, 100), {{{0, 0, 1, 30}}, {-25, 0, -50}});
  SetWorldUcsAndAxes(c);
  AlignLongestSectionEdgeToX(c, prism);
  const cad::Extents box = cad::As<cad::Solid3D>(prism)->GetBoundingBox();
  EXPECT_NEAR(box.max[0] - box.min[0], 50, 1e-9);
  EXPECT_NEAR(box.max[1] - box.min[1], 30, 1e-9);
}

TEST(AlignLongestSectionEdgeToX, ARoundSectionIsNotTurned) {
  MeasureWorld w;
  Component& c = w.component;
  const cad::EntityPtr bar = w.AddSolid(shapes::Cylinder(20, 100), {{}, {0, 0, -50}});
  auto& entity = dynamic_cast<simcad::SolidEntity&>(*bar);
  const simcad::geom::Matrix4 before = entity.Motion();
  SetWorldUcsAndAxes(c);
  AlignLongestSectionEdgeToX(c, bar);
  EXPECT_TRUE(entity.Motion().m == before.m);
}

TEST(SetWorldUcsAndAxes, AddsTempWorldUnlessThePlanUcsIsCurrent) {
  MeasureWorld w;
  Component& c = w.component;
  w.Drawing().SetUcsName("*TOP*");
  SetWorldUcsAndAxes(c);
  EXPECT_EQ(w.Drawing().FindUcs("TempWorld"), nullptr);
  EXPECT_EQ(c.vars.AxisZ, (cad::Point3{0, 0, 1}));

  w.Drawing().SetUcsName("");
  SetWorldUcsAndAxes(c);
  EXPECT_NE(w.Drawing().FindUcs("TempWorld"), nullptr);
  EXPECT_EQ(w.Drawing().UcsName(), "TempWorld");
}

}  // namespace
}  // namespace velmora::testing
