// The detailing run: the new layout and its name, one viewport per row that holds ids with its
// view, size, place, scale and layers, the dimensions and position numbers, the run's numbers
// as the dialog gives them, and the ends of a run that cannot do everything.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "detailing/detail_run.h"
#include "detailing/detail_viewports.h"
#include "detailing_test_world.h"
#include "platform/cad/cad.h"
#include "platform/runtime/number.h"
#include "platform/simcad/annotations.h"
#include "platform/simcad/world.h"
#include "platform/win/services.h"
#include "ui/okno_zolvex.h"

namespace velmora {
namespace {

using testing::DetailingWorld;

const win::MessageBoxCall kDone{"ok", 0, "Velmora"};

void ExpectPoint(const cad::Point3& actual, const cad::Point3& expected) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-9) << "component " << i;
}

// The whole road: solids measured into the result table by the main window, then Start.
TEST(DetailingRun, TurnsTheResultTableIntoALayoutWithOneViewportPerPart) {
  DetailingWorld d;
  const cad::ObjectId plate = d.Box({600, 200, 10}, {0, 0, 0}, "Red");
  const cad::ObjectId bar = d.Box({50, 400, 60}, {1000, 0, 0});
  d.Doc().Layers().Item("Red")->SetColor(1);
  d.w.dll.ZbxShow("", "");
  ASSERT_TRUE(d.main.Command_VibratVse.Click());
  ASSERT_EQ(d.main.Tablica.Rows(), 3);
  const size_t boxesBefore = d.w.Boxes().size();

  d.Run();
  ASSERT_EQ(d.w.Boxes().size(), boxesBefore + 1);
  EXPECT_EQ(d.w.Boxes().back(), kDone);

  // The rows' numbers name the layers.
  const flexgrid::Grid& t = d.main.Tablica;
  const int plateRow = t.TextMatrix(1, t.Cols() - 1) == d.Id(plate) ? 1 : 2;
  const std::string plateLayer = "S_SKID-" + t.TextMatrix(plateRow, 0);
  const std::string barLayer = "S_SKID-" + t.TextMatrix(3 - plateRow, 0);
  EXPECT_EQ(d.LayerOf(plate), plateLayer);
  EXPECT_EQ(d.LayerOf(bar), barLayer);
  EXPECT_EQ(d.Doc().Layers().Item(plateLayer)->Color(), 1);

  // A new layout, active, in paper space, holding only the run's two viewports.
  EXPECT_EQ(d.Doc().ActiveLayout()->Name(), "Detailing");
  EXPECT_EQ(d.Doc().ActiveSpace(), cad::kPaperSpace);
  const auto viewports = d.InLayout<simcad::PViewportEntity>("Detailing");
  ASSERT_EQ(viewports.size(), 2u);
  const auto& first = viewports[plateRow - 1];
  const auto& second = viewports[2 - plateRow];
  // Each shows only its row's layer.
  EXPECT_FALSE(first->Freezes(plateLayer));
  EXPECT_TRUE(first->Freezes(barLayer));
  EXPECT_TRUE(first->Freezes("0"));
  EXPECT_FALSE(second->Freezes(barLayer));
  EXPECT_TRUE(second->Freezes(plateLayer));
  for (const auto& vp : viewports) {
    EXPECT_TRUE(vp->ViewportOn());
    EXPECT_NEAR(vp->CustomScale(), 0.05, 1e-15);
    EXPECT_FALSE(vp->DisplayLocked());
  }
  // Afterwards no layer is frozen in new viewports, and the layouts get their own again.
  for (const cad::LayerPtr& layer : d.Doc().Layers().Items()) {
    EXPECT_FALSE(layer->ViewportDefault()) << layer->Name();
  }
  EXPECT_TRUE(d.c.vars.CadApp->Preferences().Display().LayoutCreateViewport());
  EXPECT_EQ(d.Doc().ActiveLayer()->Name(), "Defpoints");
}

