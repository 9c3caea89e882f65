// SummaObiem for the custom kind by volume: equal names and equal volumes of one piece (as
// numbers); only the quantity and the mass are summed, the volume cell keeps the volume of one
// piece.
#include "tables/merge.h"

#include "tables/merge_rows.h"

namespace velmora {

namespace {

MergeColumns ColumnsObiem(const ResultTableColumns& k) {
  MergeColumns m;
  m.keyTexts = {k.ObiemColName};
  m.keyNumbers = {k.ObiemColObiem};
  m.mass = k.ObiemColMassa;
  m.quantity = k.ObiemColKolvo;
  m.layer = k.ObiemColLayer;
  m.color = k.ObiemColColor;
  m.ids = k.ObiemColIDobject;
  m.positions = {k.ObiemColMinX,       k.ObiemColMinY,       k.ObiemColMinZ,
                 k.ObiemColMaxX,       k.ObiemColMaxY,       k.ObiemColMaxZ,
                 k.ObiemColCentrMassX, k.ObiemColCentrMassY, k.ObiemColCentrMassZ};
  return m;
}

}  // namespace

void SummaObiem(Component& c) { MergeEqualRows(c, ColumnsObiem(c.vars.columns)); }

}  // namespace velmora
