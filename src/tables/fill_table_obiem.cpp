// The custom kind by volume: solids whose volume agrees with that of an entry of the chosen
// user list, named after the entry and shown with their own sizes.
#include <string>
#include <vector>

#include "tables/fill_support.h"
#include "tables/fills.h"
#include "tables/merge.h"
#include "tables/user_lists.h"
#include "ui/okno_zolvex.h"

namespace velmora {

void FillTableObiem(Component& c) {
  const SharedState& v = c.vars;
  const ResultTableColumns& col = c.vars.columns;

  LoadUserSolidListObiem(c);
  const std::vector<UserSolidObiem>& list = c.vars.userLists.UserSolidsObiem;
  const int32_t m = UpperBound(list);
  if (m == 0) return;  // an empty list: no progress, the layout stays as it is
  const fill::CommonCells common{
      col.ObiemColKolvo,
      col.ObiemColLayer,
      col.ObiemColColor,
      col.ObiemColObiem,
      col.ObiemColMassa,
      col.ObiemColIDobject,
      {col.ObiemColMinX, col.ObiemColMinY, col.ObiemColMinZ, col.ObiemColMaxX, col.ObiemColMaxY,
       col.ObiemColMaxZ, col.ObiemColCentrMassX, col.ObiemColCentrMassY, col.ObiemColCentrMassZ}};

  // A listed volume is written in cubic drawing units, as the shown one is; both are compared
  // as cubic millimetres, by the test the merge takes. The list's keys are made once.
  const fill::Units units = fill::ReadUnits(c);
  const double toMm3 = fill::Mm3PerCubicUnit(units);
  std::vector<double> listKeys(static_cast<size_t>(m) + 1);
  for (int32_t j = 1; j <= m; ++j) {
    const size_t at = static_cast<size_t>(j);
    listKeys[at] = fill::VolumeKeyMm3(list[at].Volume * toMm3);
  }
  double shown = 0;   // the shown volume, drawing units cubed: what matches
  double volume = 0;  // the volume for computing, drawing units cubed
  auto writeRow = [&](const fill::Row& row) {
    row.Read(v.TempColVolume, shown);
    row.Read(v.TempColVolumeMass, volume);

    // The first entry in list order whose volume agrees.
    const double shownKey = fill::VolumeKeyMm3(shown * toMm3);
    const UserSolidObiem* match = nullptr;
    for (int32_t j = 1; j <= m && match == nullptr; ++j) {
      if (listKeys[static_cast<size_t>(j)] == shownKey) {
        match = &list[static_cast<size_t>(j)];
      }
    }
    if (match == nullptr) return false;

    // The solid's own sizes: the list gives none.
    row.Put(col.ObiemColNomer, std::to_string(row.WorkRow()));
    row.Put(col.ObiemColName, match->Name);
    row.Copy(col.ObiemColRazmer1, v.TempColSize1);
    row.Copy(col.ObiemColRazmer2, v.TempColSize2);
    row.Copy(col.ObiemColRazmer3, v.TempColSize3);
    row.PutCommon(common, volume);
    return true;
  };
  fill::FillFromWorkTable(c, units, writeRow, {SortTableObiem, SummaObiem, RenumberRowsObiem});
}

void SortTableObiem(Component& c) { fill::SortByColumnsFromFirst(c.Window<OknoZolvex>().Tablica); }

void RenumberRowsObiem(Component& c) {
  fill::NumberEveryRow(c.Window<OknoZolvex>().Tablica, c.vars.columns.ObiemColNomer);
}

}  // namespace velmora
