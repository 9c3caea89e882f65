// The block-attribute replacement on a stand-in drawing: which block references of the model
// layout are handled, the rule by which an attribute's tag brings a new value into another
// attribute of the same block, and the run's start (list file, connection, layout).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "detailing/okno_func_atribut.h"
#include "platform/cad/block.h"
#include "platform/cad/block_reference.h"
#include "platform/cad/database.h"
#include "platform/cad/layout.h"
#include "platform/runtime/text.h"
#include "platform/simcad/drawing.h"
#include "platform/simcad/world.h"
#include "support/list_file.h"
#include "support/test_world.h"

namespace velmora::testing {
namespace {

namespace fs = std::filesystem;

class BlockAtributReplace : public ::testing::Test {
 protected:
  BlockAtributReplace() {
    w.Start();
    doc = w.program->ActiveDrawing();
    window().Show();
    window().Check_ZamenaAtribut.SetValue(1);
  }

  OknoFuncAtribut& window() { return w.component.Window<OknoFuncAtribut>(); }

  // A block definition with one attribute definition per tag (default text "-"); the tags in
  // `constant` are constant ones.
  void Define(const std::string& name, const std::vector<std::string>& tags,
              const std::vector<std::string>& constant = {}) {
    cad::BlockPtr block = doc->Blocks().Add({0, 0, 0}, name);
    double y = 0;
    for (const std::string& tag : tags) {
      block->AddAttribute(2.5, 0, tag, {0, y -= 5, 0}, tag, "-");
    }
    for (const std::string& tag : constant) {
      block->AddAttribute(2.5, cad::kAttributeConstant, tag, {0, y -= 5, 0}, tag, "-");
    }
  }
  cad::BlockReferencePtr Insert(const std::string& name, cad::Block* space = nullptr) {
    if (space == nullptr) return doc->ModelSpace()->InsertBlock({0, 0, 0}, name, 1, 1, 1, 0);
    return space->InsertBlock({0, 0, 0}, name, 1, 1, 1, 0);
  }
  // The reference's attribute values by tag.
  static std::map<std::string, std::string> Values(const cad::BlockReferencePtr& block) {
    std::map<std::string, std::string> values;
    for (const cad::AttributePtr& a : block->GetAttributes()) values[a->TagString()] = a->TextString();
    return values;
  }

  void Run(const std::string& list, bool mark = true) {
    WriteList(w.component.vars.ListRAtributPath, list, mark);
    ASSERT_TRUE(window().Command_Start.Click());
  }

