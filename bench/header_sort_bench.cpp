// The header sort of the result table (the grid helpers' column sort) beside its peer, a
// std::stable_sort of the same key texts, in the same run: 22 columns, a sort by a column of
// coordinates with decimals (numbers), by a column of 5,000 layer names (texts) and by a column
// of names that are all different, over growing rows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "host/component.h"
#include "platform/flexgrid/grid.h"
#include "platform/runtime/number.h"
#include "table_bench_world.h"
#include "tables/grid_helpers.h"
#include "ui/okno_zolvex.h"

namespace {

constexpr int32_t kCols = 22;
constexpr int32_t kNumberColumn = 9;  // MinX of the box layout
constexpr int32_t kTextColumn = 5;    // the layer: 5,000 names
constexpr int32_t kNameColumn = 6;    // a name of its own in every row

// Row r as a fill leaves it: sizes, a layer name, coordinates with decimals, an id.
std::vector<std::string> RowTexts(int32_t r) {
  std::vector<std::string> texts(kCols);
  const uint32_t h = static_cast<uint32_t>(r) * 2654435761u;
  texts[0] = std::to_string(r + 1);
  for (int32_t c = 1; c < kCols - 1; ++c) {
    texts[static_cast<size_t>(c)] =
        runtime::NumberText(static_cast<double>((h >> (c % 16)) % 2000000) / 1000.0 - 500);
  }
  texts[kTextColumn] = "Layer " + std::to_string(h % 5000);
  texts[kNameColumn] = "Part " + std::to_string(h) + "-" + std::to_string(r);
  texts[kCols - 1] = std::to_string(2130706432 + r);
  return texts;
}

std::vector<std::vector<std::string>> Data(int64_t rows) {
  std::vector<std::vector<std::string>> data;
  data.reserve(static_cast<size_t>(rows));
  for (int32_t r = 0; r < rows; ++r) data.push_back(RowTexts(r));
  return data;
}

void Fill(flexgrid::Grid& grid, const std::vector<std::vector<std::string>>& data) {
  grid.SetCols(kCols);
  grid.SetRows(static_cast<int32_t>(data.size()) + 1);
  for (size_t r = 0; r < data.size(); ++r) {
    for (int32_t c = 0; c < kCols; ++c) {
      grid.SetTextMatrix(static_cast<int32_t>(r) + 1, c, data[r][static_cast<size_t>(c)]);
    }
  }
}

void BM_HeaderSort(benchmark::State& state, int32_t column) {
  velmora::bench::TableBenchWorld world;
  flexgrid::Grid& grid = world.component.Window<velmora::OknoZolvex>().Tablica;
  const auto data = Data(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    Fill(grid, data);
    state.ResumeTiming();
    velmora::SortGridByColumnAscending(world.component, grid, column);
    benchmark::DoNotOptimize(grid.TextMatrix(1, column));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The peer: the same key texts, sorted by their bytes.
void BM_StableSortOfTheTexts(benchmark::State& state, int32_t column) {
  std::vector<std::string> keys;
  for (const auto& row : Data(state.range(0))) keys.push_back(row[static_cast<size_t>(column)]);
  std::vector<std::string> work;
  for (auto _ : state) {
    state.PauseTiming();
    work = keys;
    state.ResumeTiming();
    std::stable_sort(work.begin(), work.end());
    benchmark::DoNotOptimize(work.front());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK_CAPTURE(BM_HeaderSort, Numbers, kNumberColumn)
    ->RangeMultiplier(4)
    ->Range(6250, 100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StableSortOfTheTexts, Numbers, kNumberColumn)
    ->RangeMultiplier(4)
    ->Range(6250, 100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HeaderSort, Texts, kTextColumn)
    ->RangeMultiplier(4)
    ->Range(6250, 100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StableSortOfTheTexts, Texts, kTextColumn)
    ->RangeMultiplier(4)
    ->Range(6250, 100000)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(BM_HeaderSort, DistinctTexts, kNameColumn)
    ->RangeMultiplier(4)
    ->Range(6250, 100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StableSortOfTheTexts, DistinctTexts, kNameColumn)
    ->RangeMultiplier(4)
    ->Range(6250, 100000)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
