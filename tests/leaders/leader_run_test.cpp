// The multileader run through a paper-space viewport of the stand-in CAD: the pick of the
// viewport and the repeat, the objects seen through it and their arrow points on the sheet, the
// landings, the name filter, the insert-text and leader lists, the separate style, and each
// leader's text or block attributes.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "leaders/leader_run.h"
#include "leaders/okno_leader.h"
#include "platform/cad/cad.h"
#include "platform/runtime/text.h"
#include "support/list_file.h"
#include "support/test_world.h"
#include "ui/okno_zolvex.h"

namespace velmora {
namespace {

using testing::TestWorld;

// The sheet of every test: viewport centre (150, 100), 200 by 100, scale 0.5, looking down on
// the model origin. A model point (x, y) shows at (150 + x / 2, 100 + y / 2); the viewport's
// corners are (50, 50) and (250, 150); through it the model from (-200, -100) to (200, 100)
// is seen.
class Sheet : public ::testing::Test {
 protected:
  void SetUp() override {
    w.Start();
    doc = w.program->ActiveDocument();
    doc->Application()->Preferences().Display().SetLayoutCreateViewport(false);
    doc->SetActiveLayout(doc->Layouts().Item("Layout1"));
    viewport = doc->PaperSpace()->AddPViewport({150, 100, 0}, 200, 100);
    viewport->Display(true);
    viewport->SetCustomScale(0.5);
    leader().Check_Zoom.SetValue(0);
    leader().Check_InsertPoint.SetValue(0);
  }

  OknoLeader& leader() { return w.component.Window<OknoLeader>(); }

  // A block definition whose references have a 2 by 2 box centred on their insertion point,
  // with attribute definitions of these tags (default text "d" + tag); `constant` makes the
  // last one constant.
  void DefineBlock(const std::string& name, const std::vector<std::string>& tags = {},
                   bool constant = false) {
    cad::BlockPtr block = doc->Blocks().Add({0, 0, 0}, name);
    block->AddLine({-1, -1, 0}, {1, 1, 0});
    for (size_t i = 0; i < tags.size(); ++i) {
      const bool isConstant = constant && i + 1 == tags.size();
      block->AddAttribute(0.1, isConstant ? cad::kAttributeConstant : 0, "", {0, 0, 0}, tags[i],
                          "d" + tags[i]);
    }
  }
  cad::BlockReferencePtr Insert(const std::string& name, double x, double y) {
    return doc->ModelSpace()->InsertBlock({x, y, 0}, name, 1, 1, 1, 0);
  }

  // Clicks a start button with the viewport picked first.
  void Run(bool all) {
    w.cad.User().QueueEntity(viewport->ObjectID());
    (all ? leader().Command_GetAll : leader().Command_Get).onClick();
  }

  // The paper-space objects of that class, in the order made.
  template <class T>
  std::vector<std::shared_ptr<T>> OnSheet(const std::string& objectName) {
    std::vector<std::shared_ptr<T>> found;
    for (const cad::EntityPtr& e : doc->PaperSpace()->Items()) {
      if (runtime::EqualsNoCase(e->ObjectName(), objectName)) found.push_back(cad::As<T>(e));
    }
    return found;
  }
  std::vector<cad::MLeaderPtr> Leaders() { return OnSheet<cad::MLeader>("AcDbMLeader"); }
  std::vector<std::string> LeaderTexts() {
    std::vector<std::string> texts;
    for (const cad::MLeaderPtr& l : Leaders()) texts.push_back(l->TextString());
    return texts;
  }

  void WriteList(const std::string& path, const std::string& text) {
    testing::WriteList(path, text);
  }

