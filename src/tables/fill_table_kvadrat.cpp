// The equal-base kind: solids with two sizes alike (a square section) that are not round bars,
// listed with base, length, total length, volume and mass.
#include <array>
#include <cmath>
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

bool Within(double value, double centre, double tolerance) {
  return centre - tolerance <= value && value <= centre + tolerance;
}

}  // namespace

void FillTableKvadrat(Component& c) {
  OknoZolvex& w = c.Window<OknoZolvex>();
  flexgrid::Grid& grid = w.Tablica;
  const flexgrid::Grid& work = w.Tablica_Temp;
  const SharedState& v = c.vars;
  const ResultTableColumns& col = c.vars.columns;
  const double pi = Pi(c);
  const fill::Units units = fill::ReadUnits(c);

  int32_t n = 0;
  runtime::Guard([&] { n = work.Rows() - 1; });
  int32_t r = 1;
  double s1 = 0, s2 = 0, s3 = 0;
  double volume = 0;  // drawing units cubed
  std::array<double, 3> moments{};
  for (int32_t i = 1; i <= n; ++i) {
    fill::ReportProgress(c, n, i);
    if (c.vars.CancelProcess) break;
    fill::ReadNumber(c, work, i, v.TempColSize1, s1);
    fill::ReadNumber(c, work, i, v.TempColSize2, s2);
    fill::ReadNumber(c, work, i, v.TempColSize3, s3);
    fill::ReadNumber(c, work, i, v.TempColVolumeMass, volume);
    fill::ReadNumber(c, work, i, v.TempColMoment1, moments[0]);
    fill::ReadNumber(c, work, i, v.TempColMoment2, moments[1]);
    fill::ReadNumber(c, work, i, v.TempColMoment3, moments[2]);

    // Two sizes within one drawing unit; the last agreeing pair decides base and length.
    bool recognised = false;
    double base = 0, length = 0;
    auto take = [&](double b, double l) {
      recognised = true;
      base = fill::RoundedSize(c, b);
      length = fill::RoundedSize(c, l);
    };
    if (Within(s2, s1, 1)) take(s1, s3);
    if (Within(s3, s1, 1)) take(s1, s2);
    if (Within(s3, s2, 1)) take(s2, s1);
    if (!recognised) continue;

    // Not a round bar: the diameter that a principal moment gives for a round section
    // (2 * sqrt(m / V / 0.5), the moment and the volume both in drawing units) must not lie
    // within 0.5 of the base ...
    for (double m : moments) {
      if (!(volume > 0)) break;
      double ratio = m / volume / 0.5;
      if (!(ratio >= 0) || !std::isfinite(ratio)) continue;
      double d = fill::RoundedSize(c, 2 * std::sqrt(ratio));
      if (Within(d, base, 0.5)) recognised = false;
    }
    // ... and the volume must not be within 5 % of the round bar's on that base and length.
    const double roundBar = pi * (base / 2) * (base / 2) * length;
    if (volume - volume / 100 * 5 <= roundBar && roundBar <= volume / 100 * 5 + volume) {
      recognised = false;
    }
    if (!recognised) continue;

    const double volumeMm3 = volume * units.volumeFactor;
    const std::string lengthText = runtime::NumberText(length);
    if (units.volumeInM3) {
      fill::Put(grid, r, col.KvadratColObiem, fill::CubicMetresText(volumeMm3));
    } else {
      fill::Copy(grid, r, col.KvadratColObiem, work, i, v.TempColVolume);
    }
    runtime::Guard([&] { grid.AddItem(""); });
    fill::Put(grid, r, col.KvadratColOsnovanie, runtime::NumberText(base));
    fill::Put(grid, r, col.KvadratColDlina, lengthText);
    fill::Copy(grid, r, col.KvadratColKolvo, work, i, v.TempColCount);
    fill::Put(grid, r, col.KvadratColSumma, lengthText);
    fill::Copy(grid, r, col.KvadratColLayer, work, i, v.TempColLayer);
    fill::Copy(grid, r, col.KvadratColColor, work, i, v.TempColColor);
    fill::Put(grid, r, col.KvadratColMassa, fill::MassText(volumeMm3, c.vars.Density));
    fill::CopyBoxBlock(
        c, grid, r,
        {col.KvadratColMinX, col.KvadratColMinY, col.KvadratColMinZ, col.KvadratColMaxX,
         col.KvadratColMaxY, col.KvadratColMaxZ, col.KvadratColCentrMassX, col.KvadratColCentrMassY,
         col.KvadratColCentrMassZ},
        work, i);
    fill::Copy(grid, r, col.KvadratColIDobject, work, i, v.TempColObjectId);
    ++r;
  }
  fill::TrimSpareRow(grid, 2, r);
  fill::FinishFill(c, SortTableKvadrat, SummaKvadrat, RenumberRowsKvadrat);
}

void SortTableKvadrat(Component& c) {
  fill::SortByColumnsFromFirst(c.Window<OknoZolvex>().Tablica);
}

void RenumberRowsKvadrat(Component& c) {
  fill::NumberRowsWithId(c.Window<OknoZolvex>().Tablica, c.vars.columns.KvadratColNomer,
                         c.vars.columns.KvadratColIDobject);
}

}  // namespace velmora
