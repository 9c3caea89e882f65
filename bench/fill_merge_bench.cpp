// The road from measured records to a merged result table over 1,000, 10,000 and 100,000 rows
// with one distinct part in ten rows: the work-table fill, the box kind's fill with its sort
// and merge, and the merge alone. The growth exponent between two sizes is
// log(t2 / t1) / log(n2 / n1).
#include <benchmark/benchmark.h>

#include <string>

#include "table_bench_world.h"
#include "host/component.h"
#include "host/shared_state.h"
#include "measure/solid_record.h"
#include "tables/merge.h"
#include "tables/table_dispatch.h"
#include "tables/work_table.h"
#include "ui/okno_option.h"
#include "ui/okno_zolvex.h"

namespace {

struct Bench : velmora::bench::TableBenchWorld {
  // `rows` boxes, row r being part r % (rows / 10), on five layers by part.
  explicit Bench(int64_t rows) {
    velmora::SharedState& v = component.vars;
    const int64_t parts = rows / 10;
    for (int64_t i = 0; i < rows; ++i) {
      const int64_t part = i % parts;
      velmora::SolidRecord r;
      r.ObjectId = std::to_string(2130706432 + 8 * i);
      r.Size1 = 10 + static_cast<double>(part % 50) + 0.25;
      r.Size2 = 100 + static_cast<double>(part / 50) + 0.5;
      r.Size3 = 1200;
      r.Volume = r.Size1 * r.Size2 * r.Size3;
      r.PrincipalMoment1 = r.Volume * 1234.5678;
      r.PrincipalMoment2 = r.Volume * 2345.6789;
      r.PrincipalMoment3 = r.Volume * 3456.789;
      r.MinX = static_cast<double>(i) * 1.5;
      r.MaxX = r.MinX + r.Size1;
      r.MaxY = r.Size2;
      r.MaxZ = r.Size3;
      r.CentroidX = (r.MinX + r.MaxX) / 2;
      r.CentroidY = r.Size2 / 2;
      r.CentroidZ = r.Size3 / 2;
      r.Layer = "Layer" + std::to_string(part % 5);
      r.LayerColor = "7";
      r.Color = "256";
      v.SolidRecords.push_back(r);
    }
    auto& main = component.Window<velmora::OknoZolvex>();
    main.Option_TipObject(0).SetValue(true);
    main.Option_Sort(0).SetValue(true);
    main.Check_SummStroki.SetValue(1);
    auto& option = component.Window<velmora::OknoOption>();
    option.Check_SummaLayer.SetValue(1);
    option.Check_SummaColor.SetValue(1);
  }
};

void BM_WorkTableFill(benchmark::State& state) {
  Bench b(state.range(0));
  for (auto _ : state) velmora::FillTableTemp(b.component);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Work-table fill, layout, box fill with sort and merge: what a refresh of the selection does.
void BM_FillAndMerge(benchmark::State& state) {
  Bench b(state.range(0));
  for (auto _ : state) {
    velmora::FillTableTemp(b.component);
    velmora::SetupTable(b.component);
    velmora::FillTable(b.component);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Layout and box fill with its sort, without the merge.
void BM_FillWithoutMerge(benchmark::State& state) {
  Bench b(state.range(0));
  b.component.Window<velmora::OknoZolvex>().Check_SummStroki.SetValue(0);
  velmora::FillTableTemp(b.component);
  for (auto _ : state) {
    velmora::SetupTable(b.component);
    velmora::FillTable(b.component);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The merge alone, on the sorted and unmerged box table.
void BM_MergeOnly(benchmark::State& state) {
  Bench b(state.range(0));
  auto& main = b.component.Window<velmora::OknoZolvex>();
  main.Check_SummStroki.SetValue(0);
  velmora::FillTableTemp(b.component);
  for (auto _ : state) {
    state.PauseTiming();
    velmora::SetupTable(b.component);
    velmora::FillTable(b.component);
    state.ResumeTiming();
    velmora::SummaVse(b.component);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_WorkTableFill)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillAndMerge)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillAndMerge)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillWithoutMerge)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergeOnly)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergeOnly)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