  TestWorld w;
  cad::DocumentPtr doc;
  cad::PViewportPtr viewport;
};

void ExpectPoint(const cad::Point3& actual, double x, double y) {
  EXPECT_NEAR(actual[0], x, 1e-9);
  EXPECT_NEAR(actual[1], y, 1e-9);
}

TEST_F(Sheet, EveryBlockSeenGetsALeaderLandingStepByStepFromTheTopRightCorner) {
  DefineBlock("POS");
  Insert("POS", 100, -40);  // sheet (200, 80)
  Insert("POS", 0, 60);     // sheet (150, 130)
  Insert("POS", -100, 0);   // sheet (100, 100)
  Insert("POS", 500, 0);    // outside the viewport's window
  leader().Option_StringParam(2).SetValue(true);
  viewport->SetDisplayLocked(true);
  Run(true);

  const std::vector<cad::MLeaderPtr> leaders = Leaders();
  ASSERT_EQ(leaders.size(), 3u);
  // Top of the sheet first; landings at the corner's Y, 10 and 20 lower.
  const double arrows[3][2] = {{150, 130}, {100, 100}, {200, 80}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const std::vector<cad::Point3> v = leaders[i]->GetLeaderLineVertices(0);
    ASSERT_EQ(v.size(), 2u);
    ExpectPoint(v.front(), arrows[i][0], arrows[i][1]);
    ExpectPoint(v.back(), 250, 150 - 10.0 * static_cast<double>(i));
    EXPECT_EQ(leaders[i]->TextString(), std::to_string(i + 1));
    EXPECT_EQ(leaders[i]->GetDoglegDirection(0), (cad::Point3{1, 0, 0}));
  }
  // Back in paper space, the viewport's display locked as it was before the run.
  EXPECT_FALSE(doc->MSpace());
  EXPECT_TRUE(viewport->DisplayLocked());
  EXPECT_TRUE(w.Boxes().empty());
  EXPECT_EQ(leader().JQWprogressBarMini.Value(), 0);
}

TEST_F(Sheet, ATurnedViewportSelectsWhatItShowsAndPointsAtItOnTheSheet) {
  // Turned a quarter counter-clockwise on the sheet, looking at (1000, 0): a model point
  // (1000 + x, y) shows at (150 - y / 2, 100 + x / 2); the model seen through it runs from
  // x = -100 to 100 and from y = -200 to 200.
  viewport->SetTarget({1000, 0, 0});
  viewport->SetTwistAngle(std::acos(-1.0) / 2);
  DefineBlock("POS");
  Insert("POS", 1000, 150);   // sheet (75, 100)
  Insert("POS", 1040, -120);  // sheet (210, 120)
  Insert("POS", 1150, 0);     // beyond the viewport's top edge
  Insert("POS", 0, 0);        // far outside
  Run(true);
  const std::vector<cad::MLeaderPtr> leaders = Leaders();
  ASSERT_EQ(leaders.size(), 2u);
  ExpectPoint(leaders[0]->GetLeaderLineVertices(0).front(), 210, 120);
  ExpectPoint(leaders[1]->GetLeaderLineVertices(0).front(), 75, 100);
}

TEST_F(Sheet, APickedLandingPointStacksTheLandingsAndAnArrowLeftOfItTurnsTheDogleg) {
  DefineBlock("POS");
  Insert("POS", 0, 60);
  Insert("POS", -100, 0);
  leader().Check_InsertPoint.SetValue(1);
  leader().Check_InsertPointStrelka.SetValue(1);  // two objects: not asked
  leader().Text_StepLeader.SetText("-5");
  w.cad.User().QueueEntity(viewport->ObjectID());
  w.cad.User().QueuePoint({120, 20, 0});
  leader().Command_GetAll.onClick();
  const std::vector<cad::MLeaderPtr> leaders = Leaders();
  ASSERT_EQ(leaders.size(), 2u);
  ExpectPoint(leaders[0]->GetLeaderLineVertices(0).back(), 120, 20);
  ExpectPoint(leaders[1]->GetLeaderLineVertices(0).back(), 120, 25);
  EXPECT_EQ(leaders[0]->GetDoglegDirection(0), (cad::Point3{-1, 0, 0}));
  EXPECT_EQ(leaders[1]->GetDoglegDirection(0), (cad::Point3{1, 0, 0}));
  int landingPrompts = 0;
  for (const auto& p : w.cad.User().Prompts()) {
    EXPECT_NE(p.prompt, "\r\nArrow Insert point: ");
    if (p.prompt == "\r\nLeader Insert point: ") ++landingPrompts;
  }
  EXPECT_EQ(landingPrompts, 1);
}

TEST_F(Sheet, ASingleObjectTakesThePickedArrowAndEscapeKeepsTheDefaultLanding) {
  DefineBlock("POS");
  Insert("POS", 0, 60);
  leader().Check_InsertPointStrelka.SetValue(1);
  leader().Check_InsertPoint.SetValue(1);
  w.cad.User().QueueEntity(viewport->ObjectID());
  w.cad.User().QueuePoint({60, 70, 3});
  w.cad.User().QueueCancel();
  leader().Command_GetAll.onClick();
  ASSERT_EQ(Leaders().size(), 1u);
  const std::vector<cad::Point3> v = Leaders()[0]->GetLeaderLineVertices(0);
  ExpectPoint(v.front(), 60, 70);
  ExpectPoint(v.back(), 250, 150);
}

TEST_F(Sheet, ANonViewportACancelledPickOrAViewportOutsideTheActiveLayoutPlacesNothing) {
  DefineBlock("POS");
  Insert("POS", 0, 0);
  leader().Check_Repeat.SetValue(1);
  const cad::LinePtr line = doc->PaperSpace()->AddLine({0, 0, 0}, {1, 1, 0});
  w.cad.User().QueueEntity(line->ObjectID());
  leader().Command_Get.onClick();
  w.cad.User().QueueCancel();
  leader().Command_GetAll.onClick();
  // With the model layout active the sheet's viewport cannot be picked.
  doc->SetActiveLayout(doc->Layouts().Item("Model"));
  Run(true);
  EXPECT_TRUE(Leaders().empty());
  ASSERT_EQ(w.Boxes().size(), 3u);
  for (const auto& box : w.Boxes()) {
    EXPECT_EQ(box, (win::MessageBoxCall{"Not select Viewport", 0, "Velmora"}));
  }
}

TEST_F(Sheet, RepeatAsksAgainThroughTheSameViewportUntilASelectionIsEmpty) {
  DefineBlock("POS");
  const cad::ObjectId a = Insert("POS", 0, 60)->ObjectID();
  const cad::ObjectId b = Insert("POS", -100, 0)->ObjectID();
  leader().Check_Repeat.SetValue(1);
  w.cad.User().QueueEntity(viewport->ObjectID());
  w.cad.User().QueuePick({a});
  w.cad.User().QueuePick({b});
  leader().Command_Get.onClick();  // the third selection is ended with Esc
  EXPECT_EQ(Leaders().size(), 2u);
  ASSERT_EQ(w.Boxes().size(), 1u);
  EXPECT_EQ(w.Boxes()[0], (win::MessageBoxCall{"Not Blocks !", 0, "Velmora"}));
  EXPECT_FALSE(leader().state.RepeatSelection);
  int selections = 0;
  for (const auto& p : w.cad.User().Prompts()) selections += p.call == "SelectOnScreen";
  EXPECT_EQ(selections, 3);
}

TEST_F(Sheet, RepeatRunsEverythingOnceAndLeavesNoRepeatForALaterRunWithoutIt) {
  DefineBlock("POS");
  const cad::ObjectId a = Insert("POS", 0, 60)->ObjectID();
  leader().Check_Repeat.SetValue(1);
  Run(true);
  EXPECT_EQ(Leaders().size(), 1u);
  EXPECT_TRUE(w.Boxes().empty());

  // Check_Repeat now clear: one selection, even though the run above ended with the flag set.
  leader().Check_Repeat.SetValue(0);
  w.cad.User().QueueEntity(viewport->ObjectID());
  w.cad.User().QueuePick({a});
  leader().Command_Get.onClick();
  EXPECT_EQ(Leaders().size(), 2u);
  EXPECT_TRUE(w.Boxes().empty());
  EXPECT_EQ(w.cad.User().Pending(), 0u);
}

TEST_F(Sheet, AStartClickedWhileARunPumpsIsRefused) {
  DefineBlock("POS");
  Insert("POS", 0, 60);
  // The run pumps before the viewport pick: a second click lands in the middle of it.
  w.forms.AtPump(1, [this] { leader().Command_GetAll.onClick(); });
  Run(true);
  EXPECT_EQ(w.component.busy.Refused(), 1);
  EXPECT_EQ(Leaders().size(), 1u);
}

struct NameFilterCase {
  const char* name;
  int16_t option;
  const char* text;
  std::vector<std::string> taken;
};

class NameFilter : public Sheet, public ::testing::WithParamInterface<NameFilterCase> {};

TEST_P(NameFilter, TakesTheMatchingBlocksWithoutUsingUpNumbers) {
  const NameFilterCase& p = GetParam();
  const char* names[] = {"POS-12", "position", "xpos", "pas", "pos", "P[S"};
  double y = 90;
  for (const char* name : names) {
    DefineBlock(name);
    Insert(name, 0, y);
    y -= 20;
  }
  leader().Option_BlockName(p.option).SetValue(true);
  leader().Text_SelectBlockName.SetText(p.text);
  leader().Option_StringParam(0).SetValue(true);
  Run(true);
  EXPECT_EQ(LeaderTexts(), p.taken);
  const std::vector<cad::MLeaderPtr> leaders = Leaders();
  for (size_t i = 0; i < leaders.size(); ++i) {
    ExpectPoint(leaders[i]->GetLeaderLineVertices(0).back(), 250, 150 - 10.0 * static_cast<double>(i));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, NameFilter,
    ::testing::Values(NameFilterCase{"All", 0, "zzz",
                                     {"POS-12", "position", "xpos", "pas", "pos", "P[S"}},
                      NameFilterCase{"BeginsWith", 1, "pos", {"POS-12", "position", "pos"}},
                      NameFilterCase{"BeginsWithAWildcard", 1, "p?s",
                                     {"POS-12", "position", "pas", "pos", "P[S"}},
                      NameFilterCase{"AnUnclosedBracketMatchesNothing", 1, "P[", {}},
                      NameFilterCase{"Equal", 2, "POS", {"pos"}}),
    [](const ::testing::TestParamInfo<NameFilterCase>& param) { return param.param.name; });

TEST_F(Sheet, SolidsAreTakenByTheirBoxAndANameFilterPassesThemAllOver) {
  // Model boxes centred at (0, 40) and (-60, -20): sheet (150, 120) and (120, 90).
  const cad::ObjectId upper = w.AddBox({10, 10, 10}, {-5, 35, 0});
  const cad::ObjectId lower = w.AddBox({10, 10, 10}, {-65, -25, 0});
  DefineBlock("POS");
  Insert("POS", 0, 0);
  OknoZolvex& main = w.component.Window<OknoZolvex>();
  main.Tablica.SetRows(2);
  main.Tablica.SetTextMatrix(1, 0, "7");
  main.Tablica.SetTextMatrix(1, main.Tablica.Cols() - 1, "5:" + std::to_string(lower));
  leader().Option_SolidOrBlock(0).SetValue(true);
  leader().Option_StringParam(3).SetValue(true);
  Run(true);
  const std::vector<cad::MLeaderPtr> leaders = Leaders();
  ASSERT_EQ(leaders.size(), 2u);
  ExpectPoint(leaders[0]->GetLeaderLineVertices(0).front(), 150, 120);
  ExpectPoint(leaders[1]->GetLeaderLineVertices(0).front(), 120, 90);
  EXPECT_EQ(LeaderTexts(), (std::vector<std::string>{"", "7"}));
  EXPECT_EQ(leader().state.LeaderBlocks[0].ObjectID, std::to_string(upper));
  EXPECT_EQ(leader().state.LeaderBlocks[0].Name, "");

  leader().Option_BlockName(1).SetValue(true);
  leader().Text_SelectBlockName.SetText("ABC");
  Run(true);
  EXPECT_EQ(Leaders().size(), 2u);
}

TEST_F(Sheet, TheRecordsCarryTheTagsAndTheLookedForAttribute) {
  DefineBlock("PLAIN");
  DefineBlock("TAGGED", {"NUM", "MARK", "MARK"}, true);
  Insert("PLAIN", 0, 60);
  const cad::BlockReferencePtr tagged = Insert("TAGGED", 0, 0);
  tagged->GetAttributes()[1]->SetTextString("normal");
  leader().Check_GetAttributIzBlock.SetValue(1);
  leader().Text_TagAttributIzBlock.SetText("mark");
  Run(true);
  const std::vector<LeaderBlockRecord>& records = leader().state.LeaderBlocks;
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].Name, "PLAIN");
  EXPECT_EQ(records[0].TagList, "");
  EXPECT_EQ(records[0].AttrTag, "");
  EXPECT_EQ(records[1].TagList, ":;:NUM:;:MARK:;:MARK");
  // The constant attribute comes after the reference's own and wins.
  EXPECT_EQ(records[1].AttrTag, "mark");
  EXPECT_EQ(records[1].AttrValue, "dMARK");
  EXPECT_DOUBLE_EQ(records[1].PaperX, 150);
  EXPECT_DOUBLE_EQ(records[1].PaperY, 100);

