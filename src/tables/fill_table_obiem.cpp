// The custom kind by volume: solids whose volume agrees with that of an entry of the chosen
// user list, named after the entry and shown with their own sizes.
#include <string>

#include "platform/runtime/error.h"
#include "platform/runtime/number.h"
#include "tables/fill_support.h"
#include "tables/fills.h"
#include "tables/merge.h"
#include "tables/user_lists.h"
#include "ui/okno_zolvex.h"

namespace velmora {

namespace {

// A listed volume matches a measured one when both agree to 4 decimal places (rounded with
// "0.0000", as the sizes are), both in cubic drawing units: a typed value never equals a
// measured double exactly.
bool VolumesAgree(double listed, double measured) {
  return runtime::Format(listed, "0.0000") == runtime::Format(measured, "0.0000");
}

}  // namespace

void FillTableObiem(Component& c) {
  OknoZolvex& w = c.Window<OknoZolvex>();
  flexgrid::Grid& grid = w.Tablica;
  const flexgrid::Grid& work = w.Tablica_Temp;
  const SharedState& v = c.vars;
  const ResultTableColumns& col = c.vars.columns;

  LoadUserSolidListObiem(c);
  const std::vector<UserSolidObiem>& list = c.vars.userLists.UserSolidsObiem;
  int32_t n = 0;
  runtime::Guard([&] { n = work.Rows() - 1; });
  const int32_t m = UpperBound(list);
  if (m == 0) return;
  const fill::Units units = fill::ReadUnits(c);

  int32_t r = 1;
  double shown = 0;   // the shown volume, drawing units cubed: what matches
  double volume = 0;  // the volume for computing, drawing units cubed
  for (int32_t i = 1; i <= n; ++i) {
    fill::ReportProgress(c, n, i);
    if (c.vars.CancelProcess) break;
    fill::ReadNumber(c, work, i, v.TempColVolume, shown);
    fill::ReadNumber(c, work, i, v.TempColVolumeMass, volume);

    const UserSolidObiem* match = nullptr;
    for (int32_t j = 1; j <= m && match == nullptr; ++j) {
      if (VolumesAgree(list[static_cast<size_t>(j)].Volume, shown)) {
        match = &list[static_cast<size_t>(j)];
      }
    }
    if (match == nullptr) continue;

    const double volumeMm3 = volume * units.volumeFactor;
    if (units.volumeInM3) {
      fill::Put(grid, r, col.ObiemColObiem, fill::CubicMetresText(volumeMm3));
    } else {
      fill::Copy(grid, r, col.ObiemColObiem, work, i, v.TempColVolume);
    }
    runtime::Guard([&] { grid.AddItem(""); });
    fill::Put(grid, r, col.ObiemColNomer, std::to_string(i));
    fill::Put(grid, r, col.ObiemColName, match->Name);
    fill::Copy(grid, r, col.ObiemColKolvo, work, i, v.TempColCount);
    fill::Copy(grid, r, col.ObiemColLayer, work, i, v.TempColLayer);
    fill::Copy(grid, r, col.ObiemColColor, work, i, v.TempColColor);
    fill::Copy(grid, r, col.ObiemColRazmer1, work, i, v.TempColSize1);
    fill::Copy(grid, r, col.ObiemColRazmer2, work, i, v.TempColSize2);
    fill::Copy(grid, r, col.ObiemColRazmer3, work, i, v.TempColSize3);
    fill::Put(grid, r, col.ObiemColMassa, fill::MassText(volumeMm3, c.vars.Density));
    fill::Copy(grid, r, col.ObiemColIDobject, work, i, v.TempColObjectId);
    fill::CopyBoxBlock(
        c, grid, r,
        {col.ObiemColMinX, col.ObiemColMinY, col.ObiemColMinZ, col.ObiemColMaxX, col.ObiemColMaxY,
         col.ObiemColMaxZ, col.ObiemColCentrMassX, col.ObiemColCentrMassY, col.ObiemColCentrMassZ},
        work, i);
    ++r;
  }
  fill::TrimSpareRow(grid, 2, r);
  fill::FinishFill(c, SortTableObiem, SummaObiem, RenumberRowsObiem);
}

void SortTableObiem(Component& c) { fill::SortByColumnsFromFirst(c.Window<OknoZolvex>().Tablica); }

void RenumberRowsObiem(Component& c) {
  fill::NumberEveryRow(c.Window<OknoZolvex>().Tablica, c.vars.columns.ObiemColNomer);
}

}  // namespace velmora
