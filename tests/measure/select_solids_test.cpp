// The solid selection: the layer list and its filter, the selection set, the three modes with
// their prompts and failures, the progress shown and a cancel during the measuring loop.
#include "measure/select_solids.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "measure_world.h"
#include "ui/okno_process.h"
#include "ui/okno_zolvex.h"

namespace velmora::testing {
namespace {

constexpr int32_t kCritical = 4112;

// googletest builds a new fixture for each test, so the drawing, the queued user answers and the
// logged message boxes in w start afresh every time.
class SelectSolidsTest : public ::testing::Test {
 protected:
  // Every solid is the same 30 x 20 x 10 box, so tests tell solids apart by the returned id, layer
  // and position, not by size.
  cad::ObjectId Add(const std::string& layer, const cad::Point3& at = {0, 0, 0}) {
    return w.AddSolid(shapes::Box(30, 20, 10), {{}, at}, layer)->ObjectID();
  }
  // Keeps the order of the records, so comparing with a list checks the order of measuring as well
  // as which solids were taken.
  std::vector<std::string> RecordIds() const {
    std::vector<std::string> ids;
    for (const SolidRecord& r : w.component.vars.SolidRecords) ids.push_back(r.ObjectId);
    return ids;
  }
  std::vector<std::string> ComboItems() {
    forms::ComboBox& combo = Zolvex().Combo_NameSloi;
    std::vector<std::string> items;
    for (int16_t i = 0; i < combo.ListCount(); ++i) items.push_back(combo.List(i));
    return items;
  }
  OknoZolvex& Zolvex() { return w.component.Window<OknoZolvex>(); }
  // Exactly one empty record: the outcome of every run that ends without solids.
  bool OneEmptyRecord() const {
    // The size is tested first: on an empty array the && stops before element 0 is read.
    return w.component.vars.SolidRecords.size() == 1 &&
           w.component.vars.SolidRecords[0] == SolidRecord{};
  }