  leader().Check_GetAttributIzBlock.SetValue(0);
  Run(true);
  EXPECT_EQ(leader().state.LeaderBlocks[1].AttrValue, "");
  EXPECT_EQ(leader().state.LeaderBlocks[1].TagList, ":;:NUM:;:MARK:;:MARK");
}

TEST_F(Sheet, InsertTextOnlyAddsTextsAndLinesForListedNamesOnTheTemplatesLayer) {
  DefineBlock("VALVE-1");
  DefineBlock("PIPE");
  Insert("VALVE-1", 0, 60);  // sheet (150, 130)
  Insert("PIPE", 0, 0);
  WriteList(w.component.vars.ListLeaderNameBlockPath, "alve;Клапан\r\nzzz;no");
  cad::LayerPtr templateLayer = doc->Layers().Add("d_text");
  templateLayer->SetColor(3);
  leader().Text_NameLayerIsertText.SetText("Notes");
  leader().Check_IsertTextListNameBlock.SetValue(1);
  leader().Check_TolkoIsertTextListNameBlock.SetValue(1);
  Run(true);
  EXPECT_TRUE(Leaders().empty());
  const auto texts = OnSheet<cad::MText>("AcDbMText");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->TextString(), "Клапан");
  ExpectPoint(texts[0]->InsertionPoint(), 160, 140);
  EXPECT_EQ(texts[0]->Width(), 30);
  EXPECT_EQ(texts[0]->Layer(), "Notes");
  const auto lines = OnSheet<cad::Line>("AcDbLine");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->Layer(), "Notes");
  EXPECT_EQ(doc->Layers().Item("Notes")->Color(), 3);
  EXPECT_EQ(leader().JQWprogressBarMini.Value(), 0);
}

