// The sheet kind: solids whose smallest size is a thickness below half of each other size and
// that fill more than half of their box, listed with thickness, plate sizes and plate area.
#include <string>

#include "platform/runtime/number.h"
#include "tables/fill_support.h"
#include "tables/fills.h"
#include "tables/merge.h"
#include "ui/okno_zolvex.h"

namespace velmora {

void FillTableList(Component& c) {
  const SharedState& v = c.vars;
  const ResultTableColumns& col = c.vars.columns;
  const fill::CommonCells common{
      col.ListColKolvo,
      col.ListColLayer,
      col.ListColColor,
      col.ListColObiem,
      col.ListColMassa,
      col.ListColIDobject,
      {col.ListColMinX, col.ListColMinY, col.ListColMinZ, col.ListColMaxX, col.ListColMaxY,
       col.ListColMaxZ, col.ListColCentrMassX, col.ListColCentrMassY, col.ListColCentrMassZ}};

  fill::Sizes s;
  double volume = 0;  // drawing units cubed
  auto writeRow = [&](const fill::Row& row) {
    row.ReadSizes(s);
    row.Read(v.TempColVolumeMass, volume);

    // The thickness is the smallest size (the first of equal smallest ones); the plate sizes
    // keep their stored order. Every comparison is strict, and the volume is compared in
    // drawing units like the sizes.
    double t = s.s1, w1 = s.s2, w2 = s.s3;
    if (t > s.s2) {
      t = s.s2;
      w1 = s.s1;
      w2 = s.s3;
    }
    if (t > s.s3) {
      t = s.s3;
      w1 = s.s1;
      w2 = s.s2;
    }
    if (!(2 * t < w1 && 2 * t < w2 && t * w1 * w2 / 2 < volume)) return false;
    const fill::Units& units = row.FillUnits();

    const double area = w1 * w2;  // square drawing units
    row.Put(col.ListColNomer, std::to_string(row.WorkRow()));
    row.Put(col.ListColTolsina, fill::RoundedSizeText(c, units, t));
    row.Put(col.ListColRazmer1, fill::RoundedSizeText(c, units, w1));
    row.Put(col.ListColRazmer2, fill::RoundedSizeText(c, units, w2));
    row.Put(col.ListColPlosadList, units.areaInM2 ? fill::SquareMetresText(c, area, units.mmPerUnit)
                                                  : runtime::NumberText(area));
    row.PutCommon(common, volume);
    return true;
  };
  fill::FillFromWorkTable(c, fill::ReadUnits(c), writeRow,
                          {SortTableList, SummaList, RenumberRowsList});
}

void SortTableList(Component& c) { fill::SortByColumnsFromFirst(c.Window<OknoZolvex>().Tablica); }

void RenumberRowsList(Component& c) {
  fill::NumberEveryRow(c.Window<OknoZolvex>().Tablica, c.vars.columns.ListColNomer);
}

}  // namespace velmora
