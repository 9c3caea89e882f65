// The custom kind by two sizes: solids that hold the two cross-section sizes of an entry of
// the chosen user list, named after the entry, with their third size as the length.
#include <array>
#include <string>

#include "platform/runtime/number.h"
#include "tables/fill_support.h"
#include "tables/fills.h"
#include "tables/merge.h"
#include "tables/user_lists.h"
#include "ui/okno_zolvex.h"

namespace velmora {

void FillTableUser(Component& c) {
  const SharedState& v = c.vars;
  const ResultTableColumns& col = c.vars.columns;

  LoadUserSolidList(c);
  const std::vector<UserSolid2>& list = c.vars.userLists.UserSolids2;
  const int32_t n = UpperBound(list);
  if (n == 0) return;  // an empty list: no progress, the layout stays as it is
  const fill::CommonCells common{
      col.UserColKolvo,
      col.UserColLayer,
      col.UserColColor,
      col.UserColObiem,
      col.UserColMassa,
      col.UserColIDobject,
      {col.UserColMinX, col.UserColMinY, col.UserColMinZ, col.UserColMaxX, col.UserColMaxY,
       col.UserColMaxZ, col.UserColCentrMassX, col.UserColCentrMassY, col.UserColCentrMassZ}};

  fill::Sizes s;
  double volume = 0;  // drawing units cubed
  auto writeRow = [&](const fill::Row& row) {
    row.ReadSizes(s);
    row.Read(v.TempColVolumeMass, volume);

    // The first entry in list order whose two sizes the solid holds within 0.5 drawing units
    // (six tests: the sizes L1 and L2 go against, and the length comes from); when several
    // tests pass, the last of them gives the length.
    const std::array<std::array<double, 3>, 6> tests = {{{s.s1, s.s2, s.s3},
                                                         {s.s2, s.s1, s.s3},
                                                         {s.s1, s.s3, s.s2},
                                                         {s.s3, s.s1, s.s2},
                                                         {s.s2, s.s3, s.s1},
                                                         {s.s3, s.s2, s.s1}}};
    const UserSolid2* match = nullptr;
    double length = 0;
    for (int32_t j = 1; j <= n && match == nullptr; ++j) {
      const UserSolid2& e = list[static_cast<size_t>(j)];
      for (const auto& [against1, against2, lengthFrom] : tests) {
        if (fill::Within(against1, e.Size1, 0.5) && fill::Within(against2, e.Size2, 0.5)) {
          match = &e;
          length = lengthFrom;
        }
      }
    }
    if (match == nullptr) return false;

    const std::string lengthText = fill::RoundedSizeText(c, row.FillUnits(), length);
    row.Put(col.UserColNomer, std::to_string(row.WorkRow()));
    row.Put(col.UserColName, match->Name);
    row.Put(col.UserColDlina, lengthText);
    row.Put(col.UserColSumma, lengthText);
    row.Put(col.UserColRazmer1, runtime::NumberText(match->Size1));
    row.Put(col.UserColRazmer2, runtime::NumberText(match->Size2));
    row.PutCommon(common, volume);
    return true;
  };
  fill::FillFromWorkTable(c, fill::ReadUnits(c), writeRow,
                          {SortTableUser, SummaUser, RenumberRowsUser});
}

void SortTableUser(Component& c) { fill::SortByColumnsFromFirst(c.Window<OknoZolvex>().Tablica); }

void RenumberRowsUser(Component& c) {
  fill::NumberRowsWithId(c.Window<OknoZolvex>().Tablica, c.vars.columns.UserColNomer,
                         c.vars.columns.UserColIDobject);
}

}  // namespace velmora