// The worked plate: 600 x 200 x 10 at 1 : 20 with 30 added and a step of 10.
TEST(DetailingRun, StacksTheViewportsDownTheSheetAndSkipsSubtotalRows) {
  DetailingWorld d;
  const cad::ObjectId a = d.Box({600, 200, 10});
  const cad::ObjectId b = d.Box({600, 200, 10}, {0, 1000, 0});
  d.SetTable({{"1", d.Id(a)}, {"", ""}, {"2", d.Id(b)}});
  d.Run();

  const auto viewports = d.InLayout<cad::PViewport>("Detailing");
  ASSERT_EQ(viewports.size(), 2u);
  ExpectPoint(viewports[0]->Center(), {30, -20, 0});
  EXPECT_NEAR(viewports[0]->Width(), 60, 1e-12);
  EXPECT_NEAR(viewports[0]->Height(), 40, 1e-12);
  ExpectPoint(viewports[0]->Direction(), {0, 0, 1});
  // The second one's top edge lies at -(40 + 10); the subtotal row moved nothing.
  ExpectPoint(viewports[1]->Center(), {30, -70, 0});
  EXPECT_NEAR(d.dialog.run.DetailOffsetY, 100, 1e-12);
  EXPECT_TRUE(d.InLayout<cad::DimAligned>("Detailing").empty());
  EXPECT_TRUE(d.InLayout<cad::MText>("Detailing").empty());
}

struct ViewCase {
  const char* name;
  cad::Point3 size;
  int view;
  cad::Point3 direction;
  double width, height;  // on the sheet, at 1 : 20 with 30 added
  double twist;
  // The part's box centre with the component along the view left out: the view is centred on
  // the part (the sheet's view centre is at 0, 0 in a new layout).
  cad::Point3 target;
};

class DetailViewports : public ::testing::TestWithParam<ViewCase> {};

TEST_P(DetailViewports, LookAlongTheSmallestExtentWithTheLongerSideAcross) {
  const ViewCase& v = GetParam();
  EXPECT_EQ(ChooseDetailView(v.size[0], v.size[1], v.size[2]), v.view);
  DetailingWorld d;
  // Corner (100, 200, 300).
  const cad::ObjectId id = d.Box(v.size, {100, 200, 300});
  d.SetTable({{"1", d.Id(id)}});
  d.Run();
  const auto viewports = d.InLayout<cad::PViewport>("Detailing");
  ASSERT_EQ(viewports.size(), 1u);
  ExpectPoint(viewports[0]->Direction(), v.direction);
  EXPECT_NEAR(viewports[0]->Width(), v.width, 1e-12);
  EXPECT_NEAR(viewports[0]->Height(), v.height, 1e-12);
  EXPECT_NEAR(viewports[0]->TwistAngle(), v.twist, 1e-15);
  ExpectPoint(viewports[0]->Center(), {v.width / 2, -v.height / 2, 0});
  ExpectPoint(viewports[0]->Target(), v.target);
}

// Rotated views are turned by -90 degrees with pi to 15 digits.
constexpr double kTwist = -90 * 3.14159265358979 / 180;

INSTANTIATE_TEST_SUITE_P(
    Parts, DetailViewports,
    ::testing::Values(
        // 600 x 0.05 + 30 = 60, 200 x 0.05 + 30 = 40.
        ViewCase{"PlateFlat", {600, 200, 10}, 0, {0, 0, 1}, 60, 40, 0, {400, 300, 0}},
        ViewCase{"PlateOnItsLongEdge", {600, 10, 200}, 1, {0, -1, 0}, 60, 40, 0, {400, 0, 400}},
        // Along X: width dY = 400 -> 50, height dZ = 60 -> 33.
        ViewCase{"BarAlongY", {50, 400, 60}, 2, {-1, 0, 0}, 50, 33, 0, {0, 400, 330}},
        // Plan view with H = 400 > W = 50: swapped and turned; 400 -> 50, 50 -> 32.5.
        ViewCase{
            "BarAlongYLyingFlat", {50, 400, 20}, 0, {0, 0, 1}, 50, 32.5, kTwist, {125, 400, 0}},
        ViewCase{"Cube", {100, 100, 100}, 2, {-1, 0, 0}, 35, 35, 0, {0, 250, 350}},
        // dX = dY < dZ: along X, 300 upright -> swapped and turned: 45 by 32.
        ViewCase{"SquarePostAlongZ", {40, 40, 300}, 2, {-1, 0, 0}, 45, 32, kTwist, {0, 220, 450}}),
    [](const ::testing::TestParamInfo<ViewCase>& p) { return std::string(p.param.name); });

