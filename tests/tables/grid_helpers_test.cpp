// The grid helpers: in-place editing, the column sorts and keeping the row in view.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/runtime/number.h"
#include "platform/runtime/text.h"
#include "tables/grid_helpers.h"
#include "tables/table_world.h"

namespace velmora::testing {
namespace {

class GridHelpersTest : public ::testing::Test {
 protected:
  // A grid of one fixed row and two columns: a tag in column 0, the key in column 1.
  void SetKeys(const std::vector<std::string>& keys) {
    grid.SetCols(2);
    grid.SetRows(static_cast<int32_t>(keys.size()) + 1);
    grid.SetFixedRows(1);
    for (size_t k = 0; k < keys.size(); ++k) {
      grid.SetTextMatrix(static_cast<int32_t>(k) + 1, 0, "r" + std::to_string(k + 1));
      grid.SetTextMatrix(static_cast<int32_t>(k) + 1, 1, keys[k]);
    }
  }
  std::vector<std::string> Column(int32_t col) const {
    std::vector<std::string> out;
    for (int32_t r = 1; r < grid.Rows(); ++r) out.push_back(grid.TextMatrix(r, col));
    return out;
  }
  TableWorld tw;
  flexgrid::Grid& grid = tw.table;
};

struct SortCase {
  const char* name;
  std::vector<std::string> keys;
  std::vector<std::string> ascending;   // the tags after the ascending sort
  std::vector<std::string> descending;  // and after the descending one
};

const SortCase kSorts[] = {
    // Item 9 and item 9 compare equal and keep the order the grid's own sort gave them.
    {"ItemNineBeforeItemTen",
     {"Item 10", "Item 9", "", "item 9"},
     {"r3", "r2", "r4", "r1"},
     {"r1", "r2", "r4", "r3"}},
    {"M2BeforeM10", {"M10", "M2", "M1", ""}, {"r4", "r3", "r2", "r1"}, {"r1", "r2", "r3", "r4"}},
    // All keys empty: the ascending sort turns their order round, the descending one keeps it.
    {"AllEmpty", {"", "", ""}, {"r3", "r2", "r1"}, {"r1", "r2", "r3"}},
    {"OneRow", {"x"}, {"r1"}, {"r1"}},
    // Two numbers compare by value, not digit run by digit run.
    {"DecimalsByValue",
     {"1.5", "1.25", "2", "1.1"},
     {"r4", "r2", "r1", "r3"},
     {"r3", "r1", "r2", "r4"}},
    {"MassesByValue",
     {"11.304", "11.09768", "-3", "0.5"},
     {"r3", "r4", "r2", "r1"},
     {"r1", "r2", "r4", "r3"}},
    // Equal values keep the grid's order, whatever their texts.
    {"EqualValues", {"1.50", "1.5", "1.5E+00"}, {"r1", "r2", "r3"}, {"r1", "r2", "r3"}},
    // A number and a text compare naturally: 9.5 < 9a < 10 < x.
    {"NumbersAmongTexts",
     {"x", "10", "", "9a", "9.5"},
     {"r3", "r5", "r4", "r2", "r1"},
     {"r1", "r2", "r4", "r5", "r3"}},
};

class SortTest : public GridHelpersTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(SortTest, Ascending) {
  SetKeys(GetParam().keys);
  SortGridByColumnAscending(tw.c, grid, 1, 1);
  EXPECT_EQ(Column(0), GetParam().ascending);
  EXPECT_EQ(grid.TopRow(), 2 <= grid.Rows() - 1 ? 2 : 1);
}

TEST_P(SortTest, Descending) {
  SetKeys(GetParam().keys);
  SortGridByColumn(tw.c, grid, 1);
  EXPECT_EQ(Column(0), GetParam().descending);
}

INSTANTIATE_TEST_SUITE_P(Keys, SortTest, ::testing::ValuesIn(kSorts),
                         [](const auto& param) { return std::string(param.param.name); });

// Many keys with digit runs, letter case, leading zeros and empty texts: the result is the
// empty keys (reversed) and then a stable natural order of the grid's own sort.
TEST_F(GridHelpersTest, ManyKeysEndInStableNaturalOrder) {
  std::mt19937 random(7);
  // Long stems make keys that agree past their first 16 bytes.
  const std::vector<std::string> stems = {
      "M", "m", "Bolt ", "bolt ", "A", "A0", "", "Fastener assembly M", "fastener assembly m0"};
  std::vector<std::string> keys;
  for (int n = 0; n < 400; ++n) {
    const std::string& stem = stems[random() % stems.size()];
    keys.push_back(stem.empty() && random() % 2 ? "" : stem + std::to_string(random() % 60));
  }
  for (bool ascending : {true, false}) {
    SetKeys(keys);
    grid.SetCol(1);
    grid.SetColSel(1);
    grid.SetSort(ascending ? flexgrid::kSortGenericAscending : flexgrid::kSortGenericDescending);
    std::vector<std::string> named;
    std::vector<std::string> empty;
    for (const std::string& key : Column(1)) (key.empty() ? empty : named).push_back(key);
    std::stable_sort(named.begin(), named.end(), [&](const auto& a, const auto& b) {
      return ascending ? runtime::NaturalCompare(a, b) < 0 : runtime::NaturalCompare(a, b) > 0;
    });
    std::vector<std::string> expected = ascending ? empty : named;
    for (const std::string& key : ascending ? named : empty) expected.push_back(key);
    const auto empties = empty.size();
    ASSERT_GT(empties, 0u);

    SetKeys(keys);
    if (ascending) {
      SortGridByColumnAscending(tw.c, grid, 1);
    } else {
      SortGridByColumnDescending(tw.c, grid, 1);
    }
    EXPECT_EQ(Column(1), expected) << (ascending ? "ascending" : "descending");
    // Every row is still there once.
    std::vector<std::string> tags = Column(0);
    std::sort(tags.begin(), tags.end());
    EXPECT_EQ(std::unique(tags.begin(), tags.end()), tags.end());
    EXPECT_EQ(tags.size(), keys.size());
  }
}

// Past 32,767 data rows, where a 16-bit list of positions would run out: 33,000 coordinates
// with decimals, shuffled, end in order of their value both ways, every row once.
TEST_F(GridHelpersTest, LargeTablesSortByValue) {
  constexpr int kRows = 33000;
  std::vector<std::string> keys;
  for (int n = 0; n < kRows; ++n) keys.push_back(runtime::NumberText(n * 0.25 - 4000));
  std::shuffle(keys.begin(), keys.end(), std::mt19937(11));
  for (const bool ascending : {true, false}) {
    SetKeys(keys);
    if (ascending) {
      SortGridByColumnAscending(tw.c, grid, 1);
    } else {
      SortGridByColumnDescending(tw.c, grid, 1);
    }
    const std::vector<std::string> sorted = Column(1);
    ASSERT_EQ(sorted.size(), static_cast<size_t>(kRows));
    for (size_t k = 0; k < sorted.size(); ++k) {
      const double expected = (ascending ? static_cast<double>(k) : kRows - 1.0 - k) * 0.25 - 4000;
      ASSERT_EQ(sorted[k], runtime::NumberText(expected)) << k;
    }
    // The tags moved with their keys.
    for (int32_t r = 1; r <= kRows; r += 997) {
      const std::string tag = grid.TextMatrix(r, 0);
      EXPECT_EQ(keys[static_cast<size_t>(std::stoi(tag.substr(1)) - 1)], grid.TextMatrix(r, 1));
    }
  }
}

TEST_F(GridHelpersTest, GridWithFixedRowsOnlyIsLeftAsItIs) {
  grid.SetCols(2);
  grid.SetRows(1);
  grid.SetTextMatrix(0, 1, "Header");
  SortGridByColumnAscending(tw.c, grid, 1);
  SortGridByColumnDescending(tw.c, grid, 1);
  EXPECT_EQ(grid.Rows(), 1);
  EXPECT_EQ(grid.TextMatrix(0, 1), "Header");
}

struct EditCase {
  const char* name;
  int16_t keyCode;
  std::string text;  // in the box afterwards
  int32_t selStart;
};

const EditCase kEdits[] = {
    {"BlankShowsTheCellText", 32, "120.00", 6},
    {"EnterShowsTheCellText", 13, "120.00", 6},
    {"LetterReplacesTheText", 65, "A", 1},
    {"CodePageLetter", 200, "И", 1},
    {"CodePageSignBelowTheLetters", 185, "№", 1},
    {"CodeOfNoCharacterKeepsTheBoxText", 300, "old", 1},
};

class EditTest : public GridHelpersTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditTest, PutsTheBoxOverTheCell) {
  SetKeys({"a", "120.00", "c"});
  grid.SetRow(2);
  grid.SetCol(1);
  forms::TextBox& box = tw.main.TextDliaTablici;
  box.SetText("old");
  box.SetVisible(false);

  EditGridCell(tw.c, grid, box, GetParam().keyCode);

  EXPECT_EQ(box.Text(), GetParam().text);
  EXPECT_EQ(box.SelStart(), GetParam().selStart);
  EXPECT_EQ(box.Left(), grid.Left() + grid.CellLeft());
  EXPECT_EQ(box.Top(), grid.Top() + grid.CellTop());
  EXPECT_EQ(box.Width(), grid.CellWidth() - 8);
  EXPECT_TRUE(box.Visible());
}

INSTANTIATE_TEST_SUITE_P(Keys, EditTest, ::testing::ValuesIn(kEdits),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(GridHelpersTest, KeepRowVisibleScrollsUpByOneWhenTheRowIsAtTheTop) {
  SetKeys(std::vector<std::string>(20, "k"));
  grid.SetTopRow(5);
  grid.SetRow(5);
  KeepRowVisible(tw.c, grid);
  EXPECT_EQ(grid.TopRow(), 4);

  grid.SetTopRow(2);
  grid.SetRow(1);
  KeepRowVisible(tw.c, grid);
  EXPECT_EQ(grid.TopRow(), 1);
}

}  // namespace
}  // namespace velmora::testing
