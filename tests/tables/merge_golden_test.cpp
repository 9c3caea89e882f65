// The merge of every kind over a fixed set of randomised tables, compared with the results kept
// in tests/fixtures/tables/merge_golden.expected.txt: row order, every cell text, every back
// colour and the grid's current cell and selection afterwards. The tables mix case variants,
// leading blanks, lengths as keys and as sums, rows already marked as merged away, halves in
// the quantity and, in some tables, cells that do not convert.
//
// A mismatch writes the actual results to merge_golden.out.txt beside the expected file. To
// accept a deliberate change, run with VELMORA_UPDATE_GOLDEN=1 and review the diff.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/runtime/number.h"
#include "tables/result_rows.h"

namespace velmora::testing {
namespace {

using C = ResultTableColumns;

struct GoldenKind {
  const char* name;
  PartKind kind;
  std::vector<Col> textColumns;  // key texts, layer and colour: drawn from words
  Col quantity;
};

const std::vector<GoldenKind>& Kinds() {
  static const std::vector<GoldenKind> kinds = {
      {"Vse", PartKind::Vse, {&C::VseColLayer, &C::VseColColor}, &C::VseColKolvo},
      {"Cylindr", PartKind::Cylindr,
       {&C::CylindrColDiametr, &C::CylindrColLayer, &C::CylindrColColor}, &C::CylindrColKolvo},
      {"List", PartKind::List, {&C::ListColTolsina, &C::ListColLayer, &C::ListColColor},
       &C::ListColKolvo},
      {"Kvadrat", PartKind::Kvadrat,
       {&C::KvadratColOsnovanie, &C::KvadratColLayer, &C::KvadratColColor}, &C::KvadratColKolvo},
      {"User", PartKind::User, {&C::UserColName, &C::UserColLayer, &C::UserColColor},
       &C::UserColKolvo},
      {"U3ser", PartKind::U3ser, {&C::U3serColName, &C::U3serColLayer, &C::U3serColColor},
       &C::U3serColKolvo},
      {"Obiem", PartKind::Obiem, {&C::ObiemColName, &C::ObiemColLayer, &C::ObiemColColor},
       &C::ObiemColKolvo},
  };
  return kinds;
}

// std::mt19937's sequence is fixed by the standard; the distributions are not, so the picks
// use its raw output.
class Picker {
 public:
  explicit Picker(uint32_t seed) : rng_(seed) {}
  uint32_t Below(uint32_t n) { return rng_() % n; }
  bool Chance(uint32_t percent) { return Below(100) < percent; }
  template <typename T>
  const T& From(const std::vector<T>& items) {
    return items[Below(static_cast<uint32_t>(items.size()))];
  }

