// A started component for the table tests, with builders of measured solids and helpers that
// choose a kind, fill the work table, refill the result table and read its cells.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "measure/solid_record.h"
#include "platform/flexgrid/grid.h"
#include "support/test_world.h"
#include "tables/table_dispatch.h"
#include "ui/okno_option.h"
#include "ui/okno_process.h"
#include "ui/okno_zolvex.h"

namespace velmora::testing {

// The record of a box a x b x c (sizes in that order) with its corner at `corner`: volume,
// principal moments about the centroid per unit density, bounding box and centroid.
SolidRecord BoxRecord(const std::string& id, double a, double b, double c,
                      const cad::Point3& corner = {0, 0, 0});
// A round bar of diameter d and length l along z: sizes d, d, l.
SolidRecord CylinderRecord(const std::string& id, double d, double l);
// The same solid drawn in a unit `scale` times as large (0.1: centimetres for a solid given in
// millimetres): lengths times scale, volume times scale³, moments times scale⁵.
SolidRecord Scaled(SolidRecord record, double scale);

class TableWorld {
 public:
  TableWorld();

  // Chooses the kind in the main window (custom kinds by their option 0 to 8).
  void ChooseKind(PartKind kind, int16_t userOption = -1);
  // Chooses the drawing unit: 0 millimetre, 1 centimetre, 2 metre.
  void ChooseUnit(int16_t unit);
  void SetVolumeInM3(bool on) { option.Check_ObiemM3.SetValue(on ? 1 : 0); }
  void SetAreaInM2(bool on) { option.Check_PlosadM3.SetValue(on ? 1 : 0); }

  // SolidRecords = records, then the work-table fill.
  void LoadWorkTable(const std::vector<SolidRecord>& records);
  // SetupTable, then FillTable: what every refill of the main window does.
  void Refill();

  // Writes List\User<n>.ini (UTF-16) with the given lines.
  void WriteList(int n, const std::string& text);

  // The text of a result cell through a column index of the chosen kind.
  std::string Cell(int32_t row, int32_t ResultTableColumns::*column) const;
  // The texts of one column over every data row.
  std::vector<std::string> ColumnTexts(int32_t ResultTableColumns::*column) const;
  // Data rows (row count minus the header row).
  int32_t DataRows() const { return table.Rows() - 1; }
  // The result table holds only its header and one empty data row.
  bool IsEmptyLayout() const;

  TestWorld w;
  Component& c;
  OknoZolvex& main;
  OknoOption& option;
  OknoProcess& process;
  flexgrid::Grid& table;
};

}  // namespace velmora::testing
