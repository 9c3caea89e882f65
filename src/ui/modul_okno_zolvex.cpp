// The header sort and the numbering of the result table.
#include "ui/modul_okno_zolvex.h"

#include <string>

#include "platform/runtime/error.h"
#include "tables/grid_helpers.h"
#include "tables/subtotal_rows.h"
#include "ui/okno_zolvex.h"

namespace velmora {

namespace {

constexpr int32_t kSortAscending = 1;
constexpr int32_t kSortDescending = 2;

// A row holds nothing when every cell but the number column is empty (the number column is
// rewritten after the sort anyway).
bool RowIsEmpty(const flexgrid::Grid& grid, int32_t row) {
  for (int32_t col = 1; col < grid.Cols(); ++col) {
    if (!grid.TextMatrix(row, col).empty()) return false;
  }
  return true;
}

// Writes 1, 2, 3 ... into column 0 of the rows that hold a part (an object id in the last
// column); the subtotal and spacer rows keep their empty number cell.
void NumberParts(flexgrid::Grid& grid) {
  int32_t n = 1;
  for (int32_t row = 1; row < grid.Rows(); ++row) {
    bool part = false;
    runtime::Guard([&] { part = !grid.TextMatrix(row, grid.Cols() - 1).empty(); });
    if (part) runtime::Guard([&] { grid.SetTextMatrix(row, 0, std::to_string(n++)); });
  }
}

}  // namespace

void SortTablicaByColumn(Component& c) {
  flexgrid::Grid& grid = c.Window<OknoZolvex>().Tablica;
  SharedState& v = c.vars;

  bool hasData = false;
  runtime::Guard([&] { hasData = !grid.TextMatrix(1, 1).empty(); });
  if (!hasData) return;

  // The subtotal and spacer rows are no parts: they leave before the sort and are built again
  // on the sorted parts, as the merge builds them.
  const bool subtotals = TakeOutSubtotalRows(c);

  // Only the empty rows at the bottom go: a row with anything in it stays.
  runtime::Guard([&] {
    int32_t rows = grid.Rows();
    while (rows > grid.FixedRows() + 1 && RowIsEmpty(grid, rows - 1)) --rows;
    if (rows != grid.Rows()) grid.SetRows(rows);
  });

  const int32_t col = grid.Col();
  if (col != v.SortColumn || v.SortOrder == kSortDescending) {
    runtime::Guard([&] { SortGridByColumnAscending(c, grid, col); });
    v.SortOrder = kSortAscending;
  } else {
    runtime::Guard([&] { SortGridByColumn(c, grid, col); });
    v.SortOrder = kSortDescending;
  }
  v.SortColumn = col;
  if (subtotals) AddSubtotalsOfChosenKind(c);

  runtime::Guard([&] { grid.SetRow(1); });
  runtime::Guard([&] { grid.SetRowSel(1); });
  if (subtotals) {
    NumberParts(grid);
  } else {
    RenumberTablica(c);
  }
  runtime::Guard([&] { KeepRowVisible(c, grid); });
}

void RenumberTablica(Component& c) {
  flexgrid::Grid& grid = c.Window<OknoZolvex>().Tablica;
  runtime::Guard([&] {
    for (int32_t row = 1; row < grid.Rows(); ++row) {
      runtime::Guard([&] { grid.SetTextMatrix(row, 0, std::to_string(row)); });
    }
  });
}

}  // namespace velmora
