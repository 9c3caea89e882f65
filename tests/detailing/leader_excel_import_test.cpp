// The multileader import: an exported workbook, edited by an independent writer (openpyxl),
// read back into the multileaders by their ids; the selection; and the runs that change
// nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "detailing/leader_excel_world.h"

namespace velmora::testing {
namespace {

// Edits the workbook argv[1] into argv[2]: `statements` run with `rows` the first sheet's
// rows as lists of values (header first), which are then written back from row 1 over the
// emptied cells (their formats stay); `after` runs on the sheet `ws` last.
std::string EditScript(const std::string& statements, const std::string& after = "") {
  return "import sys, openpyxl\n"
         "wb = openpyxl.load_workbook(sys.argv[1])\n"
         "ws = wb.worksheets[0]\n"
         "rows = [[c.value for c in r] for r in ws.iter_rows(max_col=5)]\n"
         "for r in ws.iter_rows():\n"
         "    for c in r:\n"
         "        c.value = None\n" +
         statements +
         "for i, r in enumerate(rows, 1):\n"
         "    for j, v in enumerate(r, 1):\n"
         "        ws.cell(row=i, column=j).value = v\n" +
         after + "wb.save(sys.argv[2])\n";
}

class LeaderExcelImport : public ::testing::Test, public LeaderExcelWorld {
 protected:
  LeaderExcelImport() {
    sheet = UseLayout("Sheet1");
    pos = DefineBlock("POS", {"NUM", "NAME", "CODE"});
    block1 = BlockLeader(sheet, pos, {"1", "a", "x"});
    block2 = BlockLeader(sheet, pos, {"2", "b", "y"});
    text1 = TextLeader(sheet, "One\\Ptwo");
    text2 = TextLeader(sheet, "Keep");
  }

  // Exports every leader of the layout and edits the saved workbook with `statements`;
  // returns the edited file, and clears the export's message boxes from the way.
  std::string ExportAndEdit(const std::string& statements, const std::string& after = "") {
    Window().Command_Export.Click();
    const std::filesystem::path edited = Scratch() / "edited.xlsx";
    testsupport::RunPython(Scratch(), EditScript(statements, after),
                           "'" + SavedBook().string() + "' '" + edited.string() + "'");
    boxesBefore = w.Boxes().size();
    return edited.string();
  }
  std::vector<std::string> NewBoxes() const {
    const std::vector<std::string> all = Boxes();
    return {all.begin() + static_cast<std::ptrdiff_t>(boxesBefore), all.end()};
  }
  // The python expression of the row of `rows` with that leader id and tag.
  static std::string Find(const cad::MLeaderPtr& leader, const std::string& tag) {
    return "next(r for r in rows if r[3] == '" + Id(leader) + "' and r[1] == '" + tag + "')";
  }

