// SummaKvadrat for the equal-base kind: equal base texts; the length is a key or summed by
// Check_SummaDlina; total length, volume and mass are summed; subtotal rows per base follow.
#include "tables/merge.h"

#include "tables/merge_rows.h"
#include "tables/subtotal_rows.h"
#include "tables/subtotals.h"
#include "ui/okno_zolvex.h"

namespace velmora {

namespace {

MergeColumns ColumnsKvadrat(const ResultTableColumns& k) {
  MergeColumns m;
  m.keyTexts = {k.KvadratColOsnovanie};
  m.length = k.KvadratColDlina;
  m.totalLength = k.KvadratColSumma;
  m.volume = k.KvadratColObiem;
  m.mass = k.KvadratColMassa;
  m.quantity = k.KvadratColKolvo;
  m.layer = k.KvadratColLayer;
  m.color = k.KvadratColColor;
  m.ids = k.KvadratColIDobject;
  m.positions = {k.KvadratColMinX,       k.KvadratColMinY,       k.KvadratColMinZ,
                 k.KvadratColMaxX,       k.KvadratColMaxY,       k.KvadratColMaxZ,
                 k.KvadratColCentrMassX, k.KvadratColCentrMassY, k.KvadratColCentrMassZ};
  return m;
}

SubtotalColumns SubtotalsKvadrat(const ResultTableColumns& k) {
  return {k.KvadratColOsnovanie, k.KvadratColIDobject, k.KvadratColSumma, k.KvadratColKolvo};
}

}  // namespace

void SummaKvadrat(Component& c) {
  if (!MergeEqualRows(c, ColumnsKvadrat(c.vars.columns))) return;
  if (c.Window<OknoZolvex>().Check_SummItogo.Value() == 1) AddSubtotalsKvadrat(c);
}

void AddSubtotalsKvadrat(Component& c) { AddSubtotalRows(c, SubtotalsKvadrat(c.vars.columns)); }

double SumColumnKvadrat(Component& c, int32_t first, int32_t last) {
  return SumColumn(c, c.vars.columns.KvadratColSumma, first, last);
}

}  // namespace velmora
