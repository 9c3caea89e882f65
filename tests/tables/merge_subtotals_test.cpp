// Subtotal rows of the cylinder, two-size and equal-base kinds: one per group of equal keys,
// with the group's total length, and a spacer row between groups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/number.h"
#include "settings/number_helpers.h"
#include "tables/result_rows.h"
#include "tables/subtotals.h"

namespace velmora::testing {
namespace {

using C = ResultTableColumns;

// Runs the merge of three result-table kinds on hand-written rows and checks the subtotal and
// spacer rows it adds. Each entry of kKinds names a kind and its columns, so one parameterized
// body serves the three kinds, while a second fixture covers cylinder details such as merged rows
// and odd cell texts. Both fixtures set the options and lay the table out; a test then writes
// rows, runs the merge or the summing function, and compares cells. The group total is summed from
// the summa column but shown in the kolvo column of the subtotal row.
struct SubtotalKind {
  const char* name;
  PartKind kind;
  Col key, length, kolvo, summa, ids;
};

// The entries hold pointers to members, not column numbers. The number is read through them from
// c.vars.columns at each access, so this table can be built before any layout exists.
const SubtotalKind kKinds[] = {
    {"Cylindr", PartKind::Cylindr, &C::CylindrColDiametr, &C::CylindrColDlina, &C::CylindrColKolvo,
     &C::CylindrColSumma, &C::CylindrColIDobject},
    {"User", PartKind::User, &C::UserColName, &C::UserColDlina, &C::UserColKolvo, &C::UserColSumma,
     &C::UserColIDobject},
    {"Kvadrat", PartKind::Kvadrat, &C::KvadratColOsnovanie, &C::KvadratColDlina,
     &C::KvadratColKolvo, &C::KvadratColSumma, &C::KvadratColIDobject},
};

class SubtotalTest : public ::testing::TestWithParam<SubtotalKind> {
 protected:
  // Merging on with lengths as a key, subtotals on, the caption "Sum".
  void SetUp() override {
    tw.option.Check_SummaLayer.SetValue(1);
    tw.option.Check_SummaColor.SetValue(1);
    tw.option.Check_SummaDlina.SetValue(0);
    tw.main.Check_SummItogo.SetValue(1);
    tw.main.TablNameSumma.SetCaption("Sum");
    // Comes before any WriteRows, which clears as many columns as the grid has and finds its cells
    // through the column indices.
    LayOut(tw.c, GetParam().kind);
  }
  // Rows of distinct lengths, so that the merge keeps them all.
  Cells Row(const std::string& key, const std::string& length, const std::string& id) const {
    const SubtotalKind& k = GetParam();
    // With a kolvo of 1 the row's total equals its length, so the same text serves both columns.
    return {{k.key, key}, {k.length, length}, {k.kolvo, "1"}, {k.summa, length}, {k.ids, id}};
  }
  TableWorld tw;
};

TEST_P(SubtotalTest, GroupsOfTwoOneAndThreeRows) {
  const SubtotalKind& k = GetParam();
  WriteRows(tw, {Row("A", "1.00", "1"), Row("A", "2.00", "2"), Row("B", "4.00", "3"),
                 Row("C", "8.00", "4"), Row("C", "16.00", "5"), Row("C", "32.50", "6")});

  // Six rows in three groups grow by three subtotals and two spacers to 11. The totals are 1 + 2 =
  // 3, then 4, then 8 + 16 + 32.5 = 56.5; a group of one row gets a subtotal too.
  MergeRows(tw.c, k.kind);

  // row, row, subtotal, spacer, row, subtotal, spacer, row, row, row, subtotal
  ASSERT_EQ(tw.DataRows(), 11);
  EXPECT_EQ(tw.ColumnTexts(k.ids),
            (std::vector<std::string>{"1", "2", "", "", "3", "", "", "4", "5", "6", ""}));
  EXPECT_EQ(tw.ColumnTexts(k.key), (std::vector<std::string>{"A", "A", "Sum :", "", "B",
                                                             "Sum :", "", "C", "C", "C", "Sum :"}));
  EXPECT_EQ(tw.Cell(3, k.kolvo), "3");
  EXPECT_EQ(tw.Cell(6, k.kolvo), "4");
  EXPECT_EQ(tw.Cell(11, k.kolvo), "56.5");
  // Rows 3, 6 and 11 are subtotals, 4 and 7 spacers. A subtotal may fill its key and kolvo cells
  // only, and a spacer none, so leftover text in another column fails here.
  for (int32_t r : {3, 4, 6, 7, 11}) {
    for (int32_t col = 0; col < tw.table.Cols(); ++col) {
      const bool filled = r != 4 && r != 7 &&
                          (col == tw.c.vars.columns.*k.key || col == tw.c.vars.columns.*k.kolvo);
      if (!filled) {
        EXPECT_EQ(tw.table.TextMatrix(r, col), "") << r << "," << col;
      }
      EXPECT_EQ(tw.table.CellBackColorAt(r, col), 0);
    }
  }
}

TEST_P(SubtotalTest, OneGroupGetsOneSubtotalAtTheEndAndNoSpacer) {
  const SubtotalKind& k = GetParam();
  // The keys differ only in case and still form one group: 1000 + 250.5 = 1250.5, written without
  // the trailing zero.
  WriteRows(tw, {Row("A", "1000.00", "1"), Row("a", "250.50", "2")});
  MergeRows(tw.c, k.kind);
  ASSERT_EQ(tw.DataRows(), 3);
  EXPECT_EQ(tw.Cell(3, k.key), "Sum :");
  EXPECT_EQ(tw.Cell(3, k.kolvo), "1250.5");
}

TEST_P(SubtotalTest, KeysDifferingByATrailingBlankAreTwoGroups) {
  const SubtotalKind& k = GetParam();
  // Keys are compared untrimmed. The kolvo column reads row 1, subtotal 1, spacer, row 1, subtotal
  // 2.
  WriteRows(tw, {Row("A", "1", "1"), Row("A ", "2", "2")});
  MergeRows(tw.c, k.kind);
  EXPECT_EQ(tw.ColumnTexts(k.kolvo), (std::vector<std::string>{"1", "1", "", "1", "2"}));
}

TEST_P(SubtotalTest, NoSubtotalsWithoutSumTotalOrOnAnEmptyTable) {
  const SubtotalKind& k = GetParam();
  // The option is off although two groups exist, so the two rows must come through the merge
  // unchanged in number.
  tw.main.Check_SummItogo.SetValue(0);
  LayOut(tw.c, k.kind);
  WriteRows(tw, {Row("A", "1", "1"), Row("B", "2", "2")});
  MergeRows(tw.c, k.kind);
  EXPECT_EQ(tw.DataRows(), 2);

  tw.main.Check_SummItogo.SetValue(1);
  // Laying out again drops the two rows, so the merge now meets the single blank data row and must
  // leave it as it is.
  LayOut(tw.c, k.kind);
  MergeRows(tw.c, k.kind);
  EXPECT_TRUE(tw.IsEmptyLayout());
}

// The generator turns each entry's name into the test's suffix; gtest needs these to be unique and
// free of blanks.
INSTANTIATE_TEST_SUITE_P(Kinds, SubtotalTest, ::testing::ValuesIn(kKinds),
                         [](const auto& param) { return std::string(param.param.name); });

class CylinderSubtotalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tw.option.Check_SummaLayer.SetValue(1);
    tw.option.Check_SummaColor.SetValue(1);
    tw.option.Check_SummaDlina.SetValue(0);
    tw.main.Check_SummItogo.SetValue(1);
    tw.main.TablNameSumma.SetCaption("Итого");
    LayOut(tw.c, PartKind::Cylindr);
  }
  // Unlike the row builder above, this one takes the total apart from the length, so a test can
  // leave it empty or write it with another separator.
  static Cells Row(const std::string& d, const std::string& length, const std::string& summa,
                   const std::string& id) {
    return {{&C::CylindrColDiametr, d},
            {&C::CylindrColDlina, length},
            {&C::CylindrColKolvo, "1"},
            {&C::CylindrColSumma, summa},
            {&C::CylindrColIDobject, id}};
  }
  TableWorld tw;
};

