// The flex grid at the result table's size: 22 columns filled cell by cell, row by row, and
// sorted by three key columns (a text, then two numbers), over a growing number of rows.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/flexgrid/grid.h"
#include "platform/forms/form.h"
#include "platform/forms/runtime.h"
#include "platform/runtime/number.h"

namespace {

// Times a grid standing in a bare window, fed with generated rows. Data builds the texts before
// the timed loop, so making them is never counted; FillGrid then copies them into the grid, and
// the sorts work on what it left there. One benchmark times the fill, one the sort with the fill
// paused out, and one both together.
constexpr int32_t kCols = 22;

class BenchWindow : public forms::Form {
 public:
  explicit BenchWindow(forms::Runtime& runtime) : Form(runtime, "Bench") {}
  flexgrid::Grid Tablica{*this, "Tablica"};
};

// Row r's texts: layer names, sizes with two decimals, counts and ids, as a fill writes them.
std::vector<std::string> RowTexts(int32_t r) {
  std::vector<std::string> texts(kCols);
  // Unsigned multiplication wraps, scattering neighbouring rows while giving the same data in each
  // run. Row 1 gets h = 2654435761, so its layer is Layer5 (h % 7) and its first size 7.61 (h %
  // 5000 = 761).
  uint32_t h = static_cast<uint32_t>(r) * 2654435761u;
  texts[0] = std::to_string(r);
  texts[1] = "Layer" + std::to_string(h % 7);
  texts[2] = runtime::NumberText(static_cast<double>(h % 5000) / 100.0);
  texts[3] = runtime::NumberText(static_cast<double>((h >> 8) % 20000) / 100.0);
  for (int32_t c = 4; c < kCols - 1; ++c) {
    texts[c] = runtime::NumberText(static_cast<double>((h >> (c % 16)) % 100000) / 100.0);
  }
  texts[kCols - 1] = std::to_string(1000000 + r);
  return texts;
}

void FillGrid(flexgrid::Grid& grid, const std::vector<std::vector<std::string>>& data) {
  // Cutting back to a heading row and one data row makes a repeated fill append its rows again.
  // The first record takes row 1 and later ones are appended, so n records end at n + 1 rows.
  grid.SetRows(2);
  grid.SetCols(kCols);
  grid.SetFixedRows(1);
  int32_t k = 1;
  for (const auto& texts : data) {
    if (k >= grid.Rows()) grid.AddItem("");  // append a row, as the fills do
    for (int32_t c = 0; c < kCols; ++c) grid.SetTextMatrix(k, c, texts[static_cast<size_t>(c)]);
    ++k;
  }
}

std::vector<std::vector<std::string>> Data(int64_t rows) {
  std::vector<std::vector<std::string>> data;
  data.reserve(static_cast<size_t>(rows));
  for (int32_t r = 0; r < rows; ++r) data.push_back(RowTexts(r));
  return data;
}

void BM_FillCellByCell(benchmark::State& state) {
  auto data = Data(state.range(0));
  forms::Runtime rt;
  BenchWindow w(rt);
  for (auto _ : state) {
    w.Tablica.Clear();
    FillGrid(w.Tablica, data);
    benchmark::DoNotOptimize(w.Tablica.Rows());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_SortByThreeKeys(benchmark::State& state) {
  auto data = Data(state.range(0));
  forms::Runtime rt;
  BenchWindow w(rt);
  for (auto _ : state) {
    state.PauseTiming();
    // The previous pass left the rows sorted; refilling restores the generated order.
    FillGrid(w.Tablica, data);
    state.ResumeTiming();
    w.Tablica.SetRow(1);
    w.Tablica.SetCol(1);
    // The key columns run from 1 to 3. With only seven layer names, many ties fall to the two
    // sizes.
    w.Tablica.SetColSel(3);
    w.Tablica.SetSort(flexgrid::kSortGenericAscending);
    benchmark::DoNotOptimize(w.Tablica.TextMatrix(1, 1));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FillAndSort(benchmark::State& state) {
  auto data = Data(state.range(0));
  forms::Runtime rt;
  BenchWindow w(rt);
  for (auto _ : state) {
    FillGrid(w.Tablica, data);
    w.Tablica.SetRow(1);
    w.Tablica.SetCol(1);
    w.Tablica.SetColSel(3);
    w.Tablica.SetSort(flexgrid::kSortGenericAscending);
    benchmark::DoNotOptimize(w.Tablica.TextMatrix(1, 1));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The range runs through the powers of two between its ends: 12500, 16384, 32768, 65536, 100000.
BENCHMARK(BM_FillCellByCell)->RangeMultiplier(2)->Range(12500, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortByThreeKeys)->RangeMultiplier(2)->Range(12500, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillAndSort)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
