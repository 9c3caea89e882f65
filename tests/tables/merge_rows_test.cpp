// Merging equal rows: what makes two rows equal in each kind, what the surviving row sums and
// shows, and which rows go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/number.h"
#include "settings/number_helpers.h"
#include "tables/merge_rows.h"
#include "tables/result_rows.h"

namespace velmora::testing {
namespace {

using C = ResultTableColumns;

// Two rows "A" and "B", each of quantity 1; after the merge either one row "A:B" remains with
// the expected cells, or both stay as written.
struct PairCase {
  // Becomes the suffix of the generated test name, so it must be unique and made of letters,
  // digits or underscores.
  const char* name;
  PartKind kind;
  // Check box states: 0 off, 1 on, 2 grey. Layer and colour are keys only at 1, so grey acts as
  // off, whereas for the length grey acts as on and the lengths are summed.
  int16_t summaLayer, summaColor, summaDlina;
  // The test body appends the quantity, id and MinX cells to both rows, so a case lists only the
  // cells that matter to it.
  Cells a, b;
  bool merge;
  // Checked whether or not the rows merge. Row A is written first, so without a merge these are
  // simply its own cells.
  Cells expect;  // cells of row 1 afterwards
};

// The cases pin how each key is compared. Box sizes and sheet thickness compare as texts, so
// "40.5" and "40.50" stay apart, while plate sizes and piece volumes compare as numbers, so "100"
// equals "100.0". Names and layers ignore case but not a leading blank. When lengths are summed,
// 100 and 150 become one piece: length 250, quantity 1 rather than 2, total 250. When they are a
// key, two bars of 100.5 keep that length and give quantity 2 and total 201.
const PairCase kPairs[] = {
    {"BoxLayerNotConsideredMergesAndShowsStars",
     PartKind::Vse,
     0,
     1,
     1,
     {{&C::VseColVector1, "10"}, {&C::VseColLayer, "Walls"}, {&C::VseColColor, "1"}},
     {{&C::VseColVector1, "10"}, {&C::VseColLayer, "Doors"}, {&C::VseColColor, "1"}},
     true,
     {{&C::VseColLayer, "***"}, {&C::VseColColor, "1"}, {&C::VseColKolvo, "2"}}},
    {"BoxLayerConsideredKeepsRowsApart",
     PartKind::Vse,
     1,
     1,
     1,
     {{&C::VseColVector1, "10"}, {&C::VseColLayer, "Walls"}},
     {{&C::VseColVector1, "10"}, {&C::VseColLayer, "Doors"}},
     false,
     {{&C::VseColLayer, "Walls"}}},
    {"BoxLayerCheckGreyCountsAsOff",
     PartKind::Vse,
     2,
     1,
     1,
     {{&C::VseColVector1, "10"}, {&C::VseColLayer, "Walls"}},
     {{&C::VseColVector1, "10"}, {&C::VseColLayer, "Doors"}},
     true,
     {{&C::VseColLayer, "***"}}},
    {"BoxColourNotConsideredMergesAndShowsStars",
     PartKind::Vse,
     1,
     0,
     1,
     {{&C::VseColVector1, "10"}, {&C::VseColLayer, "0"}, {&C::VseColColor, "1"}},
     {{&C::VseColVector1, "10"}, {&C::VseColLayer, "0"}, {&C::VseColColor, "3"}},
     true,
     {{&C::VseColColor, "***"}, {&C::VseColLayer, "0"}}},
    {"BoxColourConsideredKeepsRowsApart",
     PartKind::Vse,
     1,
     1,
     1,
     {{&C::VseColVector1, "10"}, {&C::VseColColor, "1"}},
     {{&C::VseColVector1, "10"}, {&C::VseColColor, "3"}},
     false,
     {{&C::VseColColor, "1"}}},
    {"BoxLayerNamesDifferingInCaseAreEqual",
     PartKind::Vse,
     1,
     1,
     1,
     {{&C::VseColVector1, "10"}, {&C::VseColLayer, "Стены"}},
     {{&C::VseColVector1, "10"}, {&C::VseColLayer, "СТЕНЫ"}},
     true,
     {{&C::VseColLayer, "Стены"}}},
    {"BoxSizesCompareAsTexts",
     PartKind::Vse,
     1,
     1,
     1,
     {{&C::VseColVector1, "40.5"}},
     {{&C::VseColVector1, "40.50"}},
     false,
     {}},
    {"BoxThirdSizeIsAKey",
     PartKind::Vse,
     1,
     1,
     1,
     {{&C::VseColVector1, "1"}, {&C::VseColVector3, "3"}},
     {{&C::VseColVector1, "1"}, {&C::VseColVector3, "4"}},
     false,
     {}},
    {"NamesDifferingInCaseMerge",
     PartKind::User,
     1,
     1,
     0,
     {{&C::UserColName, "Bar"}, {&C::UserColDlina, "10"}},
     {{&C::UserColName, "BAR"}, {&C::UserColDlina, "10"}},
     true,
     {{&C::UserColName, "Bar"}, {&C::UserColKolvo, "2"}}},
    {"NameWithLeadingBlankStaysApart",
     PartKind::User,
     1,
     1,
     0,
     {{&C::UserColName, "Bar"}},
     {{&C::UserColName, " Bar"}},
     false,
     {}},
    {"TwoSizeListSizesAreKeptFromTheFirstRow",
     PartKind::User,
     1,
     1,
     0,
     {{&C::UserColName, "Bar"}, {&C::UserColRazmer1, "10"}, {&C::UserColRazmer2, "20"}},
     {{&C::UserColName, "Bar"}, {&C::UserColRazmer1, "11"}, {&C::UserColRazmer2, "21"}},
     true,
     {{&C::UserColRazmer1, "10"}, {&C::UserColRazmer2, "20"}}},
    {"CylinderLengthIsAKeyWithoutSumming",
     PartKind::Cylindr,
     1,
     1,
     0,
     {{&C::CylindrColDiametr, "20"}, {&C::CylindrColDlina, "100"}, {&C::CylindrColSumma, "100"}},
     {{&C::CylindrColDiametr, "20"}, {&C::CylindrColDlina, "150"}, {&C::CylindrColSumma, "150"}},
     false,
     {{&C::CylindrColDlina, "100"}}},
    {"CylinderLengthsSummedIntoOnePiece",
     PartKind::Cylindr,
     1,
     1,
     1,
     {{&C::CylindrColDiametr, "20"}, {&C::CylindrColDlina, "100"}, {&C::CylindrColSumma, "100"}},
     {{&C::CylindrColDiametr, "20"}, {&C::CylindrColDlina, "150"}, {&C::CylindrColSumma, "150"}},
     true,
     {{&C::CylindrColDlina, "250"}, {&C::CylindrColKolvo, "1"}, {&C::CylindrColSumma, "250"}}},
    // The total length is the sum of the lengths as numbers, not of their rounded values.
    {"CylinderTotalLengthKeepsItsDecimals",
     PartKind::Cylindr,
     1,
     1,
     0,
     {{&C::CylindrColDiametr, "20"},
      {&C::CylindrColDlina, "100.5"},
      {&C::CylindrColSumma, "100.50"}},
     {{&C::CylindrColDiametr, "20"},
      {&C::CylindrColDlina, "100.5"},
      {&C::CylindrColSumma, "100.50"}},
     true,
     {{&C::CylindrColKolvo, "2"}, {&C::CylindrColSumma, "201"}, {&C::CylindrColDlina, "100.5"}}},
    {"CylinderLateralAreasAreSummed",
     PartKind::Cylindr,
     1,
     1,
     0,
     {{&C::CylindrColDiametr, "20"}, {&C::CylindrColPlosad, "0.25"}},
     {{&C::CylindrColDiametr, "20"}, {&C::CylindrColPlosad, "0.5"}},
     true,
     {{&C::CylindrColPlosad, "0.75"}}},
    {"EqualBaseLengthCheckGreyCountsAsSumming",
     PartKind::Kvadrat,
     1,
     1,
     2,
     {{&C::KvadratColOsnovanie, "40"}, {&C::KvadratColDlina, "0.5"}, {&C::KvadratColSumma, "0.50"}},
     {{&C::KvadratColOsnovanie, "40"}, {&C::KvadratColDlina, "2"}, {&C::KvadratColSumma, "2.00"}},
     true,
     {{&C::KvadratColDlina, "2.5"}, {&C::KvadratColKolvo, "1"}, {&C::KvadratColSumma, "2.5"}}},
    {"SheetPlateSizesTurnedStayApart",
     PartKind::List,
     1,
     1,
     1,
     {{&C::ListColTolsina, "2"}, {&C::ListColRazmer1, "100"}, {&C::ListColRazmer2, "200"}},
     {{&C::ListColTolsina, "2"}, {&C::ListColRazmer1, "200"}, {&C::ListColRazmer2, "100"}},
     false,
     {}},
    {"SheetPlateSizesCompareAsNumbers",
     PartKind::List,
     1,
     1,
     1,
     {{&C::ListColTolsina, "2"},
      {&C::ListColRazmer1, "100"},
      {&C::ListColRazmer2, "200"},
      {&C::ListColPlosadList, "0.02"}},
     {{&C::ListColTolsina, "2"},
      {&C::ListColRazmer1, "100.0"},
      {&C::ListColRazmer2, "200"},
      {&C::ListColPlosadList, "0.02000"}},
     true,
     {{&C::ListColPlosadList, "0.04"}, {&C::ListColKolvo, "2"}}},
    {"SheetThicknessComparesAsText",
     PartKind::List,
     1,
     1,
     1,
     {{&C::ListColTolsina, "2"}, {&C::ListColRazmer1, "100"}},
     {{&C::ListColTolsina, "2.0"}, {&C::ListColRazmer1, "100"}},
     false,
     {}},
    {"ThreeSizeListSizesAreNoKey",
     PartKind::U3ser,
     1,
     1,
     1,
     {{&C::U3serColName, "Plate"}, {&C::U3serColRazmer3, "5"}, {&C::U3serColObiem, "1"}},
     {{&C::U3serColName, "Plate"}, {&C::U3serColRazmer3, "6"}, {&C::U3serColObiem, "2"}},
     true,
     {{&C::U3serColRazmer3, "5"}, {&C::U3serColObiem, "3"}}},
    {"ByVolumeDifferentPieceVolumesStayApart",
     PartKind::Obiem,
     1,
     1,
     1,
     {{&C::ObiemColName, "Nut"}, {&C::ObiemColObiem, "1.5"}},
     {{&C::ObiemColName, "Nut"}, {&C::ObiemColObiem, "2"}},
     false,
     {}},
    {"ByVolumeKeepsThePieceVolumeAndSumsTheMass",
     PartKind::Obiem,
     1,
     1,
     1,
     {{&C::ObiemColName, "Nut"}, {&C::ObiemColObiem, "1.5"}, {&C::ObiemColMassa, "0.25000"}},
     {{&C::ObiemColName, "nut"}, {&C::ObiemColObiem, "1.50"}, {&C::ObiemColMassa, "0.25000"}},
     true,
     {{&C::ObiemColObiem, "1.5"}, {&C::ObiemColMassa, "0.5"}, {&C::ObiemColKolvo, "2"}}},
};

// The columns that the pair test fills and checks in every kind, as pointers to members, because
// their indices depend on the layout.
struct KindColumns {
  Col kolvo, ids, minX;
};

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// kind added later.
KindColumns ColumnsOf(PartKind kind) {
  switch (kind) {
    case PartKind::Vse:
      return {&C::VseColKolvo, &C::VseColIDobject, &C::VseColMinX};
    case PartKind::Cylindr:
      return {&C::CylindrColKolvo, &C::CylindrColIDobject, &C::CylindrColMinX};
    case PartKind::List:
      return {&C::ListColKolvo, &C::ListColIDobject, &C::ListColMinX};
    case PartKind::Kvadrat:
      return {&C::KvadratColKolvo, &C::KvadratColIDobject, &C::KvadratColMinX};
    case PartKind::User:
      return {&C::UserColKolvo, &C::UserColIDobject, &C::UserColMinX};
    case PartKind::U3ser:
      return {&C::U3serColKolvo, &C::U3serColIDobject, &C::U3serColMinX};
    case PartKind::Obiem:
      return {&C::ObiemColKolvo, &C::ObiemColIDobject, &C::ObiemColMinX};
  }
  // Reached only for a value outside the listed kinds. The members are then null pointers to
  // members and must not be applied to the columns struct.
  return {};
}

class MergePairTest : public ::testing::TestWithParam<PairCase> {};

// Runs one case from check boxes to merged grid. The boxes are set before MergeRows, which takes
// no options of its own, and the layout comes before WriteRows because the cells are addressed
// through the column indices it assigns.
TEST_P(MergePairTest, MergesOrKeepsApart) {
  const PairCase& k = GetParam();
  TableWorld tw;
  tw.option.Check_SummaLayer.SetValue(k.summaLayer);
  tw.option.Check_SummaColor.SetValue(k.summaColor);
  tw.option.Check_SummaDlina.SetValue(k.summaDlina);
  LayOut(tw.c, k.kind);
  const KindColumns cols = ColumnsOf(k.kind);
  // Copies, because the parameter is const and shared by the whole suite, while the common cells
  // have to be appended.
  Cells a = k.a;
  Cells b = k.b;
  // MinX differs on purpose, 5 against 6. It shows that a position is not a key, since the rows
  // may still merge, and that the merged row replaces it with stars.
  a.insert(a.end(), {{cols.kolvo, "1"}, {cols.ids, "A"}, {cols.minX, "5"}});
  b.insert(b.end(), {{cols.kolvo, "1"}, {cols.ids, "B"}, {cols.minX, "6"}});
  WriteRows(tw, {a, b});

  MergeRows(tw.c, k.kind);

  // Fatal on a mismatch, since the cell checks below describe row 1 of a table with exactly this
  // many rows.
  ASSERT_EQ(tw.DataRows(), k.merge ? 1 : 2);
  // The surviving row collects the ids in table order, joined by a colon; a row left alone keeps
  // its single id.
  EXPECT_EQ(tw.Cell(1, cols.ids), k.merge ? "A:B" : "A");
  EXPECT_EQ(tw.Cell(1, cols.minX), k.merge ? "***" : "5");
  for (const auto& [column, text] : k.expect) EXPECT_EQ(tw.Cell(1, column), text);
  // The index is read from the columns struct after the layout has filled it. The quantity column
  // is where the colouring of a merged row begins, so it is enough to tell merged from untouched.
  const int32_t quantityCol = tw.c.vars.columns.*cols.kolvo;
  EXPECT_EQ(tw.table.CellBackColorAt(1, quantityCol), k.merge ? kMergedRowBackColor : 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, MergePairTest, ::testing::ValuesIn(kPairs),
                         [](const auto& param) { return std::string(param.param.name); });

// Builds a box row in which only the first size varies as a key; the other sizes, layer and colour
// are fixed. Position texts carry the id, so they differ between rows and reveal any that were not
// replaced by stars.
Cells BoxRow(const std::string& id, const std::string& size, const std::string& volume,
             const std::string& mass) {
  // The order of the entries matters: tests that mark a row as merged away overwrite entry 3, the
  // quantity.
  return {{&C::VseColVector1, size},  {&C::VseColVector2, "20"},        {&C::VseColVector3, "30"},
          {&C::VseColKolvo, "1"},     {&C::VseColLayer, "0"},           {&C::VseColColor, "7"},
          {&C::VseColObiem, volume},  {&C::VseColMassa, mass},          {&C::VseColMinX, "x" + id},
          {&C::VseColMaxZ, "z" + id}, {&C::VseColCentrMassZ, "c" + id}, {&C::VseColIDobject, id}};
}

// Fixture for tables of the Vse kind, with layer and colour both taken as keys. A test that needs
// them ignored switches the boxes off before it merges.
class MergeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tw.option.Check_SummaLayer.SetValue(1);
    tw.option.Check_SummaColor.SetValue(1);
    LayOut(tw.c, PartKind::Vse);
  }
  TableWorld tw;
};

TEST_F(MergeTest, ThreeEqualRowsAmongOthersFoldIntoTheFirst) {
  // Rows 2, 5 and 7 are equal; the others differ from them and from each other.
  WriteRows(tw,
            {BoxRow("a", "1", "0.00100", "7.85000"), BoxRow("b", "10", "0.00300", "23.55000"),
             BoxRow("c", "2", "0.00200", "15.70000"), BoxRow("d", "3", "0.00400", "31.40000"),
             BoxRow("e", "10", "0.00300", "23.55000"), BoxRow("f", "4", "0.00500", "39.25000"),
             BoxRow("g", "10", "0.00300", "23.55000"), BoxRow("h", "5", "0.00600", "47.10000")});
  // Taken before the merge so that untouched rows can be compared cell by cell. Index 0 is the
  // header, so an index here equals the grid row.
  const auto before = GridTexts(tw.table);

  SummaVse(tw.c);

  // The merged row stays at the place of its first member, and the remaining rows close up without
  // changing their order.
  EXPECT_EQ(tw.ColumnTexts(&C::VseColIDobject),
            (std::vector<std::string>{"a", "b:e:g", "c", "d", "f", "h"}));
  // The sums are plain number texts: 3 x 0.003 and 3 x 23.55.
  EXPECT_EQ(tw.Cell(2, &C::VseColKolvo), "3");
  // The expected value is added up one term at a time, as the merge does, so both sides carry the
  // same floating-point error. The next check pins the text itself.
  EXPECT_EQ(tw.Cell(2, &C::VseColObiem), runtime::NumberText(0.003 + 0.003 + 0.003));
  EXPECT_EQ(tw.Cell(2, &C::VseColObiem), "0.009");
  EXPECT_EQ(tw.Cell(2, &C::VseColMassa), "70.65");
  for (Col position :
       {&C::VseColMinX, &C::VseColMinY, &C::VseColMinZ, &C::VseColMaxX, &C::VseColMaxY,
        &C::VseColMaxZ, &C::VseColCentrMassX, &C::VseColCentrMassY, &C::VseColCentrMassZ}) {
    EXPECT_EQ(tw.Cell(2, position), "***");
  }
  // The back colour runs from the quantity column to the last column, on row 2 only.
  for (int32_t r = 1; r < tw.table.Rows(); ++r) {
    for (int32_t col = 0; col < tw.table.Cols(); ++col) {
      // Row 2 is the only row that took in others. The columns left of the quantity, which hold
      // the number and the sizes, stay uncoloured even there.
      const bool coloured = r == 2 && col >= tw.c.vars.columns.VseColKolvo;
      EXPECT_EQ(tw.table.CellBackColorAt(r, col), coloured ? kMergedRowBackColor : 0)
          << r << "," << col;
    }
  }
  // Rows that took in none keep every cell as written.
  EXPECT_EQ(GridTexts(tw.table)[1], before[1]);
  EXPECT_EQ(GridTexts(tw.table)[3], before[3]);
  // Row h was the eighth data row and is now the sixth, because e and g were removed above it.
  EXPECT_EQ(GridTexts(tw.table)[6], before[8]);
}

// Stars come from an actual merge, not from the check boxes. The sizes 1 and 2 keep these rows
// apart, so their layer and colour texts must survive with both boxes off.
TEST_F(MergeTest, UnmergedRowKeepsLayerAndColourWhenTheyAreNotConsidered) {
  tw.option.Check_SummaLayer.SetValue(0);
  tw.option.Check_SummaColor.SetValue(0);
  WriteRows(tw, {BoxRow("a", "1", "1", "1"), BoxRow("b", "2", "1", "1")});
  SummaVse(tw.c);
  EXPECT_EQ(tw.ColumnTexts(&C::VseColLayer), (std::vector<std::string>{"0", "0"}));
  EXPECT_EQ(tw.ColumnTexts(&C::VseColColor), (std::vector<std::string>{"7", "7"}));
}

// Rows b and c are equal and would normally merge. The empty first size in row 1 stops the whole
// merge, not just the handling of that row.
TEST_F(MergeTest, EmptyFirstKeyCellLeavesTheTableAsItIs) {
  WriteRows(tw,
            {BoxRow("a", "", "1", "1"), BoxRow("b", "10", "1", "1"), BoxRow("c", "10", "1", "1")});
  const auto before = GridTexts(tw.table);
  SummaVse(tw.c);
  EXPECT_EQ(GridTexts(tw.table), before);
}

TEST_F(MergeTest, RowMarkedBeforeTheMergeIsCountedIntoItsEqualAndRemoved) {
  Cells marked = BoxRow("b", "10", "2", "2");
  // Entry 3 is the quantity cell in BoxRow. 7777777 in that cell is the mark by which the merge
  // recognises a row to remove.
  marked[3].second = "7777777";
  WriteRows(tw, {BoxRow("a", "10", "1", "1"), marked, BoxRow("c", "3", "1", "1")});
  SummaVse(tw.c);
  EXPECT_EQ(tw.ColumnTexts(&C::VseColIDobject), (std::vector<std::string>{"a:b", "c"}));
  // The mark is added like an ordinary quantity, so the sum is 1 + 7777777 = 7777778. The volume
  // is taken in as well, 1 + 2 = 3, and the id is appended.
  EXPECT_EQ(tw.Cell(1, &C::VseColKolvo), std::to_string(1 + 7777777));
  EXPECT_EQ(tw.Cell(1, &C::VseColObiem), "3");
}

// Removal depends on the mark alone. Size 8 matches no other row, so nothing of row b is added
// anywhere, and row a keeps its single id.
TEST_F(MergeTest, MarkedRowWithoutAnEqualIsStillRemoved) {
  Cells marked = BoxRow("b", "8", "2", "2");
  marked[3].second = "7777777";
  WriteRows(tw, {BoxRow("a", "10", "1", "1"), marked});
  SummaVse(tw.c);
  EXPECT_EQ(tw.ColumnTexts(&C::VseColIDobject), (std::vector<std::string>{"a"}));
}

TEST_F(MergeTest, SumsAreReadAndWrittenWithTheUsersSeparator) {
  runtime::ScopedDecimalSeparator comma(',');
  // Must follow the change of separator above, because it reads the separator now in force into
  // the context that the merge works with.
  DetectDecimalSeparator(tw.c);
  // Each sum mixes a comma and a point. Both are read as decimals, 0.5 + 0.25 and 1.25 + 1.25, and
  // the results are written with the comma.
  WriteRows(tw, {BoxRow("a", "10", "0,5", "1.25"), BoxRow("b", "10", "0.25", "1,25")});
  SummaVse(tw.c);
  EXPECT_EQ(tw.Cell(1, &C::VseColObiem), "0,75");
  EXPECT_EQ(tw.Cell(1, &C::VseColMassa), "2,5");
}

TEST_F(MergeTest, CellThatDoesNotConvertAddsTheValueOfThePreviousRead) {
  // Row c's volume is no number: the working value of the previous read of a later row (b's
  // 0.5) stands in for it.
  WriteRows(tw, {BoxRow("a", "10", "1", "1"), BoxRow("b", "10", "0.5", "1"),
                 BoxRow("c", "10", "n/a", "1")});
  SummaVse(tw.c);
  // The sum is 1 + 0.5 + 0.5 = 2, the second 0.5 being the one left over from row b. The failed
  // conversion does not keep row c from merging, so the quantity is still 3.
  EXPECT_EQ(tw.Cell(1, &C::VseColObiem), "2");
  EXPECT_EQ(tw.Cell(1, &C::VseColKolvo), "3");
}

TEST_F(MergeTest, LargeTableMergesEveryEqualRowOnce) {
  // 600 rows of 7 parts in a repeating order: 7 rows remain, each of quantity 600 / 7 or one
  // more, with its ids in table order.
  std::vector<Cells> rows;
  // The size n % 7 is the only key that varies, so equal rows lie seven apart and each group has
  // to be gathered from the whole table.
  for (int n = 0; n < 600; ++n)
    rows.push_back(BoxRow(std::to_string(n), std::to_string(n % 7), "1", "2"));
  WriteRows(tw, rows);
  SummaVse(tw.c);
  // Parts 0 to 6 first appear in rows 1 to 7, so the surviving row of a part is part + 1.
  ASSERT_EQ(tw.DataRows(), 7);
  for (int part = 0; part < 7; ++part) {
    // 600 is 7 * 85 + 5, so parts 0 to 4 occur 86 times and parts 5 and 6 occur 85 times: 5 * 86 +
    // 2 * 85 = 600.
    const int count = 600 / 7 + (part < 600 % 7 ? 1 : 0);
    EXPECT_EQ(tw.Cell(part + 1, &C::VseColKolvo), std::to_string(count));
    // Each row has volume 1 and mass 2, so the volume sum equals the count and the mass sum is
    // twice that, 172 for part 0. A row merged twice or missed would show up in both.
    EXPECT_EQ(tw.Cell(part + 1, &C::VseColObiem), std::to_string(count));
    EXPECT_EQ(tw.Cell(part + 1, &C::VseColMassa), std::to_string(2 * count));
    std::string ids;
    // Rebuilds the id list by stepping through the table seven rows at a time, which gives
    // "0:7:14" and so on for part 0.
    for (int n = part; n < 600; n += 7) ids += (ids.empty() ? "" : ":") + std::to_string(n);
    EXPECT_EQ(tw.Cell(part + 1, &C::VseColIDobject), ids);
  }
}

}  // namespace
}  // namespace velmora::testing