TEST_F(Sheet, TheDefaultLeaderTextIsTheObjectsOwnInsertTextOrEmpty) {
  DefineBlock("VALVE-1");
  DefineBlock("PIPE");
  Insert("PIPE", 0, 90);     // not on the list
  Insert("VALVE-1", 0, 60);  // its inserted text
  Insert("PIPE", 0, 0);      // not on the list: empty, not the valve's text
  WriteList(w.component.vars.ListLeaderNameBlockPath, "VALVE;Клапан");
  leader().Check_IsertTextListNameBlock.SetValue(1);
  leader().Option_StringParam(5).SetValue(true);
  Run(true);
  EXPECT_EQ(LeaderTexts(), (std::vector<std::string>{"", "Клапан", ""}));
  EXPECT_EQ(OnSheet<cad::MText>("AcDbMText").size(), 1u);
}

// The lock of the picked viewport after runs that end each way: placed, nothing found, and a
// select-mode run that repeats until a selection is empty.
TEST_F(Sheet, ALockedTwistedViewportOverBlocksAndSolidsGetsItsLeadersAndStaysLocked) {
  // Turned a quarter on the sheet, looking at (1000, 0): a model point (1000 + x, y) shows at
  // (150 - y / 2, 100 + x / 2).
  viewport->SetTarget({1000, 0, 0});
  viewport->SetTwistAngle(std::acos(-1.0) / 2);
  viewport->SetDisplayLocked(true);
  DefineBlock("POS");
  Insert("POS", 1000, 150);                  // sheet (75, 100)
  w.AddBox({10, 10, 10}, {1035, -125, 0});   // centred at (1040, -120): sheet (210, 120)

  Run(true);  // blocks
  leader().Option_SolidOrBlock(0).SetValue(true);
  Run(true);  // solids
  const std::vector<cad::MLeaderPtr> leaders = Leaders();
  ASSERT_EQ(leaders.size(), 2u);
  ExpectPoint(leaders[0]->GetLeaderLineVertices(0).front(), 75, 100);
  ExpectPoint(leaders[1]->GetLeaderLineVertices(0).front(), 210, 120);
  EXPECT_TRUE(viewport->DisplayLocked());
  EXPECT_TRUE(w.Boxes().empty());

  // A selection that finds nothing, and a repeat that ends that way, leave it locked too.
  leader().Check_Repeat.SetValue(1);
  w.cad.User().QueueEntity(viewport->ObjectID());
  leader().Command_Get.onClick();
  ASSERT_EQ(w.Boxes().size(), 1u);
  EXPECT_EQ(w.Boxes()[0].text, "Not Blocks !");
  EXPECT_TRUE(viewport->DisplayLocked());

  // An unlocked viewport stays unlocked.
  viewport->SetDisplayLocked(false);
  Run(true);
  EXPECT_EQ(Leaders().size(), 3u);
  EXPECT_FALSE(viewport->DisplayLocked());
}