  MeasureWorld w;
};

TEST_F(SelectSolidsTest, LayerListHoldsTheLayersThatAreOnAndThawed) {
  simcad::Drawing& d = w.Drawing();
  d.AddLayer("A").on = false;
  d.AddLayer("B").frozen = true;
  d.AddLayer("C");
  const cad::ObjectId on0 = Add("0");
  Add("A");
  Add("B");
  const cad::ObjectId onC = Add("C");
  // With the option at 0 the run builds the layer list itself. Of the four layers holding a solid,
  // A is off and B is frozen, which leaves "0" and "C".
  Zolvex().Check_TolkoVSloe.SetValue(0);

  SelectSolids(w.component, kSelectModeAll);
  EXPECT_EQ(RecordIds(), (std::vector<std::string>{std::to_string(on0), std::to_string(onC)}));
  EXPECT_EQ(ComboItems(), (std::vector<std::string>{"0", "C"}));
}

TEST_F(SelectSolidsTest, LayerOptionTakesTheComboTextAndKeepsItsItems) {
  w.Drawing().AddLayer("C");
  Add("0");
  const cad::ObjectId onC = Add("C");
  Zolvex().Check_TolkoVSloe.SetValue(1);  // the main window fills the combo box when ticked
  forms::ComboBox& combo = Zolvex().Combo_NameSloi;
  combo.Clear();
  combo.AddItem("0");
  combo.AddItem("C");
  // The index counts from 0, so 1 makes "C" the combo text. A run that ignored the text would also
  // record the solid on "0".
  combo.SetListIndex(1);

  SelectSolids(w.component, kSelectModeAll);
  EXPECT_EQ(RecordIds(), (std::vector<std::string>{std::to_string(onC)}));
  EXPECT_EQ(ComboItems(), (std::vector<std::string>{"0", "C"}));
}

TEST_F(SelectSolidsTest, LayerNamesMatchOnlyThemselvesInTheFilter) {
  // "A#" as a pattern would take "A1" too (# is any digit): each name is escaped.
  simcad::Drawing& d = w.Drawing();
  d.AddLayer("A#");
  d.AddLayer("A1");
  // Unescaped, "[1]" is a set that matches the single character 1: the filter would take the solid
  // on layer "1" and miss the one on "[1]".
  d.AddLayer("[1]");
  const cad::ObjectId hash = Add("A#");
  Add("A1");
  const cad::ObjectId bracket = Add("[1]");
  // Layer "1" has no AddLayer call. Adding a solid to it has to create it, because FindLayer("1")
  // is dereferenced further down.
  Add("1");

  Zolvex().Check_TolkoVSloe.SetValue(1);
  Zolvex().Combo_NameSloi.SetText("A#");
  SelectSolids(w.component, kSelectModeAll);
  EXPECT_EQ(RecordIds(), (std::vector<std::string>{std::to_string(hash)}));

  // With the option off, "A1" is off: the joined list names "A#", "[1]" and the others, and
  // neither pattern reaches A1's or 1's solid.
  d.FindLayer("A1")->on = false;
  d.FindLayer("1")->on = false;
  Zolvex().Check_TolkoVSloe.SetValue(0);
  SelectSolids(w.component, kSelectModeAll);
  EXPECT_EQ(RecordIds(), (std::vector<std::string>{std::to_string(hash), std::to_string(bracket)}));
}

TEST(EscapeFilterPattern, PutsABackquoteBeforeEveryWildcardCharacter) {
  EXPECT_EQ(EscapeFilterPattern("A*"), "A`*");
  EXPECT_EQ(EscapeFilterPattern("[1]"), "`[1`]");
  // The backquote is the escape character, so it must be escaped too: h`i becomes h``i.
  EXPECT_EQ(EscapeFilterPattern("a.b-c,d#e@f?g~h`i"), "a`.b`-c`,d`#e`@f`?g`~h``i");
  // In UTF-8 the bytes of Cyrillic letters all lie above 0x7F, so none can be taken for a
  // wildcard; letters, space and digit come back unchanged.
  EXPECT_EQ(EscapeFilterPattern("Слой 1"), "Слой 1");
}

TEST_F(SelectSolidsTest, AnEarlierSelectionSetIsReplaced) {
  const cad::ObjectId old = Add("0");
  cad::Document& doc = *w.component.vars.CadDoc;
  // The earlier set's name differs from the run's only in case. It must still count as the same
  // name, or two sets would remain at the end.
  doc.SelectionSets().Add("vremeniynabor")->AddItems({cad::As<cad::Entity>(doc.ObjectIdToObject(old))});
  w.Drawing().AddLayer("Other");
  const cad::ObjectId fresh = Add("Other");
  Zolvex().Check_TolkoVSloe.SetValue(1);
  Zolvex().Combo_NameSloi.SetText("Other");

  SelectSolids(w.component, kSelectModeAll);
  int sets = 0;
  // The exact spelling is compared on purpose: a count of 1 alone would also hold if the lowercase
  // set had been kept and refilled.
  for (const auto& set : doc.SelectionSets().Items()) sets += set->Name() == "VremeniyNabor" ? 1 : 0;
  EXPECT_EQ(doc.SelectionSets().Count(), 1);
  EXPECT_EQ(sets, 1);
  const auto items = doc.SelectionSets().Item("VremeniyNabor")->Items();
  // Had the old set's contents survived, there would be two items here, the solid on "0" and the
  // fresh one. The assertion also guards items[0] below.
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->ObjectID(), fresh);
}

TEST_F(SelectSolidsTest, AllTakesTheActiveLayoutOnlyAndShowsProgressPerSolid) {
  Add("0");
  Add("0", {100, 0, 0});
  Add("0", {200, 0, 0});
  simcad::Drawing& d = w.Drawing();
  auto paperSolid = std::make_shared<simcad::SolidEntity>(shapes::Box(5, 5, 5), simcad::SolidSource{});
  // This solid goes into a paper layout's space while model space is active. If the selection
  // reached it, there would be four records and the progress would read "of 4".
  d.Add(*d.FindLayout("Layout1")->space, paperSolid);

  OknoProcess& progress = w.component.Window<OknoProcess>();
  std::vector<std::string> shown;
  for (int n = 1; n <= 3; ++n) {
    // The callback at pump n expects to read n/3, so the run must set the counter before it pumps,
    // and pump once per solid. The lambda holds references to locals, so the run has to happen
    // inside this test.
    w.forms.AtPump(n, [&] {
      shown.push_back(progress.Caption() + " " + progress.TXT_KolVoObrabotano.Caption() + "/" +
                      progress.TXT_KolVoVsego.Caption());
    });
  }
  Zolvex().Check_TolkoVSloe.SetValue(0);
  SelectSolids(w.component, kSelectModeAll);
  EXPECT_EQ(w.component.vars.SolidRecords.size(), 3u);
  const std::string text = w.component.vars.MsgText0012;
  EXPECT_EQ(shown, (std::vector<std::string>{text + " 1/3", text + " 2/3", text + " 3/3"}));
  EXPECT_FALSE(progress.Visible());
  EXPECT_TRUE(w.Boxes().empty());
}

TEST_F(SelectSolidsTest, CancelAfterTheSecondOfFiveLeavesOneEmptyRecordAndAnEmptyTable) {
  for (int k = 0; k < 5; ++k) Add("0", {100.0 * k, 0, 0});
  OknoProcess& progress = w.component.Window<OknoProcess>();
  // Cancel is clicked while the second solid's count is on display, so the loop has to look at the
  // cancel flag after pumping and before it starts the third.
  w.forms.AtPump(2, [&] { progress.Command_Cancel.Click(); });
  // Stale text in the first data row shows that a cancelled run clears the table and doesn't
  // merely leave it alone.
  Zolvex().Tablica.SetTextMatrix(1, 1, "left over");
  Zolvex().Check_TolkoVSloe.SetValue(0);

  SelectSolids(w.component, kSelectModeAll);
  EXPECT_TRUE(OneEmptyRecord());
  EXPECT_TRUE(w.component.vars.CancelProcess);
  EXPECT_EQ(progress.TXT_KolVoObrabotano.Caption(), "2");  // the third was never started
  EXPECT_EQ(Zolvex().Tablica.Rows(), 2);
  EXPECT_EQ(Zolvex().Tablica.TextMatrix(1, 1), "");
}

TEST_F(SelectSolidsTest, WindowSelectsWhatTheCrossingRectangleMeets) {
  const cad::ObjectId inside = Add("0");
  Add("0", {500, 500, 0});
  w.cad.User().QueuePoint({-10, -10, 0});
  // The rectangle is 25 x 15 and the box 30 x 20 in plan, so it can't enclose the box. A selection
  // of fully enclosed solids only would find nothing here.
  w.cad.User().QueuePoint({15, 5, 0});  // crosses the first box only
  Zolvex().Check_TolkoVSloe.SetValue(0);

  SelectSolids(w.component, kSelectModeWindow);
  EXPECT_EQ(RecordIds(), (std::vector<std::string>{std::to_string(inside)}));
  const auto& prompts = w.cad.User().Prompts();
  ASSERT_EQ(prompts.size(), 2u);
  EXPECT_EQ(prompts[0].call, "GetPoint");
  EXPECT_EQ(prompts[0].prompt, "\r\nEnter the start point: ");
  EXPECT_EQ(prompts[1].call, "GetCorner");
  EXPECT_EQ(prompts[1].prompt, "\r\nEnter the end point: ");
}

TEST_F(SelectSolidsTest, EscAtTheFirstCornerEndsQuietly) {
  // With a solid present, the empty record can only come from the cancel, not from an empty
  // drawing.
  Add("0");
  w.cad.User().QueueCancel();
  SelectSolids(w.component, kSelectModeWindow);
  EXPECT_TRUE(OneEmptyRecord());
  EXPECT_TRUE(w.Boxes().empty());
}

TEST_F(SelectSolidsTest, TheSecondCornerFailingAsCatastrophicAsksForARestart) {
  Add("0");
  w.cad.User().QueuePoint({0, 0, 0});
  // Answers are used up in order: the point serves the first corner, the error the second. Unlike
  // a cancel at the same prompt, this error must produce a message box.
  w.cad.User().QueueError(runtime::kErrUnexpected);
  SelectSolids(w.component, kSelectModeWindow);
  EXPECT_TRUE(OneEmptyRecord());
  ASSERT_EQ(w.Boxes().size(), 1u);
  EXPECT_EQ(w.Boxes()[0], (win::MessageBoxCall{w.component.vars.MsgText0011, kCritical,
                                                w.component.vars.NameProgram}));
}

TEST_F(SelectSolidsTest, TheSecondCornerCancelledEndsQuietly) {
  Add("0");
  w.cad.User().QueuePoint({0, 0, 0});
  // Same place as the failure in the test above, but a cancel is an ordinary way out and shows no
  // box.
  w.cad.User().QueueCancel();
  SelectSolids(w.component, kSelectModeWindow);
  EXPECT_TRUE(OneEmptyRecord());
  EXPECT_TRUE(w.Boxes().empty());
}

TEST_F(SelectSolidsTest, NothingPickedSaysThereIsNothingToProcess) {
  Add("0");
  // An empty pick is a completed answer, not a cancel, so it's reported with a message where Esc
  // ends quietly.
  w.cad.User().QueuePick({});
  SelectSolids(w.component, kSelectModePick);
  EXPECT_TRUE(OneEmptyRecord());
  ASSERT_EQ(w.Boxes().size(), 1u);
  EXPECT_EQ(w.Boxes()[0], (win::MessageBoxCall{w.component.vars.MsgText0010, kCritical,
                                                w.component.vars.NameProgram}));
  // The comparison above reads the same variable on both sides of the run and would pass with any
  // wording; this line pins the text itself.
  EXPECT_EQ(w.component.vars.MsgText0010, "Нет элементов для обработки !");
}

TEST_F(SelectSolidsTest, PickMeasuresThePickedSolidsAndBringsTheCadToTheFront) {
  Add("0");
  const cad::ObjectId picked = Add("0", {100, 0, 0});
  w.cad.User().QueuePick({picked});
  SelectSolids(w.component, kSelectModePick);
  EXPECT_EQ(RecordIds(), (std::vector<std::string>{std::to_string(picked)}));
  // The box's longest side shows that the record was really measured and not just given an id.
  EXPECT_EQ(w.component.vars.SolidRecords[0].Size1, 30);
  ASSERT_FALSE(w.forms.ForegroundLog().empty());
  // Only the last entry counts: other windows may come to the front earlier, but the CAD window
  // must be the final one.
  EXPECT_EQ(w.forms.ForegroundLog().back(), w.component.vars.CadApp->Caption());
}

TEST_F(SelectSolidsTest, ARunInTempTopAddsNoUcsAndLeavesModelSpaceAsItWas) {
  Add("0");
  Add("0", {50, 0, 0});
  cad::Document& doc = *w.component.vars.CadDoc;
  doc.SetActiveUCS(doc.UserCoordinateSystems().Add({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, "TempTOP"));
  // Both baselines are taken after TempTOP is added and made active, so the list already includes
  // it. A run that added its own copy would raise the count by one.
  const size_t ucsBefore = w.Drawing().UcsList().size();
  const std::vector<cad::ObjectId> modelBefore = w.ModelIds();

  SelectSolids(w.component, kSelectModeAll);
  EXPECT_EQ(w.component.vars.SolidRecords.size(), 2u);
  EXPECT_EQ(w.Drawing().UcsList().size(), ucsBefore);
  EXPECT_EQ(w.Drawing().UcsName(), "TempTOP");
  // Comparing the ids, not just their number, also catches a solid that was replaced by another or
  // a helper object left behind.
  EXPECT_EQ(w.ModelIds(), modelBefore);
}

}  // namespace
}  // namespace velmora::testing
