// The multileader export: which multileaders give which rows, the order of the rows, the
// workbook read back with an independent reader (texts, widths, fills and lines), and the
// runs that write nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "detailing/leader_excel_world.h"

namespace velmora::testing {
namespace {

class LeaderExcelExport : public ::testing::Test, public LeaderExcelWorld {};

TEST_F(LeaderExcelExport, WritesTheLayoutsValuesSortedGroupedAndAsText) {
  // The layout's name holds a wild-card character of the selection filter: its own leaders
  // are still the ones selected.
  const cad::BlockPtr sheet = UseLayout("Sheet#1");
  const BlockDef pos = DefineBlock("POS", {"NUM", "NAME", "CODE"});
  const BlockDef plain = DefineBlock("PLAIN", {});
  const cad::MLeaderPtr text1 = TextLeader(sheet, "Top\\Pline\\pnext");
  const cad::MLeaderPtr block1 = BlockLeader(sheet, pos, {"007", "Балка", "1234567890"});
  const cad::MLeaderPtr text2 = TextLeader(sheet, "Alpha");
  BlockLeader(sheet, plain, {});            // a block without attributes: no row
  Leader(sheet)->SetContentType(cad::kContentNone);  // no content: no row
  TextLeader(Space("Layout1"), "other layout");       // never selected
  TextLeader(Doc().ModelSpace(), "model");            // never selected

  EXPECT_TRUE(Window().Command_Export.Click());

  EXPECT_EQ(Boxes(), std::vector<std::string>{Box("Ok", 4160)});
  EXPECT_EQ(Window().JQWprogressBarMini.Value(), 0);
  EXPECT_EQ(Window().JQWprogressBarMini.Max(), 5);  // the five leaders of the layout
  ASSERT_EQ(excel.Applications().size(), 1u);
  EXPECT_TRUE(excel.Applications()[0]->Visible());

  // The attribute rows of the block leader first (empty text), by definition id; then the
  // text rows by their text. Paragraph codes of either case became blanks.
  const std::string b = Id(block1);
  const std::string n = Id(pos.attributes[0]), m = Id(pos.attributes[1]),
                    c = Id(pos.attributes[2]);
  const std::string t1 = Id(text1), t2 = Id(text2);
  const std::string thinRow = "border=L:thin,T:thin,B:thin,R:thin";
  // Header: yellow, medium lines. Group of the block leader (rows 2-4): medium top, bottom
  // and right edges, ids red. Each text leader is a group of its own.
  const std::string expected =
      "sheet Sheet1 active\n"
      "width A 20.7109375\nwidth B 20.7109375\nwidth C 20.7109375\nwidth D 20.7109375\n"
      "width E 20.7109375\n"
      "A1 s \"Value Atribute\" fmt=@ fill=FFFF00 border=L:medium,T:medium,B:medium,R:medium\n"
      "B1 s \"Name Atribute\" fmt=@ fill=FFFF00 border=L:medium,T:medium,B:medium,R:medium\n"
      "C1 s \"Value String\" fmt=@ fill=FFFF00 border=L:medium,T:medium,B:medium,R:medium\n"
      "D1 s \"IDLeader\" fmt=@ fill=FFFF00 border=L:medium,T:medium,B:medium,R:medium\n"
      "E1 s \"IDAtribute\" fmt=@ fill=FFFF00 border=L:medium,T:medium,B:medium,R:medium\n"
      "A2 s \"007\" fmt=@ border=L:thin,T:medium,B:thin,R:thin\n"
      "B2 s \"NUM\" fmt=@ border=L:thin,T:medium,B:thin,R:thin\n"
      "C2 - fmt=@ border=L:thin,T:medium,B:thin,R:thin\n"
      "D2 s \"" + b + "\" fmt=@ fill=FF0000 border=L:thin,T:medium,B:thin,R:thin\n"
      "E2 s \"" + n + "\" fmt=@ fill=FF0000 border=L:thin,T:medium,B:thin,R:medium\n"
      "A3 s \"Балка\" fmt=@ " + thinRow + "\n"
      "B3 s \"NAME\" fmt=@ " + thinRow + "\n"
      "C3 - fmt=@ " + thinRow + "\n"
      "D3 s \"" + b + "\" fmt=@ fill=FF0000 " + thinRow + "\n"
      "E3 s \"" + m + "\" fmt=@ fill=FF0000 border=L:thin,T:thin,B:thin,R:medium\n"
      "A4 s \"1234567890\" fmt=@ border=L:thin,T:thin,B:medium,R:thin\n"
      "B4 s \"CODE\" fmt=@ border=L:thin,T:thin,B:medium,R:thin\n"
      "C4 - fmt=@ border=L:thin,T:thin,B:medium,R:thin\n"
      "D4 s \"" + b + "\" fmt=@ fill=FF0000 border=L:thin,T:thin,B:medium,R:thin\n"
      "E4 s \"" + c + "\" fmt=@ fill=FF0000 border=L:thin,T:thin,B:medium,R:medium\n"
      "A5 - fmt=@ border=L:thin,T:medium,B:medium,R:thin\n"
      "B5 - fmt=@ border=L:thin,T:medium,B:medium,R:thin\n"
      "C5 s \"Alpha\" fmt=@ border=L:thin,T:medium,B:medium,R:thin\n"
      "D5 s \"" + t2 + "\" fmt=@ fill=FF0000 border=L:thin,T:medium,B:medium,R:thin\n"
      "E5 - fmt=@ fill=FF0000 border=L:thin,T:medium,B:medium,R:medium\n"
      "A6 - fmt=@ border=L:thin,T:medium,B:medium,R:thin\n"
      "B6 - fmt=@ border=L:thin,T:medium,B:medium,R:thin\n"
      "C6 s \"Top line next\" fmt=@ border=L:thin,T:medium,B:medium,R:thin\n"
      "D6 s \"" + t1 + "\" fmt=@ fill=FF0000 border=L:thin,T:medium,B:medium,R:thin\n"
      "E6 - fmt=@ fill=FF0000 border=L:thin,T:medium,B:medium,R:medium\n";
  EXPECT_EQ(testsupport::DumpXlsx(Scratch(), SavedBook()), expected);

  // The list keeps the values as read, in gathering order.
  ASSERT_EQ(List().size(), 5u);
  EXPECT_EQ(List()[0], (ExportLeaderRec{t1, "", "", "", "Top\\Pline\\pnext"}));
  EXPECT_EQ(List()[1], (ExportLeaderRec{b, n, "NUM", "007", ""}));
  EXPECT_EQ(List()[4], (ExportLeaderRec{t2, "", "", "", "Alpha"}));
}

TEST_F(LeaderExcelExport, SortsByTextThenLeaderIdThenAttributeIdAsNumbers) {
  // Ids of different lengths: compared as numbers, 9 < 10 < 20.
  w.component.vars.ListExportLeader = {
      {"", "", "", "", "Zeta"},   {"20", "5", "A", "a", ""}, {"10", "7", "B", "b", ""},
      {"10", "6", "C", "c", ""},  {"9", "", "", "", "Zeta"}, {"9", "3", "D", "d", ""},
  };
  Window().SubZapolnitTablicaExportLeader();

  const flexgrid::Grid& grid = Window().Tablica;
  ASSERT_EQ(grid.Rows(), 7);
  std::vector<std::string> order;
  for (int32_t r = 1; r < grid.Rows(); ++r) {
    order.push_back(grid.TextMatrix(r, 2) + "/" + grid.TextMatrix(r, 3) + "/" +
                    grid.TextMatrix(r, 4));
  }
  EXPECT_EQ(order, (std::vector<std::string>{"/9/3", "/10/6", "/10/7", "/20/5", "Zeta//",
                                             "Zeta/9/"}));
  EXPECT_EQ(grid.TextMatrix(0, 0), "Value Atribute");
  EXPECT_EQ(grid.TextMatrix(0, 4), "IDAtribute");
}

TEST_F(LeaderExcelExport, SelectionExportsOnlyThePickedLeadersOfTheLayout) {
  const cad::BlockPtr sheet = UseLayout("Sheet A");
  const cad::MLeaderPtr picked = TextLeader(sheet, "picked");
  TextLeader(sheet, "not picked");
  const cad::MLeaderPtr elsewhere = TextLeader(Space("Layout1"), "other layout");
  w.cad.User().QueuePick({picked->ObjectID(), elsewhere->ObjectID()});

  EXPECT_TRUE(Window().Command_ExportSel.Click());

  ASSERT_EQ(List().size(), 1u);
  EXPECT_EQ(List()[0].ValueString, "picked");
  EXPECT_EQ(Boxes(), std::vector<std::string>{Box("Ok", 4160)});
}

// An export of more values than an earlier design could hold loses none of them.
TEST_F(LeaderExcelExport, WritesEveryValueOfALargeLayout) {
  const cad::BlockPtr sheet = UseLayout("Big");
  const BlockDef pos = DefineBlock("POS", {"A", "B", "C"});
  for (int i = 0; i < 340; ++i) BlockLeader(sheet, pos, {"a", "b", std::to_string(i)});
  Window().Command_Export.Click();

  ASSERT_EQ(List().size(), 1020u);
  const std::string out = testsupport::RunPython(
      Scratch(),
      "import sys, openpyxl\n"
      "ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
      "print(ws.max_row, ws.cell(ws.max_row, 2).value)\n",
      "'" + SavedBook().string() + "'");
  EXPECT_EQ(out, "1021 C\n");
}

struct NothingWrittenCase {
  const char* name;
  bool modelActive;
  bool excelInstalled;
  std::vector<std::string> boxes;  // the stop's own, and no closing "Ok"
  size_t applications;             // Excel applications made
};

class LeaderExcelExportWritesNothing : public ::testing::TestWithParam<NothingWrittenCase>,
                                       public LeaderExcelWorld {};

TEST_P(LeaderExcelExportWritesNothing, AndShowsOnlyTheStopsMessage) {
  const cad::BlockPtr sheet = UseLayout("Sheet1");
  TextLeader(sheet, "value");
  if (GetParam().modelActive) UseModel();
  excel.SetInstalled(GetParam().excelInstalled);

  Window().Command_Export.Click();

  std::vector<std::string> expected;
  for (const std::string& text : GetParam().boxes) expected.push_back(Box(text, 16));
  EXPECT_EQ(Boxes(), expected);
  EXPECT_EQ(excel.Applications().size(), GetParam().applications);
  EXPECT_TRUE(excel.Finish().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeaderExcelExportWritesNothing,
    ::testing::Values(NothingWrittenCase{"ModelLayout", true, true, {"Only Layout !"}, 0},
                      NothingWrittenCase{"NoExcel", false, false, {"Error export"}, 0}),
    [](const auto& p) { return std::string(p.param.name); });

// A layout without multileaders exports nothing, even after an earlier export: the values of
// that earlier run are not written again.
TEST_F(LeaderExcelExport, ALayoutWithoutLeadersWritesNoWorkbook) {
  const cad::BlockPtr sheet = UseLayout("Sheet1");
  TextLeader(sheet, "first run");
  Window().Command_Export.Click();
  ASSERT_EQ(excel.Finish().size(), 1u);

  UseLayout("Empty");
  Window().Command_Export.Click();

  EXPECT_TRUE(List().empty());
  EXPECT_TRUE(excel.Finish().empty());
  ASSERT_EQ(excel.Applications().size(), 2u);
  EXPECT_EQ(excel.Calls().back(), "app2 Quit");  // the hidden instance is not left behind
  EXPECT_EQ(Boxes(), (std::vector<std::string>{Box("Ok", 4160), Box("Ok", 4160)}));
}

}  // namespace
}  // namespace velmora::testing
