// The progress bars: clamping of Min, Max and Value, the filled width and percentage text a
// paint draws, and the layout of the parts on resize.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/jqw_progress_bar.h"
#include "controls/jqw_progress_bar_mini.h"
#include "platform/forms/form.h"
#include "platform/forms/runtime.h"

namespace velmora {
namespace {

struct BarWindow : forms::Form {
  explicit BarWindow(forms::Runtime& runtime) : forms::Form(runtime, "OknoProcess") {}
  JQWprogressBar ProgressBar{*this, "ProgressBar"};
  velmora::JQWprogressBarMini JQWprogressBarMini{*this, "JQWprogressBarMini"};
};

// A fresh window with its bars 8000 twips wide, so that FullWidth is 8000 and a fill width is
// Value / Max x 8000.
struct BarTest : ::testing::Test {
  forms::Runtime runtime;
  BarWindow window{runtime};
  JQWprogressBar& bar = window.ProgressBar;
  void SetUp() override {
    bar.Move(60, 60, 8000, 375);
    window.JQWprogressBarMini.Move(60, 600, 8000, 225);
    window.Load();
  }
};

struct Step {
  char property;  // 'n' Min, 'x' Max, 'v' Value
  int32_t value;
};

struct RangeCase {
  const char* name;
  std::vector<Step> steps;
  int32_t min, max, value;
  double fill;  // the filled part's width in twips
  const char* text;
};

class RangeTest : public BarTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(RangeTest, ClampsAndPaints) {
  const RangeCase& c = GetParam();
  for (const Step& s : c.steps) {
    switch (s.property) {
      case 'n':
        bar.SetMin(s.value);
        window.JQWprogressBarMini.SetMin(s.value);
        break;
      case 'x':
        bar.SetMax(s.value);
        window.JQWprogressBarMini.SetMax(s.value);
        break;
      case 'v':
        bar.SetValue(s.value);
        window.JQWprogressBarMini.SetValue(s.value);
        break;
      default:
        FAIL() << "unknown property " << s.property;
    }
  }
  EXPECT_EQ(bar.Min(), c.min);
  EXPECT_EQ(bar.Max(), c.max);
  EXPECT_EQ(bar.Value(), c.value);
  EXPECT_EQ(bar.ProcessPolnii().width, c.fill);
  EXPECT_EQ(bar.TXT(0).caption, c.text);
  EXPECT_EQ(bar.TXT(1).caption, c.text);
  // The small bar keeps the same range and fill, without text.
  EXPECT_EQ(window.JQWprogressBarMini.Value(), c.value);
  EXPECT_EQ(window.JQWprogressBarMini.ProcessPolnii().width, c.fill);
}

INSTANTIATE_TEST_SUITE_P(
    Bars, RangeTest,
    ::testing::Values(
        RangeCase{"NothingAssigned", {}, 0, 0, 0, 0, ""},
        RangeCase{"ValueBeforeMaxStaysZero", {{'v', 5}}, 0, 0, 0, 0, ""},
        RangeCase{"MaxZeroBecomesOne", {{'x', 0}}, 0, 1, 0, 0, ""},
        RangeCase{"NegativeMaxBecomesOne", {{'x', -7}}, 0, 1, 0, 0, ""},
        // Min 5 raised Value to 5 and painted it with Max 10; the new Max repaints nothing.
        RangeCase{"MaxNotAboveMinBecomesMinPlusOne",
                  {{'x', 10}, {'n', 5}, {'x', 3}},
                  5,
                  6,
                  5,
                  4000,
                  "50%"},
        RangeCase{"NegativeMinBecomesZero", {{'x', 10}, {'n', -4}}, 0, 10, 0, 0, ""},
        RangeCase{
            "MinNotBelowMaxBecomesMaxMinusOne", {{'x', 10}, {'n', 15}}, 9, 10, 9, 7200, "90%"},
        RangeCase{"ValueAboveMaxIsMax", {{'x', 100}, {'v', 150}}, 0, 100, 100, 8000, "100%"},
        RangeCase{
            "ValueBelowMinIsMin", {{'x', 100}, {'n', 20}, {'v', -3}}, 20, 100, 20, 1600, "20%"},
        // 12.5 rounds to 12 and 37.5 to 38: halves to even.
        RangeCase{"OneEighth", {{'x', 8}, {'v', 1}}, 0, 8, 1, 1000, "12%"},
        RangeCase{"ThreeEighths", {{'x', 8}, {'v', 3}}, 0, 8, 3, 3000, "38%"},
        RangeCase{"ValueZeroShowsNoText", {{'x', 8}, {'v', 3}, {'v', 0}}, 0, 8, 0, 0, ""},
        // Min takes no part in drawing: 50 of 100 is half, whatever Min is.
        RangeCase{
            "MinFiftyHalfFilled", {{'x', 100}, {'n', 50}, {'v', 50}}, 50, 100, 50, 4000, "50%"},
        RangeCase{"FiftyOfTwoHundred", {{'x', 200}, {'v', 50}}, 0, 200, 50, 2000, "25%"},
        // Value x 100 is beyond 32 bits here; the text still reads the true percentage:
        // 21474837 / 30000000 = 71.58 %, and of 8000 twips 5726.62.
        RangeCase{"ValueAbove21474836",
                  {{'x', 30000000}, {'v', 21474837}},
                  0,
                  30000000,
                  21474837,
                  5727,
                  "72%"},
        RangeCase{"LargestValues",
                  {{'x', 2147483647}, {'v', 2147483647}},
                  0,
                  2147483647,
                  2147483647,
                  8000,
                  "100%"},
        RangeCase{"LoweringMaxBringsValueDown",
                  {{'x', 100}, {'v', 80}, {'x', 40}},
                  0,
                  40,
                  40,
                  8000,
                  "100%"},
        // Raising Max repaints nothing until Value is assigned again.
        RangeCase{"RaisingMaxRepaintsNothing",
                  {{'x', 100}, {'v', 50}, {'x', 200}},
                  0,
                  200,
                  50,
                  4000,
                  "50%"},
        RangeCase{"RaisingMinBringsValueUp",
                  {{'x', 100}, {'v', 10}, {'n', 30}},
                  30,
                  100,
                  30,
                  2400,
                  "30%"},
        RangeCase{"ResetLeavesEmptyBar",
                  {{'x', 10}, {'v', 7}, {'n', 0}, {'x', 1}, {'v', 0}},
                  0,
                  1,
                  0,
                  0,
                  ""}),
    [](const ::testing::TestParamInfo<RangeCase>& p) { return std::string(p.param.name); });

TEST_F(BarTest, LayoutPlacesThePartsOnTheBase) {
  bar.Move(60, 60, 8445, 345);  // the progress window's bar
  EXPECT_EQ(bar.Osnova().width, 8445);
  EXPECT_EQ(bar.FullWidth(), 8445);
  EXPECT_EQ(bar.LeviiKraiPodlojki().left, 0);
  EXPECT_EQ(bar.PraviiKraiPodlojki().left, 8445 - 30);
  EXPECT_EQ(bar.ProcessPodlojka().left, 30);
  EXPECT_EQ(bar.ProcessPodlojka().width, 8445 - 60);
  EXPECT_EQ(bar.ProcessPolnii().left, 15);
  EXPECT_EQ(bar.ProcessPolnii().height, 375);
  // Both labels centred with the base's inner size (8445 x 375): (8445 - 885) / 2, 60; the one
  // on the filled part is 15 twips further right on the screen.
  for (int16_t i : {0, 1}) {
    EXPECT_EQ(bar.TXT(i).left, 3780);
    EXPECT_EQ(bar.TXT(i).top, 60);
  }
  EXPECT_EQ(bar.ProcessPolnii().left + bar.TXT(0).left - bar.TXT(1).left, 15);
}

TEST_F(BarTest, FullBarRunsPastTheBaseUnderTheRightEnd) {
  bar.SetMax(4);
  bar.SetValue(4);
  EXPECT_EQ(bar.ProcessPolnii().left + bar.ProcessPolnii().width,
            bar.Osnova().width + bar.LeviiKraiPodlojki().width / 2);
}

TEST_F(BarTest, ResizeEmptiesTheBarUntilThePaint) {
  bar.SetMax(4);
  bar.SetValue(1);
  bar.Move(60, 60, 4000, 375);
  EXPECT_EQ(bar.ProcessPolnii().width, 0);
  EXPECT_EQ(bar.TXT(0).caption, "");
  EXPECT_EQ(bar.FullWidth(), 4000);
  bar.Refresh();  // the window's ordinary paint
  EXPECT_EQ(bar.ProcessPolnii().width, 1000);
  EXPECT_EQ(bar.TXT(1).caption, "25%");
}

TEST_F(BarTest, NarrowBarKeepsTheTrackButRunsTheOtherSteps) {
  double trackWidth = bar.ProcessPodlojka().width;
  bar.Move(60, 60, 40, 375);  // narrower than the two 30-twip ends
  EXPECT_EQ(bar.ProcessPodlojka().width, trackWidth);
  EXPECT_EQ(bar.PraviiKraiPodlojki().left, 10);
  EXPECT_EQ(bar.TXT(0).left, (40 - 885) / 2.0);
  bar.SetMax(2);
  bar.SetValue(1);
  EXPECT_EQ(bar.ProcessPolnii().width, 20);
}

TEST_F(BarTest, OnlyADrawnValueRedrawsTheFilledPartAtOnce) {
  bar.SetMax(10);
  int before = bar.ProcessPolnii().redrawCount;
  bar.SetValue(3);
  bar.SetValue(4);
  bar.SetValue(0);
  bar.SetMax(20);
  EXPECT_EQ(bar.ProcessPolnii().redrawCount - before, 2);
}

TEST_F(BarTest, SmallBarIsLowerAndReportsItsWindow) {
  JQWprogressBarMini& mini = window.JQWprogressBarMini;
  EXPECT_EQ(mini.Osnova().height, 225);
  EXPECT_EQ(mini.ProcessPolnii().height, 375);  // clipped by the 225-twip base
  EXPECT_EQ(mini.ProcessPolnii().pictureHeight, 13);
  EXPECT_EQ(mini.ProcessPolnii().pictureWidth, 2414);
  EXPECT_EQ(mini.BackColor(), kPureRed);
  EXPECT_NE(mini.hwnd(), 0);
  EXPECT_EQ(mini.hwnd(), mini.HandleIfCreated());
  EXPECT_NE(mini.hwnd(), bar.HandleIfCreated());
}

}  // namespace
}  // namespace velmora
