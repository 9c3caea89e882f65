// Paper layouts: viewports and their views, coordinates between the world, a view and the
// sheet, model space inside a viewport, selection through it, the UCS that follows a view,
// layouts made without a viewport.
#include "simcad_support.h"

namespace simcad::testing {
namespace {

using runtime::Variant;

struct PaperDrawing : OneDrawing {
  PaperDrawing() { doc.SetActiveLayout(doc.Layouts().Item("Layout1")); }
  cad::PViewportPtr AddViewport(const cad::Point3& centre, double w, double h) {
    auto v = doc.PaperSpace()->AddPViewport(centre, w, h);
    v->Display(true);
    return v;
  }
  // Into the viewport's model space, as a user double-clicking it.
  void Enter(const cad::PViewportPtr& v) {
    doc.SetMSpace(false);
    doc.SetActivePViewport(v);
    doc.SetMSpace(true);
    doc.SetActivePViewport(v);
  }
  cad::Point3 Translate(const cad::Point3& p, int32_t from, int32_t to) {
    return doc.Utility().TranslateCoordinates(p, from, to, false);
  }
};

struct ViewCase {
  const char* name;
  cad::Point3 direction;
  double twist;
  cad::Point3 world;     // a world point ...
  cad::Point3 expected;  // ... in the view's display coordinates (target (10, 20, 30))
};

TEST(PaperSpaceViews, DisplayCoordinatesFollowDirectionTargetAndTwist) {
  const ViewCase cases[] = {
      {"plan", {0, 0, 1}, 0, {11, 22, 33}, {1, 2, 3}},
      {"front (-Y)", {0, -1, 0}, 0, {11, 22, 33}, {1, 3, -2}},
      {"side (-X)", {-1, 0, 0}, 0, {11, 22, 33}, {-2, 3, -1}},
      {"plan turned -90 degrees", {0, 0, 1}, -kPi / 2, {11, 22, 33}, {2, -1, 3}},
      {"plan turned +90 degrees", {0, 0, 1}, kPi / 2, {11, 22, 33}, {-2, 1, 3}},
  };
  for (const ViewCase& c : cases) {
    PaperDrawing w;
    auto v = w.AddViewport({30, -20, 0}, 60, 40);
    v->SetDirection(c.direction);
    v->SetTarget({10, 20, 30});
    v->SetTwistAngle(c.twist);
    w.Enter(v);
    const cad::Point3 dcs = w.Translate(c.world, cad::kCoordWorld, cad::kCoordDisplay);
    ExpectNear3(dcs, c.expected, 1e-12, c.name);
    ExpectNear3(w.Translate(dcs, cad::kCoordDisplay, cad::kCoordWorld), c.world, 1e-12, c.name);
    // A displacement ignores the target.
    ExpectNear3(w.doc.Utility().TranslateCoordinates({1, 2, 3}, cad::kCoordWorld, cad::kCoordDisplay, true),
                w.Translate({11, 22, 33}, cad::kCoordWorld, cad::kCoordDisplay), 1e-12, c.name);
  }
}

TEST(PaperSpaceViews, SheetAndDisplayCoordinatesMapByScaleAndCentre) {
  PaperDrawing w;
  auto v = w.AddViewport({30, -20, 0}, 60, 40);
  v->SetStandardScale(16);
  EXPECT_DOUBLE_EQ(v->CustomScale(), 8.0);
  v->SetCustomScale(0.05);
  EXPECT_EQ(v->StandardScale(), cad::kVpCustomScale);
  v->SetTarget({300, 100, 0});
  w.Enter(v);
  // The target sits at the viewport's centre; 100 model units are 5 paper units.
  ExpectNear3(w.Translate({300, 100, 0}, cad::kCoordWorld, cad::kCoordDisplay), {0, 0, 0}, 1e-12);
  ExpectNear3(w.Translate({100, 0, 0}, cad::kCoordDisplay, cad::kCoordPaperDisplay), {35, -20, 0}, 1e-12);
  ExpectNear3(w.Translate({0, -20, 0}, cad::kCoordPaperDisplay, cad::kCoordDisplay), {-600, 0, 0}, 1e-9);
  // The viewport's corners on the sheet, seen in the view: the window the viewport shows.
  const cad::Extents box = v->GetBoundingBox();
  ExpectExtentsNear(box, {{0, -40, 0}, {60, 0, 0}}, 1e-12);
  ExpectNear3(w.Translate(box.min, cad::kCoordPaperDisplay, cad::kCoordDisplay), {-600, -400, 0}, 1e-9);
  // VIEWCTR inside the viewport: the view's centre, here the target.
  const auto centre = w.doc.GetVariable("VIEWCTR").AsDoubles();
  ExpectNear3({centre[0], centre[1], centre[2]}, {300, 100, 0}, 1e-12);
}

TEST(PaperSpaceViews, CoordinateCodesThatDoNotFitFail) {
  OneDrawing model;
  auto& u = model.doc.Utility();
  EXPECT_EQ(ErrorOf([&] { u.TranslateCoordinates({0, 0, 0}, 3, 2, false); }), cad::kErrInvalidArgument);
  EXPECT_EQ(ErrorOf([&] { u.TranslateCoordinates({0, 0, 0}, 0, 4, false); }), cad::kErrInvalidArgument);
  PaperDrawing paper;
  EXPECT_EQ(ErrorOf([&] { paper.Translate({0, 0, 0}, 0, 3); }), cad::kErrInvalidArgument);
  // In paper space the display coordinates are the sheet's.
  ExpectNear3(paper.Translate({5, 6, 0}, 2, 3), {5, 6, 0}, 0);
  ExpectNear3(paper.Translate({5, 6, 0}, 2, 0), {5, 6, 0}, 0);
}

TEST(PaperSpaceViews, ModelSpaceNeedsAViewportThatIsOn) {
  PaperDrawing w;
  auto v = w.doc.PaperSpace()->AddPViewport({0, 0, 0}, 10, 10);
  EXPECT_FALSE(v->ViewportOn());
  EXPECT_EQ(ErrorOf([&] { w.doc.SetActivePViewport(v); }), runtime::kErrFail);
  EXPECT_EQ(ErrorOf([&] { w.doc.SetMSpace(true); }), runtime::kErrFail);
  EXPECT_EQ(ErrorOf([&] { w.doc.ActivePViewport(); }), runtime::kErrFail);
  v->Display(true);
  w.doc.SetActiveSpace(cad::kModelSpace);
  EXPECT_TRUE(w.doc.MSpace());
  EXPECT_EQ(w.doc.ActivePViewport(), v);
  w.doc.SetActiveSpace(cad::kPaperSpace);
  EXPECT_FALSE(w.doc.MSpace());
  EXPECT_EQ(ErrorOf([&] { w.doc.SetActiveSpace(2); }), cad::kErrInvalidArgument);
  // Viewports belong to paper space only.
  EXPECT_EQ(ErrorOf([&] { w.doc.ModelSpace()->AddPViewport({0, 0, 0}, 1, 1); }), cad::kErrNotSupported);
  // ActiveSpace 0 from the model layout goes to the last paper layout.
  w.doc.SetActiveLayout(w.doc.Layouts().Item("Model"));
  EXPECT_EQ(w.doc.ActiveSpace(), cad::kModelSpace);
  w.doc.SetActiveSpace(cad::kPaperSpace);
  EXPECT_EQ(w.doc.ActiveLayout()->Name(), "Layout1");
}

TEST(PaperSpaceViews, CrossingSelectionThroughATurnedViewportUsesTheView) {
  PaperDrawing w;
  // A bar along Y, shown turned so that it runs across the sheet, and a box off to the side.
  auto bar = AddBox(*w.drawing, {50, 400, 20}, {0, 0, 0});
  auto aside = AddBox(*w.drawing, {10, 10, 10}, {500, 0, 0});
  auto v = w.AddViewport({0, 0, 0}, 40, 10);
  v->SetCustomScale(0.1);
  v->SetTarget({25, 200, 0});
  v->SetTwistAngle(-kPi / 2);
  w.Enter(v);
  // The window the viewport shows, given as two world points at its corners.
  const cad::Point3 c1 = w.Translate(w.Translate({-20, -5, 0}, 3, 2), 2, 0);
  const cad::Point3 c2 = w.Translate(w.Translate({20, 5, 0}, 3, 2), 2, 0);
  auto set = w.doc.SelectionSets().Add("S");
  set->Select(cad::kSelectCrossing, c1, c2, {});
  EXPECT_EQ(IdsOf(*set), std::vector<cad::ObjectId>{bar->ObjectID()});
  // The bar's box seen in the view: 400 across, 50 high.
  const cad::Extents box = bar->GetBoundingBox();
  const cad::Point3 a = w.Translate(box.min, 0, 2), b = w.Translate(box.max, 0, 2);
  EXPECT_NEAR(std::abs(b[0] - a[0]), 400, 1e-9);
  EXPECT_NEAR(std::abs(b[1] - a[1]), 50, 1e-9);
  (void)aside;
}

TEST(PaperSpaceViews, LayersFrozenInNewViewportsAreNotSelectedThroughThem) {
  PaperDrawing w;
  w.doc.Layers().Add("Hidden")->SetViewportDefault(true);
  auto shown = AddBox(*w.drawing, {10, 10, 10});
  auto hidden = AddBox(*w.drawing, {10, 10, 10});
  hidden->SetLayer("Hidden");
  auto v = w.AddViewport({0, 0, 0}, 100, 100);
  w.doc.Layers().Item("Hidden")->SetViewportDefault(false);  // later viewports only
  EXPECT_EQ(dynamic_cast<PViewportEntity&>(*v).frozenLayers, std::vector<std::string>{"Hidden"});
  w.Enter(v);
  auto set = w.doc.SelectionSets().Add("S");
  set->Select(cad::kSelectCrossing, cad::Point3{-100, -100, 0}, cad::Point3{100, 100, 0}, {});
  EXPECT_EQ(IdsOf(*set), std::vector<cad::ObjectId>{shown->ObjectID()});
}

TEST(PaperSpaceViews, UcsViewCommandGivesTheViewsAxes) {
  PaperDrawing w;
  auto v = w.AddViewport({0, 0, 0}, 100, 100);
  v->SetDirection({-1, 0, 0});
  w.Enter(v);
  w.doc.SendCommand("_UCS\r_view\r");
  EXPECT_EQ(w.doc.GetVariable("UCSNAME").AsString(), "");
  const cad::Matrix4 m = w.doc.ActiveUCS()->GetUCSMatrix();
  ExpectNear3({m(0, 0), m(1, 0), m(2, 0)}, {0, -1, 0}, 1e-12, "x");
  ExpectNear3({m(0, 1), m(1, 1), m(2, 1)}, {0, 0, 1}, 1e-12, "y");
  EXPECT_EQ(w.drawing->Commands().back().status, CommandRecord::Status::kDone);
  // UCS coordinates now read as the view's.
  ExpectNear3(w.Translate({0, 5, 7}, cad::kCoordWorld, cad::kCoordUcs), {-5, 7, 0}, 1e-12);
}

TEST(PaperSpaceViews, NewLayoutsGetAViewportOnlyWhenThePreferenceSaysSo) {
  OneDrawing w;
  auto& display = w.program->Preferences().Display();
  display.SetLayoutCreateViewport(false);
  auto bare = w.doc.Layouts().Add("Detailing");
  display.SetLayoutCreateViewport(true);
  auto withViewport = w.doc.Layouts().Add("Other");
  display.SetLayoutCreateViewport(false);
  w.doc.SetActiveLayout(bare);
  EXPECT_EQ(bare->Block()->Count(), 0);
  display.SetLayoutCreateViewport(true);
  w.doc.SetActiveLayout(withViewport);
  ASSERT_EQ(withViewport->Block()->Count(), 1);
  EXPECT_EQ(withViewport->Block()->Item(0)->ObjectName(), "AcDbViewport");
  w.doc.SetActiveLayout(bare);  // only the first activation counts
  EXPECT_EQ(bare->Block()->Count(), 0);
  EXPECT_EQ(w.drawing->Events().front().what, "LayoutCreateViewport");
}

}  // namespace
}  // namespace simcad::testing
