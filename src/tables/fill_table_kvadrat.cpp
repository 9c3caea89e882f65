// The equal-base kind: solids with two sizes alike (a square section) that are not round bars,
// listed with base, length, total length, volume and mass.
#include <array>
#include <cmath>
#include <string>

#include "platform/runtime/number.h"
#include "settings/number_helpers.h"
#include "tables/fill_support.h"
#include "tables/fills.h"
#include "tables/merge.h"
#include "ui/okno_zolvex.h"

namespace velmora {

namespace {

// The diameter that one of the principal moments gives for a round section,
// 2 * sqrt(m / V / 0.5) (the moment and the volume both in drawing units), rounded to 0.01 mm,
// lies within 0.5 mm of the base.
bool RoundByMoments(Component& c, const fill::Units& units, const std::array<double, 3>& moments,
                    double volume, double base) {
  constexpr double kRoundBarToleranceMm = 0.5;
  if (!(volume > 0)) return false;
  const double k = fill::MmPerUnit(units);
  // The base is rounded already; rounding it again in millimetres only takes away the error of
  // the conversion.
  const double baseMm = fill::RoundedMm(c, base * k);
  for (double m : moments) {
    double ratio = m / volume / 0.5;
    if (!(ratio >= 0) || !std::isfinite(ratio)) continue;
    const double diameterMm = fill::RoundedMm(c, 2 * std::sqrt(ratio) * k);
    if (fill::Within(diameterMm, baseMm, kRoundBarToleranceMm)) return true;
  }
  return false;
}

}  // namespace

void FillTableKvadrat(Component& c) {
  const SharedState& v = c.vars;
  const ResultTableColumns& col = c.vars.columns;
  const double pi = Pi(c);
  const fill::CommonCells common{
      col.KvadratColKolvo,
      col.KvadratColLayer,
      col.KvadratColColor,
      col.KvadratColObiem,
      col.KvadratColMassa,
      col.KvadratColIDobject,
      {col.KvadratColMinX, col.KvadratColMinY, col.KvadratColMinZ, col.KvadratColMaxX,
       col.KvadratColMaxY, col.KvadratColMaxZ, col.KvadratColCentrMassX, col.KvadratColCentrMassY,
       col.KvadratColCentrMassZ}};

  fill::Sizes s;
  double volume = 0;  // drawing units cubed
  std::array<double, 3> moments{};
  auto writeRow = [&](const fill::Row& row) {
    row.ReadSizes(s);
    row.Read(v.TempColVolumeMass, volume);
    row.Read(v.TempColMoment1, moments[0]);
    row.Read(v.TempColMoment2, moments[1]);
    row.Read(v.TempColMoment3, moments[2]);
    const fill::Units& units = row.FillUnits();
    double base = 0, length = 0;
    if (!fill::EqualPair(c, units, s, base, length)) return false;

    // Not a round bar, neither by its moments nor by its volume: the volume must not lie
    // within 5 % of the round bar's on that base and length.
    if (RoundByMoments(c, units, moments, volume, base)) return false;
    if (fill::WithinFivePercent(pi * (base / 2) * (base / 2) * length, volume)) return false;

    // The number cell is left to the renumbering.
    const std::string lengthText = runtime::NumberText(length);
    row.Put(col.KvadratColOsnovanie, runtime::NumberText(base));
    row.Put(col.KvadratColDlina, lengthText);
    row.Put(col.KvadratColSumma, lengthText);
    row.PutCommon(common, volume);
    return true;
  };
  fill::FillFromWorkTable(c, fill::ReadUnits(c), writeRow,
                          {SortTableKvadrat, SummaKvadrat, RenumberRowsKvadrat});
}

void SortTableKvadrat(Component& c) {
  fill::SortByColumnsFromFirst(c.Window<OknoZolvex>().Tablica);
}

void RenumberRowsKvadrat(Component& c) {
  fill::NumberRowsWithId(c.Window<OknoZolvex>().Tablica, c.vars.columns.KvadratColNomer,
                         c.vars.columns.KvadratColIDobject);
}

}  // namespace velmora
