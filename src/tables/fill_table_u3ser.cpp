// The custom kind by three sizes: solids whose three sizes pair one to one with the three
// sizes of an entry of the chosen user list, named after the entry and shown with its sizes.
#include <array>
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

bool Fits(double listed, double measured) {
  return listed - 0.5 <= measured && measured <= listed + 0.5;
}

// Some pairing of the measured sizes with the entry's three sizes fits each within 0.5.
bool SizesMatch(const UserSolid3& e, double s1, double s2, double s3) {
  const std::array<std::array<double, 3>, 6> pairings = {
      {{s1, s2, s3}, {s1, s3, s2}, {s2, s1, s3}, {s2, s3, s1}, {s3, s1, s2}, {s3, s2, s1}}};
  for (const auto& [a, b, d] : pairings) {
    if (Fits(e.Size1, a) && Fits(e.Size2, b) && Fits(e.Size3, d)) return true;
  }
  return false;
}

}  // namespace

void FillTableU3ser(Component& c) {
  OknoZolvex& w = c.Window<OknoZolvex>();
  flexgrid::Grid& grid = w.Tablica;
  const flexgrid::Grid& work = w.Tablica_Temp;
  const SharedState& v = c.vars;
  const ResultTableColumns& col = c.vars.columns;

  const fill::Units units = fill::ReadUnits(c);
  LoadUserSolidListU3ser(c);
  const std::vector<UserSolid3>& list = c.vars.userLists.UserSolids3;
  int32_t n = 0;
  runtime::Guard([&] { n = work.Rows() - 1; });
  const int32_t m = UpperBound(list);
  if (m == 0) return;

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

    const UserSolid3* match = nullptr;
    for (int32_t j = 1; j <= m && match == nullptr; ++j) {
      if (SizesMatch(list[static_cast<size_t>(j)], s1, s2, s3))
        match = &list[static_cast<size_t>(j)];
    }
    if (match == nullptr) continue;

    const double volumeMm3 = volume * units.volumeFactor;
    if (units.volumeInM3) {
      fill::Put(grid, r, col.U3serColObiem, fill::CubicMetresText(volumeMm3));
    } else {
      fill::Copy(grid, r, col.U3serColObiem, work, i, v.TempColVolume);
    }
    runtime::Guard([&] { grid.AddItem(""); });
    fill::Put(grid, r, col.U3serColNomer, std::to_string(i));
    fill::Put(grid, r, col.U3serColName, match->Name);
    fill::Copy(grid, r, col.U3serColKolvo, work, i, v.TempColCount);
    fill::Copy(grid, r, col.U3serColLayer, work, i, v.TempColLayer);
    fill::Copy(grid, r, col.U3serColColor, work, i, v.TempColColor);
    fill::Put(grid, r, col.U3serColRazmer1, runtime::NumberText(match->Size1));
    fill::Put(grid, r, col.U3serColRazmer2, runtime::NumberText(match->Size2));
    fill::Put(grid, r, col.U3serColRazmer3, runtime::NumberText(match->Size3));
    fill::Put(grid, r, col.U3serColMassa, fill::MassText(volumeMm3, c.vars.Density));
    fill::Copy(grid, r, col.U3serColIDobject, work, i, v.TempColObjectId);
    fill::CopyBoxBlock(
        c, grid, r,
        {col.U3serColMinX, col.U3serColMinY, col.U3serColMinZ, col.U3serColMaxX, col.U3serColMaxY,
         col.U3serColMaxZ, col.U3serColCentrMassX, col.U3serColCentrMassY, col.U3serColCentrMassZ},
        work, i);
    ++r;
  }
  fill::TrimSpareRow(grid, 2, r);
  fill::FinishFill(c, SortTableU3ser, SummaU3ser, RenumberRowsU3ser);
}

void SortTableU3ser(Component& c) { fill::SortByColumnsFromFirst(c.Window<OknoZolvex>().Tablica); }

void RenumberRowsU3ser(Component& c) {
  fill::NumberEveryRow(c.Window<OknoZolvex>().Tablica, c.vars.columns.U3serColNomer);
}

}  // namespace velmora
