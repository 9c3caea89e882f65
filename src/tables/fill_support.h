// What the seven fills share: the unit options, guarded cell reads and writes, the number
// formats of the result table, the progress report and the closing steps of a fill.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/component.h"
#include "platform/flexgrid/grid.h"
#include "platform/forms/check_box.h"

namespace velmora::fill {

// The settings dialog's unit options, read once when a fill starts.
struct Units {
  // Cubic millimetres in one cubic drawing unit (1, 1000, 1e9); 0 while no unit is chosen.
  double volumeFactor = 0;
  // Millimetres in one drawing unit (1, 10, 1000); 0 while no unit is chosen.
  double mmPerUnit = 0;
  bool volumeInM3 = false;  // Check_ObiemM3 ticked
  bool areaInM2 = false;    // Check_PlosadM3 ticked
};
Units ReadUnits(Component& c);

// The value of a check box, 0 when it cannot be read.
int16_t CheckValue(const forms::CheckBox& box);

// The number a cell shows (StrToDouble) into target; target keeps its value when the cell
// cannot be read or is no number, as a statement that fails does.
void ReadNumber(Component& c, const flexgrid::Grid& grid, int32_t row, int32_t col, double& target);
// Writes one cell; a write that fails is skipped.
void Put(flexgrid::Grid& grid, int32_t row, int32_t col, std::string_view text);
// Copies one cell's text; skipped when either cell is out of reach.
void Copy(flexgrid::Grid& to, int32_t row, int32_t col, const flexgrid::Grid& from, int32_t fromRow,
          int32_t fromCol);

// The result columns of a kind's bounding-box block: MinX, MinY, MinZ, MaxX, MaxY, MaxZ,
// CentrMass X, Y, Z.
using BoxBlock = std::array<int32_t, 9>;
// Copies the work table's nine bounding-box and centroid texts of one row, unchanged.
void CopyBoxBlock(Component& c, flexgrid::Grid& to, int32_t row, const BoxBlock& columns,
                  const flexgrid::Grid& work, int32_t workRow);

// A size rounded with "0.00" and read back: 12.3456 gives 12.35, 80.004 gives 80.
double RoundedSize(Component& c, double size);
// Its number text.
std::string RoundedSizeText(Component& c, double size);
// Cubic millimetres shown as cubic metres, "0.00000".
std::string CubicMetresText(double volumeMm3);
// The mass of a volume in cubic millimetres at Density, kilograms, "0.00000".
std::string MassText(double volumeMm3, double density);
// An area in square drawing units, as square metres rounded with "0.00000" and read back,
// shown as number text.
std::string SquareMetresText(Component& c, double area, double mmPerUnit);

// The progress window's report of one work-table row (MsgText0014, total, done); it lets
// pending events run, among them a click on Cancel.
void ReportProgress(Component& c, int32_t total, int32_t done);

// Drops the spare empty row at the bottom: when the table has more than `above` rows, it
// gets `rows` rows.
void TrimSpareRow(flexgrid::Grid& grid, int32_t above, int32_t rows);
// The grid's generic ascending sort of every data row by columns 1 to the last.
void SortByColumnsFromFirst(flexgrid::Grid& grid);
// Writes 1, 2, 3 ... into the number column of every data row.
void NumberEveryRow(flexgrid::Grid& grid, int32_t nomerCol);
// Writes 1, 2, 3 ... into the number column of the data rows that have an object id; the
// others (subtotal rows) keep their number cell.
void NumberRowsWithId(flexgrid::Grid& grid, int32_t nomerCol, int32_t idCol);

// The closing steps of every fill, in order: sort; the merge when Check_SummStroki is 1;
// renumber; close the progress window; after a cancel, the empty layout.
void FinishFill(Component& c, void (*sort)(Component&), void (*merge)(Component&),
                void (*renumber)(Component&));

}  // namespace velmora::fill
