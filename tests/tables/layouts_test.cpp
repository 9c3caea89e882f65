// The result-table layouts of the seven kinds and the layout dispatch.
#include <gtest/gtest.h>

#include <string>

#include "tables/layouts.h"
#include "tables/table_world.h"

namespace velmora::testing {
namespace {

using C = ResultTableColumns;

// One expected layout for each part kind. The quantity column is named by a pointer to member
// because its index is known only once a layout has written it into the columns struct, so the
// test resolves it after SetupTable has run.
struct LayoutCase {
  const char* name;
  PartKind kind;
  // User, U3ser and Obiem pass a real custom option here; the other four kinds pass -1.
  int16_t userOption;
  int32_t cols;
  int32_t C::*kolvo;
  int16_t kolvoAlignment;
  // Number of width units that share the inner width. The test multiplies by it, so 8 gives 885 *
  // 8 = 7080, and the layout must divide its way back to 885.
  double divisor;
  // The second column's header label, to see the right layout ran.
  forms::Label OknoZolvex::*second;
  int32_t firstBoxColumn;  // where "MinX" stands
};

// In each entry the nine box columns and the ID column close the table, so cols is firstBoxColumn
// + 10 (9 + 10 = 19 for Vse), and divisor is firstBoxColumn - 1, the number of columns between the
// row number and the box.
const LayoutCase kLayouts[] = {
    {"Vse", PartKind::Vse, -1, 19, &C::VseColKolvo, 7, 8, &OknoZolvex::TablNameVector1, 9},
    {"Cylindr", PartKind::Cylindr, -1, 20, &C::CylindrColKolvo, 4, 9, &OknoZolvex::TablNameDiametr,
     10},
    {"List", PartKind::List, -1, 20, &C::ListColKolvo, 4, 9, &OknoZolvex::TablNameTolsina, 10},
    {"Kvadrat", PartKind::Kvadrat, -1, 19, &C::KvadratColKolvo, 4, 8,
     &OknoZolvex::TablNameOsnovanie, 9},
    {"User", PartKind::User, 1, 21, &C::UserColKolvo, 4, 10, &OknoZolvex::TablNameName, 11},
    {"U3ser", PartKind::U3ser, 4, 20, &C::U3serColKolvo, 7, 9, &OknoZolvex::TablNameName, 10},
    {"Obiem", PartKind::Obiem, 7, 20, &C::ObiemColKolvo, 7, 9, &OknoZolvex::TablNameName, 10},
};

class LayoutTest : public ::testing::TestWithParam<LayoutCase> {};

// PictureLeft is given an inner width of 885 times the kind's divisor, so the width unit is
// 885: the number column gets 885 / 2 - 300 = 142.5 -> 142 and the quantity column
// 885 / 2 = 442.5 -> 442 (halves to even).
TEST_P(LayoutTest, LaysOutTheKindAfterAnotherKind) {
  const LayoutCase& k = GetParam();
  TableWorld t;
  // SetWidth takes the outer width while the layout is measured on the inner one, so both borders
  // are added here; the assertion below stops the test if the two do not agree exactly.
  t.main.PictureLeft.SetWidth(885 * k.divisor + 2 * forms::PictureBox::kBorderTwips);
  ASSERT_DOUBLE_EQ(t.main.PictureLeft.ScaleWidth(), 885 * k.divisor);
  // Start from the widest layout, filled and coloured, so surplus columns must go.
  t.ChooseKind(PartKind::User, 0);
  SetupTable(t.c);
  t.table.AddItem("x");
  t.table.SetTextMatrix(1, 5, "left over");
  // The back colour goes to the grid's current cell, so row and column are set first. The later
  // check of cell (1, 3) reads the same cell.
  t.table.SetRow(1);
  t.table.SetCol(3);
  t.table.SetCellBackColor(0xC0E0FF);

  t.ChooseKind(k.kind, k.userOption);
  SetupTable(t.c);

  const flexgrid::Grid& g = t.table;
  // The header row and one empty data row: the row added with "x" after the first layout must be
  // gone.
  EXPECT_EQ(g.Rows(), 2);
  EXPECT_EQ(g.FixedRows(), 1);
  EXPECT_EQ(g.Cols(), k.cols);
  EXPECT_TRUE(t.IsEmptyLayout());
  EXPECT_EQ(g.CellBackColorAt(1, 3), 0);
  EXPECT_EQ(g.Row(), 1);
  EXPECT_EQ(g.Col(), 0);

  EXPECT_EQ(g.TextMatrix(0, 0), t.main.TablNameNomer.Caption());
  EXPECT_EQ(g.TextMatrix(0, 1), (t.main.*k.second).Caption());
  EXPECT_EQ(g.TextMatrix(0, k.cols - 1), "ID");
  const char* box[] = {"MinX", "MinY",        "MinZ",        "MaxX",       "MaxY",
                       "MaxZ", "CentrMass X", "CentrMass Y", "CentrMass Z"};
  for (int32_t i = 0; i < 9; ++i) EXPECT_EQ(g.TextMatrix(0, k.firstBoxColumn + i), box[i]);
  for (int32_t col = 0; col < k.cols; ++col) {
    EXPECT_EQ(g.CellAlignmentAt(0, col), 4) << "header " << col;
  }

  const int32_t kolvo = t.c.vars.columns.*k.kolvo;
  EXPECT_EQ(g.ColAlignment(0), 4);
  EXPECT_EQ(g.ColAlignment(kolvo), k.kolvoAlignment);
  EXPECT_EQ(g.ColAlignment(1), 7);
  EXPECT_EQ(g.ColAlignment(k.cols - 1), 7);
  EXPECT_EQ(g.ColWidth(0), 142);
  EXPECT_EQ(g.ColWidth(kolvo), 442);
  // The ID column has a header but no width, so it takes no visible room in the table.
  EXPECT_EQ(g.ColWidth(k.cols - 1), 0);
  // The box columns get the full unit too although the divisor does not count them, so the columns
  // together are wider than the picture box.
  for (int32_t col = 1; col < k.cols - 1; ++col) {
    if (col != kolvo) {
      EXPECT_EQ(g.ColWidth(col), 885) << "column " << col;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, LayoutTest, ::testing::ValuesIn(kLayouts),
                         [](const auto& p) { return std::string(p.param.name); });

// Each kind has its own set of index variables, and a layout writes just the set of its own kind.
// After User and then Vse, both sets hold valid indices, while Cylindr still has its initial
// zeros.
TEST(Layouts, SwitchingKindsKeepsTheVariablesOfTheKindShownBefore) {
  TableWorld t;
  t.ChooseKind(PartKind::User, 2);
  SetupTable(t.c);
  EXPECT_EQ(t.c.vars.columns.UserColIDobject, 20);
  t.ChooseKind(PartKind::Vse);
  SetupTable(t.c);
  const ResultTableColumns& cols = t.c.vars.columns;
  EXPECT_EQ(cols.VseColIDobject, 18);
  EXPECT_EQ(cols.VseColMaxZ, 14);
  EXPECT_EQ(cols.UserColIDobject, 20);
  EXPECT_EQ(cols.UserColRazmer2, 8);
  EXPECT_EQ(cols.CylindrColIDobject, 0);  // never laid out
}

// All seven kinds are laid out in one world before anything is checked, so the expectations also
// depend on no layout overwriting the indices of another kind.
TEST(Layouts, IdColumnAndSumsOfEveryKindSitWhereTheOtherRoutinesLookForThem) {
  TableWorld t;
  // The first element spells out std::pair because the element type is deduced from it alone; the
  // bare braces after it cannot be deduced. The option is therefore an int and is narrowed in the
  // call.
  for (auto [kind, option] : {std::pair{PartKind::Vse, -1},
                              {PartKind::Cylindr, -1},
                              {PartKind::List, -1},
                              {PartKind::Kvadrat, -1},
                              {PartKind::User, 0},
                              {PartKind::U3ser, 3},
                              {PartKind::Obiem, 6}}) {
    t.ChooseKind(kind, static_cast<int16_t>(option));
    SetupTable(t.c);
  }
  const ResultTableColumns& k = t.c.vars.columns;
  EXPECT_EQ(k.VseColIDobject, 18);
  EXPECT_EQ(k.CylindrColIDobject, 19);
  EXPECT_EQ(k.CylindrColPlosad, 9);
  EXPECT_EQ(k.ListColIDobject, 19);
  EXPECT_EQ(k.ListColPlosadList, 9);
  EXPECT_EQ(k.KvadratColIDobject, 18);
  EXPECT_EQ(k.KvadratColSumma, 4);
  EXPECT_EQ(k.UserColIDobject, 20);
  EXPECT_EQ(k.UserColSumma, 4);
  EXPECT_EQ(k.U3serColIDobject, 19);
  EXPECT_EQ(k.U3serColRazmer3, 7);
  EXPECT_EQ(k.ObiemColIDobject, 19);
  EXPECT_EQ(k.ObiemColObiem, 2);
  EXPECT_EQ(k.ObiemColKolvo, 3);
}

// The layout copies the captions into the header cells. A later caption change does not reach the
// grid until SetupTable runs again.
TEST(Layouts, HeadersFollowTheLabelsAtTheMomentOfTheLayout) {
  TableWorld t;
  t.ChooseKind(PartKind::Cylindr);
  t.main.TablNameDiametr.SetCaption("Diameter");
  SetupTable(t.c);
  EXPECT_EQ(t.table.TextMatrix(0, 1), "Diameter");
  t.main.TablNameDiametr.SetCaption("Ø");
  EXPECT_EQ(t.table.TextMatrix(0, 1), "Diameter");
  SetupTable(t.c);
  EXPECT_EQ(t.table.TextMatrix(0, 1), "Ø");
}

// 4812 / 8 = 601.5 -> 602; 602 / 2 - 300 = 1 and 602 / 2 = 301. A unit below 600 gives the
// number column a width below zero, which the grid takes as its default width.
TEST(Layouts, WidthsOfTheEqualBaseKindRoundHalvesToEven) {
  TableWorld t;
  t.ChooseKind(PartKind::Kvadrat);
  // An inner width of 4812 is chosen because both the unit and its halves show the rounding: 601.5
  // goes to the even 602, not to 601.
  t.main.PictureLeft.SetWidth(4812 + 2 * forms::PictureBox::kBorderTwips);
  SetupTable(t.c);
  EXPECT_EQ(t.table.ColWidth(1), 602);
  EXPECT_EQ(t.table.ColWidth(0), 1);
  EXPECT_EQ(t.table.ColWidth(3), 301);
  EXPECT_EQ(t.table.ColWidth(18), 0);
}

// Custom option 7 is already set while Vse is chosen, so reading it too early would give the 20
// columns of Obiem instead of 19.
TEST(Layouts, DispatchReadsTheCustomOptionOnlyForTheCustomKind) {
  TableWorld t;
  t.main.Option_UserSolid(7).SetValue(true);
  t.ChooseKind(PartKind::Vse);
  SetupTable(t.c);
  EXPECT_EQ(t.table.Cols(), 19);
  t.ChooseKind(PartKind::Obiem, 7);
  SetupTable(t.c);
  EXPECT_EQ(t.table.Cols(), 20);
  EXPECT_EQ(t.table.TextMatrix(0, 2), t.main.TablNameObiem.Caption());
  EXPECT_EQ(ChosenPartKind(t.c), PartKind::Obiem);
}

}  // namespace
}  // namespace velmora::testing
