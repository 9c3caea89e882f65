// The per-solid driver: the record's fields, the choice between the axis-aligned method and the
// rotated copy, the temporary lines, and what a failed copy or unreadable directions give.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "measure/measure_solid.h"
#include "measure/measure_standart.h"
#include "measure_world.h"

namespace velmora::testing {
namespace {

constexpr double kDegree = 3.14159265358979323846 / 180;

struct Measured {
  MeasureWorld w;
  cad::EntityPtr solid;
  const SolidRecord& Record() const { return w.component.vars.SolidRecords[0]; }
  void Run(FrameSearch search = FrameSearch::kOn) {
    RedimRecords(w.component.vars.SolidRecords, 0);
    MeasureSolid(w.component, solid, 0, search);
  }
};

TEST(MeasureSolid, FillsEveryFieldOfABoxAlongTheAxes) {
  Measured m;
  m.w.Drawing().AddLayer("Parts").color = 5;
  m.solid = m.w.AddSolid(shapes::Box(30, 20, 10), {{}, {5, 6, 7}}, "Parts");
  cad::As<cad::Solid3D>(m.solid)->SetColor(3);
  m.Run();
  const SolidRecord& r = m.Record();
  EXPECT_EQ(r.ObjectId, std::to_string(m.solid->ObjectID()));
  EXPECT_EQ(r.Layer, "Parts");
  EXPECT_EQ(r.LayerColor, "5");
  EXPECT_EQ(r.Color, "3");
  EXPECT_NEAR(r.Volume, 6000, 1e-9);
  // M = 6000: about the 30 side M (20^2 + 10^2) / 12, about the 20 side M (30^2 + 10^2) / 12,
  // about the 10 side M (30^2 + 20^2) / 12; the stand-in reports them ascending.
  EXPECT_NEAR(r.PrincipalMoment1, 250000, 1e-6);
  EXPECT_NEAR(r.PrincipalMoment2, 500000, 1e-6);
  EXPECT_NEAR(r.PrincipalMoment3, 650000, 1e-6);
  EXPECT_NEAR(r.MinX, 5, 1e-9);
  EXPECT_NEAR(r.MinY, 6, 1e-9);
  EXPECT_NEAR(r.MinZ, 7, 1e-9);
  EXPECT_NEAR(r.MaxX, 35, 1e-9);
  EXPECT_NEAR(r.MaxY, 26, 1e-9);
  EXPECT_NEAR(r.MaxZ, 17, 1e-9);
  EXPECT_NEAR(r.CentroidX, 20, 1e-9);
  EXPECT_NEAR(r.CentroidY, 16, 1e-9);
  EXPECT_NEAR(r.CentroidZ, 12, 1e-9);
  EXPECT_EQ(r.Size1, 30);
  EXPECT_EQ(r.Size2, 20);
  EXPECT_EQ(r.Size3, 10);
}

TEST(MeasureStandart, DrawsEachLineAcrossTheBoxThroughItsCentre) {
  // With Erase failing the three lines stay behind and show where they were drawn.
  Measured m;
  m.solid = m.w.AddSolid(shapes::Box(30, 20, 10));
  m.w.cad.Failures().FailAlways("Line.Erase", runtime::kErrFail);
  m.Run();
  std::vector<std::pair<cad::Point3, cad::Point3>> lines;
  for (const auto& e : m.w.Drawing().Model().Entities()) {
    if (auto line = std::dynamic_pointer_cast<simcad::LineEntity>(e)) {
      lines.push_back({line->Start(), line->End()});
    }
  }
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], (std::pair<cad::Point3, cad::Point3>{{0, 10, 5}, {30, 10, 5}}));
  EXPECT_EQ(lines[1], (std::pair<cad::Point3, cad::Point3>{{15, 0, 5}, {15, 20, 5}}));
  EXPECT_EQ(lines[2], (std::pair<cad::Point3, cad::Point3>{{15, 10, 0}, {15, 10, 10}}));
  EXPECT_EQ(m.Record().Size1, 30);
}

TEST(MeasureStandart, RoundsEachExtentToFourDecimalsHalvesAwayFromZero) {
  Measured m;
  m.solid = m.w.AddSolid(shapes::Box(12.34567, 1.00005, 2.5));
  m.Run();
  EXPECT_EQ(m.Record().Size1, 12.3457);
  EXPECT_EQ(m.Record().Size2, 1.0001);
  EXPECT_EQ(m.Record().Size3, 2.5);
}

