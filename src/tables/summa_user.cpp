// SummaUser for the custom kind by two sizes: equal names; the length is a key or summed by
// Check_SummaDlina; total length, volume and mass are summed, the two list sizes are kept from
// the first row; subtotal rows per name follow.
#include "tables/merge.h"

#include "tables/merge_rows.h"
#include "tables/subtotal_rows.h"
#include "tables/subtotals.h"
#include "ui/okno_zolvex.h"

namespace velmora {

namespace {

MergeColumns ColumnsUser(const ResultTableColumns& k) {
  MergeColumns m;
  m.keyTexts = {k.UserColName};
  m.length = k.UserColDlina;
  m.totalLength = k.UserColSumma;
  m.volume = k.UserColObiem;
  m.mass = k.UserColMassa;
  m.quantity = k.UserColKolvo;
  m.layer = k.UserColLayer;
  m.color = k.UserColColor;
  m.ids = k.UserColIDobject;
  m.positions = {k.UserColMinX,       k.UserColMinY,       k.UserColMinZ,
                 k.UserColMaxX,       k.UserColMaxY,       k.UserColMaxZ,
                 k.UserColCentrMassX, k.UserColCentrMassY, k.UserColCentrMassZ};
  return m;
}

SubtotalColumns SubtotalsUser(const ResultTableColumns& k) {
  return {k.UserColName, k.UserColIDobject, k.UserColSumma, k.UserColKolvo};
}

}  // namespace

void SummaUser(Component& c) {
  if (!MergeEqualRows(c, ColumnsUser(c.vars.columns))) return;
  if (c.Window<OknoZolvex>().Check_SummItogo.Value() == 1) AddSubtotalsUser(c);
}

void AddSubtotalsUser(Component& c) { AddSubtotalRows(c, SubtotalsUser(c.vars.columns)); }

double SumColumnUser(Component& c, int32_t first, int32_t last) {
  return SumColumn(c, c.vars.columns.UserColSumma, first, last);
}

}  // namespace velmora