 private:
  std::mt19937 rng_;
};

const std::vector<std::string> kWords = {"A",     "a",     " A",   "Ab",   "AB", "40",
                                         "40.5",  "Лист",  "ЛИСТ", "лист", "ß",  "SS",
                                         "0",     "Walls", "walls"};
const std::vector<std::string> kNumbers = {"1", "2", "40", "40.5", "40,5", "100", "150", "0.003",
                                           "0.00300", "1E-05", "12.5"};
const std::vector<std::string> kQuantities = {"1", "1", "1", "1", "2", "3", "12.5", "13.5"};
const std::vector<std::string> kBad = {"", "x", "1 000", "--1"};

std::string Dump(const flexgrid::Grid& grid) {
  std::ostringstream out;
  for (int32_t r = 0; r < grid.Rows(); ++r) {
    for (int32_t col = 0; col < grid.Cols(); ++col) {
      if (col > 0) out << '|';
      out << grid.TextMatrix(r, col);
      if (const int32_t color = grid.CellBackColorAt(r, col); color != 0) out << '#' << color;
    }
    out << '\n';
  }
  out << "row " << grid.Row() << " col " << grid.Col() << " colsel " << grid.ColSel() << '\n';
  return out.str();
}

// Lays out a kind, writes a random table into it, merges and dumps the result.
std::string RunCase(TableWorld& tw, int index) {
  Picker pick(static_cast<uint32_t>(20261231 + index));
  const GoldenKind& kind = Kinds()[static_cast<size_t>(index) % Kinds().size()];
  const bool dirty = pick.Chance(30);
  const uint32_t rows = pick.Chance(10) ? pick.Below(3) : 2 + pick.Below(pick.Chance(20) ? 200 : 40);
  const uint32_t wordVariety = 2 + pick.Below(static_cast<uint32_t>(kWords.size()) - 1);
  const uint32_t numberVariety = 1 + pick.Below(4);
  const int16_t summaLayer = static_cast<int16_t>(pick.Below(3));
  const int16_t summaColor = static_cast<int16_t>(pick.Below(3));
  const int16_t summaDlina = static_cast<int16_t>(pick.Below(2));
  const int16_t itogo = static_cast<int16_t>(pick.Below(2));

  tw.option.Check_SummaLayer.SetValue(summaLayer);
  tw.option.Check_SummaColor.SetValue(summaColor);
  tw.option.Check_SummaDlina.SetValue(summaDlina);
  tw.main.Check_SummItogo.SetValue(itogo);
  LayOut(tw.c, kind.kind);
  flexgrid::Grid& grid = tw.table;
  const ResultTableColumns& cols = tw.c.vars.columns;
  const int32_t last = grid.Cols() - 1;
  grid.SetRows(static_cast<int32_t>(rows) + 1);
  for (uint32_t r = 1; r <= rows; ++r) {
    const auto row = static_cast<int32_t>(r);
    for (int32_t col = 0; col <= last; ++col) {
      std::string text;
      bool isText = false;
      for (Col tc : kind.textColumns) isText = isText || cols.*tc == col;
      if (col == 0) {
        text = std::to_string(r);
      } else if (col == last) {
        text = "id" + std::to_string(r);
      } else if (col == cols.*kind.quantity) {
        text = pick.Chance(3) ? "7777777" : pick.From(kQuantities);
      } else if (isText) {
        text = kWords[pick.Below(wordVariety)];
      } else {
        text = kNumbers[pick.Below(numberVariety + (col % 3))];
      }
      if (dirty && pick.Chance(4)) text = pick.From(kBad);
      grid.SetTextMatrix(row, col, text);
    }
  }
  if (rows > 0) {
    grid.SetRow(1);
    grid.SetCol(1);
    grid.SetColSel(1);
  }
  MergeRows(tw.c, kind.kind);

  std::ostringstream out;
  out << "== case " << index << ' ' << kind.name << " rows " << rows << " layer " << summaLayer
      << " colour " << summaColor << " length " << summaDlina << " subtotals " << itogo
      << (dirty ? " dirty" : "") << '\n'
      << Dump(grid);
  return out.str();
}

TEST(MergeGoldenTest, RandomTablesMergeAsRecorded) {
  runtime::ScopedDecimalSeparator point('.');
  TableWorld tw;
  tw.main.TablNameSumma.SetCaption("Sum");
  std::string actual;
  for (int index = 0; index < 84; ++index) actual += RunCase(tw, index);

  const auto expectedPath = TestWorld::Fixture("tables/merge_golden.expected.txt");
  const auto outPath = TestWorld::Fixture("tables/merge_golden.out.txt");
  if (std::getenv("VELMORA_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(expectedPath, std::ios::binary) << actual;
  }
  std::ifstream in(expectedPath, std::ios::binary);
  ASSERT_TRUE(in) << "missing " << expectedPath;
  std::stringstream expected;
  expected << in.rdbuf();
  ASSERT_FALSE(expected.str().empty());
  if (expected.str() != actual) {
    std::ofstream(outPath, std::ios::binary) << actual;
    FAIL() << "merge results differ; actual written to " << outPath;
  }
}

}  // namespace
}  // namespace velmora::testing
