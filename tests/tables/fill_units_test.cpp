// One set of small parts drawn in millimetres, centimetres and metres: every kind recognises
// the same parts, shows the same sizes in the drawing's unit and merges the same rows. The
// parts sit near the recognition's tolerances (1 mm for a pair of sizes, 0.5 mm for the
// round-bar diameter) and below one drawing unit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/runtime/number.h"
#include "settings/number_helpers.h"
#include "tables/table_world.h"

namespace velmora::testing {
namespace {

using C = ResultTableColumns;
using Col = int32_t C::*;

// Sizes in millimetres; `scale` draws them in another unit (0.1: centimetres, 0.001: metres).
std::vector<SolidRecord> SmallParts(double scale) {
  return {
      // A 30 x 30 bar: its moment gives the diameter 2 sqrt(150 * 2) = 34.64, 4.64 from the
      // base, so it is no round bar (in centimetres 0.464 is less than 0.5 of a unit).
      Scaled(BoxRecord("bar30", 30, 30, 250), scale),
      // 10 mm apart: no square section (in centimetres 4 and 5 lie within 1 unit).
      Scaled(BoxRecord("bar40x50", 40, 50, 1000), scale),
      // Diameter and length 5 mm apart: only the pair (40, 40) agrees, the length stays 45.
      Scaled(CylinderRecord("cyl40x45", 40, 45), scale),
      // A bar under one centimetre across.
      Scaled(CylinderRecord("cyl8", 8, 300), scale),
      // A square of 200 mm: 0.2 m, its moment diameter 0.23 m within 0.5 of a metre.
      Scaled(BoxRecord("sq200", 200, 200, 2000, {0, 0, 10}), scale),
      // Plates 6, 8 and 12 mm thick, all 0.01 m at two decimals of a metre; two equal ones.
      Scaled(BoxRecord("plate6a", 6, 500, 1000, {0, 0, 20}), scale),
      Scaled(BoxRecord("plate6b", 6, 500, 1000, {0, 0, 30}), scale),
      Scaled(BoxRecord("plate8", 8, 500, 1000, {0, 0, 40}), scale),
      Scaled(BoxRecord("plate12", 12, 500, 1000, {0, 0, 50}), scale),
  };
}

struct UnitKind {
  const char* name;
  PartKind kind;
  std::vector<Col> sizes;  // shown in the drawing's unit: compared in millimetres
  std::vector<Col> others;  // compared as shown
  Col id;
  std::vector<std::string> ids;  // the rows in millimetres, after sorting and merging
};

const UnitKind kUnitKinds[] = {
    {"Cylindr",
     PartKind::Cylindr,
     {&C::CylindrColDiametr, &C::CylindrColDlina, &C::CylindrColSumma},
     {&C::CylindrColKolvo, &C::CylindrColObiem, &C::CylindrColMassa, &C::CylindrColPlosad},
     &C::CylindrColIDobject,
     {"cyl8", "cyl40x45"}},
    {"List",
     PartKind::List,
     {&C::ListColTolsina, &C::ListColRazmer1, &C::ListColRazmer2},
     {&C::ListColKolvo, &C::ListColObiem, &C::ListColMassa, &C::ListColPlosadList},
     &C::ListColIDobject,
     {"plate6a:plate6b", "plate8", "plate12"}},
    {"Kvadrat",
     PartKind::Kvadrat,
     {&C::KvadratColOsnovanie, &C::KvadratColDlina, &C::KvadratColSumma},
     {&C::KvadratColKolvo, &C::KvadratColObiem, &C::KvadratColMassa},
     &C::KvadratColIDobject,
     {"bar30", "sq200"}},
    {"Vse",
     PartKind::Vse,
     {&C::VseColVector1, &C::VseColVector2, &C::VseColVector3},
     {&C::VseColKolvo, &C::VseColObiem, &C::VseColMassa},
     &C::VseColIDobject,
     {"plate6a:plate6b", "cyl8", "plate8", "plate12", "bar30", "cyl40x45", "bar40x50", "sq200"}},
};

struct Filled {
  std::vector<std::string> ids;
  std::vector<std::string> rows;  // sizes in millimetres, then the other cells as shown
};

Filled FillIn(const UnitKind& k, int16_t unit, double scale) {
  TableWorld t;
  t.ChooseKind(k.kind);
  t.ChooseUnit(unit);
  t.SetVolumeInM3(true);
  t.SetAreaInM2(true);
  t.main.Option_Sort(0).SetValue(true);
  t.main.Check_SummStroki.SetValue(1);
  t.LoadWorkTable(SmallParts(scale));
  t.Refill();
  Filled out;
  out.ids = t.ColumnTexts(k.id);
  for (int32_t r = 1; r <= t.DataRows(); ++r) {
    std::string row;
    for (Col col : k.sizes) {
      const double shown = StrToDouble(t.c, t.Cell(r, col));
      row += runtime::NumberText(shown / scale) + " | ";
    }
    for (Col col : k.others) row += t.Cell(r, col) + " | ";
    out.rows.push_back(row);
  }
  return out;
}

class SmallPartsInEveryUnit : public ::testing::TestWithParam<UnitKind> {};

TEST_P(SmallPartsInEveryUnit, AreRecognisedShownAndMergedAlike) {
  const UnitKind& k = GetParam();
  const Filled mm = FillIn(k, 0, 1);
  EXPECT_EQ(mm.ids, k.ids);
  const Filled cm = FillIn(k, 1, 0.1);
  const Filled m = FillIn(k, 2, 0.001);
  EXPECT_EQ(cm.ids, mm.ids) << "centimetres";
  EXPECT_EQ(cm.rows, mm.rows) << "centimetres";
  EXPECT_EQ(m.ids, mm.ids) << "metres";
  EXPECT_EQ(m.rows, mm.rows) << "metres";
}

INSTANTIATE_TEST_SUITE_P(Kinds, SmallPartsInEveryUnit, ::testing::ValuesIn(kUnitKinds),
                         [](const auto& p) { return std::string(p.param.name); });

// The sizes as a metre drawing shows them: rounded to 0.01 mm, written in metres.
TEST(SmallPartsInMetres, ShowTheirSizesInMetres) {
  TableWorld t;
  t.ChooseKind(PartKind::List);
  t.ChooseUnit(2);
  t.main.Option_Sort(0).SetValue(true);
  t.LoadWorkTable({Scaled(BoxRecord("p", 6.004, 500.126, 1000), 0.001)});
  t.Refill();
  EXPECT_EQ(t.Cell(1, &C::ListColTolsina), "0.006");
  EXPECT_EQ(t.Cell(1, &C::ListColRazmer1), "0.50013");
  EXPECT_EQ(t.Cell(1, &C::ListColRazmer2), "1");
}

}  // namespace
}  // namespace velmora::testing
