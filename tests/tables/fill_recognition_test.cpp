// Recognition of the cylinder, sheet and equal-base kinds: limits, what the rows show, units.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tables/table_world.h"

namespace velmora::testing {
namespace {

using C = ResultTableColumns;
constexpr double kPi = 3.14159265358979323846;

double CylinderVolume(double d, double l) { return kPi * d * d / 4 * l; }

SolidRecord WithVolume(SolidRecord r, double volume) {
  r.Volume = volume;
  return r;
}

// ---- cylinders

struct CylinderCase {
  const char* name;
  SolidRecord solid;
  int16_t unit;
  bool listed;
  const char* diameter;
  const char* length;
};

// Vc = (D/2)² π L of the rounded D and L, against the measured volume within 5 %.
const double kVc = CylinderVolume(40, 300);  // 376991.118430775
const CylinderCase kCylinders[] = {
    {"RoundBar", WithVolume(BoxRecord("1", 40, 40, 300), 376991.118430775), 0, true, "40", "300"},
    {"SquareBarIsTooFull", BoxRecord("1", 20, 20, 100), 0, false, "", ""},
    {"TubeIsTooEmpty", WithVolume(BoxRecord("1", 60, 60, 100), 157079.6), 0, false, "", ""},
    {"DifferenceOfExactlyOneAgrees",
     WithVolume(BoxRecord("1", 50, 51, 200), CylinderVolume(50, 200)), 0, true, "50", "200"},
    {"DifferenceAboveOneDoesNot",
     WithVolume(BoxRecord("1", 50, 51.01, 200), CylinderVolume(50, 200)), 0, false, "", ""},
    // All three pairs agree; the last (s2, s3) gives D = 50.5 and L = s1 = 50.
    {"LastAgreeingPairDecides",
     WithVolume(BoxRecord("1", 50, 50.5, 50.2), CylinderVolume(50.5, 50)), 0, true, "50.5", "50"},
    {"InsideTheUpperEnd", WithVolume(BoxRecord("1", 40, 40, 300), kVc / 1.05 * 1.000001), 0, true,
     "40", "300"},
    {"BeyondTheUpperEnd", WithVolume(BoxRecord("1", 40, 40, 300), kVc / 1.05 * 0.999999), 0, false,
     "", ""},
    {"InsideTheLowerEnd", WithVolume(BoxRecord("1", 40, 40, 300), kVc / 0.95 * 0.999999), 0, true,
     "40", "300"},
    {"BeyondTheLowerEnd", WithVolume(BoxRecord("1", 40, 40, 300), kVc / 0.95 * 1.000001), 0, false,
     "", ""},
    // The same bar drawn in centimetres is a cylinder too: volume and sizes are both compared
    // in drawing units.
    {"CentimetreDrawing", WithVolume(BoxRecord("1", 4, 4, 30), 376.991118430775), 1, true, "4",
     "30"},
    {"MetreDrawing", WithVolume(BoxRecord("1", 4, 4, 12), CylinderVolume(4, 12)), 2, true, "4",
     "12"},
};

class CylinderRecognition : public ::testing::TestWithParam<CylinderCase> {};

TEST_P(CylinderRecognition, ListsOnlyCylinders) {
  const CylinderCase& k = GetParam();
  TableWorld t;
  t.ChooseKind(PartKind::Cylindr);
  t.ChooseUnit(k.unit);
  t.LoadWorkTable({k.solid});
  t.Refill();
  EXPECT_EQ(t.table.Rows(), 2);
  EXPECT_EQ(t.Cell(1, &C::CylindrColIDobject), k.listed ? "1" : "");
  EXPECT_EQ(t.Cell(1, &C::CylindrColDiametr), k.diameter);
  EXPECT_EQ(t.Cell(1, &C::CylindrColDlina), k.length);
}

INSTANTIATE_TEST_SUITE_P(Cases, CylinderRecognition, ::testing::ValuesIn(kCylinders),
                         [](const auto& p) { return std::string(p.param.name); });

// 2 pi 20 300 = 37699.1118430775 mm²; 376991.118430775 * 7850 / 1e9 = 2.95938 kg.
TEST(FillTableCylindr, RowOfARoundBarInEveryDisplayUnit) {
  TableWorld t;
  t.ChooseKind(PartKind::Cylindr);
  t.LoadWorkTable({WithVolume(BoxRecord("7", 40, 300, 40), 376991.118430775)});
  t.Refill();
  ASSERT_EQ(t.DataRows(), 1);
  EXPECT_EQ(t.Cell(1, &C::CylindrColDiametr), "40");
  EXPECT_EQ(t.Cell(1, &C::CylindrColDlina), "300");
  EXPECT_EQ(t.Cell(1, &C::CylindrColKolvo), "1");
  EXPECT_EQ(t.Cell(1, &C::CylindrColSumma), "300");
  EXPECT_EQ(t.Cell(1, &C::CylindrColObiem), "376991.118430775");
  EXPECT_EQ(t.Cell(1, &C::CylindrColMassa), "2.95938");
  EXPECT_EQ(t.Cell(1, &C::CylindrColPlosad), "37699.1118430775");
  EXPECT_EQ(t.Cell(1, &C::CylindrColNomer), "1");

  t.SetVolumeInM3(true);
  t.SetAreaInM2(true);
  t.Refill();
  EXPECT_EQ(t.Cell(1, &C::CylindrColObiem), "0.00038");
  EXPECT_EQ(t.Cell(1, &C::CylindrColPlosad), "0.0377");

  // Read as centimetres, the same cells are a bar of 40 x 300 cm: 37699.1118 cm² = 3.76991 m²
  // (the area takes the square of the unit) and 376991.118 cm³ * 7850 kg/m³ = 2959.38028 kg.
  t.ChooseUnit(1);
  t.Refill();
  EXPECT_EQ(t.Cell(1, &C::CylindrColPlosad), "3.76991");
  EXPECT_EQ(t.Cell(1, &C::CylindrColMassa), "2959.38028");
}

TEST(FillTableCylindr, NumberingFollowsCheckAddNomer) {
  TableWorld t;
  t.ChooseKind(PartKind::Cylindr);
  t.LoadWorkTable(
      {CylinderRecord("a", 40, 300), BoxRecord("box", 40, 40, 300), CylinderRecord("b", 20, 100)});
  t.main.Check_AddNomer.SetValue(0);
  t.Refill();
  // Sorted by diameter; the numbers are the work-table rows, with the gap of the box.
  EXPECT_EQ(t.ColumnTexts(&C::CylindrColIDobject), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(t.ColumnTexts(&C::CylindrColNomer), (std::vector<std::string>{"3", "1"}));
  t.main.Check_AddNomer.SetValue(1);
  t.Refill();
  EXPECT_EQ(t.ColumnTexts(&C::CylindrColNomer), (std::vector<std::string>{"1", "2"}));
}

// ---- sheets

struct SheetCase {
  const char* name;
  SolidRecord solid;
  int16_t unit;
  bool listed;
  const char* thickness;
  const char* size1;
  const char* size2;
};

const SheetCase kSheets[] = {
    // T = 2, W = 100, 100: 4 < 100 twice and 2 * 100 * 100 / 2 = 10000 < 20000.
    {"Plate", WithVolume(BoxRecord("1", 100, 2, 100), 20000), 0, true, "2", "100", "100"},
    {"LessThanHalfOfItsBox", WithVolume(BoxRecord("1", 100, 2, 100), 9000), 0, false, "", "", ""},
    {"ExactlyHalfOfItsBox", WithVolume(BoxRecord("1", 100, 2, 100), 10000), 0, false, "", "", ""},
    {"TwiceTheThicknessEqualsASize", BoxRecord("1", 5, 10, 100), 0, false, "", "", ""},
    {"CubeNever", BoxRecord("1", 10, 10, 10), 0, false, "", "", ""},
    {"SizesShownToTwoDecimals", BoxRecord("1", 2.004, 300.125, 120), 0, true, "2", "300.13", "120"},
    // A 2 mm plate drawn in centimetres is a sheet too: the volume is not scaled for the test.
    {"CentimetreDrawing", WithVolume(BoxRecord("1", 0.2, 10, 10), 20), 1, true, "0.2", "10", "10"},
    // Sizes are rounded to 0.01 mm in every unit: the 2 mm thickness shows as 0.002 m.
    {"MetreDrawing", BoxRecord("1", 0.002, 0.1, 0.1), 2, true, "0.002", "0.1", "0.1"},
};

class SheetRecognition : public ::testing::TestWithParam<SheetCase> {};

TEST_P(SheetRecognition, ListsOnlySheets) {
  const SheetCase& k = GetParam();
  TableWorld t;
  t.ChooseKind(PartKind::List);
  t.ChooseUnit(k.unit);
  t.LoadWorkTable({k.solid});
  t.Refill();
  EXPECT_EQ(t.table.Rows(), 2);
  EXPECT_EQ(t.Cell(1, &C::ListColIDobject), k.listed ? "1" : "");
  EXPECT_EQ(t.Cell(1, &C::ListColTolsina), k.thickness);
  EXPECT_EQ(t.Cell(1, &C::ListColRazmer1), k.size1);
  EXPECT_EQ(t.Cell(1, &C::ListColRazmer2), k.size2);
  EXPECT_EQ(t.Cell(1, &C::ListColNomer), "1");  // the empty row is numbered too
}

INSTANTIATE_TEST_SUITE_P(Cases, SheetRecognition, ::testing::ValuesIn(kSheets),
                         [](const auto& p) { return std::string(p.param.name); });

// 20000 mm³ at 7850 kg/m³: 0.157 kg; 100 x 100 mm = 10000 mm² = 0.01 m². The same plate in
// centimetres (0.2 x 10 x 10, 20 cm³) shows the same mass, volume and area.
TEST(FillTableList, VolumeMassAndAreaAgreeInMillimetresAndCentimetres) {
  for (auto [unit, solid] : {std::pair{int16_t{0}, WithVolume(BoxRecord("1", 100, 2, 100), 20000)},
                             std::pair{int16_t{1}, WithVolume(BoxRecord("1", 10, 0.2, 10), 20)}}) {
    TableWorld t;
    t.ChooseKind(PartKind::List);
    t.ChooseUnit(unit);
    t.LoadWorkTable({solid});
    t.Refill();
    EXPECT_EQ(t.Cell(1, &C::ListColObiem), unit == 0 ? "20000" : "20");
    EXPECT_EQ(t.Cell(1, &C::ListColMassa), "0.15700");
    EXPECT_EQ(t.Cell(1, &C::ListColPlosadList), unit == 0 ? "10000" : "100");
    t.SetVolumeInM3(true);
    t.SetAreaInM2(true);
    t.Refill();
    EXPECT_EQ(t.Cell(1, &C::ListColObiem), "0.00002") << unit;
    EXPECT_EQ(t.Cell(1, &C::ListColPlosadList), "0.01") << unit;
  }
}

// ---- equal base

struct SquareCase {
  const char* name;
  SolidRecord solid;
  bool listed;
  const char* base;
  const char* length;
};

const SquareCase kSquares[] = {
    {"SquareBar", BoxRecord("1", 40, 40, 1000), true, "40", "1000"},
    {"SquareBarLengthFirst", BoxRecord("1", 1000, 40, 40.5), true, "40", "1000"},
    {"SquareBarLengthBetween", BoxRecord("1", 40, 1000, 40.5), true, "40", "1000"},
    {"DifferenceOfExactlyOne", BoxRecord("1", 40, 41, 1000), true, "40", "1000"},
    {"DifferenceAboveOne", BoxRecord("1", 40, 41.01, 1000), false, "", ""},
    // Every pair agrees: the last one gives the base from s2 and the length from s1; its
    // moments give the diameter 2 sqrt((40² + 40²) / 12 / 0.5) = 46.19, not within 0.5.
    {"Cube", BoxRecord("1", 40, 40, 40), true, "40", "40"},
    {"LastPairDecides", BoxRecord("1", 40, 40.5, 41.2), true, "40.5", "40"},
    {"SquarePlate", BoxRecord("1", 1000, 1000, 10), true, "1000", "10"},
    {"RoundBarByItsMoment", CylinderRecord("1", 40, 1000), false, "", ""},
};

class SquareRecognition : public ::testing::TestWithParam<SquareCase> {};

TEST_P(SquareRecognition, ListsSquareSectionsButNotRoundBars) {
  const SquareCase& k = GetParam();
  TableWorld t;
  t.ChooseKind(PartKind::Kvadrat);
  t.LoadWorkTable({k.solid});
  t.Refill();
  EXPECT_EQ(t.table.Rows(), 2);
  EXPECT_EQ(t.Cell(1, &C::KvadratColIDobject), k.listed ? "1" : "");
  EXPECT_EQ(t.Cell(1, &C::KvadratColOsnovanie), k.base);
  EXPECT_EQ(t.Cell(1, &C::KvadratColDlina), k.length);
  EXPECT_EQ(t.Cell(1, &C::KvadratColSumma), k.length);
  EXPECT_EQ(t.Cell(1, &C::KvadratColNomer), k.listed ? "1" : "");
}

INSTANTIATE_TEST_SUITE_P(Cases, SquareRecognition, ::testing::ValuesIn(kSquares),
                         [](const auto& p) { return std::string(p.param.name); });

// The moment and the volume are both in drawing units: a round bar drawn in centimetres or
// metres is still rejected, and a square bar still listed.
TEST(FillTableKvadrat, RoundBarsAreRejectedInEveryUnit) {
  for (int16_t unit : {0, 1, 2}) {
    const double scale = unit == 0 ? 1 : unit == 1 ? 0.1 : 0.001;
    TableWorld t;
    t.ChooseKind(PartKind::Kvadrat);
    t.ChooseUnit(unit);
    t.LoadWorkTable({Scaled(CylinderRecord("round", 4000, 12000), scale),
                     Scaled(BoxRecord("square", 4000, 4000, 12000), scale)});
    t.Refill();
    EXPECT_EQ(t.ColumnTexts(&C::KvadratColIDobject), (std::vector<std::string>{"square"})) << unit;
  }
}

// 40 x 40 x 1000 mm = 1.6e6 mm³ = 0.0016 m³ -> 12.56 kg at 7850.
TEST(FillTableKvadrat, VolumeAndMassOfASquareBar) {
  TableWorld t;
  t.ChooseKind(PartKind::Kvadrat);
  t.SetVolumeInM3(true);
  t.LoadWorkTable({BoxRecord("1", 40, 40, 1000)});
  t.Refill();
  EXPECT_EQ(t.Cell(1, &C::KvadratColObiem), "0.00160");
  EXPECT_EQ(t.Cell(1, &C::KvadratColMassa), "12.56000");
}

}  // namespace
}  // namespace velmora::testing