// A step that is no number, or a scale that cannot be read, stops the run with its reason
// before the drawing changes, and ends a repeat through the viewport.
struct RefusedRunCase {
  const char* name;
  const char* step;
  bool scaleUnreadable;
  bool stepMessage;  // else the scale's message
};

class RefusedRun : public Sheet, public ::testing::WithParamInterface<RefusedRunCase> {};

TEST_P(RefusedRun, StopsBeforeAnythingChanges) {
  DefineBlock("POS");
  Insert("POS", 0, 60);
  viewport->SetDisplayLocked(true);
  leader().Check_Zoom.SetValue(1);
  leader().Check_IsertTextListNameBlock.SetValue(1);
  leader().Check_Repeat.SetValue(1);
  leader().Text_StepLeader.SetText(GetParam().step);
  if (GetParam().scaleUnreadable) {
    w.cad.Failures().FailAlways("PViewport.CustomScale", runtime::kErrUnexpected);
  }
  const int32_t before = doc->PaperSpace()->Count();
  const size_t eventsBefore = w.Drawing().Events().size();
  Run(false);

  const SharedState& v = w.component.vars;
  const std::string expected =
      GetParam().stepMessage
          ? v.MsgText0033 + " - " + leader().TXT_StepLeader.Caption() + ": " + GetParam().step
          : v.MsgText0034;
  ASSERT_EQ(w.Boxes().size(), 1u);
  EXPECT_EQ(w.Boxes()[0], (win::MessageBoxCall{expected, 4112, v.NameProgram}));
  EXPECT_EQ(doc->PaperSpace()->Count(), before);
  EXPECT_THROW(doc->Layers().Item("D_TEXT"), runtime::Error);
  EXPECT_TRUE(viewport->DisplayLocked());
  EXPECT_FALSE(doc->MSpace());
  EXPECT_FALSE(leader().state.RepeatSelection);
  for (const auto& p : w.cad.User().Prompts()) EXPECT_NE(p.call, "SelectOnScreen");
  EXPECT_EQ(w.Drawing().Events().size(), eventsBefore);  // no zoom, no view change
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedRun,
    ::testing::Values(RefusedRunCase{"StepNotANumber", "ten", false, true},
                      RefusedRunCase{"StepBlanks", "  ", false, true},
                      RefusedRunCase{"StepEmpty", "", false, true},
                      RefusedRunCase{"StepTooLarge", "1e999", false, true},
                      RefusedRunCase{"ScaleUnreadable", "10", true, false}),
    [](const ::testing::TestParamInfo<RefusedRunCase>& param) { return param.param.name; });

