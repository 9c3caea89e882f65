// A header click on a merged table with subtotal rows, as the fill makes them: the parts are
// sorted, the subtotal and spacer rows are built again on the new order, and only parts are
// numbered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/table_world.h"

namespace velmora::testing {
namespace {

using C = ResultTableColumns;

struct Line {
  std::string number, key, length, quantity, total, ids;
  bool operator==(const Line&) const = default;
};

void PrintTo(const Line& l, std::ostream* os) {
  *os << '[' << l.number << '|' << l.key << '|' << l.length << '|' << l.quantity << '|'
      << l.total << '|' << l.ids << ']';
}

struct KindColumns {
  const char* name;
  PartKind kind;
  int32_t C::*key;
  int32_t C::*length;
  int32_t C::*quantity;
  int32_t C::*total;
  int32_t C::*ids;
  // A round bar for the cylinder kind, a square bar for the equal-base kind.
  SolidRecord (*part)(const std::string& id, double across, double length);
};

SolidRecord RoundBar(const std::string& id, double d, double l) { return CylinderRecord(id, d, l); }
SolidRecord SquareBar(const std::string& id, double a, double l) { return BoxRecord(id, a, a, l); }

const KindColumns kKinds[] = {
    {"Cylindr", PartKind::Cylindr, &C::CylindrColDiametr, &C::CylindrColDlina,
     &C::CylindrColKolvo, &C::CylindrColSumma, &C::CylindrColIDobject, RoundBar},
    {"Kvadrat", PartKind::Kvadrat, &C::KvadratColOsnovanie, &C::KvadratColDlina,
     &C::KvadratColKolvo, &C::KvadratColSumma, &C::KvadratColIDobject, SquareBar},
};

class HeaderSortWithSubtotals : public ::testing::TestWithParam<KindColumns> {
 protected:
  // Bars 20 x 500 (twice), 20 x 300, 30 x 900 and 30 x 100, merged with lengths as a key and
  // subtotals per cross-section.
  void SetUp() override {
    const KindColumns& k = GetParam();
    t.w.dll.ZbxShow("", "");  // a header takes clicks in a shown window
    t.ChooseKind(k.kind);
    t.option.Check_SummaLayer.SetValue(1);
    t.option.Check_SummaColor.SetValue(1);
    t.option.Check_SummaDlina.SetValue(0);
    t.main.Check_SummStroki.SetValue(1);
    t.main.Check_SummItogo.SetValue(1);
    t.main.Check_AddNomer.SetValue(1);
    t.LoadWorkTable({k.part("a", 20, 500), k.part("b", 30, 900), k.part("c", 20, 300),
                     k.part("d", 20, 500), k.part("e", 30, 100)});
    t.Refill();
    sum = t.main.TablNameSumma.Caption() + " :";
  }

  std::vector<Line> Lines() const {
    const KindColumns& k = GetParam();
    std::vector<Line> out;
    for (int32_t r = 1; r <= t.DataRows(); ++r) {
      out.push_back({t.table.TextMatrix(r, 0), t.Cell(r, k.key), t.Cell(r, k.length),
                     t.Cell(r, k.quantity), t.Cell(r, k.total), t.Cell(r, k.ids)});
    }
    return out;
  }

  void ClickHeader(int32_t C::*column) {
    ASSERT_TRUE(t.table.ClickCell(0, t.c.vars.columns.*column));
  }

  TableWorld t;
  std::string sum;
};

TEST_P(HeaderSortWithSubtotals, SortsThePartsAndBuildsTheSumsAgain) {
  const KindColumns& k = GetParam();
  // As the fill leaves it: sorted by cross-section and length, 20 x 500 merged, one subtotal
  // of the total lengths per cross-section (300 + 1000, 100 + 900) and a spacer between.
  const std::vector<Line> filled = {
      {"1", "20", "300", "1", "300", "c"},
      {"2", "20", "500", "2", "1000", "a:d"},
      {"", sum, "", "1300", "", ""},
      {"", "", "", "", "", ""},
      {"3", "30", "100", "1", "100", "e"},
      {"4", "30", "900", "1", "900", "b"},
      {"", sum, "", "1000", "", ""},
  };
  ASSERT_EQ(Lines(), filled);

  // By length: the runs of equal cross-section are 30 | 20, 20 | 30, each with its sum.
  ClickHeader(k.length);
  EXPECT_EQ(Lines(), (std::vector<Line>{
                         {"1", "30", "100", "1", "100", "e"},
                         {"", sum, "", "100", "", ""},
                         {"", "", "", "", "", ""},
                         {"2", "20", "300", "1", "300", "c"},
                         {"3", "20", "500", "2", "1000", "a:d"},
                         {"", sum, "", "1300", "", ""},
                         {"", "", "", "", "", ""},
                         {"4", "30", "900", "1", "900", "b"},
                         {"", sum, "", "900", "", ""},
                     }));

  // Descending by length on the second click; the sum rows never join the parts.
  ClickHeader(k.length);
  EXPECT_EQ(Lines(), (std::vector<Line>{
                         {"1", "30", "900", "1", "900", "b"},
                         {"", sum, "", "900", "", ""},
                         {"", "", "", "", "", ""},
                         {"2", "20", "500", "2", "1000", "a:d"},
                         {"3", "20", "300", "1", "300", "c"},
                         {"", sum, "", "1300", "", ""},
                         {"", "", "", "", "", ""},
                         {"4", "30", "100", "1", "100", "e"},
                         {"", sum, "", "100", "", ""},
                     }));

  // By cross-section again: the sums of the fill come back.
  ClickHeader(k.key);
  const std::vector<Line> byKey = Lines();
  ASSERT_EQ(byKey.size(), filled.size());
  EXPECT_EQ(byKey[2], filled[2]);
  EXPECT_EQ(byKey[6], filled[6]);
  EXPECT_EQ(byKey[3], filled[3]);
}

INSTANTIATE_TEST_SUITE_P(Kinds, HeaderSortWithSubtotals, ::testing::ValuesIn(kKinds),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace velmora::testing
