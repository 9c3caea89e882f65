// SummaCylindr for the cylinder kind: equal diameter texts; the length is a key or summed by
// Check_SummaDlina; total length, volume, lateral area and mass are summed; subtotal rows per
// diameter follow.
#include "tables/merge.h"

#include "tables/merge_rows.h"
#include "tables/subtotal_rows.h"
#include "tables/subtotals.h"
#include "ui/okno_zolvex.h"

namespace velmora {

namespace {

MergeColumns ColumnsCylindr(const ResultTableColumns& k) {
  MergeColumns m;
  m.keyTexts = {k.CylindrColDiametr};
  m.length = k.CylindrColDlina;
  m.totalLength = k.CylindrColSumma;
  m.volume = k.CylindrColObiem;
  m.area = k.CylindrColPlosad;
  m.mass = k.CylindrColMassa;
  m.quantity = k.CylindrColKolvo;
  m.layer = k.CylindrColLayer;
  m.color = k.CylindrColColor;
  m.ids = k.CylindrColIDobject;
  m.positions = {k.CylindrColMinX,       k.CylindrColMinY,       k.CylindrColMinZ,
                 k.CylindrColMaxX,       k.CylindrColMaxY,       k.CylindrColMaxZ,
                 k.CylindrColCentrMassX, k.CylindrColCentrMassY, k.CylindrColCentrMassZ};
  return m;
}

SubtotalColumns SubtotalsCylindr(const ResultTableColumns& k) {
  return {k.CylindrColDiametr, k.CylindrColIDobject, k.CylindrColSumma, k.CylindrColKolvo};
}

}  // namespace

void SummaCylindr(Component& c) {
  if (!MergeEqualRows(c, ColumnsCylindr(c.vars.columns))) return;
  if (c.Window<OknoZolvex>().Check_SummItogo.Value() == 1) AddSubtotalsCylindr(c);
}

void AddSubtotalsCylindr(Component& c) { AddSubtotalRows(c, SubtotalsCylindr(c.vars.columns)); }

double SumColumnCylindr(Component& c, int32_t first, int32_t last) {
  return SumColumn(c, c.vars.columns.CylindrColSumma, first, last);
}

}  // namespace velmora
