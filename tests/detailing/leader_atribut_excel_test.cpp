// The Excel source of the multileader-attribute window: workbooks written by an independent
// writer (openpyxl) are read into the grid through the stand-in Excel; which rows are accepted,
// how the pieces of the new value join, and what a failed read shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "detailing/excel_sheet_read.h"
#include "detailing/okno_func_leader_atribut.h"
#include "platform/simexcel/excel.h"
#include "platform/simexcel/xlsx_dump.h"
#include "support/test_world.h"

namespace velmora::testing {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

// Writes the workbook described by argv[2] (JSON: sheets of cells and formatted empty cells,
// and the index of the active sheet) to argv[1].
constexpr const char* kMakeWorkbook = R"PY(
import json, sys, openpyxl
from openpyxl.styles import PatternFill
book = json.loads(open(sys.argv[2], encoding="utf-8").read())
wb = openpyxl.Workbook()
wb.remove(wb.active)
for sheet in book["sheets"]:
    ws = wb.create_sheet(sheet["name"])
    for address, value in sheet.get("cells", {}).items():
        ws[address] = value
    for address in sheet.get("formatted", []):
        ws[address].fill = PatternFill("solid", fgColor="FFFF00")
wb.active = book.get("active", 0)
wb.save(sys.argv[1])
)PY";

class LeaderAtributExcel : public ::testing::Test {
 protected:
  LeaderAtributExcel() : excel(w.componentFolder / "excel-out") {
    w.component.platform.excel = &excel;
    w.Start();
    window().Show();
  }

  // A workbook of one sheet with these cells (and formatted empty cells).
  fs::path Workbook(const Json& cells, const std::vector<std::string>& formatted = {},
                    const std::string& name = "rules.xlsx") {
    return WorkbookOfSheets({{{"name", "Sheet1"}, {"cells", cells}, {"formatted", formatted}}}, 0,
                            name);
  }
  fs::path WorkbookOfSheets(const Json& sheets, int active, const std::string& name) {
    const fs::path path = w.componentFolder / name;
    const fs::path described = w.componentFolder / "workbook.json";
    std::ofstream(described) << Json{{"sheets", sheets}, {"active", active}}.dump();
    testsupport::RunPython(w.componentFolder, kMakeWorkbook,
                           "'" + path.string() + "' '" + described.string() + "'");
    return path;
  }

  // Chooses `path` in the open-file dialog and presses the Excel button.
  void Read(const fs::path& path) {
    w.win.QueueOpenFileChoice(path.string());
    ASSERT_TRUE(window().Command_OpenFileExcel.Click());
  }

  // The grid's data rows, each as its four cells.
  std::vector<std::vector<std::string>> Rows() {
    std::vector<std::vector<std::string>> rows;
    const flexgrid::Grid& grid = window().Tablica;
    for (int32_t r = 1; r < grid.Rows(); ++r) {
      rows.push_back({grid.TextMatrix(r, 0), grid.TextMatrix(r, 1), grid.TextMatrix(r, 2),
                      grid.TextMatrix(r, 3)});
    }
    return rows;
  }

  // The box `back` places before the last one (0: the last) shows this text and these buttons.
  bool LastBoxIs(const std::string& text, int32_t buttons, size_t back = 0) {
    const auto& boxes = w.Boxes();
    if (boxes.size() <= back) return false;
    const auto& box = boxes[boxes.size() - 1 - back];
    return box.text == text && box.buttons == buttons && box.title == w.component.vars.NameProgram;
  }
  bool ExcelQuit() {
    const auto& calls = excel.Calls();
    const std::string quit = " Quit";
    return !calls.empty() && calls.back().size() > quit.size() &&
           calls.back().ends_with(quit);
  }

  OknoFuncLeaderAtribut& window() { return w.component.Window<OknoFuncLeaderAtribut>(); }

  TestWorld w{TestWorld::kNoCad};
  simexcel::Excel excel;
};