TEST_F(CylinderSubtotalTest, MergedRowContributesItsTotalLength) {
  // Two equal bars of 100.5 merge into one row of total 201; the other bar adds 50.
  WriteRows(tw, {Row("20", "100.5", "100.50", "1"), Row("20", "100.5", "100.50", "2"),
                 Row("20", "50", "50.00", "3")});
  SummaCylindr(tw.c);
  // The merged row's total is rewritten as 201, while the untouched row keeps its text 50.00. The
  // subtotal row leaves this column empty and shows 201 + 50 = 251 under kolvo.
  EXPECT_EQ(tw.ColumnTexts(&C::CylindrColSumma), (std::vector<std::string>{"201", "50.00", ""}));
  EXPECT_EQ(tw.Cell(3, &C::CylindrColDiametr), "Итого :");
  EXPECT_EQ(tw.Cell(3, &C::CylindrColKolvo), "251");
}

TEST_F(CylinderSubtotalTest, SumCellsOfEitherSeparatorAndEmptyOnes) {
  runtime::ScopedDecimalSeparator comma(',');
  // The fixture's component was started before the separator changed, so it has to detect the
  // comma anew.
  DetectDecimalSeparator(tw.c);
  WriteRows(tw, {Row("20", "1", "1000,00", "1"), Row("20", "2", "250.50", "2"),
                 Row("30", "1", "", "3"), Row("30", "2", "", "4")});
  SummaCylindr(tw.c);
  // 1000,00 and 250.50 both parse and add up to 1250,5, written with the current separator. Empty
  // totals count as nothing, so the second group's subtotal is 0, not blank.
  EXPECT_EQ(tw.ColumnTexts(&C::CylindrColKolvo),
            (std::vector<std::string>{"1", "1", "1250,5", "", "1", "1", "0"}));
}

TEST_F(CylinderSubtotalTest, SumColumnOfAnEmptyRangeIsZeroAndRepeatsTheLastGoodValue) {
  WriteRows(tw, {Row("20", "1", "5", "1"), Row("20", "2", "n/a", "2"), Row("20", "3", "2", "3")});
  // The range runs from row 2 back to row 1, so it covers no row.
  EXPECT_EQ(SumColumnCylindr(tw.c, 2, 1), 0);
  // The unreadable cell in row 2 counts as the 5 read before it, which gives 12 rather than 7.
  EXPECT_EQ(SumColumnCylindr(tw.c, 1, 3), 5 + 5 + 2);
}

}  // namespace
}  // namespace velmora::testing
