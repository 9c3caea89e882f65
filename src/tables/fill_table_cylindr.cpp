// The cylinder kind: solids with two sizes alike whose volume is that of the cylinder these
// sizes describe, listed with diameter, length, lateral area, volume and mass.
#include <string>

#include "platform/runtime/error.h"
#include "platform/runtime/number.h"
#include "settings/number_helpers.h"
#include "tables/fill_support.h"
#include "tables/fills.h"
#include "tables/merge.h"
#include "ui/okno_zolvex.h"

namespace velmora {

namespace {

// Two sizes agree within one drawing unit, ends included.
bool Agree(double a, double b) { return a + 1 >= b && a - 1 <= b; }

}  // namespace

void FillTableCylindr(Component& c) {
  OknoZolvex& w = c.Window<OknoZolvex>();
  flexgrid::Grid& grid = w.Tablica;
  const flexgrid::Grid& work = w.Tablica_Temp;
  const SharedState& v = c.vars;
  const ResultTableColumns& col = c.vars.columns;
  const double pi = Pi(c);
  const fill::Units units = fill::ReadUnits(c);

  int32_t last = 0;
  runtime::Guard([&] { last = work.Rows() - 1; });
  int32_t out = 1;
  double s1 = 0, s2 = 0, s3 = 0;
  double volume = 0;  // drawing units cubed
  for (int32_t row = 1; row <= last; ++row) {
    fill::ReportProgress(c, last, row);
    if (c.vars.CancelProcess) break;
    fill::ReadNumber(c, work, row, v.TempColSize1, s1);
    fill::ReadNumber(c, work, row, v.TempColSize2, s2);
    fill::ReadNumber(c, work, row, v.TempColSize3, s3);

    // Every agreeing pair overwrites diameter and length: the last one in this order decides.
    bool candidate = false;
    double diameter = 0, length = 0;
    auto take = [&](double d, double l) {
      candidate = true;
      diameter = fill::RoundedSize(c, d);
      length = fill::RoundedSize(c, l);
    };
    if (Agree(s1, s2)) take(s1, s3);
    if (Agree(s1, s3)) take(s1, s2);
    if (Agree(s2, s3)) take(s2, s1);
    if (!candidate) continue;

    // The cylinder of these sizes against the measured volume, both in drawing units, within
    // 5 % either way.
    fill::ReadNumber(c, work, row, v.TempColVolumeMass, volume);
    const double cylinder = (diameter / 2) * (diameter / 2) * pi * length;
    if (!(volume - volume / 100 * 5 <= cylinder && cylinder <= volume / 100 * 5 + volume)) continue;
    const double volumeMm3 = volume * units.volumeFactor;

    const double area = 2 * pi * (diameter / 2) * length;  // square drawing units
    const std::string areaText = units.areaInM2 ? fill::SquareMetresText(c, area, units.mmPerUnit)
                                                : runtime::NumberText(area);
    const std::string diameterText = runtime::NumberText(diameter);
    const std::string lengthText = runtime::NumberText(length);

    fill::Put(grid, out, col.CylindrColNomer, std::to_string(row));
    fill::Put(grid, out, col.CylindrColDiametr, diameterText);
    fill::Put(grid, out, col.CylindrColDlina, lengthText);
    fill::Copy(grid, out, col.CylindrColKolvo, work, row, v.TempColCount);
    fill::Put(grid, out, col.CylindrColSumma, lengthText);
    fill::Copy(grid, out, col.CylindrColLayer, work, row, v.TempColLayer);
    fill::Copy(grid, out, col.CylindrColColor, work, row, v.TempColColor);
    if (units.volumeInM3) {
      fill::Put(grid, out, col.CylindrColObiem, fill::CubicMetresText(volumeMm3));
    } else {
      fill::Copy(grid, out, col.CylindrColObiem, work, row, v.TempColVolume);
    }
    fill::Put(grid, out, col.CylindrColMassa, fill::MassText(volumeMm3, c.vars.Density));
    fill::Put(grid, out, col.CylindrColPlosad, areaText);
    fill::CopyBoxBlock(
        c, grid, out,
        {col.CylindrColMinX, col.CylindrColMinY, col.CylindrColMinZ, col.CylindrColMaxX,
         col.CylindrColMaxY, col.CylindrColMaxZ, col.CylindrColCentrMassX, col.CylindrColCentrMassY,
         col.CylindrColCentrMassZ},
        work, row);
    fill::Copy(grid, out, col.CylindrColIDobject, work, row, v.TempColObjectId);
    runtime::Guard([&] { grid.AddItem(""); });
    ++out;
  }
  fill::TrimSpareRow(grid, 2, out);
  fill::FinishFill(c, SortTableCylindr, SummaCylindr, RenumberRowsCylindr);
}

void SortTableCylindr(Component& c) {
  fill::SortByColumnsFromFirst(c.Window<OknoZolvex>().Tablica);
}

void RenumberRowsCylindr(Component& c) {
  OknoZolvex& w = c.Window<OknoZolvex>();
  if (fill::CheckValue(w.Check_AddNomer) == 0) return;
  fill::NumberRowsWithId(w.Tablica, c.vars.columns.CylindrColNomer,
                         c.vars.columns.CylindrColIDobject);
}

}  // namespace velmora
