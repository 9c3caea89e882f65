// The custom kind by two sizes: solids that hold the two cross-section sizes of an entry of
// the chosen user list, named after the entry, with their third size as the length.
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

// A listed size against a measured one: within 0.5 drawing units, ends included.
bool Fits(double listed, double measured) {
  return listed - 0.5 <= measured && measured <= listed + 0.5;
}

}  // namespace

void FillTableUser(Component& c) {
  OknoZolvex& w = c.Window<OknoZolvex>();
  flexgrid::Grid& grid = w.Tablica;
  const flexgrid::Grid& work = w.Tablica_Temp;
  const SharedState& v = c.vars;
  const ResultTableColumns& col = c.vars.columns;

  LoadUserSolidList(c);
  const std::vector<UserSolid2>& list = c.vars.userLists.UserSolids2;
  const int32_t n = UpperBound(list);
  int32_t last = 0;
  runtime::Guard([&] { last = work.Rows() - 1; });
  if (n == 0) return;
  const fill::Units units = fill::ReadUnits(c);

  int32_t out = 1;
  double s1 = 0, s2 = 0, s3 = 0;
  double volume = 0;  // drawing units cubed
  for (int32_t i = 1; i <= last; ++i) {
    fill::ReportProgress(c, last, i);
    if (c.vars.CancelProcess) break;
    fill::ReadNumber(c, work, i, v.TempColSize1, s1);
    fill::ReadNumber(c, work, i, v.TempColSize2, s2);
    fill::ReadNumber(c, work, i, v.TempColSize3, s3);
    fill::ReadNumber(c, work, i, v.TempColVolumeMass, volume);

    // The first entry in list order that passes one of the six tests; when several tests
    // pass, the last of them gives the length.
    const UserSolid2* match = nullptr;
    double length = 0;
    for (int32_t j = 1; j <= n && match == nullptr; ++j) {
      const UserSolid2& e = list[static_cast<size_t>(j)];
      const std::array<std::array<double, 3>, 6> tests = {
          {{s1, s2, s3}, {s2, s1, s3}, {s1, s3, s2}, {s3, s1, s2}, {s2, s3, s1}, {s3, s2, s1}}};
      for (const auto& [against1, against2, lengthFrom] : tests) {
        if (Fits(e.Size1, against1) && Fits(e.Size2, against2)) {
          match = &e;
          length = lengthFrom;
        }
      }
    }
    if (match == nullptr) continue;

    const double volumeMm3 = volume * units.volumeFactor;
    const std::string lengthText = fill::RoundedSizeText(c, length);
    fill::Put(grid, out, col.UserColNomer, std::to_string(i));
    fill::Put(grid, out, col.UserColName, match->Name);
    fill::Put(grid, out, col.UserColDlina, lengthText);
    fill::Copy(grid, out, col.UserColKolvo, work, i, v.TempColCount);
    fill::Put(grid, out, col.UserColSumma, lengthText);
    fill::Copy(grid, out, col.UserColLayer, work, i, v.TempColLayer);
    fill::Copy(grid, out, col.UserColColor, work, i, v.TempColColor);
    fill::Put(grid, out, col.UserColRazmer1, runtime::NumberText(match->Size1));
    fill::Put(grid, out, col.UserColRazmer2, runtime::NumberText(match->Size2));
    if (units.volumeInM3) {
      fill::Put(grid, out, col.UserColObiem, fill::CubicMetresText(volumeMm3));
    } else {
      fill::Copy(grid, out, col.UserColObiem, work, i, v.TempColVolume);
    }
    fill::Put(grid, out, col.UserColMassa, fill::MassText(volumeMm3, c.vars.Density));
    fill::CopyBoxBlock(
        c, grid, out,
        {col.UserColMinX, col.UserColMinY, col.UserColMinZ, col.UserColMaxX, col.UserColMaxY,
         col.UserColMaxZ, col.UserColCentrMassX, col.UserColCentrMassY, col.UserColCentrMassZ},
        work, i);
    fill::Copy(grid, out, col.UserColIDobject, work, i, v.TempColObjectId);
    runtime::Guard([&] { grid.AddItem(""); });
    ++out;
  }
  fill::TrimSpareRow(grid, 2, out);
  fill::FinishFill(c, SortTableUser, SummaUser, RenumberRowsUser);
}

void SortTableUser(Component& c) { fill::SortByColumnsFromFirst(c.Window<OknoZolvex>().Tablica); }

void RenumberRowsUser(Component& c) {
  fill::NumberRowsWithId(c.Window<OknoZolvex>().Tablica, c.vars.columns.UserColNomer,
                         c.vars.columns.UserColIDobject);
}

}  // namespace velmora