TEST_F(Sheet, ListedLeadersTakeTheStyleTheTextAndTheLayerAndLandBesideTheObject) {
  DefineBlock("VALVE-1");
  DefineBlock("PIPE");
  Insert("VALVE-1", 0, 60);
  Insert("PIPE", 0, 0);
  WriteList(w.component.vars.ListLeaderNameBlockPath, "VALVE;Клапан");
  w.Drawing().AddMLeaderStyle("Fittings");
  leader().Check_LeaderListNameBlock.SetValue(1);
  leader().Check_TolkoIsertTextListNameBlock.SetValue(1);
  Run(true);
  const std::vector<cad::MLeaderPtr> leaders = Leaders();
  ASSERT_EQ(leaders.size(), 1u);
  EXPECT_EQ(leaders[0]->StyleName(), "Fittings");
  EXPECT_EQ(leaders[0]->TextString(), "Клапан");
  EXPECT_EQ(leaders[0]->Layer(), "D_TEXT");
  ExpectPoint(leaders[0]->GetLeaderLineVertices(0).back(), 160, 140);
  EXPECT_TRUE(w.Boxes().empty());
}

TEST_F(Sheet, AMissingStyleAsksAndNoLeavesTheDrawingAlone) {
  DefineBlock("POS");
  Insert("POS", 0, 60);
  leader().Check_LeaderListNameBlock.SetValue(1);
  const int32_t before = doc->PaperSpace()->Count();
  w.win.QueueMessageBoxAnswer(win::kIdNo);
  Run(true);
  ASSERT_EQ(w.Boxes().size(), 1u);
  const SharedState& v = w.component.vars;
  EXPECT_EQ(w.Boxes()[0], (win::MessageBoxCall{v.MsgText0031 + " - Fittings\r\n" + v.MsgText0032,
                                                4132, v.NameProgram}));
  EXPECT_EQ(doc->PaperSpace()->Count(), before);
  EXPECT_THROW(doc->Layers().Item("D_TEXT"), runtime::Error);

  // Yes: placed all the same (the list file is missing: reported, nothing matches).
  w.win.QueueMessageBoxAnswer(win::kIdYes);
  Run(true);
  EXPECT_EQ(Leaders().size(), 1u);
}

