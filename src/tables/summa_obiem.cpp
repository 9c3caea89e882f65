// SummaObiem for the custom kind by volume: equal names and equal volumes of one piece, by the
// volume test the fill matches with; only the quantity and the mass are summed, the volume cell
// keeps the volume of one piece.
#include "tables/merge.h"

#include "tables/fill_support.h"
#include "tables/merge_rows.h"

namespace velmora {

namespace {

MergeColumns ColumnsObiem(Component& c, const ResultTableColumns& k) {
  MergeColumns m;
  m.keyTexts = {k.ObiemColName};
  m.keyNumbers = {k.ObiemColObiem};
  // The volume cell holds cubic drawing units, or cubic metres with Check_ObiemM3 (to the
  // five decimals shown).
  const fill::Units units = fill::ReadUnits(c);
  const double toMm3 = units.volumeInM3 ? fill::kMm3PerM3 : fill::Mm3PerCubicUnit(units);
  m.keyNumberForm = [toMm3](double volume) { return fill::VolumeKeyMm3(volume * toMm3); };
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

void SummaObiem(Component& c) { MergeEqualRows(c, ColumnsObiem(c, c.vars.columns)); }

}  // namespace velmora