TEST(DetailingRun, AddsTheDimensionAndThePositionNumberOnTheirLayersAndLocksOnRequest) {
  DetailingWorld d;
  const cad::ObjectId a = d.Box({600, 200, 10});
  d.SetTable({{"4", d.Id(a)}});
  d.dialog.Check_SozdatRazmer.SetValue(1);
  d.dialog.Check_SozdatNomer.SetValue(1);
  d.dialog.Check_ZablokirovatViewport.SetValue(1);
  d.Run();

  const auto viewports = d.InLayout<cad::PViewport>("Detailing");
  ASSERT_EQ(viewports.size(), 1u);
  EXPECT_TRUE(viewports[0]->DisplayLocked());
  EXPECT_EQ(viewports[0]->Layer(), "Defpoints");
  const auto dims = d.InLayout<cad::DimAligned>("Detailing");
  ASSERT_EQ(dims.size(), 1u);
  // Half the increase inside the viewport's top corners, the line 5 above.
  ExpectPoint(dims[0]->ExtLine1Point(), {15, -15, 0});
  ExpectPoint(dims[0]->ExtLine2Point(), {45, -15, 0});
  ExpectPoint(dims[0]->TextPosition(), {15, -10, 0});
  EXPECT_EQ(dims[0]->Layer(), "D_DIM");
  const auto numbers = d.InLayout<cad::MText>("Detailing");
  ASSERT_EQ(numbers.size(), 1u);
  ExpectPoint(numbers[0]->InsertionPoint(), {-15, -20, 0});
  EXPECT_EQ(numbers[0]->TextString(), "Pos.4");
  EXPECT_DOUBLE_EQ(numbers[0]->Width(), 15);
  EXPECT_EQ(numbers[0]->Layer(), "Pos");
  EXPECT_EQ(d.Doc().ActiveLayer()->Name(), "Pos");
}

TEST(DetailingRun, ASecondRunResetsTheFirstRunsLayersAndMakesTheNextLayout) {
  DetailingWorld d;
  const cad::ObjectId a = d.Box({600, 200, 10});
  const cad::ObjectId b = d.Box({100, 100, 10}, {0, 1000, 0});
  d.SetTable({{"1", d.Id(a)}, {"2", d.Id(b)}});
  d.Run();
  ASSERT_EQ(d.LayerOf(b), "S_SKID-2");

  d.SetTable({{"1", d.Id(b)}});
  d.Run();
  EXPECT_EQ(d.LayerOf(a), "0");
  EXPECT_EQ(d.LayerOf(b), "S_SKID-1");
  EXPECT_EQ(d.Doc().ActiveLayout()->Name(), "Detailing(1)");
  EXPECT_EQ(d.InLayout<cad::PViewport>("Detailing").size(), 2u);
  EXPECT_EQ(d.InLayout<cad::PViewport>("Detailing(1)").size(), 1u);
}

TEST(DetailLayoutName, TakesTheFirstFreeNameOfTheSeries) {
  struct Case {
    std::string wanted;
    std::vector<std::string> present;
    std::string expected;
  };
  const Case cases[] = {
      {"", {"Model", "Layout1"}, "Detailing"},
      {"", {"Model", "Detailing"}, "Detailing(1)"},
      {"", {"Model", "Detailing", "Detailing(1)"}, "Detailing(2)"},
      {"", {"Model", "Detailing(1)", "Detailing"}, "Detailing(2)"},
      {"Detailing", {"Model", "Detailing", "Detailing(2)"}, "Detailing(1)"},
      {"Detailing", {"Model", "DETAILING"}, "Detailing(1)"},
      {"Sheet", {"Model", "Sheet", "Sheet(1)", "sheet(2)"}, "Sheet(3)"},
      {"Sheet(1)", {"Model", "Sheet(1)"}, "Sheet(1)(1)"},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(ChooseDetailLayoutName(k.wanted, k.present), k.expected) << k.wanted;
  }
}

TEST(DetailingRun, AnEmptyLayoutNameGivesTheDefaultSeries) {
  DetailingWorld d;
  d.Doc().Layouts().Add("DETAILING");
  d.dialog.Text_NameLayout.SetText("");
  d.SetTable({});
  d.Run();
  EXPECT_EQ(d.w.Boxes().back(), kDone);
  const std::vector<std::string> names = d.LayoutNames();
  EXPECT_EQ(names.back(), "Detailing(1)");
  EXPECT_TRUE(d.InLayout<cad::PViewport>("Detailing(1)").empty());
}

TEST(DetailingRun, TheIncreaseTakesEitherSeparatorTheOtherNumbersOnlyTheLocales) {
  runtime::ScopedDecimalSeparator point('.');
  DetailingWorld d;
  d.SetTable({});
  d.dialog.Text_ViewportPrirachenie.SetText("2,5");
  d.dialog.Text_ViewportStep.SetText("7.5");
  d.dialog.Text_MashtabBumaga.SetText("1");
  d.dialog.Text_MashtabModel.SetText("2.5");
  d.Run();
  EXPECT_DOUBLE_EQ(d.dialog.run.DetailIncrease, 2.5);
  EXPECT_DOUBLE_EQ(d.dialog.run.DetailStep, 7.5);
  EXPECT_DOUBLE_EQ(d.dialog.run.DetailScale, 0.4);

}

