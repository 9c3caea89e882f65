// The custom kind by three sizes: solids whose three sizes pair one to one with the three
// sizes of an entry of the chosen user list, named after the entry and shown with its sizes.
#include <array>
#include <string>

#include "platform/runtime/number.h"
#include "tables/fill_support.h"
#include "tables/fills.h"
#include "tables/merge.h"
#include "tables/user_lists.h"
#include "ui/okno_zolvex.h"

namespace velmora {

namespace {

// Some pairing of the measured sizes with the entry's three sizes fits each within 0.5.
bool SizesMatch(const UserSolid3& e, const fill::Sizes& s) {
  const std::array<std::array<double, 3>, 6> pairings = {{{s.s1, s.s2, s.s3},
                                                          {s.s1, s.s3, s.s2},
                                                          {s.s2, s.s1, s.s3},
                                                          {s.s2, s.s3, s.s1},
                                                          {s.s3, s.s1, s.s2},
                                                          {s.s3, s.s2, s.s1}}};
  for (const auto& [a, b, d] : pairings) {
    if (fill::Within(a, e.Size1, 0.5) && fill::Within(b, e.Size2, 0.5) &&
        fill::Within(d, e.Size3, 0.5)) {
      return true;
    }
  }
  return false;
}

}  // namespace

void FillTableU3ser(Component& c) {
  const SharedState& v = c.vars;
  const ResultTableColumns& col = c.vars.columns;

  const fill::Units units = fill::ReadUnits(c);
  LoadUserSolidListU3ser(c);
  const std::vector<UserSolid3>& list = c.vars.userLists.UserSolids3;
  const int32_t m = UpperBound(list);
  if (m == 0) return;  // an empty list: no progress, the layout stays as it is
  const fill::CommonCells common{
      col.U3serColKolvo,
      col.U3serColLayer,
      col.U3serColColor,
      col.U3serColObiem,
      col.U3serColMassa,
      col.U3serColIDobject,
      {col.U3serColMinX, col.U3serColMinY, col.U3serColMinZ, col.U3serColMaxX, col.U3serColMaxY,
       col.U3serColMaxZ, col.U3serColCentrMassX, col.U3serColCentrMassY, col.U3serColCentrMassZ}};

  fill::Sizes s;
  double volume = 0;  // drawing units cubed
  auto writeRow = [&](const fill::Row& row) {
    row.ReadSizes(s);
    row.Read(v.TempColVolumeMass, volume);

    // The first entry in list order that matches.
    const UserSolid3* match = nullptr;
    for (int32_t j = 1; j <= m && match == nullptr; ++j) {
      if (SizesMatch(list[static_cast<size_t>(j)], s)) match = &list[static_cast<size_t>(j)];
    }
    if (match == nullptr) return false;

    // The entry's sizes, not the measured ones.
    row.Put(col.U3serColNomer, std::to_string(row.WorkRow()));
    row.Put(col.U3serColName, match->Name);
    row.Put(col.U3serColRazmer1, runtime::NumberText(match->Size1));
    row.Put(col.U3serColRazmer2, runtime::NumberText(match->Size2));
    row.Put(col.U3serColRazmer3, runtime::NumberText(match->Size3));
    row.PutCommon(common, volume);
    return true;
  };
  fill::FillFromWorkTable(c, units, writeRow, {SortTableU3ser, SummaU3ser, RenumberRowsU3ser});
}

void SortTableU3ser(Component& c) { fill::SortByColumnsFromFirst(c.Window<OknoZolvex>().Tablica); }

void RenumberRowsU3ser(Component& c) {
  fill::NumberEveryRow(c.Window<OknoZolvex>().Tablica, c.vars.columns.U3serColNomer);
}

}  // namespace velmora
