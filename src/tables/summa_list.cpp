// SummaList for the sheet kind: equal thickness texts and equal plate sizes (as numbers, each
// with the same column: (a, b) and (b, a) stay apart); volume, plate area and mass are summed.
#include "tables/merge.h"

#include "tables/merge_rows.h"

namespace velmora {

namespace {

MergeColumns ColumnsList(const ResultTableColumns& k) {
  MergeColumns m;
  m.keyTexts = {k.ListColTolsina};
  m.keyNumbers = {k.ListColRazmer1, k.ListColRazmer2};
  m.volume = k.ListColObiem;
  m.area = k.ListColPlosadList;
  m.mass = k.ListColMassa;
  m.quantity = k.ListColKolvo;
  m.layer = k.ListColLayer;
  m.color = k.ListColColor;
  m.ids = k.ListColIDobject;
  m.positions = {k.ListColMinX,       k.ListColMinY,       k.ListColMinZ,
                 k.ListColMaxX,       k.ListColMaxY,       k.ListColMaxZ,
                 k.ListColCentrMassX, k.ListColCentrMassY, k.ListColCentrMassZ};
  return m;
}

}  // namespace

void SummaList(Component& c) { MergeEqualRows(c, ColumnsList(c.vars.columns)); }

}  // namespace velmora
