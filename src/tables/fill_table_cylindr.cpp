// The cylinder kind: solids with two sizes alike whose volume is that of the cylinder these
// sizes describe, listed with diameter, length, lateral area, volume and mass.
#include <string>

#include "platform/runtime/number.h"
#include "settings/number_helpers.h"
#include "tables/fill_support.h"
#include "tables/fills.h"
#include "tables/merge.h"
#include "ui/okno_zolvex.h"

namespace velmora {

void FillTableCylindr(Component& c) {
  const SharedState& v = c.vars;
  const ResultTableColumns& col = c.vars.columns;
  const double pi = Pi(c);
  const fill::CommonCells common{
      col.CylindrColKolvo,
      col.CylindrColLayer,
      col.CylindrColColor,
      col.CylindrColObiem,
      col.CylindrColMassa,
      col.CylindrColIDobject,
      {col.CylindrColMinX, col.CylindrColMinY, col.CylindrColMinZ, col.CylindrColMaxX,
       col.CylindrColMaxY, col.CylindrColMaxZ, col.CylindrColCentrMassX, col.CylindrColCentrMassY,
       col.CylindrColCentrMassZ}};

  fill::Sizes s;
  double volume = 0;  // drawing units cubed
  auto writeRow = [&](const fill::Row& row) {
    row.ReadSizes(s);
    const fill::Units& units = row.FillUnits();
    double diameter = 0, length = 0;
    if (!fill::EqualPair(c, units, s, diameter, length)) return false;

    // The cylinder of these sizes against the measured volume, both in drawing units.
    row.Read(v.TempColVolumeMass, volume);
    const double cylinder = (diameter / 2) * (diameter / 2) * pi * length;
    if (!fill::WithinFivePercent(cylinder, volume)) return false;

    const double area = 2 * pi * (diameter / 2) * length;  // square drawing units
    const std::string lengthText = runtime::NumberText(length);
    row.Put(col.CylindrColNomer, std::to_string(row.WorkRow()));
    row.Put(col.CylindrColDiametr, runtime::NumberText(diameter));
    row.Put(col.CylindrColDlina, lengthText);
    row.Put(col.CylindrColSumma, lengthText);
    row.Put(col.CylindrColPlosad, units.areaInM2 ? fill::SquareMetresText(c, area, units.mmPerUnit)
                                                 : runtime::NumberText(area));
    row.PutCommon(common, volume);
    return true;
  };
  fill::FillFromWorkTable(c, fill::ReadUnits(c), writeRow,
                          {SortTableCylindr, SummaCylindr, RenumberRowsCylindr});
}

void SortTableCylindr(Component& c) {
  fill::SortByColumnsFromFirst(c.Window<OknoZolvex>().Tablica);
}

void RenumberRowsCylindr(Component& c) {
  OknoZolvex& w = c.Window<OknoZolvex>();
  if (fill::CheckValue(w.Check_AddNomer) == 0) return;
  fill::NumberRowsWithId(w.Tablica, c.vars.columns.CylindrColNomer,
                         c.vars.columns.CylindrColIDobject);
}

}  // namespace velmora
