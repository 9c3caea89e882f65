// SummaVse for the box kind: equal when the three size texts (and, by the options, layer and
// colour) agree; quantity, volume and mass are summed.
#include "tables/merge.h"

#include "tables/merge_rows.h"

namespace velmora {

namespace {

MergeColumns ColumnsVse(const ResultTableColumns& k) {
  MergeColumns m;
  m.keyTexts = {k.VseColVector1, k.VseColVector2, k.VseColVector3};
  m.volume = k.VseColObiem;
  m.mass = k.VseColMassa;
  m.quantity = k.VseColKolvo;
  m.layer = k.VseColLayer;
  m.color = k.VseColColor;
  m.ids = k.VseColIDobject;
  m.positions = {k.VseColMinX,       k.VseColMinY,       k.VseColMinZ,
                 k.VseColMaxX,       k.VseColMaxY,       k.VseColMaxZ,
                 k.VseColCentrMassX, k.VseColCentrMassY, k.VseColCentrMassZ};
  return m;
}

}  // namespace

void SummaVse(Component& c) { MergeEqualRows(c, ColumnsVse(c.vars.columns)); }

}  // namespace velmora