TEST(MeasureStandart, FollowsTheWorldAxesNotTheSolidsProportions) {
  // A cylinder of diameter 40 and length 100 turned onto world Y; a box with its 10 side on X.
  Measured bar;
  bar.solid = bar.w.AddSolid(shapes::Cylinder(20, 100), {{{1, 0, 0, -90}}, {}});
  bar.Run();
  EXPECT_EQ(bar.Record().Size1, 40);
  EXPECT_EQ(bar.Record().Size2, 100);
  EXPECT_EQ(bar.Record().Size3, 40);

  Measured box;
  box.solid = box.w.AddSolid(shapes::Box(30, 20, 10), {{{0, 1, 0, 90}}, {}});
  box.Run();
  EXPECT_EQ(box.Record().Size1, 10);
  EXPECT_EQ(box.Record().Size2, 20);
  EXPECT_EQ(box.Record().Size3, 30);
}

TEST(MeasureIfAxisAligned, ATurnWhoseDirectionsReadAsZeroAtFiveDecimalsStaysOnTheAxes) {
  // Turned by asin(0.000004) the directions still read (1, 0, 0) ...: the method measures the
  // box by its bounding box, 30 cos a + 20 sin a = 30.00008 -> 30.0001; its own frame, whose
  // box is smaller by about 3e-6, then gives 30. Turned by asin(0.00001) it is not axis-aligned
  // any more and the rotated copy gives its own 30.
  Measured slight;
  slight.solid = slight.w.AddSolid(shapes::Box(30, 20, 10), {{{0, 0, 1, std::asin(0.000004) / kDegree}}, {}});
  slight.Run(FrameSearch::kOff);
  EXPECT_EQ(slight.Record().Size1, 30.0001);
  slight.Run();
  EXPECT_EQ(slight.Record().Size1, 30);
  EXPECT_EQ(slight.Record().Size2, 20);
  EXPECT_EQ(slight.Record().Size3, 10);

  Measured tilted;
  tilted.solid = tilted.w.AddSolid(shapes::Box(30, 20, 10), {{{0, 0, 1, std::asin(0.00001) / kDegree}}, {}});
  tilted.Run();
  EXPECT_EQ(tilted.Record().Size1, 30);
  EXPECT_EQ(tilted.Record().Size2, 20);
  EXPECT_EQ(tilted.Record().Size3, 10);
}

TEST(MeasureIfAxisAligned, ABoxTurnedByFortyFiveDegreesIsNotMeasuredByItsBox) {
  // Its directions have the 45-degree form, but its two moments across Z differ: it is truly
  // turned, and the rotated copy gives 30, 20, 10 instead of 35.3553, 35.3553, 10.
  Measured m;
  m.solid = m.w.AddSolid(shapes::Box(30, 20, 10), {{{0, 0, 1, 45}}, {}});
  m.Run();
  EXPECT_EQ(m.Record().Size1, 30);
  EXPECT_EQ(m.Record().Size2, 20);
  EXPECT_EQ(m.Record().Size3, 10);
}

TEST(MeasureIfAxisAligned, ARoundedSectionTurnedByFortyFiveDegreesIsToldByItsMoments) {
  // A lens 80 wide and 40 high (two arcs of bulge 0.5 on a chord of 80: sagitta 20 each), 1000
  // long on Z, turned 45 degrees: no straight edge shows the turn, only its unequal moments.
  Measured m;
  simcad::geom::Profile lens{{-40, 0, 0.5}, {40, 0, 0.5}};
  m.solid = m.w.AddSolid(shapes::Must(simcad::geom::Solid::Extrusion(lens, {}, 1000)),
                         {{{0, 0, 1, 45}}, {}});
  m.Run();
  EXPECT_EQ(m.Record().Size1, 1000);
  EXPECT_EQ(m.Record().Size2, 40);
  EXPECT_EQ(m.Record().Size3, 80);
}

TEST(MeasureIfAxisAligned, EqualMomentsAcrossAWorldAxisKeepTheBoundingBox) {
  // A cylinder along Z and a square bar along the axes: their moments across Z are equal and the
  // stand-in reports the 45-degree diagonals; the bounding box is right for them.
  Measured bar;
  bar.solid = bar.w.AddSolid(shapes::Cylinder(20, 500));
  bar.Run();
  EXPECT_EQ(bar.Record().Size1, 40);
  EXPECT_EQ(bar.Record().Size3, 500);

  Measured square;
  square.solid = square.w.AddSolid(shapes::Box(40, 40, 1000), {{{0, 1, 0, 90}}, {}});
  square.Run();
  EXPECT_EQ(square.Record().Size1, 1000);
  EXPECT_EQ(square.Record().Size2, 40);
  EXPECT_EQ(square.Record().Size3, 40);
}

TEST(MeasureIfAxisAligned, ASquareBarTurnedAboutItsOwnAxisGoesThroughTheCopy) {
  // Equal moments give the same directions as when it is not turned; its section's edges show
  // the turn. The bounding box would give 54.641 x 54.641 x 1000; the copy gives the bar.
  Measured m;
  m.solid = m.w.AddSolid(shapes::Box(40, 40, 1000), {{{0, 0, 1, 30}}, {}});
  const std::vector<cad::ObjectId> before = m.w.ModelIds();
  m.Run();
  EXPECT_EQ(m.Record().Size1, 1000);
  EXPECT_EQ(m.Record().Size2, 40);
  EXPECT_EQ(m.Record().Size3, 40);
  EXPECT_EQ(m.w.ModelIds(), before);  // the test section and its curves are gone again
}