TEST_F(Sheet, NoToTheMissingStyleAlsoEndsARepeat) {
  DefineBlock("POS");
  Insert("POS", 0, 60);
  leader().Check_LeaderListNameBlock.SetValue(1);
  leader().Check_Repeat.SetValue(1);
  w.win.QueueMessageBoxAnswer(win::kIdNo);
  Run(false);
  EXPECT_EQ(w.Boxes().size(), 1u);
  EXPECT_FALSE(leader().state.RepeatSelection);
  for (const auto& p : w.cad.User().Prompts()) EXPECT_NE(p.call, "SelectOnScreen");
  EXPECT_TRUE(Leaders().empty());
}

TEST_F(Sheet, AnObjectWhoseBoxCannotBeReadPointsFromZeroCorners) {
  // Looking at (1000, 0): zero display coordinates are the view's centre, sheet (150, 100).
  viewport->SetTarget({1000, 0, 0});
  DefineBlock("POS");
  Insert("POS", 1000, 60);
  w.cad.Failures().Fail("BlockReference.GetBoundingBox", runtime::kErrUnexpected);
  Run(true);
  ASSERT_EQ(Leaders().size(), 1u);
  ExpectPoint(Leaders()[0]->GetLeaderLineVertices(0).front(), 150, 100);
  EXPECT_EQ(leader().state.LeaderBlocks[0].CentreX, 0);
  EXPECT_EQ(leader().state.LeaderBlocks[0].InsertX, 1000);
}

