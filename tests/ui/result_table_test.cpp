// The result table as the user works on it: header sorts in natural order that a second click
// reverses, the numbering after a sort, the rows a sort keeps, the in-cell editor and what an
// edit changes (the grid and its exports, not the work table), and the header pointer.
#include <gtest/gtest.h>

#include "host_run.h"
#include "platform/simexcel/xlsx_reader.h"
#include "support/test_world.h"
#include "tables/table_dispatch.h"
#include "ui/modul_okno_zolvex.h"
#include "ui/okno_zolvex.h"

namespace velmora::testing {
namespace {

// Three thin boxes whose Vector 2 reads 10, 9 and 100.
std::string ThreeBoxes() {
  return DrawingOf({BoxAt(0, 200, 10, 5), BoxAt(300, 200, 9, 5), BoxAt(600, 200, 100, 5)});
}

TEST(HeaderSort, OrdersNaturallyAndEachClickOnTheSameHeaderReverses) {
  HostRun run(ThreeBoxes(), "click OknoZolvex.Command_VibratVse\n"
                            "header OknoZolvex.Tablica 2\ndump OknoZolvex.Tablica\n"
                            "header OknoZolvex.Tablica 2\ndump OknoZolvex.Tablica\n"
                            "header OknoZolvex.Tablica 2\ndump OknoZolvex.Tablica\n"
                            "dump OknoZolvex.Tablica_Temp\n");
  ASSERT_EQ(run.status, 0) << run.err;
  using V = std::vector<std::string>;
  EXPECT_EQ(run.Column(0, 2), (V{"9", "10", "100"}));
  EXPECT_EQ(run.Column(1, 2), (V{"100", "10", "9"}));
  EXPECT_EQ(run.Column(2, 2), (V{"9", "10", "100"}));
  // The numbers follow the new order every time.
  for (size_t dump = 0; dump < 3; ++dump) EXPECT_EQ(run.Column(dump, 0), (V{"1", "2", "3"}));
  // The work table keeps the order of the measurement.
  EXPECT_EQ(run.Column(3, 2), (V{"10", "9", "100"}));
}

struct SortFixture {
  TestWorld w;
  OknoZolvex& z;
  SortFixture() : z(w.component.Window<OknoZolvex>()) {
    w.Start();
    w.dll.ZbxShow("", "");
  }
  // Data rows of the box layout, one text per row in each of columns 1 to 5.
  void Rows(const std::vector<std::vector<std::string>>& rows) {
    z.Tablica.SetRows(static_cast<int32_t>(rows.size()) + 1);
    for (size_t r = 0; r < rows.size(); ++r) {
      for (size_t k = 0; k < rows[r].size(); ++k) {
        z.Tablica.SetTextMatrix(static_cast<int32_t>(r + 1), static_cast<int32_t>(k + 1), rows[r][k]);
      }
    }
  }
  std::vector<std::string> Column(int32_t col) const {
    std::vector<std::string> v;
    for (int32_t r = 1; r < z.Tablica.Rows(); ++r) v.push_back(z.Tablica.TextMatrix(r, col));
    return v;
  }
};

TEST(HeaderSort, ANewColumnStartsAscendingAndRowOneIsSelected) {
  SortFixture f;
  f.Rows({{"a", "", "3", "", "b"}, {"b", "", "1", "", "c"}, {"c", "", "2", "", "a"}});
  ASSERT_TRUE(f.z.Tablica.ClickCell(0, 3));
  EXPECT_EQ(f.Column(3), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(f.w.component.vars.SortOrder, 1);
  ASSERT_TRUE(f.z.Tablica.ClickCell(0, 5));
  EXPECT_EQ(f.Column(5), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(f.w.component.vars.SortColumn, 5);
  EXPECT_EQ(f.w.component.vars.SortOrder, 1);
  EXPECT_EQ(f.z.Tablica.Row(), 1);
  EXPECT_EQ(f.z.Tablica.RowSel(), 1);
  EXPECT_EQ(f.Column(0), (std::vector<std::string>{"1", "2", "3"}));
}

// Thicknesses with decimals: by value, not digit run by digit run (1.5 before 1.25).
TEST(HeaderSort, NumbersSortByValue) {
  SortFixture f;
  f.Rows({{"a", "", "1.25"}, {"b", "", "2"}, {"c", "", "1.5"}, {"d", "", "1.1"}});
  ASSERT_TRUE(f.z.Tablica.ClickCell(0, 3));
  EXPECT_EQ(f.Column(3), (std::vector<std::string>{"1.1", "1.25", "1.5", "2"}));
  EXPECT_EQ(f.Column(1), (std::vector<std::string>{"d", "a", "c", "b"}));
  ASSERT_TRUE(f.z.Tablica.ClickCell(0, 3));
  EXPECT_EQ(f.Column(3), (std::vector<std::string>{"2", "1.5", "1.25", "1.1"}));
  EXPECT_EQ(f.Column(0), (std::vector<std::string>{"1", "2", "3", "4"}));
}

TEST(HeaderSort, AFirstClickOnTheNumberColumnSortsDescending) {
  // Column 0 equals the initial SortColumn, and SortOrder 0 is not 2.
  SortFixture f;
  f.Rows({{"a"}, {"b"}, {"c"}});
  for (int32_t r = 1; r <= 3; ++r) f.z.Tablica.SetTextMatrix(r, 0, std::to_string(r));
  ASSERT_TRUE(f.z.Tablica.ClickCell(0, 0));
  EXPECT_EQ(f.w.component.vars.SortOrder, 2);
  EXPECT_EQ(f.Column(1), (std::vector<std::string>{"c", "b", "a"}));
  EXPECT_EQ(f.Column(0), (std::vector<std::string>{"1", "2", "3"}));
}

// Subtotal rows as the fill makes them: tests/tables/header_sort_subtotals_test.cpp.
TEST(HeaderSort, DropsOnlyTrailingEmptyRowsAndKeepsARowWhoseFirstCellIsEmpty) {
  SortFixture f;
  // A row whose column 1 was cleared by hand in the middle, two empty rows at the end.
  f.Rows({{"20", "900"}, {"", "500"}, {"30", "700"}, {"", ""}, {"", ""}});
  ASSERT_TRUE(f.z.Tablica.ClickCell(0, 2));
  EXPECT_EQ(f.z.Tablica.Rows(), 4);
  EXPECT_EQ(f.Column(2), (std::vector<std::string>{"500", "700", "900"}));
  EXPECT_EQ(f.Column(1), (std::vector<std::string>{"", "30", "20"}));
  EXPECT_EQ(f.Column(0), (std::vector<std::string>{"1", "2", "3"}));
}

TEST(HeaderSort, AnEmptyTableIsLeftAlone) {
  SortFixture f;
  ASSERT_TRUE(f.z.Tablica.ClickCell(0, 2));
  EXPECT_EQ(f.z.Tablica.Rows(), 2);
  EXPECT_EQ(f.w.component.vars.SortColumn, 0);
  EXPECT_EQ(f.w.component.vars.SortOrder, 0);
}

TEST(CellEditor, OpensOnlyOnACellWithTextAndWithTheCaretAtTheEnd) {
  SortFixture f;
  f.Rows({{"12.50", ""}});
  ASSERT_TRUE(f.z.Tablica.DblClickCell(1, 2));
  EXPECT_FALSE(f.z.TextDliaTablici.Visible());
  ASSERT_TRUE(f.z.Tablica.DblClickCell(1, 1));
  EXPECT_TRUE(f.z.TextDliaTablici.Visible());
  EXPECT_EQ(f.z.TextDliaTablici.Text(), "12.50");
  EXPECT_EQ(f.z.TextDliaTablici.SelStart(), 5);
  EXPECT_TRUE(f.z.TextDliaTablici.HasFocus());
  // The double click also clears a cancel left standing.
  f.w.component.vars.CancelProcess = true;
  ASSERT_TRUE(f.z.Tablica.DblClickCell(1, 1));
  EXPECT_FALSE(f.w.component.vars.CancelProcess);
}

TEST(CellEditor, AnEditGoesIntoTheExportAndARefillBringsTheMeasuredValueBack) {
  // The quantity of row 1 (column 4) edited to 7, then the table exported, then the kind
  // switched away and back.
  HostRun run(ThreeBoxes(), "click OknoZolvex.Command_VibratVse\n"
                            "dblclick OknoZolvex.Tablica 1 4\nset OknoZolvex.TextDliaTablici 7\n"
                            "select OknoZolvex.Tablica 2\ndump OknoZolvex.Tablica\n"
                            "dump OknoZolvex.TextDliaTablici\n"
                            "click OknoZolvex.Command_ExportExcel\n"
                            "click OknoZolvex.Option_TipObject(2)\nclick OknoZolvex.Option_TipObject(0)\n"
                            "dump OknoZolvex.Tablica\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.Column(0, 4), (std::vector<std::string>{"7", "1", "1"}));
  EXPECT_NE(run.Dump(1)[0].find("[hidden]"), std::string::npos);
  EXPECT_EQ(run.Column(2, 4), (std::vector<std::string>{"1", "1", "1"}));

  // The workbook holds the edited quantity under the quantity header.
  const simexcel::Book book = simexcel::ReadXlsx(run.dir / "out" / "Book1.xlsx");
  ASSERT_FALSE(book.sheets.empty());
  const simexcel::Sheet& sheet = *book.sheets[0];
  std::vector<std::string> quantities;
  for (const auto& [key, cell] : sheet.cells) {
    if (cell.value.AsString() != "Quantity") continue;
    for (int32_t r = key.first + 1; r <= key.first + 3; ++r) {
      const simexcel::Cell* below = sheet.Find(r, key.second);
      quantities.push_back(below ? below->value.AsString() : "");
    }
  }
  EXPECT_EQ(quantities, (std::vector<std::string>{"7", "1", "1"}));
}

TEST(HeaderPointer, IsTheCustomImageOverTheHeaderRowOnly) {
  SortFixture f;
  f.Rows({{"a"}});
  ASSERT_TRUE(f.z.Tablica.MouseMoveOver(0, 1));
  EXPECT_EQ(f.z.Tablica.MousePointer(), 99);
  ASSERT_TRUE(f.z.Tablica.MouseMoveOver(1, 1));
  EXPECT_EQ(f.z.Tablica.MousePointer(), 0);
}

}  // namespace
}  // namespace velmora::testing