TEST(MeasureSolid, DirectionsThatCannotBeReadAreMeasuredAlongTheAxes) {
  // A box turned 30 degrees about Z: its bounding box is 30 cos 30 + 20 sin 30 = 35.9808 by
  // 30 sin 30 + 20 cos 30 = 32.3205 by 10.
  Measured m;
  m.solid = m.w.AddSolid(shapes::Box(30, 20, 10), {{{0, 0, 1, 30}}, {}});
  m.w.cad.Failures().FailAlways("Solid3D.PrincipalDirections", runtime::kErrFail);
  m.Run();
  EXPECT_EQ(m.Record().Size1, 35.9808);
  EXPECT_EQ(m.Record().Size2, 32.3205);
  EXPECT_EQ(m.Record().Size3, 10);
}

TEST(MeasureSolid, ACopyThatCannotBeMadeGivesZeroSizesAndKeepsTheUsersSolid) {
  Measured m;
  m.solid = m.w.AddSolid(shapes::Box(30, 20, 10), {{{0, 0, 1, 30}}, {}});
  m.w.cad.Failures().FailAlways("CopyObjects", runtime::kErrFail);
  const std::vector<cad::ObjectId> before = m.w.ModelIds();
  m.Run();
  const SolidRecord& r = m.Record();
  EXPECT_EQ(r.Size1, 0);
  EXPECT_EQ(r.Size2, 0);
  EXPECT_EQ(r.Size3, 0);
  EXPECT_NEAR(r.Volume, 6000, 1e-9);
  EXPECT_EQ(r.ObjectId, std::to_string(m.solid->ObjectID()));
  EXPECT_EQ(m.w.component.vars.CurrentSolid, nullptr);
  EXPECT_EQ(m.w.ModelIds(), before);
}

TEST(MeasureSolid, ASearchWhoseTurnsFailKeepsTheMethodsSizes) {
  // A plate with a cut corner, turned: the search cannot turn the copy onto any frame of its own
  // and leaves what the method measured (the method's walk starts from where the solid lies, as
  // the copy's turns onto its principal axes fail too), deleting whatever it made. The method
  // itself leaves its last sections and their curves in the side database.
  struct Outcome {
    Sizes sizes;
    size_t leftInTheSideDatabase;
  };
  auto measure = [](FrameSearch search) {
    Measured m;
    m.solid = m.w.AddSolid(shapes::Extrude({{0, 0}, {300, 0}, {300, 270}, {270, 300}, {0, 300}}, 20),
                           {{{1, 2, 3, 47}}, {}});
    m.w.cad.Failures().FailAlways("Solid3D.TransformBy", runtime::kErrFail);
    const std::vector<cad::ObjectId> before = m.w.ModelIds();
    m.Run(search);
    EXPECT_EQ(m.w.ModelIds(), before);
    return Outcome{{m.Record().Size1, m.Record().Size2, m.Record().Size3},
                   m.w.cad.FindProgram("AutoCAD.Application")->SideDatabases().back()->Model().Entities().size()};
  };
  const Outcome method = measure(FrameSearch::kOff);
  const Outcome searched = measure(FrameSearch::kOn);
  EXPECT_EQ(searched.sizes, method.sizes);
  EXPECT_EQ(searched.leftInTheSideDatabase, method.leftInTheSideDatabase);
}

TEST(MeasureSolid, AnIndexOutsideTheRecordsWritesNothing) {
  Measured m;
  m.solid = m.w.AddSolid(shapes::Box(30, 20, 10));
  RedimRecords(m.w.component.vars.SolidRecords, 0);
  MeasureSolid(m.w.component, m.solid, 1);
  MeasureSolid(m.w.component, m.solid, -1);
  EXPECT_EQ(m.w.component.vars.SolidRecords.size(), 1u);
  EXPECT_EQ(m.Record(), SolidRecord{});
}

TEST(MeasureSolid, ARotatedMeasurementLeavesTempWorldCurrentAndNoTempEcs) {
  Measured m;
  m.solid = m.w.AddSolid(shapes::Box(30, 20, 10), {{{1, 1, 0, 25}}, {}});
  m.Run();
  simcad::Drawing& d = m.w.Drawing();
  EXPECT_NE(d.FindUcs("TempTOP"), nullptr);
  EXPECT_NE(d.FindUcs("TempWorld"), nullptr);
  EXPECT_EQ(d.FindUcs("TempECS"), nullptr);
  EXPECT_EQ(d.UcsName(), "TempWorld");
}

}  // namespace
}  // namespace velmora::testing
