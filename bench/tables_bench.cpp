// Rows per second through the work-table fill and the result fills of the box and cylinder
// kinds, over growing numbers of measured solids (the fill's progress pump included).
#include <benchmark/benchmark.h>

#include <string>

#include "table_bench_world.h"
#include "host/component.h"
#include "host/shared_state.h"
#include "measure/solid_record.h"
#include "tables/table_dispatch.h"
#include "tables/work_table.h"
#include "ui/okno_option.h"
#include "ui/okno_zolvex.h"

namespace {

struct Bench : velmora::bench::TableBenchWorld {
  explicit Bench(int64_t solids) {
    velmora::SharedState& v = component.vars;
    // Round bars and boxes of a few sizes, so that sorts have work to do.
    for (int64_t i = 0; i < solids; ++i) {
      velmora::SolidRecord r;
      r.ObjectId = std::to_string(1000 + i);
      const double d = 20 + 10 * static_cast<double>(i % 7);
      r.Size1 = d;
      r.Size2 = d;
      r.Size3 = 100 + static_cast<double>(i % 13) * 50;
      r.Volume = (i % 2 == 0) ? 3.14159265358979 * d * d / 4 * r.Size3 : d * d * r.Size3;
      r.Layer = "0";
      r.Color = "256";
      v.SolidRecords.push_back(r);
    }
  }
};

void BM_FillTableTemp(benchmark::State& state) {
  Bench b(state.range(0));
  for (auto _ : state) velmora::FillTableTemp(b.component);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FillTable(benchmark::State& state, int16_t kind) {
  Bench b(state.range(0));
  velmora::FillTableTemp(b.component);
  auto& w = b.component.Window<velmora::OknoZolvex>();
  w.Option_TipObject(kind).SetValue(true);
  w.Option_Sort(0).SetValue(true);
  for (auto _ : state) {
    velmora::SetupTable(b.component);
    velmora::FillTable(b.component);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_FillTableTemp)->RangeMultiplier(4)->Range(256, 16384)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FillTable, Vse, int16_t{0})
    ->RangeMultiplier(4)
    ->Range(256, 16384)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FillTable, Cylindr, int16_t{1})
    ->RangeMultiplier(4)
    ->Range(256, 16384)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