  TestWorld w;
  std::shared_ptr<simcad::Drawing> doc;
};

TEST_F(BlockAtributReplace, ABlockWithBothTagsGetsTheValueAndOthersStayAsTheyAre) {
  Define("BOTH", {"POS", "QTY"});
  Define("POSONLY", {"POS", "NOTE"});
  Define("QTYONLY", {"QTY"});
  Define("PLAIN", {});
  const auto both = Insert("BOTH");
  const auto posOnly = Insert("POSONLY");
  const auto qtyOnly = Insert("QTYONLY");
  Insert("PLAIN");  // no attributes: not selected
  // A block of a paper layout is not the model's.
  const auto paper = Insert("BOTH", doc->Layouts().Add("Sheet1")->Block().get());
  doc->SetActiveLayout(doc->Layouts().Item("Sheet1"));

  Run("POS;12;QTY");

  EXPECT_EQ(Values(both), (std::map<std::string, std::string>{{"POS", "-"}, {"QTY", "12"}}));
  EXPECT_EQ(Values(posOnly), (std::map<std::string, std::string>{{"POS", "-"}, {"NOTE", "-"}}));
  EXPECT_EQ(Values(qtyOnly), (std::map<std::string, std::string>{{"QTY", "-"}}));
  EXPECT_EQ(Values(paper), (std::map<std::string, std::string>{{"POS", "-"}, {"QTY", "-"}}));
  // The three references with attributes in the model were counted; the run ends in the model
  // layout and says nothing.
  EXPECT_EQ(window().JQWprogressBarMini.Max(), 3);
  EXPECT_EQ(window().JQWprogressBarMini.Value(), 3);
  EXPECT_TRUE(doc->ActiveLayout()->ModelType());
  EXPECT_TRUE(w.Boxes().empty());
}

struct RuleCase {
  const char* name;
  const char* list;
  std::map<std::string, std::string> expected;  // the values of a block POS, QTY, NOTE
  bool mark = true;
};

class BlockAtributRules : public BlockAtributReplace,
                          public ::testing::WithParamInterface<RuleCase> {};

TEST_P(BlockAtributRules, WriteTheseValues) {
  Define("B", {"POS", "QTY", "NOTE"});
  // Two references: each one's scan stands on its own.
  const auto first = Insert("B");
  const auto second = Insert("B");
  Run(GetParam().list, GetParam().mark);
  EXPECT_EQ(Values(first), GetParam().expected);
  EXPECT_EQ(Values(second), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, BlockAtributRules,
    ::testing::Values(
        // The first entry finds no attribute FOO; the scan goes on and the second writes.
        RuleCase{"AnEntryWithoutItsTargetLetsTheNextOneWrite", "POS;A;FOO\r\nPOS;B;QTY",
                 {{"POS", "-"}, {"QTY", "B"}, {"NOTE", "-"}}},
        // The scan of POS ends at the first entry that wrote.
        RuleCase{"TheFirstEntryThatWritesEndsTheScan", "POS;A;QTY\r\nPOS;B;QTY",
                 {{"POS", "-"}, {"QTY", "A"}, {"NOTE", "-"}}},
        // Each attribute scans on its own: the last write wins.
        RuleCase{"ALaterAttributesWriteWins", "POS;A;NOTE\r\nQTY;B;NOTE",
                 {{"POS", "-"}, {"QTY", "-"}, {"NOTE", "B"}}},
        RuleCase{"TagsCompareWithoutRegardToCase", "pos;1;qty",
                 {{"POS", "-"}, {"QTY", "1"}, {"NOTE", "-"}}},
        RuleCase{"EqualTagsWriteTheAttributeItself", "NOTE;x;NOTE",
                 {{"POS", "-"}, {"QTY", "-"}, {"NOTE", "x"}}},
        RuleCase{"AFinalLineBreakAddsAnEntryThatMatchesNothing", "POS;12;QTY\r\n",
                 {{"POS", "-"}, {"QTY", "12"}, {"NOTE", "-"}}},
        // A file saved without the mark reads the same: its first character is kept.
        RuleCase{"WithoutAMarkTheFirstTagIsKept", "POS;12;QTY",
                 {{"POS", "-"}, {"QTY", "12"}, {"NOTE", "-"}}, false}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(BlockAtributReplace, UncheckedTheRunCountsButChangesNothing) {
  Define("B", {"POS", "QTY"});
  const auto block = Insert("B");
  Insert("B");
  window().Check_ZamenaAtribut.SetValue(0);
  Run("POS;12;QTY");
  EXPECT_EQ(Values(block), (std::map<std::string, std::string>{{"POS", "-"}, {"QTY", "-"}}));
  EXPECT_EQ(window().JQWprogressBarMini.Max(), 2);
  EXPECT_EQ(window().JQWprogressBarMini.Value(), 2);
}

TEST_F(BlockAtributReplace, ConstantAttributesAreAListOfTheirOwn) {
  Define("B", {"POS"}, {"KIND"});
  const auto block = Insert("B");
  auto kind = [&] { return block->GetConstantAttributes().at(0)->TextString(); };
  // POS is in the reference's list, KIND in the constant list: no rule joins the two.
  Run("POS;x;KIND");
  EXPECT_EQ(kind(), "-");
  // Within the constant list the rule writes the definition's text.
  Run("KIND;const;KIND");
  EXPECT_EQ(kind(), "const");
  EXPECT_EQ(Values(block), (std::map<std::string, std::string>{{"POS", "-"}}));
}

TEST_F(BlockAtributReplace, TheSelectionSetIsMadeAnewAndStaysAfterTheRun) {
  Define("B", {"POS", "QTY"});
  Insert("B");
  doc->SelectionSets().Add("vremeniynaborobiektov");
  Run("POS;12;QTY");
  Run("POS;13;QTY");
  ASSERT_EQ(doc->SelectionSets().Count(), 1);
  EXPECT_EQ(doc->SelectionSets().Item(0)->Name(), "VremeniyNaborObiektov");
  EXPECT_EQ(doc->SelectionSets().Item(0)->Count(), 1);
}

TEST(BlockAtributStart, AMissingListFileStopsTheRunBeforeTheCadProgramIsAsked) {
  TestWorld w(TestWorld::kNoCad);
  w.Start();
  auto& window = w.component.Window<OknoFuncAtribut>();
  window.Show();
  window.RAtributList = {{"old", "old", "old"}};
  w.component.vars.CancelProcess = true;
  ASSERT_TRUE(window.Command_Start.Click());
  const SharedState& v = w.component.vars;
  ASSERT_EQ(w.Boxes().size(), 1u);
  EXPECT_EQ(w.Boxes()[0],
            (win::MessageBoxCall{v.MsgText0030 + " - " + v.ListRAtributPath, 16, v.NameProgram}));
  EXPECT_EQ(window.RAtributList, std::vector<AtributZamenaRec>(1));
  EXPECT_FALSE(v.CancelProcess);
}

}  // namespace
}  // namespace velmora::testing