// A step, scale or increase that cannot be used stops the run before the drawing changes, and
// the message names the setting; the run keeps the last run's numbers.
enum class Setting { kStep, kScale, kIncrease };

struct RefusedNumbersCase {
  const char* name;
  const char* step;
  const char* paper;
  const char* model;
  const char* increase;
  Setting setting;    // the setting the message names
  bool scaleMessage;  // else "not a number"
  const char* shown;  // the text the message quotes
};

class RefusedNumbers : public ::testing::TestWithParam<RefusedNumbersCase> {};

TEST_P(RefusedNumbers, ChangeNothingAndSayWhy) {
  runtime::ScopedDecimalSeparator point('.');
  DetailingWorld d;
  const cad::ObjectId a = d.Box({600, 200, 10});
  d.SetTable({{"1", d.Id(a)}});
  const RefusedNumbersCase& p = GetParam();
  d.dialog.Text_ViewportStep.SetText(p.step);
  d.dialog.Text_MashtabBumaga.SetText(p.paper);
  d.dialog.Text_MashtabModel.SetText(p.model);
  d.dialog.Text_ViewportPrirachenie.SetText(p.increase);
  const std::vector<std::string> layoutsBefore = d.LayoutNames();
  const size_t boxesBefore = d.w.Boxes().size();
  d.Run();

  const SharedState& v = d.c.vars;
  const forms::Label& label = p.setting == Setting::kStep     ? d.dialog.TXT_ViewportStep
                              : p.setting == Setting::kIncrease ? d.dialog.TXT_ViewportPrirashenie
                                                                : d.dialog.TXT_ViewportMashtab;
  const std::string text = (p.scaleMessage ? v.MsgText0034 : v.MsgText0033) + " - " +
                           label.Caption() + ": " + p.shown;
  ASSERT_EQ(d.w.Boxes().size(), boxesBefore + 1);
  EXPECT_EQ(d.w.Boxes().back(), (win::MessageBoxCall{text, 4112, v.NameProgram}));
  EXPECT_EQ(d.LayoutNames(), layoutsBefore);
  EXPECT_EQ(d.LayerOf(a), "0");
  EXPECT_THROW(d.Doc().Layers().Item("S_SKID-1"), runtime::Error);
  EXPECT_EQ(d.dialog.run.DetailScale, 0);
  EXPECT_EQ(d.dialog.run.DetailStep, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedNumbers,
    ::testing::Values(
        RefusedNumbersCase{"StepWithTheOtherSeparator", "8,5", "1", "20", "30",
                           Setting::kStep, false, "8,5"},
        RefusedNumbersCase{"PaperSideNotANumber", "10", "one", "20", "30",
                           Setting::kScale, false, "one"},
        RefusedNumbersCase{"ModelSideEmpty", "10", "1", "", "30",
                           Setting::kScale, false, ""},
        RefusedNumbersCase{"ModelSideZero", "10", "1", "0", "30",
                           Setting::kScale, true, "1:0"},
        RefusedNumbersCase{"PaperSideZero", "10", "0", "20", "30",
                           Setting::kScale, true, "0:20"},
        RefusedNumbersCase{"NegativeScale", "10", "1", "-20", "30",
                           Setting::kScale, true, "1:-20"},
        RefusedNumbersCase{"IncreaseNotANumber", "10", "1", "20", "3 0",
                           Setting::kIncrease, false, "3 0"},
        RefusedNumbersCase{"IncreaseEmpty", "10", "1", "20", "",
                           Setting::kIncrease, false, ""},
        RefusedNumbersCase{"StepTooLarge", "1e999", "1", "20", "30",
                           Setting::kStep, false, "1e999"}),
    [](const ::testing::TestParamInfo<RefusedNumbersCase>& param) { return param.param.name; });

TEST(DetailingRun, WithoutTheCadProgramOnlyTheConnectionSpeaks) {
  testing::TestWorld w(testing::TestWorld::kNoCad);
  w.Start("Velmora test");
  OknoDetailing& dialog = w.component.Window<OknoDetailing>();
  dialog.Show();
  w.win.QueueMessageBoxAnswer(win::kIdNo);
  const size_t before = w.Boxes().size();
  ASSERT_TRUE(dialog.Command_Start.Click());
  // Only the connection's own boxes: the question, then that there is no drawing.
  ASSERT_EQ(w.Boxes().size(), before + 2);
  EXPECT_EQ(w.Boxes()[before].text, w.component.vars.MsgText0001);
  EXPECT_EQ(w.Boxes()[before + 1].text, w.component.vars.MsgText0005);
  EXPECT_FALSE(w.component.vars.CadConnected);
}

// A layout that cannot be made leaves every other layout as it was: no viewport goes into the
// last active paper layout or into an earlier run's layout, and the run reports no success.
TEST(DetailingRun, ALayoutThatCannotBeMadeGetsNoViewportsElsewhere) {
  DetailingWorld d;
  const cad::ObjectId a = d.Box({600, 200, 10});
  d.SetTable({{"1", d.Id(a)}});
  d.Run();
  ASSERT_EQ(d.InLayout<cad::PViewport>("Detailing").size(), 1u);

  d.w.cad.Failures().Fail("Layouts.Add", cad::kErrInvalidArgument);
  const size_t boxesBefore = d.w.Boxes().size();
  d.Run();
  EXPECT_EQ(d.w.Boxes().size(), boxesBefore);
  EXPECT_EQ(d.InLayout<cad::PViewport>("Detailing").size(), 1u);
  for (const std::string& name : d.LayoutNames()) {
    if (name == "Model" || name == "Detailing") continue;
    EXPECT_TRUE(d.InLayout<cad::PViewport>(name).empty()) << name;
  }
  EXPECT_EQ(d.LayerOf(a), "S_SKID-1");
}

// A step so large that the second viewport would lie beyond the coordinates a drawing file
// holds: the drawing refuses it (and its dimension and number), the run says no "ok", and the
// drawing saved afterwards opens again as it was.
TEST(DetailingRun, AStepBeyondWhatADrawingHoldsIsNotReportedAndTheDrawingOpensAgain) {
  DetailingWorld d;
  const cad::ObjectId a = d.Box({600, 200, 10});
  const cad::ObjectId b = d.Box({600, 200, 10}, {0, 1000, 0});
  d.SetTable({{"1", d.Id(a)}, {"2", d.Id(b)}});
  d.dialog.Text_ViewportStep.SetText("200000000000");
  d.dialog.Check_SozdatRazmer.SetValue(1);
  d.dialog.Check_SozdatNomer.SetValue(1);
  const size_t boxesBefore = d.w.Boxes().size();
  d.Run();
  for (size_t k = boxesBefore; k < d.w.Boxes().size(); ++k) EXPECT_NE(d.w.Boxes()[k], kDone);

  auto expectFirstRowOnly = [](cad::Document& doc) {
    const cad::BlockPtr sheet = doc.Layouts().Item("Detailing")->Block();
    int viewports = 0, dimensions = 0, texts = 0;
    for (const cad::EntityPtr& e : sheet->Items()) {
      if (auto v = std::dynamic_pointer_cast<cad::PViewport>(e)) {
        ++viewports;
        ExpectPoint(v->Center(), {30, -20, 0});
      }
      dimensions += std::dynamic_pointer_cast<cad::DimAligned>(e) != nullptr;
      texts += std::dynamic_pointer_cast<cad::MText>(e) != nullptr;
    }
    EXPECT_EQ(viewports, 1);
    EXPECT_EQ(dimensions, 1);
    EXPECT_EQ(texts, 1);
  };
  expectFirstRowOnly(d.Doc());

  const std::filesystem::path file = d.w.componentFolder / "detailed.json";
  d.w.Drawing().Save(file);
  simcad::World reader;
  std::shared_ptr<simcad::Program> program;
  ASSERT_NO_THROW(program = reader.LoadDrawing(file));
  expectFirstRowOnly(*program->ActiveDrawing());
  // Saved again, the reopened drawing writes the same file.
  const std::filesystem::path again = d.w.componentFolder / "again.json";
  program->ActiveDrawing()->Save(again);
  std::ifstream first(file), second(again);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(first), {}),
            std::string(std::istreambuf_iterator<char>(second), {}));
}

TEST(DetailingRun, AMissingObjectStillGetsAViewportOfTheIncrease) {
  DetailingWorld d;
  const cad::ObjectId a = d.Box({600, 200, 10});
  d.SetTable({{"1", "999999999"}, {"2", d.Id(a)}});
  d.Run();
  const auto viewports = d.InLayout<cad::PViewport>("Detailing");
  ASSERT_EQ(viewports.size(), 2u);
  EXPECT_NEAR(viewports[0]->Width(), 30, 1e-12);
  EXPECT_NEAR(viewports[0]->Height(), 30, 1e-12);
  ExpectPoint(viewports[0]->Direction(), {-1, 0, 0});
  // The next one starts 30 + 10 lower.
  ExpectPoint(viewports[1]->Center(), {30, -(40 + 20), 0});
  EXPECT_EQ(d.w.Boxes().back(), kDone);
}

}  // namespace
}  // namespace velmora
