// Over every kind: a cancel in the middle of a fill, a cancel left over from an earlier
// action, and the same solids drawn in millimetres, centimetres and metres.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/runtime/number.h"
#include "tables/table_world.h"

namespace velmora::testing {
namespace {

using C = ResultTableColumns;

struct KindCase {
  const char* name;
  PartKind kind;
  int16_t userOption;
  int32_t C::*id;
};

const KindCase kKinds[] = {
    {"Vse", PartKind::Vse, -1, &C::VseColIDobject},
    {"Cylindr", PartKind::Cylindr, -1, &C::CylindrColIDobject},
    {"List", PartKind::List, -1, &C::ListColIDobject},
    {"Kvadrat", PartKind::Kvadrat, -1, &C::KvadratColIDobject},
    {"User", PartKind::User, 0, &C::UserColIDobject},
    {"U3ser", PartKind::U3ser, 3, &C::U3serColIDobject},
    {"Obiem", PartKind::Obiem, 6, &C::ObiemColIDobject},
};

// Four solids of the given scale (1 millimetre, 0.1 centimetre, 0.001 metre), each drawn from
// millimetre sizes: a round bar, a square bar, a plate and a plain block, each larger than
// a metre. (fill_units_test.cpp draws small parts near the tolerances.)
std::vector<SolidRecord> Parts(double scale) {
  return {Scaled(CylinderRecord("round", 4000, 12000), scale),
          Scaled(BoxRecord("square", 4000, 4000, 12000, {0, 0, 100}), scale),
          Scaled(BoxRecord("plate", 200, 8000, 6000, {-300, 5, 0}), scale),
          Scaled(BoxRecord("block", 5000, 7000, 15000), scale)};
}

// The lists of the custom kinds, written in the drawing's unit.
void WriteLists(TableWorld& t, double scale) {
  auto n = [&](double mm) { return runtime::NumberText(mm * scale); };
  t.WriteList(1, "[User1]\r\n1=Блок;:;" + n(7000) + ";:;" + n(5000) + "\r\n");
  t.WriteList(4, "[User4]\r\n1=Блок;:;" + n(15000) + ";:;" + n(5000) + ";:;" + n(7000) + "\r\n");
  const std::string roundVolume = runtime::NumberText(Parts(scale)[0].Volume);
  t.WriteList(7, "[User7]\r\n1=Круг;:;" + roundVolume + "\r\n");
}

class EveryKind : public ::testing::TestWithParam<KindCase> {};

TEST_P(EveryKind, CancelDuringTheFillEndsWithTheEmptyLayout) {
  const KindCase& k = GetParam();
  TableWorld t;
  WriteLists(t, 1);
  std::vector<SolidRecord> solids;
  for (int i = 0; i < 3; ++i) {
    for (SolidRecord s : Parts(1)) {
      s.ObjectId += std::to_string(i);
      solids.push_back(s);
    }
  }
  t.LoadWorkTable(solids);
  t.ChooseKind(k.kind, k.userOption);
  t.Refill();
  ASSERT_GE(t.DataRows(), 3);  // the kind finds its solids

  t.w.forms.AtPump(5, [&] { t.process.Command_Cancel.Click(); });
  t.Refill();
  EXPECT_TRUE(t.c.vars.CancelProcess);
  EXPECT_TRUE(t.IsEmptyLayout());
  EXPECT_FALSE(t.process.Visible());
  EXPECT_EQ(t.process.TXT_KolVoObrabotano.Caption(), "5");
}

TEST_P(EveryKind, ACancelOfAnEarlierActionDoesNotStopALaterRefill) {
  const KindCase& k = GetParam();
  TableWorld t;
  WriteLists(t, 1);
  t.LoadWorkTable(Parts(1));
  t.ChooseKind(k.kind, k.userOption);
  t.c.vars.CancelProcess = true;  // left by a cancel of some earlier action
  t.Refill();
  EXPECT_FALSE(t.c.vars.CancelProcess);
  EXPECT_NE(t.Cell(1, k.id), "");
}

// A cancel of the work-table fill still stops the refresh of the same selection run; the next
// refill, a new action after events have run, lists the solids the work table kept.
TEST_P(EveryKind, ACancelOfTheWorkTableFillStopsTheRefreshOfTheSameRun) {
  const KindCase& k = GetParam();
  TableWorld t;
  WriteLists(t, 1);
  t.ChooseKind(k.kind, k.userOption);
  std::vector<SolidRecord> solids = Parts(1);
  solids.push_back(BoxRecord("extra", 1, 2, 3));
  t.w.forms.AtPump(5, [&] { t.process.Command_Cancel.Click(); });
  t.LoadWorkTable(solids);
  ASSERT_EQ(t.main.Tablica_Temp.Rows(), 5);
  FillTable(t.c);  // the refresh step of the same run
  EXPECT_TRUE(t.IsEmptyLayout());

  t.w.forms.DoEvents();
  t.Refill();
  EXPECT_NE(t.Cell(1, k.id), "");
}

struct Shown {
  std::vector<std::string> rows;  // one text per row: id, name, volume in m³, mass, area in m²
  bool operator==(const Shown&) const = default;
};

Shown FillIn(const KindCase& k, int16_t unit, double scale) {
  TableWorld t;
  WriteLists(t, scale);
  t.ChooseKind(k.kind, k.userOption);
  t.ChooseUnit(unit);
  t.SetVolumeInM3(true);
  t.SetAreaInM2(true);
  t.LoadWorkTable(Parts(scale));
  t.Refill();
  const C& cols = t.c.vars.columns;
  Shown shown;
  for (int32_t r = 1; r < t.table.Rows(); ++r) {
    std::string row;
    for (int32_t col = 0; col < t.table.Cols(); ++col) {
      const std::string& header = t.table.TextMatrix(0, col);
      bool wanted = col == cols.*k.id || header == t.main.TablNameName.Caption() ||
                    header == t.main.TablNameObiem.Caption() ||
                    header == t.main.TablNameMassa.Caption() ||
                    header == t.main.TablNamePlosad.Caption() ||
                    header == t.main.TablNamePlosadList.Caption();
      if (wanted) row += t.table.TextMatrix(r, col) + " | ";
    }
    shown.rows.push_back(row);
  }
  return shown;
}

TEST_P(EveryKind, MillimetresCentimetresAndMetresShowTheSameRows) {
  const KindCase& k = GetParam();
  const Shown mm = FillIn(k, 0, 1);
  EXPECT_FALSE(mm.rows.empty());
  EXPECT_NE(mm.rows.front().substr(0, 3), " | ");  // a recognised row, not the empty one
  EXPECT_EQ(FillIn(k, 1, 0.1), mm);
  EXPECT_EQ(FillIn(k, 2, 0.001), mm);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryKind, ::testing::ValuesIn(kKinds),
                         [](const auto& p) { return std::string(p.param.name); });

// What each kind recognises among the four parts, in every unit.
TEST(Recognition, EachKindFindsItsOwnParts) {
  struct Expect {
    const KindCase* kind;
    std::vector<std::string> ids;
  };
  const Expect expects[] = {
      {&kKinds[0], {"round", "square", "plate", "block"}},
      {&kKinds[1], {"round"}},
      {&kKinds[2], {"plate"}},
      {&kKinds[3], {"square"}},
      {&kKinds[4], {"block"}},
      {&kKinds[5], {"block"}},
      {&kKinds[6], {"round"}},
  };
  for (const Expect& e : expects) {
    for (auto [unit, scale] :
         {std::pair{int16_t{0}, 1.0}, {int16_t{1}, 0.1}, {int16_t{2}, 0.001}}) {
      TableWorld t;
      WriteLists(t, scale);
      t.ChooseKind(e.kind->kind, e.kind->userOption);
      t.ChooseUnit(unit);
      t.main.Option_Sort(0).SetValue(true);
      t.LoadWorkTable(Parts(scale));
      t.Refill();
      std::vector<std::string> ids = t.ColumnTexts(e.kind->id);
      std::vector<std::string> expected = e.ids;
      std::sort(ids.begin(), ids.end());
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(ids, expected) << e.kind->name << " unit " << unit;
    }
  }
}

}  // namespace
}  // namespace velmora::testing