// Leaders with a block content: block "TAG" with attribute definitions Tag1 and POS.
class BlockContent : public Sheet {
 protected:
  void SetUp() override {
    Sheet::SetUp();
    DefineBlock("TAG", {"Tag1", "POS"});
    simcad::MLeaderStyleRecord& style = w.Drawing().AddMLeaderStyle("Balloon");
    style.contentType = cad::kContentBlock;
    style.block = "TAG";
    doc->SetVariable("CMLEADERSTYLE", runtime::Variant(std::string("Balloon")));
  }
  // The value of the content block's attribute `tag` of leader i.
  std::string Value(size_t i, const std::string& tag) {
    for (const cad::EntityPtr& e : doc->Blocks().Item("TAG")->Items()) {
      auto def = std::dynamic_pointer_cast<cad::AttributeDefinition>(e);
      if (def && def->TagString() == tag) return Leaders().at(i)->GetBlockAttributeValue(def->ObjectID());
    }
    return "?";
  }
};

TEST_F(BlockContent, TwoEqualTagNamesLeaveTheSecondRulesValue) {
  DefineBlock("SRC", {"NUM", "POSITION"});
  Insert("SRC", 0, 60);
  Insert("SRC", 0, 0);
  leader().Option_StringTag1Param(2).SetValue(true);
  leader().Option_StringTag2Param(6).SetValue(true);
  leader().Text_StringParam2.SetText("second");
  Run(true);
  ASSERT_EQ(Leaders().size(), 2u);
  EXPECT_EQ(Value(0, "Tag1"), "second");
  EXPECT_EQ(Value(0, "POS"), "dPOS");

  leader().Text_ObrabotkaTagAttribut2.SetText("pos");
  Run(true);
  ASSERT_EQ(Leaders().size(), 4u);
  EXPECT_EQ(Value(2, "Tag1"), "1");
  EXPECT_EQ(Value(3, "Tag1"), "2");
  EXPECT_EQ(Value(3, "POS"), "second");
}

TEST_F(BlockContent, TheAttributeListMatchesATagThatBeginsWithTheEntryAndTheNameListWins) {
  DefineBlock("SRC", {"NUM", "POSITION"});
  DefineBlock("OTHER", {"NUM", "XPOS"});
  DefineBlock("PLAIN");
  Insert("SRC", 0, 60);
  Insert("OTHER", 0, 30);
  Insert("PLAIN", 0, 0);
  WriteList(w.component.vars.ListLeaderAtributPath, "POS;из списка");
  leader().Text_ObrabotkaTagAttribut2.SetText("POS");
  WriteList(w.component.vars.ListLeaderNameBlockPath, "RC;по имени");
  leader().Option_StringTag1Param(4).SetValue(true);
  leader().Check_ListAtributTag1.SetValue(1);
  Run(true);
  ASSERT_EQ(Leaders().size(), 3u);
  EXPECT_EQ(Value(0, "Tag1"), "из списка");
  EXPECT_EQ(Value(1, "Tag1"), "");
  EXPECT_EQ(Value(2, "Tag1"), "");

  leader().Check_ListNameBlockTag1.SetValue(1);
  Run(true);
  EXPECT_EQ(Value(3, "Tag1"), "по имени");
}

TEST_F(BlockContent, OnlyIfEmptyKeepsAValueThatIsThere) {
  // The definition's default "dTag1" is the leader's value until set: not empty, so kept.
  DefineBlock("SRC");
  Insert("SRC", 0, 60);
  leader().Option_StringTag1Param(0).SetValue(true);
  leader().Text_ObrabotkaTagAttribut2.SetText("POS");
  leader().Check_TolkoAttributPusto.SetValue(1);
  Run(true);
  EXPECT_EQ(Value(0, "Tag1"), "dTag1");
  leader().Check_TolkoAttributPusto.SetValue(0);
  Run(true);
  EXPECT_EQ(Value(1, "Tag1"), "SRC");
}

}  // namespace
}  // namespace velmora
