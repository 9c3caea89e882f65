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
  const SharedState& v = c.vars;
  const ResultTableColumns& col = c.vars.columns;
  const fill::CommonCells common{
      col.VseColKolvo,
      col.VseColLayer,
      col.VseColColor,
      col.VseColObiem,
      col.VseColMassa,
      col.VseColIDobject,
      {col.VseColMinX, col.VseColMinY, col.VseColMinZ, col.VseColMaxX, col.VseColMaxY,
       col.VseColMaxZ, col.VseColCentrMassX, col.VseColCentrMassY, col.VseColCentrMassZ}};

  // Every solid gets a row, so result row and work-table row are the same.
  double volume = 0;  // drawing units cubed, as the work table holds it
  auto writeRow = [&](const fill::Row& row) {
    row.Read(v.TempColVolumeMass, volume);
    row.Put(col.VseColNomer, std::to_string(row.WorkRow()));
    row.Copy(col.VseColVector1, v.TempColSize1);
    row.Copy(col.VseColVector2, v.TempColSize2);
    row.Copy(col.VseColVector3, v.TempColSize3);
    row.PutCommon(common, volume);
    return true;
  };
  fill::FillFromWorkTable(c, fill::ReadUnits(c), writeRow,
                          {SortTableVse, SummaVse, RenumberRowsVse});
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
