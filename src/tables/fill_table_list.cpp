// The sheet kind: solids whose smallest size is a thickness below half of each other size and
// that fill more than half of their box, listed with thickness, plate sizes and plate area.
#include <string>

#include "platform/runtime/error.h"
#include "platform/runtime/number.h"
#include "tables/fill_support.h"
#include "tables/fills.h"
#include "tables/merge.h"
#include "ui/okno_zolvex.h"

namespace velmora {

void FillTableList(Component& c) {
  OknoZolvex& w = c.Window<OknoZolvex>();
  flexgrid::Grid& grid = w.Tablica;
  const flexgrid::Grid& work = w.Tablica_Temp;
  const SharedState& v = c.vars;
  const ResultTableColumns& col = c.vars.columns;
  const fill::Units units = fill::ReadUnits(c);

  int32_t n = 0;
  runtime::Guard([&] { n = work.Rows() - 1; });
  int32_t r = 1;
  double s1 = 0, s2 = 0, s3 = 0;
  double volume = 0;  // drawing units cubed
  for (int32_t i = 1; i <= n; ++i) {
    fill::ReportProgress(c, n, i);
    if (c.vars.CancelProcess) break;
    fill::ReadNumber(c, work, i, v.TempColSize1, s1);
    fill::ReadNumber(c, work, i, v.TempColSize2, s2);
    fill::ReadNumber(c, work, i, v.TempColSize3, s3);
    fill::ReadNumber(c, work, i, v.TempColVolumeMass, volume);

    // The thickness is the smallest size (the first of equal smallest ones); the plate sizes
    // keep their stored order. Every comparison is strict, and the volume is compared in
    // drawing units like the sizes.
    double t = s1, w1 = s2, w2 = s3;
    if (t > s2) {
      t = s2;
      w1 = s1;
      w2 = s3;
    }
    if (t > s3) {
      t = s3;
      w1 = s1;
      w2 = s2;
    }
    if (!(2 * t < w1 && 2 * t < w2 && t * w1 * w2 / 2 < volume)) continue;

    const double volumeMm3 = volume * units.volumeFactor;
    const double area = w1 * w2;  // square drawing units
    const std::string areaText = units.areaInM2 ? fill::SquareMetresText(c, area, units.mmPerUnit)
                                                : runtime::NumberText(area);

    if (units.volumeInM3) {
      fill::Put(grid, r, col.ListColObiem, fill::CubicMetresText(volumeMm3));
    } else {
      fill::Copy(grid, r, col.ListColObiem, work, i, v.TempColVolume);
    }
    runtime::Guard([&] { grid.AddItem(""); });
    fill::Put(grid, r, col.ListColNomer, std::to_string(i));
    fill::Put(grid, r, col.ListColTolsina, fill::RoundedSizeText(c, t));
    fill::Put(grid, r, col.ListColRazmer1, fill::RoundedSizeText(c, w1));
    fill::Put(grid, r, col.ListColRazmer2, fill::RoundedSizeText(c, w2));
    fill::Copy(grid, r, col.ListColKolvo, work, i, v.TempColCount);
    fill::Copy(grid, r, col.ListColLayer, work, i, v.TempColLayer);
    fill::Copy(grid, r, col.ListColColor, work, i, v.TempColColor);
    fill::Put(grid, r, col.ListColMassa, fill::MassText(volumeMm3, c.vars.Density));
    fill::Put(grid, r, col.ListColPlosadList, areaText);
    fill::CopyBoxBlock(
        c, grid, r,
        {col.ListColMinX, col.ListColMinY, col.ListColMinZ, col.ListColMaxX, col.ListColMaxY,
         col.ListColMaxZ, col.ListColCentrMassX, col.ListColCentrMassY, col.ListColCentrMassZ},
        work, i);
    fill::Copy(grid, r, col.ListColIDobject, work, i, v.TempColObjectId);
    ++r;
  }
  fill::TrimSpareRow(grid, 2, r);
  fill::FinishFill(c, SortTableList, SummaList, RenumberRowsList);
}

void SortTableList(Component& c) { fill::SortByColumnsFromFirst(c.Window<OknoZolvex>().Tablica); }

void RenumberRowsList(Component& c) {
  fill::NumberEveryRow(c.Window<OknoZolvex>().Tablica, c.vars.columns.ListColNomer);
}

}  // namespace velmora
