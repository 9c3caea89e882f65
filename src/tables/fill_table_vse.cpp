// The box kind: every measured solid as one row, ordered by the main window's Option_Sort.
#include <cmath>
#include <optional>
#include <string>

#include "platform/runtime/error.h"
#include "platform/runtime/number.h"
#include "tables/fill_support.h"
#include "tables/fills.h"
#include "tables/merge.h"
#include "ui/okno_zolvex.h"

namespace velmora {

namespace {

// Orders by the top of the bounding box to 1/10000 of a drawing unit, then by the left side
// (`leftSign` -1: descending left sides). Two key columns are added for the sort and removed.
void SortByTopThenLeft(Component& c, double leftSign) {
  flexgrid::Grid& grid = c.Window<OknoZolvex>().Tablica;
  const ResultTableColumns& cols = c.vars.columns;
  runtime::Guard([&] { grid.SetCols(grid.Cols() + 2); });
  int32_t keyA = 0;
  int32_t rows = 0;
  runtime::Guard([&] { keyA = grid.Cols() - 2; });
  runtime::Guard([&] { rows = grid.Rows(); });
  // The integer part, toward zero, of the cell's value (the locale's conversion) times 10000;
  // a cell that is no number leaves its key empty.
  auto key = [&](int32_t row, int32_t col, double sign, int32_t keyCol) {
    runtime::Guard([&] {
      std::optional<double> value = runtime::TryParseNumber(grid.TextMatrix(row, col));
      if (!value) return;
      double whole = std::trunc(*value * 10000 * sign) + 0.0;
      grid.SetTextMatrix(row, keyCol, runtime::NumberText(whole));
    });
  };
  for (int32_t r = 1; r <= rows - 1; ++r) {
    key(r, cols.VseColMaxZ, 1, keyA);
    key(r, cols.VseColMinX, leftSign, keyA + 1);
  }
  runtime::Guard([&] { grid.SetCol(keyA); });
  runtime::Guard([&] { grid.SetColSel(keyA + 1); });
  runtime::Guard([&] { grid.SetSort(flexgrid::kSortGenericAscending); });
  runtime::Guard([&] { grid.SetCols(grid.Cols() - 2); });
}

}  // namespace

void FillTableVse(Component& c) {
  OknoZolvex& w = c.Window<OknoZolvex>();
  flexgrid::Grid& grid = w.Tablica;
  const flexgrid::Grid& work = w.Tablica_Temp;
  const SharedState& v = c.vars;
  const ResultTableColumns& col = c.vars.columns;
  const fill::Units units = fill::ReadUnits(c);

  int32_t n = 0;
  runtime::Guard([&] { n = work.Rows() - 1; });
  int32_t last = 0;
  double volume = 0;  // drawing units cubed, as the work table holds it
  for (int32_t i = 1; i <= n; ++i) {
    runtime::Guard([&] { grid.AddItem(""); });
    fill::ReportProgress(c, n, i);
    if (c.vars.CancelProcess) break;
    fill::ReadNumber(c, work, i, v.TempColVolumeMass, volume);
    const double volumeMm3 = volume * units.volumeFactor;

    if (units.volumeInM3) {
      fill::Put(grid, i, col.VseColObiem, fill::CubicMetresText(volumeMm3));
    } else {
      fill::Copy(grid, i, col.VseColObiem, work, i, v.TempColVolume);
    }
    fill::Put(grid, i, col.VseColNomer, std::to_string(i));
    fill::Copy(grid, i, col.VseColVector1, work, i, v.TempColSize1);
    fill::Copy(grid, i, col.VseColVector2, work, i, v.TempColSize2);
    fill::Copy(grid, i, col.VseColVector3, work, i, v.TempColSize3);
    fill::Copy(grid, i, col.VseColKolvo, work, i, v.TempColCount);
    fill::Copy(grid, i, col.VseColLayer, work, i, v.TempColLayer);
    fill::Copy(grid, i, col.VseColColor, work, i, v.TempColColor);
    fill::Put(grid, i, col.VseColMassa, fill::MassText(volumeMm3, c.vars.Density));
    fill::Copy(grid, i, col.VseColIDobject, work, i, v.TempColObjectId);
    fill::CopyBoxBlock(
        c, grid, i,
        {col.VseColMinX, col.VseColMinY, col.VseColMinZ, col.VseColMaxX, col.VseColMaxY,
         col.VseColMaxZ, col.VseColCentrMassX, col.VseColCentrMassY, col.VseColCentrMassZ},
        work, i);
    last = i;
  }
  fill::TrimSpareRow(grid, 1, last + 1);
  fill::FinishFill(c, SortTableVse, SummaVse, RenumberRowsVse);
}

void SortTableVse(Component& c) {
  OknoZolvex& w = c.Window<OknoZolvex>();
  auto chosen = [&](int16_t i) {
    bool value = false;
    runtime::Guard([&] { value = w.Option_Sort(i).Value(); });
    return value;
  };
  // "No sort" still orders the rows, by every column but the number.
  if (chosen(0)) fill::SortByColumnsFromFirst(w.Tablica);
  if (chosen(1)) SortByTopThenLeft(c, 1);
  if (chosen(2)) SortByTopThenLeft(c, -1);
}

void RenumberRowsVse(Component& c) {
  fill::NumberEveryRow(c.Window<OknoZolvex>().Tablica, c.vars.columns.VseColNomer);
}

}  // namespace velmora
