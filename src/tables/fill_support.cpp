// The helpers shared by the fills.
#include "tables/fill_support.h"

#include "platform/runtime/error.h"
#include "platform/runtime/number.h"
#include "settings/number_helpers.h"
#include "tables/table_dispatch.h"
#include "ui/okno_option.h"
#include "ui/okno_process.h"
#include "ui/okno_zolvex.h"

namespace velmora::fill {

namespace {
constexpr double kMm3PerM3 = 1e9;
constexpr double kMm2PerM2 = 1e6;
}  // namespace

Units ReadUnits(Component& c) {
  OknoOption& o = c.Window<OknoOption>();
  Units units;
  // Tested in index order; the chosen one sets the factors.
  constexpr std::array<double, 3> kMmPerUnit = {1, 10, 1000};
  for (int16_t i = 0; i < 3; ++i) {
    bool chosen = false;
    runtime::Guard([&] { chosen = o.Option_EdiniciChertej(i).Value(); });
    if (!chosen) continue;
    units.mmPerUnit = kMmPerUnit[static_cast<size_t>(i)];
    units.volumeFactor = units.mmPerUnit * units.mmPerUnit * units.mmPerUnit;
  }
  units.volumeInM3 = CheckValue(o.Check_ObiemM3) == 1;
  units.areaInM2 = CheckValue(o.Check_PlosadM3) == 1;
  return units;
}

int16_t CheckValue(const forms::CheckBox& box) {
  int16_t value = 0;
  runtime::Guard([&] { value = box.Value(); });
  return value;
}

void ReadNumber(Component& c, const flexgrid::Grid& grid, int32_t row, int32_t col,
                double& target) {
  runtime::Guard([&] { target = StrToDouble(c, grid.TextMatrix(row, col)); });
}

void Put(flexgrid::Grid& grid, int32_t row, int32_t col, std::string_view text) {
  runtime::Guard([&] { grid.SetTextMatrix(row, col, text); });
}

void Copy(flexgrid::Grid& to, int32_t row, int32_t col, const flexgrid::Grid& from, int32_t fromRow,
          int32_t fromCol) {
  runtime::Guard([&] { to.SetTextMatrix(row, col, from.TextMatrix(fromRow, fromCol)); });
}

void CopyBoxBlock(Component& c, flexgrid::Grid& to, int32_t row, const BoxBlock& columns,
                  const flexgrid::Grid& work, int32_t workRow) {
  const SharedState& v = c.vars;
  const BoxBlock source = {v.TempColMinX,       v.TempColMinY,       v.TempColMinZ,
                           v.TempColMaxX,       v.TempColMaxY,       v.TempColMaxZ,
                           v.TempColCentrMassX, v.TempColCentrMassY, v.TempColCentrMassZ};
  for (size_t k = 0; k < columns.size(); ++k) Copy(to, row, columns[k], work, workRow, source[k]);
}

double RoundedSize(Component& c, double size) {
  return StrToDouble(c, runtime::Format(size, "0.00"));
}

std::string RoundedSizeText(Component& c, double size) {
  return runtime::NumberText(RoundedSize(c, size));
}

std::string CubicMetresText(double volumeMm3) {
  return runtime::Format(volumeMm3 / kMm3PerM3, "0.00000");
}

std::string MassText(double volumeMm3, double density) {
  return runtime::Format(volumeMm3 * density / kMm3PerM3, "0.00000");
}

std::string SquareMetresText(Component& c, double area, double mmPerUnit) {
  double m2 = area * (mmPerUnit * mmPerUnit) / kMm2PerM2;
  return runtime::NumberText(StrToDouble(c, runtime::Format(m2, "0.00000")));
}

void ReportProgress(Component& c, int32_t total, int32_t done) {
  c.Window<OknoProcess>().SubStartProcess(c.vars.MsgText0014, total, done);
}

void TrimSpareRow(flexgrid::Grid& grid, int32_t above, int32_t rows) {
  runtime::Guard([&] {
    if (grid.Rows() > above) grid.SetRows(rows);
  });
}

void SortByColumnsFromFirst(flexgrid::Grid& grid) {
  runtime::Guard([&] { grid.SetCol(1); });
  runtime::Guard([&] { grid.SetColSel(grid.Cols() - 1); });
  runtime::Guard([&] { grid.SetSort(flexgrid::kSortGenericAscending); });
}

void NumberEveryRow(flexgrid::Grid& grid, int32_t nomerCol) {
  int32_t rows = 0;
  runtime::Guard([&] { rows = grid.Rows(); });
  for (int32_t r = 1; r <= rows - 1; ++r) Put(grid, r, nomerCol, std::to_string(r));
}

void NumberRowsWithId(flexgrid::Grid& grid, int32_t nomerCol, int32_t idCol) {
  int32_t rows = 0;
  runtime::Guard([&] { rows = grid.Rows(); });
  int32_t n = 1;
  for (int32_t r = 1; r <= rows - 1; ++r) {
    bool hasId = false;
    runtime::Guard([&] { hasId = !grid.TextMatrix(r, idCol).empty(); });
    if (!hasId) continue;
    Put(grid, r, nomerCol, std::to_string(n));
    ++n;
  }
}

void FinishFill(Component& c, void (*sort)(Component&), void (*merge)(Component&),
                void (*renumber)(Component&)) {
  sort(c);
  if (CheckValue(c.Window<OknoZolvex>().Check_SummStroki) == 1) merge(c);
  renumber(c);
  c.Window<OknoProcess>().SubEndProcess();
  if (c.vars.CancelProcess) SetupTable(c);
}

}  // namespace velmora::fill