  cad::BlockPtr sheet;
  BlockDef pos;
  cad::MLeaderPtr block1, block2, text1, text2;
  size_t boxesBefore = 0;
};

TEST_F(LeaderExcelImport, WritesTheEditedValuesBackByTheirIds) {
  const cad::MLeaderPtr text3 = TextLeader(sheet, "Line\\Pthree");
  const std::string file = ExportAndEdit(
      // Values edited; a value emptied; the rows of block2 deleted; the data rows reversed;
      // two rows for text2, of which the lower one stays; a row naming an attribute the
      // block does not have; a cell formatted far below the data.
      Find(block1, "NUM") + "[0] = '10'\n" +
      Find(block1, "NAME") + "[0] = None\n"
      "rows = [rows[0]] + [r for r in rows[1:] if r[3] != '" + Id(block2) + "'][::-1]\n"
      "rows.append([None, None, 'First', '" + Id(text2) + "', None])\n"
      "rows.append([None, None, 'Second', '" + Id(text2) + "', None])\n"
      "rows.append(['ghost', 'NUM', None, '" + Id(block1) + "', '999'])\n" +
      "next(r for r in rows if r[3] == '" + Id(text3) + "')[2] = 'Line 3'\n",
      "ws['A30'].number_format = '@'\n");
  w.win.QueueOpenFileChoice(file);

  EXPECT_TRUE(Window().Command_Import.Click());

  EXPECT_EQ(NewBoxes(), std::vector<std::string>{Box("Ok", 4160)});
  EXPECT_EQ(Value(block1, pos.attributes[0]), "10");
  EXPECT_EQ(Value(block1, pos.attributes[1]), "");
  EXPECT_EQ(Value(block1, pos.attributes[2]), "x");
  EXPECT_EQ(Value(block2, pos.attributes[0]), "2");  // its rows were deleted
  EXPECT_EQ(Value(block2, pos.attributes[1]), "b");
  // Not edited: its paragraph code stays, although the cell holds a blank in its place.
  EXPECT_EQ(text1->TextString(), "One\\Ptwo");
  EXPECT_EQ(text3->TextString(), "Line 3");  // edited: written as the cell holds it
  EXPECT_EQ(text2->TextString(), "Second");
  // Index r holds sheet row r up to the last used cell; the header row is record 1.
  ASSERT_EQ(List().size(), 31u);
  EXPECT_EQ(List()[0], ExportLeaderRec{});
  EXPECT_EQ(List()[1],
            (ExportLeaderRec{"IDLeader", "IDAtribute", "Name Atribute", "Value Atribute",
                             "Value String"}));
  EXPECT_EQ(List()[30], ExportLeaderRec{});
  EXPECT_EQ(Window().JQWprogressBarMini.Value(), 0);
  // The user's workbook was only read.
  EXPECT_NE(std::find(excel.Calls().begin(), excel.Calls().end(),
                      "app2 Workbooks.Open " + file + " ReadOnly=True"),
            excel.Calls().end());
  // Excel was shown while reading and quit afterwards.
  const std::vector<std::string>& calls = excel.Calls();
  EXPECT_EQ(calls.back(), "app2 Quit");
}

TEST_F(LeaderExcelImport, SelectionChangesOnlyThePickedLeaders) {
  const std::string file = ExportAndEdit(Find(block1, "NUM") + "[0] = 'changed'\n" +
                                         "next(r for r in rows if r[3] == '" + Id(text2) +
                                         "')[2] = 'changed'\n");
  w.win.QueueOpenFileChoice(file);
  w.cad.User().QueuePick({text2->ObjectID()});

  EXPECT_TRUE(Window().Command_ImportSel.Click());

  EXPECT_EQ(text2->TextString(), "changed");
  EXPECT_EQ(Value(block1, pos.attributes[0]), "1");
  EXPECT_EQ(NewBoxes(), std::vector<std::string>{Box("Ok", 4160)});
}

TEST_F(LeaderExcelImport, ACancelledFileChoiceDoesNothing) {
  w.component.vars.ListExportLeader = {{"1", "2", "3", "4", "5"}};
  w.win.QueueOpenFileCancel();

  EXPECT_TRUE(Window().Command_Import.Click());

  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(List(), (ExportLeaderList{{"1", "2", "3", "4", "5"}}));
  EXPECT_TRUE(excel.Applications().empty());
}

TEST_F(LeaderExcelImport, WithTheModelLayoutActiveTheWorkbookIsReadButNothingWritten) {
  const std::string file = ExportAndEdit(Find(block1, "NUM") + "[0] = 'changed'\n");
  UseModel();
  w.win.QueueOpenFileChoice(file);

  Window().Command_Import.Click();

  EXPECT_EQ(NewBoxes(), (std::vector<std::string>{Box("Only Layout !", 16)}));
  EXPECT_EQ(Value(block1, pos.attributes[0]), "1");
  EXPECT_EQ(List().size(), 10u);  // the empty record 0, the header and eight data rows
}

// A workbook that cannot be read is reported as a failure, and the drawing is left alone.
TEST_F(LeaderExcelImport, AnUnreadableWorkbookIsReportedAndChangesNothing) {
  const std::filesystem::path bad = Scratch() / "broken.xlsx";
  std::ofstream(bad) << "not a workbook";
  w.win.QueueOpenFileChoice(bad.string());

  Window().Command_Import.Click();

  EXPECT_EQ(Boxes(), (std::vector<std::string>{Box("Error import", 16)}));
  EXPECT_EQ(List(), ExportLeaderList(1));
  EXPECT_EQ(text2->TextString(), "Keep");
  ASSERT_EQ(excel.Applications().size(), 1u);
  EXPECT_EQ(excel.Calls().back(), "app1 Quit");
}

}  // namespace
}  // namespace velmora::testing