TEST_F(LeaderAtributExcel, AcceptsRowsWithAFindAndANewValueAndJoinsThePieces) {
  const fs::path book = Workbook(
      {// Pieces 10, nothing, x: the joiner stands only between pieces that hold a value.
       {"A1", "10x"}, {"B1", "TYPE"}, {"C1", 10}, {"E1", "x"},
       // No find value: left out, and the numbers count accepted rows only.
       {"B2", "POS"}, {"C2", "v"},
       // An empty first piece with a second one: the joiner and x, which is not empty.
       {"A3", "k"}, {"B3", "POS"}, {"D3", "x"},
       // No piece at all: left out.
       {"A4", "m"}, {"B4", "POS"},
       // Numbers and logical values read as their texts; pieces 2 to 4 all joined.
       {"A5", 1.5}, {"B5", "Поз"}, {"C5", true}, {"D5", "a"}, {"E5", "b"}, {"F5", "c"}},
      // A formatted cell far below the data makes the last used row lower down.
      {"C30"});
  window().Text_RazdelitelExcel.SetText(" - ");
  Read(book);

  EXPECT_EQ(Rows(), (std::vector<std::vector<std::string>>{
                        {"1", "10x", "TYPE", "10 - x"},
                        {"2", "k", "POS", " - x"},
                        {"3", "1.5", "Поз", "True - a - b - c"}}));
  const flexgrid::Grid& grid = window().Tablica;
  EXPECT_EQ(grid.TextMatrix(0, 0), "№");
  EXPECT_EQ(grid.TextMatrix(0, 1), "Find Value Atribute");
  EXPECT_EQ(grid.TextMatrix(0, 2), "Name Atribute");
  EXPECT_EQ(grid.TextMatrix(0, 3), "New Value");
  EXPECT_EQ(grid.ColWidth(0), 1000);
  for (int32_t col = 1; col < 4; ++col) EXPECT_EQ(grid.ColWidth(col), 2000);
  EXPECT_TRUE(LastBoxIs("Ok", 4160));
  EXPECT_EQ(window().JQWprogressBarMini.Value(), 0);
  EXPECT_EQ(window().JQWprogressBarMini.Max(), 2);
  // Excel was shown while it read, only read the user's file, and is gone afterwards.
  const std::vector<std::string>& calls = excel.Calls();
  EXPECT_NE(std::find(calls.begin(), calls.end(),
                      "app1 Workbooks.Open " + book.string() + " ReadOnly=True"),
            calls.end());
  EXPECT_TRUE(ExcelQuit());
  EXPECT_EQ(window().ExcelApp, nullptr);
}

// A first start has no settings file: the joiner keeps its design text, blanks included.
TEST_F(LeaderAtributExcel, AFirstStartJoinsWithTheDesignJoiner) {
  ASSERT_EQ(fs::file_size(w.component.vars.SettingsIniPath), 2u);  // the byte-order mark alone
  EXPECT_EQ(window().Text_RazdelitelExcel.Text(), " - ");
  Read(Workbook({{"A1", "f"}, {"B1", "TYPE"}, {"C1", "10"}, {"D1", "x"}}));
  EXPECT_EQ(Rows(), (std::vector<std::vector<std::string>>{{"1", "f", "TYPE", "10 - x"}}));
}

TEST_F(LeaderAtributExcel, OneNameForEveryRowAndAnEmptiedPieceBoxSkipsItsColumn) {
  const fs::path book = Workbook({{"A1", "Find"}, {"B1", "Name"}, {"C1", "New"},
                                  {"A2", "1"}, {"B2", "TYPE"}, {"C2", "A"}, {"D2", "skip"},
                                  {"E2", "e"}});
  window().Check_ORNameAtribute.SetValue(1);
  window().Text_AllStolbecNameAtribute.SetText("Позиция");
  window().Text_StolbecNewValue2.SetText("");
  window().Text_RazdelitelExcel.SetText("/");
  window().Text_StartRows.SetText("2");
  Read(book);
  EXPECT_EQ(Rows(), (std::vector<std::vector<std::string>>{{"1", "1", "Позиция", "A/e"}}));
}

struct StartRowCase {
  const char* name;
  const char* startRows;
  size_t rows;  // accepted of the three data rows 1 to 3
};

class LeaderAtributExcelStartRow : public LeaderAtributExcel,
                                   public ::testing::WithParamInterface<StartRowCase> {};

