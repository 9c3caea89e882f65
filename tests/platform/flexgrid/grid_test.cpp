// The flex grid: shape, texts, selection and formats, the generic sort, row moves, the view,
// a person's mouse actions, and messages through the grid's window handle.
#include "platform/flexgrid/grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/runtime.h"
#include "platform/runtime/error.h"
#include "platform/runtime/number.h"

namespace {

class GridWindow : public forms::Form {
 public:
  explicit GridWindow(forms::Runtime& runtime) : Form(runtime, "OknoZolvex") {}
  flexgrid::Grid Tablica{*this, "Tablica"};
  flexgrid::Grid Tablica_Temp{*this, "Tablica_Temp"};
};

struct GridFixture : ::testing::Test {
  forms::Runtime rt;
  GridWindow w{rt};
  flexgrid::Grid& g = w.Tablica;

  // Fills column 0 with the row number and the given columns from the texts, one row each,
  // below one fixed row.
  void Fill(const std::vector<std::vector<std::string>>& rows) {
    g.SetCols(static_cast<int32_t>(rows.empty() ? 2 : rows[0].size() + 1));
    g.SetRows(static_cast<int32_t>(rows.size()) + 1);
    for (size_t r = 0; r < rows.size(); ++r) {
      g.SetTextMatrix(static_cast<int32_t>(r + 1), 0, std::to_string(r + 1));
      for (size_t c = 0; c < rows[r].size(); ++c) {
        g.SetTextMatrix(static_cast<int32_t>(r + 1), static_cast<int32_t>(c + 1), rows[r][c]);
      }
    }
  }
  std::vector<std::string> Column(int32_t col) const {
    std::vector<std::string> out;
    for (int32_t r = g.FixedRows(); r < g.Rows(); ++r) out.push_back(g.TextMatrix(r, col));
    return out;
  }
};

int32_t ErrorNumberOf(const std::function<void()>& statement) {
  return runtime::GuardNumber(statement);
}

TEST_F(GridFixture, StartsAsTwoByTwoWithOneFixedRowAndColumn) {
  EXPECT_EQ(g.Rows(), 2);
  EXPECT_EQ(g.Cols(), 2);
  EXPECT_EQ(g.FixedRows(), 1);
  EXPECT_EQ(g.FixedCols(), 1);
  EXPECT_EQ(g.Row(), 1);
  EXPECT_EQ(g.Col(), 1);
  EXPECT_EQ(g.TopRow(), 1);
}

TEST_F(GridFixture, RowsShrinkFromTheEndAndGrowWithEmptyRows) {
  Fill({{"a"}, {"b"}, {"c"}, {"d"}});
  g.SetRow(4);
  g.SetRows(3);
  EXPECT_EQ(Column(1), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(g.Row(), 2);  // the cursor stays on a row that exists
  g.SetRows(5);
  EXPECT_EQ(Column(1), (std::vector<std::string>{"a", "b", "", ""}));
  g.SetCols(4);
  EXPECT_EQ(g.TextMatrix(4, 3), "");
  g.SetCols(2);
  EXPECT_EQ(g.TextMatrix(1, 1), "a");
  EXPECT_EQ(ErrorNumberOf([&] { g.SetRows(0); }), flexgrid::kErrInvalidRow);  // below FixedRows
  EXPECT_EQ(ErrorNumberOf([&] { g.SetCols(0); }), flexgrid::kErrInvalidCol);
}

TEST_F(GridFixture, AddItemInsertsOrAppendsAndRemoveItemCloses) {
  Fill({{"a"}, {"b"}, {"c"}});
  g.AddItem("");       // appended
  g.AddItem("x", 2);   // between a and b; its text goes into the first cell
  EXPECT_EQ(Column(0), (std::vector<std::string>{"1", "x", "2", "3", ""}));
  EXPECT_EQ(Column(1), (std::vector<std::string>{"a", "", "b", "c", ""}));
  g.RemoveItem(1);
  EXPECT_EQ(Column(1), (std::vector<std::string>{"", "b", "c", ""}));
  EXPECT_EQ(ErrorNumberOf([&] { g.AddItem("", 7); }), flexgrid::kErrInvalidRow);
  EXPECT_EQ(ErrorNumberOf([&] { g.RemoveItem(5); }), flexgrid::kErrInvalidRow);
  g.SetRows(2);
  EXPECT_EQ(ErrorNumberOf([&] { g.RemoveItem(1); }), flexgrid::kErrCannotRemoveLastRow);
}

TEST_F(GridFixture, CellFormatsCoverTheSelectionAndClearResetsThem) {
  Fill({{"a", "b", "c"}, {"d", "e", "f"}, {"g", "h", "i"}});
  g.SetColAlignment(2, flexgrid::kAlignRightCenter);
  g.SetColWidth(3, 0);
  g.SetRow(2);
  g.SetCol(1);
  g.SetColSel(3);
  g.SetCellBackColor(0xC0E0FF);
  g.SetCellAlignment(flexgrid::kAlignCenterCenter);
  for (int32_t r = 1; r <= 3; ++r) {
    for (int32_t c = 0; c <= 3; ++c) {
      bool selected = r == 2 && c >= 1;
      EXPECT_EQ(g.CellBackColorAt(r, c), selected ? 0xC0E0FF : 0) << r << "," << c;
      int16_t expected = selected ? flexgrid::kAlignCenterCenter
                                  : (c == 2 ? flexgrid::kAlignRightCenter : flexgrid::kAlignGeneral);
      EXPECT_EQ(g.CellAlignmentAt(r, c), expected) << r << "," << c;
    }
  }
  // Setting Row or Col makes the selection one cell again.
  g.SetCol(2);
  EXPECT_EQ(g.ColSel(), 2);
  g.Clear();
  EXPECT_EQ(g.CellBackColorAt(2, 1), 0);
  EXPECT_EQ(g.CellAlignmentAt(2, 1), flexgrid::kAlignGeneral);
  EXPECT_EQ(g.TextMatrix(2, 2), "");
  EXPECT_EQ(g.Rows(), 4);  // counts and column formats stay
  EXPECT_EQ(g.ColAlignment(2), flexgrid::kAlignRightCenter);
  EXPECT_EQ(g.ColWidth(3), 0);
  EXPECT_EQ(g.ColWidth(1), flexgrid::kDefaultColWidth);
}

TEST_F(GridFixture, IndicesOutsideTheGridRaiseTheGridsErrors) {
  EXPECT_EQ(ErrorNumberOf([&] { g.TextMatrix(2, 0); }), flexgrid::kErrSubscript);
  EXPECT_EQ(ErrorNumberOf([&] { g.SetTextMatrix(0, -1, "x"); }), flexgrid::kErrSubscript);
  EXPECT_EQ(ErrorNumberOf([&] { g.SetRow(2); }), flexgrid::kErrInvalidRow);
  EXPECT_EQ(ErrorNumberOf([&] { g.SetColSel(2); }), flexgrid::kErrInvalidCol);
  EXPECT_EQ(ErrorNumberOf([&] { g.SetColWidth(2, 100); }), flexgrid::kErrSubscript);
  EXPECT_EQ(ErrorNumberOf([&] { g.SetSort(3); }), 380);
}

// ---- the generic sort

struct SortCase {
  const char* name;
  std::vector<std::vector<std::string>> rows;  // key columns (1..), then a tag column
  int16_t sort;
  std::vector<std::string> tags;  // the tags top to bottom after the sort
};

class GridSort : public GridFixture, public ::testing::WithParamInterface<SortCase> {};

TEST_P(GridSort, OrdersTheRowsByTheKeyColumns) {
  const SortCase& c = GetParam();
  Fill(c.rows);
  int32_t tagCol = g.Cols() - 1;
  g.SetCol(1);
  g.SetColSel(tagCol - 1);
  g.SetSort(c.sort);
  EXPECT_EQ(Column(tagCol), c.tags);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GridSort,
    ::testing::Values(
        SortCase{"NumbersByValue", {{"10", "a"}, {"9", "b"}, {"100", "c"}, {"-2.5", "d"}}, 1,
                 {"d", "b", "a", "c"}},
        SortCase{"NumbersByValueDescending", {{"10", "a"}, {"9", "b"}, {"100", "c"}}, 2,
                 {"c", "a", "b"}},
        SortCase{"EmptyThenNumbersThenTexts",
                 {{"b", "t1"}, {"10", "n10"}, {"", "e"}, {"9", "n9"}, {"A", "t2"}}, 1,
                 {"e", "n9", "n10", "t2", "t1"}},
        SortCase{"DescendingIsTheExactReverse",
                 {{"b", "t1"}, {"10", "n10"}, {"", "e"}, {"9", "n9"}, {"A", "t2"}}, 2,
                 {"t1", "t2", "n10", "n9", "e"}},
        SortCase{"TextsWithoutRegardToCase", {{"beta", "1"}, {"Alpha", "2"}, {"alpha2", "3"}}, 1,
                 {"2", "3", "1"}},
        SortCase{"CyrillicTextsWithoutRegardToCase",
                 {{"сталь", "1"}, {"Алюминий", "2"}, {"Бетон", "3"}}, 1, {"2", "3", "1"}},
        SortCase{"EqualKeysKeepTheirOrderBothWays",
                 {{"5", "a"}, {"3", "b"}, {"5", "c"}, {"3", "d"}, {"5.0", "e"}}, 2,
                 {"a", "c", "e", "b", "d"}},
        SortCase{"LaterColumnsBreakTies",
                 {{"Layer1", "20", "a"}, {"Layer1", "3", "b"}, {"Layer0", "7", "c"}}, 1,
                 {"c", "b", "a"}},
        SortCase{"TextThatIsNotWhollyANumberIsText",
                 {{"12 mm", "a"}, {"2", "b"}, {"1e3", "c"}, {" 7 ", "d"}}, 1,
                 {"b", "d", "c", "a"}}),
    [](const ::testing::TestParamInfo<SortCase>& caseInfo) { return caseInfo.param.name; });

TEST_F(GridFixture, NumbersReadWithTheLocalesDecimalSeparator) {
  runtime::ScopedDecimalSeparator comma(',');
  Fill({{"10,5", "a"}, {"9,75", "b"}, {"10.25", "c"}});
  g.SetCol(1);
  g.SetSort(flexgrid::kSortGenericAscending);
  // "10.25" is no number in a comma locale: it sorts as text after the numbers.
  EXPECT_EQ(Column(2), (std::vector<std::string>{"b", "a", "c"}));
}

TEST_F(GridFixture, SortMovesWholeRowsWithTheirFormatsAndLeavesFixedRows) {
  Fill({{"2", "x2"}, {"1", "x1"}});
  g.SetTextMatrix(0, 1, "header");
  g.SetRow(1);
  g.SetCol(1);
  g.SetColSel(2);
  g.SetCellBackColor(0xC0E0FF);  // the row that holds "2"
  g.SetCol(1);
  g.SetSort(flexgrid::kSortGenericAscending);
  EXPECT_EQ(g.TextMatrix(0, 1), "header");
  EXPECT_EQ(Column(2), (std::vector<std::string>{"x1", "x2"}));
  EXPECT_EQ(g.CellBackColorAt(2, 2), 0xC0E0FF);
  EXPECT_EQ(g.CellBackColorAt(1, 2), 0);
}

TEST_F(GridFixture, ASelectionOfSeveralRowsSortsOnlyThoseRows) {
  Fill({{"4"}, {"3"}, {"2"}, {"1"}});
  g.SetRow(2);
  g.SetCol(1);
  g.SetRowSel(3);
  g.SetSort(flexgrid::kSortGenericAscending);
  EXPECT_EQ(Column(1), (std::vector<std::string>{"4", "2", "3", "1"}));
}

TEST_F(GridFixture, RowPositionMovesOneRowAndShiftsTheRowsBetween) {
  Fill({{"a"}, {"b"}, {"c"}, {"d"}});
  g.SetRowPosition(4, 1);
  EXPECT_EQ(Column(1), (std::vector<std::string>{"d", "a", "b", "c"}));
  g.SetRowPosition(1, 3);
  EXPECT_EQ(Column(1), (std::vector<std::string>{"a", "b", "d", "c"}));
  g.SetRowPosition(2, 2);
  EXPECT_EQ(Column(1), (std::vector<std::string>{"a", "b", "d", "c"}));
  EXPECT_EQ(ErrorNumberOf([&] { g.SetRowPosition(1, 5); }), flexgrid::kErrInvalidRow);
  EXPECT_EQ(Column(1), (std::vector<std::string>{"a", "b", "d", "c"}));
}

// One pass puts every row of the range where the order says, with its formats; a list that
// is no permutation, or reaches past the last row, moves nothing.
TEST_F(GridFixture, ReorderRowsAppliesAnOrderInOnePass) {
  Fill({{"a"}, {"b"}, {"c"}, {"d"}, {"e"}});
  g.SetRow(2);
  g.SetCol(1);
  g.SetCellBackColor(0xC0E0FF);  // on "b"
  g.ReorderRows(2, std::vector<int32_t>{2, 0, 3, 1});
  EXPECT_EQ(Column(1), (std::vector<std::string>{"a", "d", "b", "e", "c"}));
  EXPECT_EQ(Column(0), (std::vector<std::string>{"1", "4", "2", "5", "3"}));
  EXPECT_EQ(g.CellBackColorAt(3, 1), 0xC0E0FF);
  EXPECT_EQ(g.CellBackColorAt(2, 1), 0);
  EXPECT_EQ(g.Row(), 2);
  for (const std::vector<int32_t>& bad :
       {std::vector<int32_t>{0, 0, 1}, std::vector<int32_t>{0, 1, 3},
        std::vector<int32_t>{-1, 0}}) {
    EXPECT_EQ(ErrorNumberOf([&] { g.ReorderRows(1, bad); }), 380);
  }
  EXPECT_EQ(ErrorNumberOf([&] {
              g.ReorderRows(4, std::vector<int32_t>{1, 0, 2});
            }),
            flexgrid::kErrInvalidRow);
  g.ReorderRows(0, std::vector<int32_t>{});
  EXPECT_EQ(Column(1), (std::vector<std::string>{"a", "d", "b", "e", "c"}));
}

TEST_F(GridFixture, TopRowStaysInTheScrollableRowsAndPlacesTheCurrentCell) {
  Fill({{"a"}, {"b"}, {"c"}, {"d"}, {"e"}});
  g.SetTopRow(0);  // a fixed row: the first scrollable row instead
  EXPECT_EQ(g.TopRow(), 1);
  g.SetTopRow(5);  // the last row may be the top row
  EXPECT_EQ(g.TopRow(), 5);
  EXPECT_EQ(ErrorNumberOf([&] { g.SetTopRow(6); }), flexgrid::kErrInvalidRow);
  g.SetTopRow(2);
  g.SetColWidth(0, 500);
  g.SetRow(4);
  g.SetCol(1);
  EXPECT_EQ(g.CellLeft(), 500);
  EXPECT_EQ(g.CellTop(), flexgrid::kRowHeight * (1 + 4 - 2));  // the header, then rows 2 and 3
  EXPECT_EQ(g.CellWidth(), flexgrid::kDefaultColWidth);
}

TEST_F(GridFixture, APersonsClicksRaiseFocusLeaveCellAndClickInOrder) {
  Fill({{"a", "b"}, {"c", "d"}, {"e", "f"}});
  std::vector<std::string> events;
  g.onGotFocus = [&] { events.push_back("GotFocus"); };
  g.onLeaveCell = [&] { events.push_back("LeaveCell " + std::to_string(g.Row())); };
  g.onClick = [&] { events.push_back("Click " + std::to_string(g.MouseRow())); };
  g.onDblClick = [&] { events.push_back("DblClick " + g.Text()); };
  g.onMouseMove = [&](int16_t, int16_t, float, float) {
    g.SetMousePointer(g.MouseRow() == 0 ? 99 : 0);
  };
  EXPECT_FALSE(g.ClickCell(2, 1));  // the window is not shown
  w.Show();
  EXPECT_TRUE(g.MouseMoveOver(0, 2));
  EXPECT_EQ(g.MousePointer(), 99);
  EXPECT_TRUE(g.DblClickCell(2, 2));
  // A header click makes its column current and selects the whole column.
  EXPECT_TRUE(g.ClickCell(0, 1));
  EXPECT_EQ(g.Col(), 1);
  EXPECT_EQ(g.Row(), 1);
  EXPECT_EQ(g.RowSel(), 3);
  EXPECT_EQ(events, (std::vector<std::string>{"GotFocus", "LeaveCell 1", "Click 2", "DblClick d",
                                              "LeaveCell 2", "Click 0"}));
  EXPECT_EQ(rt.ActiveControl(), &g);
  // Setting the cell from code leaves the cell too; setting the same cell does not.
  events.clear();
  g.SetRow(1);
  g.SetRow(3);
  EXPECT_EQ(events, std::vector<std::string>{"LeaveCell 1"});
}

TEST_F(GridFixture, MessagesToTheGridsHandleGoThroughItsReplacedProcedure) {
  // The shape of the mouse-wheel hook: swallow the wheel, scroll the focused grid, forward the
  // rest to the previous procedure.
  w.Show();
  Fill({{"a"}, {"b"}, {"c"}});
  win::WindowManager& wm = rt.Windows();
  win::HWND h = g.hWnd();
  ASSERT_NE(h, 0);
  win::WNDPROC previous = 0;
  win::WNDPROC hook = wm.AddressOf([&](win::HWND hw, uint32_t m, win::WPARAM wp, win::LPARAM lp) {
    if (m != win::WM_MOUSEWHEEL) return wm.CallWindowProc(previous, hw, m, wp, lp);
    auto* focused = dynamic_cast<flexgrid::Grid*>(rt.ActiveControl());
    if (focused != nullptr) {
      int32_t d = static_cast<int32_t>(wp) < 0 ? -1 : 1;
      focused->SetTopRow(focused->TopRow() - d);
    }
    return win::LRESULT{0};
  });
  previous = wm.SetWindowLong(h, win::GWL_WNDPROC, hook);
  ASSERT_NE(previous, 0);
  int gotFocus = 0;
  g.onGotFocus = [&] { ++gotFocus; };
  g.SetFocus();  // WM_SETFOCUS passes the hook and still raises GotFocus
  EXPECT_EQ(gotFocus, 1);
  wm.SendMessage(h, win::WM_MOUSEWHEEL, static_cast<win::WPARAM>(0xFF880000u), 0);
  EXPECT_EQ(g.TopRow(), 2);
  // With the focus on the other grid, the wheel on this grid's window scrolls that one.
  w.Tablica_Temp.SetRows(5);
  w.Tablica_Temp.SetFocus();
  wm.SendMessage(h, win::WM_MOUSEWHEEL, static_cast<win::WPARAM>(0xFF880000u), 0);
  EXPECT_EQ(w.Tablica_Temp.TopRow(), 2);
  EXPECT_EQ(g.TopRow(), 2);
  // The hook refers to this test's locals: put the grid's own procedure back before the
  // window is destroyed with the fixture.
  wm.SetWindowLong(h, win::GWL_WNDPROC, previous);
}

}  // namespace
