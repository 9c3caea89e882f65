// The box kind: units and formats, the fill dispatch's density, the three orders, numbering.
#include <gtest/gtest.h>

#include <string>

#include "tables/table_world.h"

namespace velmora::testing {
namespace {

using C = ResultTableColumns;

struct UnitCase {
  const char* name;
  int16_t unit;
  bool m3;
  SolidRecord solid;
  const char* volume;
  const char* mass;
};

// Density 7850: 8 cm³ = 8000 mm³ -> 8000 * 7850 / 1e9 = 0.0628 kg; 1e6 mm³ = 0.001 m³ ->
// 7.85 kg; 2 m³ -> 15700 kg.
const UnitCase kUnits[] = {
    {"CentimetreShownInDrawingUnits", 1, false, BoxRecord("1", 2, 2, 2), "8", "0.06280"},
    {"MillimetreInCubicMetres", 0, true, BoxRecord("1", 100, 100, 100), "0.00100", "7.85000"},
    {"MetreInCubicMetres", 2, true, BoxRecord("1", 1, 1, 2), "2.00000", "15700.00000"},
};

class VseUnits : public ::testing::TestWithParam<UnitCase> {};

TEST_P(VseUnits, VolumeAndMassFollowTheUnitWhileSizesStayAsMeasured) {
  const UnitCase& k = GetParam();
  TableWorld t;
  t.ChooseUnit(k.unit);
  t.SetVolumeInM3(k.m3);
  SolidRecord s = k.solid;
  s.MinX = -0.125;
  t.LoadWorkTable({s});
  t.Refill();
  ASSERT_EQ(t.DataRows(), 1);
  EXPECT_EQ(t.Cell(1, &C::VseColObiem), k.volume);
  EXPECT_EQ(t.Cell(1, &C::VseColMassa), k.mass);
  EXPECT_EQ(t.Cell(1, &C::VseColNomer), "1");
  EXPECT_EQ(t.Cell(1, &C::VseColKolvo), "1");
  const flexgrid::Grid& work = t.main.Tablica_Temp;
  EXPECT_EQ(t.Cell(1, &C::VseColVector1), work.TextMatrix(1, 1));
  EXPECT_EQ(t.Cell(1, &C::VseColVector3), work.TextMatrix(1, 3));
  EXPECT_EQ(t.Cell(1, &C::VseColMinX), "-0.125");
  EXPECT_EQ(t.Cell(1, &C::VseColMaxZ), work.TextMatrix(1, 18));
  EXPECT_EQ(t.Cell(1, &C::VseColCentrMassY), work.TextMatrix(1, 20));
  EXPECT_EQ(t.Cell(1, &C::VseColIDobject), "1");
  EXPECT_EQ(t.table.Row(), 1);
  EXPECT_EQ(t.table.Col(), 0);
}

INSTANTIATE_TEST_SUITE_P(Units, VseUnits, ::testing::ValuesIn(kUnits),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(FillTable, DensityIsReadAtEveryFillAndABadTextKeepsThePreviousOne) {
  TableWorld t;
  t.LoadWorkTable({BoxRecord("1", 100, 100, 100)});  // 1e6 mm³
  t.option.Text_Plotnost.SetText("2700");
  t.Refill();
  EXPECT_EQ(t.Cell(1, &C::VseColMassa), "2.70000");
  t.option.Text_Plotnost.SetText("7,85e3");
  t.Refill();
  EXPECT_EQ(t.Cell(1, &C::VseColMassa), "7.85000");
  t.option.Text_Plotnost.SetText("heavy");
  t.Refill();
  EXPECT_EQ(t.c.vars.Density, 7850);
  EXPECT_EQ(t.Cell(1, &C::VseColMassa), "7.85000");
  t.option.Text_Plotnost.SetText("");
  t.Refill();
  EXPECT_EQ(t.Cell(1, &C::VseColMassa), "0.00000");
}

// Order "No sort" sorts by every column but the number: numbers as numbers (9 before 10).
TEST(SortTableVse, NoSortOrdersBySizesAsNumbers) {
  TableWorld t;
  t.main.Option_Sort(0).SetValue(true);
  t.LoadWorkTable({BoxRecord("a", 10, 1, 1), BoxRecord("b", 9, 5, 5), BoxRecord("c", 10, 1, 0.5)});
  t.Refill();
  EXPECT_EQ(t.ColumnTexts(&C::VseColIDobject), (std::vector<std::string>{"b", "c", "a"}));
  EXPECT_EQ(t.ColumnTexts(&C::VseColNomer), (std::vector<std::string>{"1", "2", "3"}));
}

struct OrderCase {
  const char* name;
  int16_t option;  // -1: none chosen
  std::vector<std::string> ids;
};

// Tops (MaxZ) 10.00004, 10.00001 and 12 with left sides 5, 3 and 0: the first two have the
// key 100000 and their left sides decide. A top of -0.00005 and one of 0.00004 both truncate
// to the key 0 (toward zero), so the left sides decide again.
const OrderCase kOrders[] = {
    {"XZMaxAscendingLeft", 1, {"neg", "pos", "b", "a", "top"}},
    {"XMinZMaxDescendingLeft", 2, {"pos", "neg", "a", "b", "top"}},
    {"NoOptionKeepsWorkTableOrder", -1, {"a", "b", "top", "neg", "pos"}},
};

class VseOrders : public ::testing::TestWithParam<OrderCase> {};

TEST_P(VseOrders, OrdersByTopThenLeftSide) {
  const OrderCase& k = GetParam();
  TableWorld t;
  for (int16_t i = 0; i < 3; ++i) t.main.Option_Sort(i).SetValue(i == k.option);
  t.LoadWorkTable(
      {BoxRecord("a", 1, 1, 10.00004 - 1, {5, 0, 1}), BoxRecord("b", 1, 1, 10.00001 - 1, {3, 0, 1}),
       BoxRecord("top", 1, 1, 2, {0, 0, 10}), BoxRecord("neg", 1, 1, 1, {1, 0, -1.00005}),
       BoxRecord("pos", 1, 1, 1, {2, 0, -0.99996})});
  t.Refill();
  EXPECT_EQ(t.ColumnTexts(&C::VseColIDobject), k.ids);
  EXPECT_EQ(t.table.Cols(), 19);
  EXPECT_EQ(t.ColumnTexts(&C::VseColNomer), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
}

INSTANTIATE_TEST_SUITE_P(Orders, VseOrders, ::testing::ValuesIn(kOrders),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace velmora::testing
