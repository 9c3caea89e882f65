// The multileader-attribute replacement on a stand-in drawing: the first attribute whose value
// is listed decides, one attribute at most is written per multileader, and the run's result
// message; the layout filter, the text multileaders and the early stops.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "detailing/okno_func_leader_atribut.h"
#include "platform/cad/attribute.h"
#include "platform/cad/block.h"
#include "platform/cad/database.h"
#include "platform/cad/layout.h"
#include "platform/cad/mleader.h"
#include "platform/runtime/text.h"
#include "platform/simcad/drawing.h"
#include "platform/simcad/world.h"
#include "support/list_file.h"
#include "support/test_world.h"

namespace velmora::testing {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, std::string>;

class LeaderAtributReplace : public ::testing::Test {
 protected:
  LeaderAtributReplace() {
    w.Start();
    doc = w.program->ActiveDrawing();
    sheet = doc->Layouts().Add("Sheet1");
    doc->SetActiveLayout(sheet);
    // The block's attribute definitions, in this order.
    cad::BlockPtr block = doc->Blocks().Add({0, 0, 0}, "TAG");
    for (const char* tag : {"TYPE", "POS", "NOTE"}) block->AddAttribute(2.5, 0, tag, {}, tag, "");
    window().Show();
  }

  OknoFuncLeaderAtribut& window() { return w.component.Window<OknoFuncLeaderAtribut>(); }

  // The attribute definitions of TAG by tag.
  std::map<std::string, cad::ObjectId> Definitions() {
    std::map<std::string, cad::ObjectId> ids;
    for (const cad::EntityPtr& e : doc->Blocks().Item("TAG")->Items()) {
      if (auto def = std::dynamic_pointer_cast<cad::AttributeDefinition>(e))
        ids[def->TagString()] = def->ObjectID();
    }
    return ids;
  }
  // A block multileader of TAG on `layout` (the active sheet by default) with these values.
  cad::MLeaderPtr Leader(const Values& values, const cad::LayoutPtr& layout = nullptr) {
    int32_t line = 0;
    cad::MLeaderPtr leader = (layout ? layout : sheet)->Block()->AddMLeader({0, 0, 0, 10, 10, 0}, line);
    leader->SetContentType(cad::kContentBlock);
    leader->SetContentBlockName("TAG");
    const auto ids = Definitions();
    for (const auto& [tag, value] : values) leader->SetBlockAttributeValue(ids.at(tag), value);
    return leader;
  }
  Values Of(const cad::MLeaderPtr& leader) {
    Values values;
    for (const auto& [tag, id] : Definitions()) values[tag] = leader->GetBlockAttributeValue(id);
    return values;
  }

  void Run(const std::string& list, bool mark = true) {
    WriteList(w.component.vars.ListReplaceAtributLeaderPath, list, mark);
    ASSERT_TRUE(window().Command_Start.Click());
  }
  // The result message of the last run says `count`.
  bool Reported(int count) {
    const SharedState& v = w.component.vars;
    const auto& boxes = w.Boxes();
    return !boxes.empty() &&
           boxes.back() == win::MessageBoxCall{v.MsgText0050 + "\r\n" + v.MsgText0052 + " - " +
                                                   std::to_string(count),
                                               4160, v.NameProgram};
  }