TEST_P(LeaderAtributExcelStartRow, ReadsFromThatRow) {
  const fs::path book = Workbook({{"A1", "a"}, {"C1", "1"}, {"A2", "b"}, {"C2", "2"},
                                  {"A3", "c"}, {"C3", "3"}});
  window().Text_StartRows.SetText(GetParam().startRows);
  Read(book);
  EXPECT_EQ(Rows().size(), GetParam().rows);
  EXPECT_EQ(window().Tablica.Rows(), static_cast<int32_t>(GetParam().rows) + 1);
  EXPECT_TRUE(LastBoxIs("Ok", 4160));
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, LeaderAtributExcelStartRow,
    ::testing::Values(StartRowCase{"NoNumberCountsAsRowOne", "abc", 3},
                      StartRowCase{"Three", "3", 1},
                      StartRowCase{"PastTheLastUsedRowReadsNothing", "4", 0},
                      StartRowCase{"ZeroAndBelowReadFromRowOne", "-5", 3}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(LeaderAtributExcel, AFindBoxThatNamesNoColumnRejectsEveryRow) {
  const fs::path book = Workbook({{"A1", "a"}, {"C1", "1"}, {"A15", "cell"}, {"C15", "15"}});
  // "A1" followed by row 5 would be the cell A15: it is no column, so it reads nothing.
  for (const char* box : {"A1", "", "A:A", "$A", "XFE", "1"}) {
    SCOPED_TRACE(box);
    window().Text_StolbecFindValueAtribute.SetText(box);
    Read(book);
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(window().Tablica.Rows(), 1);
  }
  window().Text_StolbecFindValueAtribute.SetText("a");  // letters in any case
  Read(book);
  EXPECT_EQ(Rows().size(), 2u);
}

TEST_F(LeaderAtributExcel, ReadsTheSheetThatWasActiveWhenSaved) {
  const fs::path book = WorkbookOfSheets(
      {{{"name", "First"}, {"cells", {{"A1", "first"}, {"C1", "1"}}}},
       {{"name", "Second"}, {"cells", {{"A1", "second"}, {"C1", "2"}}}}},
      1, "two.xlsx");
  Read(book);
  EXPECT_EQ(Rows(), (std::vector<std::vector<std::string>>{{"1", "second", "", "2"}}));
}

TEST_F(LeaderAtributExcel, AWorkbookThatCannotBeReadIsReportedAndLeavesOnlyTheHeader) {
  Read(Workbook({{"A1", "a"}, {"C1", "1"}}));
  ASSERT_EQ(Rows().size(), 1u);

  // A file that is no workbook.
  const fs::path broken = w.componentFolder / "broken.xlsx";
  std::ofstream(broken) << "not a workbook";
  Read(broken);
  EXPECT_EQ(window().Tablica.Rows(), 1);
  // The failure is reported, and only that: no closing box follows.
  size_t boxes = w.Boxes().size();
  EXPECT_TRUE(LastBoxIs("Error import", 16));
  EXPECT_TRUE(LastBoxIs("Ok", 4160, 1));  // the good read before
  EXPECT_TRUE(ExcelQuit());
  EXPECT_EQ(window().JQWprogressBarMini.Value(), 0);

  // Excel not on the machine.
  Read(Workbook({{"A1", "a"}, {"C1", "1"}}));
  excel.SetInstalled(false);
  boxes = w.Boxes().size();
  Read(w.componentFolder / "rules.xlsx");
  EXPECT_EQ(window().Tablica.Rows(), 1);
  EXPECT_EQ(w.Boxes().size(), boxes + 1);
  EXPECT_TRUE(LastBoxIs("Error import", 16));
}

TEST_F(LeaderAtributExcel, ACancelledChoiceReadsNothingAndSaysNothing) {
  Read(Workbook({{"A1", "a"}, {"C1", "1"}}));
  const size_t boxes = w.Boxes().size();
  w.win.QueueOpenFileCancel();
  ASSERT_TRUE(window().Command_OpenFileExcel.Click());
  EXPECT_EQ(w.Boxes().size(), boxes);
  EXPECT_EQ(Rows().size(), 1u);
}

TEST_F(LeaderAtributExcel, ARunFromTheGridTakesExactlyItsRows) {
  Read(Workbook({{"A1", "a"}, {"B1", "N"}, {"C1", "1"}, {"A2", "b"}, {"C2", "2"},
                 {"A3", "c"}, {"C3", "3"}}));
  window().Option_SelectMetod(1).SetValue(true);
  // No CAD program runs: the question to start one is answered No.
  w.win.QueueMessageBoxAnswer(7);
  ASSERT_TRUE(window().Command_Start.Click());
  EXPECT_EQ(window().ReplaceAtributLeaderList,
            (std::vector<AtributZamenaRec>{{"a", "N", "1"}, {"b", "", "2"}, {"c", "", "3"}}));
}

// A column box becomes part of a cell address, so only ASCII column letters up to XFD count.
TEST(ExcelColumnBox, OnlyColumnLettersUpToTheLastColumnNameAColumn) {
  for (const char* column : {"A", "c", "Xfd", "AA", "XFD"}) {
    EXPECT_TRUE(detailing::IsColumnName(column)) << column;
  }
  for (const char* column : {"", "XFE", "AAAA", "A1", "$A", "A:B", " A", "Ä", "Bé"}) {
    EXPECT_FALSE(detailing::IsColumnName(column)) << column;
  }
}

}  // namespace
}  // namespace velmora::testing
