// The three custom kinds: matching against the chosen list, what a matched row shows, order
// and numbering.
#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/number.h"
#include "tables/table_world.h"

namespace velmora::testing {
namespace {

using C = ResultTableColumns;

std::string Section(int n, const std::string& lines) {
  return "[User" + std::to_string(n) + "]\r\n" + lines;
}

// ---- by two sizes

struct TwoSizeCase {
  const char* name;
  SolidRecord solid;
  std::string list;
  const char* listedAs;  // "" when left out
  const char* length;
  const char* size1;
  const char* size2;
};

const TwoSizeCase kTwoSizes[] = {
    {"TubeAlongZ", BoxRecord("1", 57, 57, 1200), "1=Труба 57;:;57;:;57\r\n", "Труба 57", "1200",
     "57", "57"},
    // Only test 6 (L1 against S3, L2 against S2) passes; the length comes from S1.
    {"OnlyTheLastTest", BoxRecord("1", 1000, 40, 20), "1=Полоса;:;20;:;40\r\n", "Полоса", "1000",
     "20", "40"},
    {"EveryTestPasses", BoxRecord("1", 50, 50, 50), "1=Куб;:;50;:;50\r\n", "Куб", "50", "50", "50"},
    {"HalfAUnitEachWay", BoxRecord("1", 57.5, 56.5, 900), "1=T;:;57;:;57\r\n", "T", "900", "57",
     "57"},
    {"BeyondHalfAUnit", BoxRecord("1", 57.51, 56.5, 900), "1=T;:;57;:;57\r\n", "", "", "", ""},
    {"FirstFittingEntryWins", BoxRecord("1", 57, 57, 1200), "1=A;:;57;:;57.2\r\n2=B;:;57;:;57\r\n",
     "A", "1200", "57", "57.2"},
    {"LengthToTwoDecimals", BoxRecord("1", 57, 57, 1234.567), "1=T;:;57;:;57\r\n", "T", "1234.57",
     "57", "57"},
    {"LengthDropsTrailingZeros", BoxRecord("1", 57, 57, 1200.004), "1=T;:;57;:;57\r\n", "T", "1200",
     "57", "57"},
};

class TwoSizes : public ::testing::TestWithParam<TwoSizeCase> {};

TEST_P(TwoSizes, MatchesTheListedCrossSection) {
  const TwoSizeCase& k = GetParam();
  TableWorld t;
  t.WriteList(3, Section(3, k.list));
  t.ChooseKind(PartKind::User, 2);
  t.LoadWorkTable({k.solid});
  t.Refill();
  EXPECT_EQ(t.table.Rows(), 2);
  EXPECT_EQ(t.Cell(1, &C::UserColName), k.listedAs);
  EXPECT_EQ(t.Cell(1, &C::UserColDlina), k.length);
  EXPECT_EQ(t.Cell(1, &C::UserColSumma), k.length);
  EXPECT_EQ(t.Cell(1, &C::UserColRazmer1), k.size1);
  EXPECT_EQ(t.Cell(1, &C::UserColRazmer2), k.size2);
  EXPECT_EQ(t.Cell(1, &C::UserColIDobject), *k.listedAs ? "1" : "");
}

INSTANTIATE_TEST_SUITE_P(Cases, TwoSizes, ::testing::ValuesIn(kTwoSizes),
                         [](const auto& p) { return std::string(p.param.name); });

// Centimetres, volume in drawing units: the volume cell is the work table's text, the mass
// takes the unit (8 cm³ = 8000 mm³ -> 0.0628 kg). Rows are numbered whatever Check_AddNomer.
TEST(FillTableUser, RowsShowTheWorkTableVolumeAndAreNumberedWithoutAddNomer) {
  TableWorld t;
  t.WriteList(1, Section(1, "1=B;:;2;:;2\r\n2=A;:;1;:;1\r\n"));
  t.ChooseKind(PartKind::User, 0);
  t.ChooseUnit(1);
  t.main.Check_AddNomer.SetValue(0);
  t.LoadWorkTable({BoxRecord("x", 2, 2, 2), BoxRecord("none", 7, 8, 9), BoxRecord("y", 1, 1, 5)});
  t.Refill();
  EXPECT_EQ(t.ColumnTexts(&C::UserColName), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(t.ColumnTexts(&C::UserColNomer), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(t.Cell(2, &C::UserColObiem), "8");
  EXPECT_EQ(t.Cell(2, &C::UserColMassa), "0.06280");
  EXPECT_EQ(t.Cell(2, &C::UserColKolvo), "1");
}

TEST(FillTableUser, AMissingListLeavesTheLayoutWithoutProgress) {
  TableWorld t;
  t.ChooseKind(PartKind::User, 0);
  t.LoadWorkTable({BoxRecord("x", 2, 2, 2)});
  const std::string before = t.process.TXT_KolVoVsego.Caption();
  t.Refill();
  EXPECT_TRUE(t.IsEmptyLayout());
  EXPECT_EQ(t.process.TXT_KolVoVsego.Caption(), before);
  EXPECT_EQ(t.Cell(1, &C::UserColNomer), "");
}

// ---- by three sizes

struct ThreeSizeCase {
  const char* name;
  SolidRecord solid;
  std::string list;
  const char* listedAs;
};

const ThreeSizeCase kThreeSizes[] = {
    {"AnyPairing", BoxRecord("1", 300.4, 9.6, 200), "1=Плита;:;10;:;200;:;300\r\n", "Плита"},
    {"CrossedListOrder", BoxRecord("1", 10, 200, 300), "1=P;:;300;:;10;:;200\r\n", "P"},
    {"HalfAUnitUp", BoxRecord("1", 10.5, 200, 300), "1=P;:;10;:;200;:;300\r\n", "P"},
    {"HalfAUnitDown", BoxRecord("1", 9.5, 200, 300), "1=P;:;10;:;200;:;300\r\n", "P"},
    {"BeyondUp", BoxRecord("1", 10.51, 200, 300), "1=P;:;10;:;200;:;300\r\n", ""},
    {"BeyondDown", BoxRecord("1", 9.49, 200, 300), "1=P;:;10;:;200;:;300\r\n", ""},
    {"EarlierEntryWins", BoxRecord("1", 10, 200, 300),
     "1=a;:;1;:;1;:;1\r\n2=b;:;2;:;2;:;2\r\n3=third;:;10;:;200;:;300\r\n4=d;:;1;:;1;:;1\r\n"
     "5=e;:;1;:;1;:;1\r\n6=f;:;1;:;1;:;1\r\n7=seventh;:;300;:;200;:;10\r\n",
     "third"},
};

class ThreeSizes : public ::testing::TestWithParam<ThreeSizeCase> {};

TEST_P(ThreeSizes, MatchesTheListedSizesInAnyOrder) {
  const ThreeSizeCase& k = GetParam();
  TableWorld t;
  t.WriteList(4, Section(4, k.list));
  t.ChooseKind(PartKind::U3ser, 3);
  t.LoadWorkTable({k.solid});
  t.Refill();
  EXPECT_EQ(t.table.Rows(), 2);
  EXPECT_EQ(t.Cell(1, &C::U3serColName), k.listedAs);
  // Even the empty row of a table without matches is numbered.
  EXPECT_EQ(t.Cell(1, &C::U3serColNomer), "1");
}

INSTANTIATE_TEST_SUITE_P(Cases, ThreeSizes, ::testing::ValuesIn(kThreeSizes),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(FillTableU3ser, RowsShowTheListsSizesAndRunWithoutGaps) {
  TableWorld t;
  t.WriteList(6, Section(6, "1=Плита;:;10;:;200;:;300\r\n"));
  t.ChooseKind(PartKind::U3ser, 5);
  t.SetVolumeInM3(true);
  t.LoadWorkTable({BoxRecord("a", 1, 2, 3), BoxRecord("b", 300.4, 9.6, 200),
                   BoxRecord("c", 4, 5, 6), BoxRecord("d", 200, 300, 10), BoxRecord("e", 7, 8, 9)});
  t.Refill();
  ASSERT_EQ(t.DataRows(), 2);
  EXPECT_EQ(t.ColumnTexts(&C::U3serColNomer), (std::vector<std::string>{"1", "2"}));
  // Equal names, quantities, layers, colours and listed sizes: the volume decides, b
  // (300.4 x 9.6 x 200 = 576768 mm³, "0.00058") before d (600000 mm³, "0.00060").
  for (int32_t r = 1; r <= 2; ++r) {
    EXPECT_EQ(t.Cell(r, &C::U3serColRazmer1), "10");
    EXPECT_EQ(t.Cell(r, &C::U3serColRazmer2), "200");
    EXPECT_EQ(t.Cell(r, &C::U3serColRazmer3), "300");
  }
  EXPECT_EQ(t.ColumnTexts(&C::U3serColIDobject), (std::vector<std::string>{"b", "d"}));
  EXPECT_EQ(t.Cell(2, &C::U3serColObiem), "0.00060");
  EXPECT_EQ(t.Cell(2, &C::U3serColMassa), "4.71000");
}

// ---- by volume

struct VolumeCase {
  const char* name;
  std::string list;
  const char* listedAs;
};

// The solid's volume: 40 x 40 x 300 pi / 4 = 376991.118430775 (work-table text).
const VolumeCase kVolumes[] = {
    {"TheWorkTablesText", "1=Круг 40;:;376991.118430775\r\n", "Круг 40"},
    {"FourDecimalsAgree", "1=Круг 40;:;376991.1184\r\n", "Круг 40"},
    {"CommaForPoint", "1=Круг 40;:;376991,1184\r\n", "Круг 40"},
    {"FourthDecimalDiffers", "1=Круг 40;:;376991.1185\r\n", ""},
    {"EarlierEntryOfTheSameVolume", "1=first;:;376991.1184\r\n2=second;:;376991.118430775\r\n",
     "first"},
};

class Volumes : public ::testing::TestWithParam<VolumeCase> {};

TEST_P(Volumes, MatchesTheListedVolumeToFourDecimals) {
  const VolumeCase& k = GetParam();
  TableWorld t;
  t.WriteList(7, Section(7, k.list));
  t.ChooseKind(PartKind::Obiem, 6);
  t.LoadWorkTable({CylinderRecord("1", 40, 300)});
  ASSERT_EQ(t.main.Tablica_Temp.TextMatrix(1, t.c.vars.TempColVolume), "376991.118430775");
  // The m³ flag changes what is shown, not what matches.
  for (const bool m3 : {false, true}) {
    t.SetVolumeInM3(m3);
    t.Refill();
    EXPECT_EQ(t.Cell(1, &C::ObiemColName), k.listedAs) << m3;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Volumes, ::testing::ValuesIn(kVolumes),
                         [](const auto& p) { return std::string(p.param.name); });

// The same parts drawn in millimetres, centimetres and metres, with the list written in the
// drawing's unit, give the same rows: the match and the merge both take volumes equal when
// their cubic millimetres agree to 4 decimals. A 140 cm³ block is no 100 cm³ plate in a metre
// drawing, and a plate 0.000005 mm³ larger merges with the others.
TEST(FillTableObiem, MatchAndMergeTakeOneVolumeTestInEveryUnit) {
  struct UnitCase {
    int16_t unit;
    double scale;  // drawing units per millimetre
    const char* list;
  };
  const UnitCase units[] = {{0, 1, "1=Plate A;:;100000\r\n2=Block B;:;140000\r\n"},
                            {1, 0.1, "1=Plate A;:;100\r\n2=Block B;:;140\r\n"},
                            {2, 0.001, "1=Plate A;:;0.0001\r\n2=Block B;:;0.00014\r\n"}};
  for (const UnitCase& u : units) {
    TableWorld t;
    t.WriteList(7, Section(7, u.list));
    t.ChooseKind(PartKind::Obiem, 6);
    t.ChooseUnit(u.unit);
    t.main.Check_SummStroki.SetValue(1);
    // 100 x 100 x 10 = 100000 mm³ twice, 100000.000005 mm³ once, and 140000 mm³.
    t.LoadWorkTable({Scaled(BoxRecord("a", 100, 100, 10), u.scale),
                     Scaled(BoxRecord("b", 100, 100, 10.0000000005), u.scale),
                     Scaled(BoxRecord("c", 100, 100, 10), u.scale),
                     Scaled(BoxRecord("d", 100, 140, 10), u.scale)});
    t.Refill();
    EXPECT_EQ(t.ColumnTexts(&C::ObiemColName), (std::vector<std::string>{"Block B", "Plate A"}))
        << u.unit;
    EXPECT_EQ(t.ColumnTexts(&C::ObiemColKolvo), (std::vector<std::string>{"1", "3"})) << u.unit;
    EXPECT_EQ(t.ColumnTexts(&C::ObiemColIDobject), (std::vector<std::string>{"d", "a:c:b"}))
        << u.unit;
  }
}

TEST(FillTableObiem, RowsOfOneNameStandTogetherByVolumeWithTheirOwnSizes) {
  TableWorld t;
  t.WriteList(8, Section(8, "1=Z;:;1000000\r\n2=A;:;8\r\n3=Z;:;6\r\n"));
  t.ChooseKind(PartKind::Obiem, 7);
  t.SetVolumeInM3(true);
  t.LoadWorkTable({BoxRecord("big", 100, 100, 100), BoxRecord("a", 2, 2, 2),
                   BoxRecord("small", 1, 2, 3), BoxRecord("none", 1, 1, 1)});
  t.Refill();
  EXPECT_EQ(t.ColumnTexts(&C::ObiemColIDobject), (std::vector<std::string>{"a", "small", "big"}));
  EXPECT_EQ(t.ColumnTexts(&C::ObiemColNomer), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(t.Cell(3, &C::ObiemColObiem), "0.00100");
  EXPECT_EQ(t.Cell(3, &C::ObiemColMassa), "7.85000");
  EXPECT_EQ(t.Cell(2, &C::ObiemColRazmer1), "1");
  EXPECT_EQ(t.Cell(2, &C::ObiemColRazmer3), "3");
}

}  // namespace
}  // namespace velmora::testing