  TestWorld w;
  std::shared_ptr<simcad::Drawing> doc;
  cad::LayoutPtr sheet;
};

TEST_F(LeaderAtributReplace, TheFirstListedAttributeDecidesAndOneIsWrittenPerRun) {
  const cad::MLeaderPtr leader = Leader({{"TYPE", "1"}, {"POS", "2"}});
  // Find value, name, new value: the entry for POS comes first, but TYPE comes first in the
  // block.
  const std::string list = "2;POS;B\r\n1;TYPE;A";
  Run(list);
  EXPECT_EQ(Of(leader), (Values{{"TYPE", "A"}, {"POS", "2"}, {"NOTE", ""}}));
  EXPECT_TRUE(Reported(1));
  EXPECT_EQ(w.Boxes().back().text, "Обработка закончена\r\nЗаменено атрибутов - 1");
  EXPECT_EQ(window().JQWprogressBarMini.Value(), 0);
  // TYPE no longer holds a listed value: now POS decides.
  Run(list);
  EXPECT_EQ(Of(leader), (Values{{"TYPE", "A"}, {"POS", "B"}, {"NOTE", ""}}));
  EXPECT_TRUE(Reported(1));
}

struct LeaderRuleCase {
  const char* name;
  const char* list;
  Values before;
  Values after;
  int replaced;
};

class LeaderAtributRules : public LeaderAtributReplace,
                           public ::testing::WithParamInterface<LeaderRuleCase> {};

TEST_P(LeaderAtributRules, ReplaceThis) {
  const cad::MLeaderPtr leader = Leader(GetParam().before);
  Run(GetParam().list);
  EXPECT_EQ(Of(leader), GetParam().after);
  EXPECT_TRUE(Reported(GetParam().replaced));
}

INSTANTIATE_TEST_SUITE_P(
    Lists, LeaderAtributRules,
    ::testing::Values(
        // The value matches, the tag matches no attribute: nothing, and the search is over.
        LeaderRuleCase{"AnEntryWithAnUnknownTagEndsTheSearch", "1;NOPE;x\r\n2;POS;B",
                       {{"TYPE", "1"}, {"POS", "2"}, {"NOTE", "n"}},
                       {{"TYPE", "1"}, {"POS", "2"}, {"NOTE", "n"}}, 0},
        LeaderRuleCase{"TheLowerEntryWinsAmongEqualFindValues", "1;NOTE;first\r\n1;POS;second",
                       {{"TYPE", "1"}, {"POS", "2"}, {"NOTE", "n"}},
                       {{"TYPE", "1"}, {"POS", "2"}, {"NOTE", "first"}}, 1},
        LeaderRuleCase{"ValuesAndTagsCompareWithoutRegardToCase", "тип;note;x",
                       {{"TYPE", "ТИП"}, {"POS", "2"}, {"NOTE", "n"}},
                       {{"TYPE", "ТИП"}, {"POS", "2"}, {"NOTE", "x"}}, 1},
        LeaderRuleCase{"BlanksCount", "1 ;NOTE;x",
                       {{"TYPE", "1"}, {"POS", "2"}, {"NOTE", "n"}},
                       {{"TYPE", "1"}, {"POS", "2"}, {"NOTE", "n"}}, 0},
        LeaderRuleCase{"ALineOfTwoFieldsEmptiesTheAttribute", "1;TYPE",
                       {{"TYPE", "1"}, {"POS", "2"}, {"NOTE", "n"}},
                       {{"TYPE", ""}, {"POS", "2"}, {"NOTE", "n"}}, 1},
        // Empty entries (an empty line, the end after the last line break) are no rules: they
        // neither match TYPE's empty value nor block the entry for POS.
        LeaderRuleCase{"EmptyEntriesAreSkipped", "\r\n;NOTE;y\r\n2;NOTE;x\r\n",
                       {{"TYPE", ""}, {"POS", "2"}, {"NOTE", "n"}},
                       {{"TYPE", ""}, {"POS", "2"}, {"NOTE", "x"}}, 1}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(LeaderAtributReplace, OnlyBlockMultileadersOfTheActiveLayoutAreChanged) {
  // Wild-card characters in the layout names: the active layout's name is taken as it is.
  const cad::LayoutPtr active = doc->Layouts().Add("Sheet#1");
  const cad::LayoutPtr lookalike = doc->Layouts().Add("Sheet51");
  doc->SetActiveLayout(active);
  const cad::MLeaderPtr mine = Leader({{"TYPE", "1"}}, active);
  const cad::MLeaderPtr other = Leader({{"TYPE", "1"}}, lookalike);
  const cad::MLeaderPtr first = Leader({{"TYPE", "1"}}, sheet);
  int32_t line = 0;
  const cad::MLeaderPtr text = active->Block()->AddMLeader({0, 0, 0, 5, 5, 0}, line);
  text->SetContentType(cad::kContentMText);
  text->SetTextString("1");

  Run("1;TYPE;A");
  EXPECT_EQ(Of(mine).at("TYPE"), "A");
  EXPECT_EQ(Of(other).at("TYPE"), "1");
  EXPECT_EQ(Of(first).at("TYPE"), "1");
  EXPECT_EQ(text->TextString(), "1");
  EXPECT_TRUE(Reported(1));
  // The text multileader was selected and counted in the progress.
  EXPECT_EQ(window().JQWprogressBarMini.Max(), 2);
}

TEST_F(LeaderAtributReplace, AValueTheMultileaderRefusesIsNotCounted) {
  const cad::MLeaderPtr leader = Leader({{"TYPE", "1"}});
  w.cad.Failures().Fail("SetBlockAttributeValue", cad::kErrInvalidArgument);
  Run("1;TYPE;A");
  EXPECT_EQ(Of(leader).at("TYPE"), "1");
  EXPECT_TRUE(Reported(0));
}

TEST_F(LeaderAtributReplace, TheGridSourceTakesTheGridsRows) {
  const cad::MLeaderPtr leader = Leader({{"TYPE", "1"}, {"POS", "2"}});
  flexgrid::Grid& grid = window().Tablica;
  grid.SetRows(3);
  grid.SetTextMatrix(1, 1, "2");
  grid.SetTextMatrix(1, 2, "NOTE");
  grid.SetTextMatrix(1, 3, "from grid");
  window().Option_SelectMetod(1).SetValue(true);
  // The list file is not read for this source.
  Run("1;TYPE;from file");
  EXPECT_EQ(Of(leader), (Values{{"TYPE", "1"}, {"POS", "2"}, {"NOTE", "from grid"}}));
  EXPECT_EQ(window().ReplaceAtributLeaderList.size(), 2u);
}

TEST_F(LeaderAtributReplace, TheModelLayoutIsRefused) {
  const cad::MLeaderPtr leader = Leader({{"TYPE", "1"}});
  doc->SetActiveLayout(doc->Layouts().Item("Model"));
  Run("1;TYPE;A");
  EXPECT_EQ(Of(leader).at("TYPE"), "1");
  // Only the stop's own message: no result message follows it.
  EXPECT_EQ(w.Boxes(), (std::vector<win::MessageBoxCall>{
                           {"Only Layout !", 16, w.component.vars.NameProgram}}));
}

TEST(LeaderAtributStart, AMissingListFileStopsBeforeTheCadProgramIsAsked) {
  TestWorld w(TestWorld::kNoCad);
  w.Start();
  auto& window = w.component.Window<OknoFuncLeaderAtribut>();
  window.Show();
  window.ReplaceAtributLeaderList = {{"old", "old", "old"}};
  ASSERT_TRUE(window.Command_Start.Click());
  const SharedState& v = w.component.vars;
  ASSERT_EQ(w.Boxes().size(), 1u);
  EXPECT_EQ(w.Boxes()[0], (win::MessageBoxCall{v.MsgText0030 + " - " +
                                                   v.ListReplaceAtributLeaderPath,
                                               16, v.NameProgram}));
  EXPECT_EQ(window.ReplaceAtributLeaderList, std::vector<AtributZamenaRec>(1));
}

TEST(LeaderAtributStart, WithoutTheCadProgramOnlyTheConnectionSpeaks) {
  TestWorld w(TestWorld::kNoCad);
  w.Start();
  auto& window = w.component.Window<OknoFuncLeaderAtribut>();
  window.Show();
  window.Option_SelectMetod(1).SetValue(true);  // the grid: no list file to read
  w.win.QueueMessageBoxAnswer(win::kIdNo);
  ASSERT_TRUE(window.Command_Start.Click());
  // The connection's question and that there is no drawing; no result message after them.
  ASSERT_EQ(w.Boxes().size(), 2u);
  EXPECT_EQ(w.Boxes()[0].text, w.component.vars.MsgText0001);
  EXPECT_EQ(w.Boxes()[1].text, w.component.vars.MsgText0005);
}

}  // namespace
}  // namespace velmora::testing
