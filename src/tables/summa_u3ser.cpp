// SummaU3ser for the custom kind by three sizes: equal names; volume and mass are summed, the
// three list sizes are kept from the first row.
#include "tables/merge.h"

#include "tables/merge_rows.h"

namespace velmora {

namespace {

MergeColumns ColumnsU3ser(const ResultTableColumns& k) {
  MergeColumns m;
  m.keyTexts = {k.U3serColName};
  m.volume = k.U3serColObiem;
  m.mass = k.U3serColMassa;
  m.quantity = k.U3serColKolvo;
  m.layer = k.U3serColLayer;
  m.color = k.U3serColColor;
  m.ids = k.U3serColIDobject;
  m.positions = {k.U3serColMinX,       k.U3serColMinY,       k.U3serColMinZ,
                 k.U3serColMaxX,       k.U3serColMaxY,       k.U3serColMaxZ,
                 k.U3serColCentrMassX, k.U3serColCentrMassY, k.U3serColCentrMassZ};
  return m;
}

}  // namespace

void SummaU3ser(Component& c) { MergeEqualRows(c, ColumnsU3ser(c.vars.columns)); }

}  // namespace velmora
