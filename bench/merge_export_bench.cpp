// The box kind's merge over growing tables (one part in ten rows: 10,000 rows hold 1,000
// distinct parts), the Excel export of the merged table, and the writing of its workbook.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "host/component.h"
#include "host/shared_state.h"
#include "platform/forms/runtime.h"
#include "platform/runtime/number.h"
#include "platform/simexcel/excel.h"
#include "platform/win/services.h"
#include "tables/export_excel.h"
#include "tables/layouts.h"
#include "tables/merge.h"
#include "ui/okno_option.h"
#include "ui/okno_zolvex.h"

namespace {

// Times three stages of one pipeline: merging a generated table, exporting the merged table, and
// saving the resulting workbook. Each benchmark builds its own Bench, fills the grid through
// BoxTable and calls SummaVse before anything is exported. The component keeps pointers to the win
// and forms members, so they are declared ahead of it: they are constructed first and destroyed
// last.
struct Bench {
  win::Services win;
  forms::Runtime forms;
  velmora::Component component;
  std::filesystem::path output;

  Bench()
      : component([this] {
          velmora::Platform p;
          p.win = &win;
          p.forms = &forms;
          return p;
        }()),
        output(std::filesystem::temp_directory_path() / "velmora-merge-bench") {
    velmora::SetBuiltInMessageTexts(component.vars);
    auto& option = component.Window<velmora::OknoOption>();
    option.Check_SummaLayer.SetValue(1);
    option.Check_SummaColor.SetValue(1);
  }

  // `rows` rows as the box fill writes them, row r being part r % parts.
  void BoxTable(int64_t rows, int64_t parts) {
    velmora::SetupTableVse(component);
    const velmora::ResultTableColumns& k = component.vars.columns;
    flexgrid::Grid& grid = component.Window<velmora::OknoZolvex>().Tablica;
    // The extra row is row 0, which the loop leaves alone; data starts at row 1.
    grid.SetRows(static_cast<int32_t>(rows) + 1);
    for (int32_t r = 1; r <= rows; ++r) {
      // Equal part numbers recur every `parts` rows. The remainder and quotient by 50 give each
      // part its own size pair: part 123 gets a = 10 + 23 = 33 and b = 100 + 2 = 102. Layer also
      // follows from the part, so repeats differ only in row number, coordinates and object id.
      const int64_t part = (r - 1) % parts;
      const double a = 10 + static_cast<double>(part % 50);
      const double b = 100 + static_cast<double>(part / 50);
      auto set = [&](int32_t col, const std::string& text) { grid.SetTextMatrix(r, col, text); };
      set(k.VseColNomer, std::to_string(r));
      set(k.VseColVector1, runtime::Format(a, "0.00"));
      set(k.VseColVector2, runtime::Format(b, "0.00"));
      set(k.VseColVector3, "1200.00");
      set(k.VseColKolvo, "1");
      set(k.VseColLayer, "Layer" + std::to_string(part % 5));
      set(k.VseColColor, "256");
      set(k.VseColObiem, runtime::Format(a * b * 1200 / 1e9, "0.00000"));
      set(k.VseColMassa, runtime::Format(a * b * 1200 / 1e9 * 7850, "0.00000"));
      // Relies on the column indices from VseColMinX to VseColCentrMassZ being consecutive.
      for (int32_t col = k.VseColMinX; col <= k.VseColCentrMassZ; ++col) {
        set(col, runtime::Format(static_cast<double>(r * 3 + col), "0.00"));
      }
      set(k.VseColIDobject, std::to_string(2130706432 + 8 * r));
    }
  }
};

void BM_MergeBox(benchmark::State& state) {
  Bench b;
  const int64_t rows = state.range(0);
  for (auto _ : state) {
    state.PauseTiming();
    // Refilled on every pass, off the clock, because the previous pass left the table merged.
    b.BoxTable(rows, rows / 10);
    state.ResumeTiming();
    velmora::SummaVse(b.component);
  }
  // Counts the rows going into the merge, not the fewer rows that remain.
  state.SetItemsProcessed(state.iterations() * rows);
}

// The export of the merged table: one automation write and one progress step per cell.
void BM_ExportMergedToExcel(benchmark::State& state) {
  Bench b;
  const int64_t rows = state.range(0);
  b.BoxTable(rows, rows / 10);
  velmora::SummaVse(b.component);
  int64_t cells = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto excel = std::make_unique<simexcel::Excel>(b.output);
    b.component.platform.excel = excel.get();
    state.ResumeTiming();
    velmora::ExportTableToExcel(b.component);
    state.PauseTiming();
    // Drops the component's hold on the workbook before the Excel object that made it is
    // destroyed.
    b.component.vars.ExcelBook = nullptr;
    excel.reset();  // writes Book1.xlsx
    state.ResumeTiming();
    // Merged rows plus one heading row, times 18 columns: 10,000 input rows give (1,000 + 1) * 18
    // = 18,018 cells.
    cells += (rows / 10 + 1) * 18;
  }
  state.SetItemsProcessed(cells);
}

// Writing the exported workbook as an .xlsx file.
void BM_WriteExportedWorkbook(benchmark::State& state) {
  Bench b;
  const int64_t rows = state.range(0);
  b.BoxTable(rows, rows / 10);
  velmora::SummaVse(b.component);
  for (auto _ : state) {
    state.PauseTiming();
    // A new Excel per pass gives Finish a freshly exported workbook; the export itself stays
    // untimed.
    simexcel::Excel excel(b.output);
    b.component.platform.excel = &excel;
    velmora::ExportTableToExcel(b.component);
    b.component.vars.ExcelBook = nullptr;
    state.ResumeTiming();
    benchmark::DoNotOptimize(excel.Finish());
  }
}

}  // namespace

// Runs 1250, 2500, 5000 and 10000 rows, each divisible by 10, so rows / 10 is exact.
BENCHMARK(BM_MergeBox)->RangeMultiplier(2)->Range(1250, 10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportMergedToExcel)
    ->RangeMultiplier(2)
    ->Range(1250, 10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteExportedWorkbook)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
