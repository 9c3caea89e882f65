// What the seven fills share: the loop over the work table with its progress, cancel and
// closing steps, the unit options, guarded cell reads and writes, the cells every kind fills
// alike, the number formats of the result table and the two numberings.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "host/component.h"
#include "platform/flexgrid/grid.h"
#include "platform/forms/check_box.h"

namespace velmora::fill {

// Cubic millimetres in a cubic metre.
inline constexpr double kMm3PerM3 = 1e9;

// ---- settings

// The settings dialog's unit options, read once when a fill starts.
struct Units {
  // Cubic millimetres in one cubic drawing unit (1, 1000, 1e9); 0 while no unit is chosen.
  double volumeFactor = 0;
  // Millimetres in one drawing unit (1, 10, 1000); 0 while no unit is chosen.
  double mmPerUnit = 0;
  bool volumeInM3 = false;  // Check_ObiemM3 ticked
  bool areaInM2 = false;    // Check_PlosadM3 ticked
};
Units ReadUnits(Component& c);

// The value of a check box, 0 when it cannot be read.
int16_t CheckValue(const forms::CheckBox& box);

// ---- one row of a fill

// The three sizes of a work-table row.
struct Sizes {
  double s1 = 0;
  double s2 = 0;
  double s3 = 0;
};

// The result columns that every kind fills alike; `box` holds MinX, MinY, MinZ, MaxX, MaxY,
// MaxZ, CentrMass X, Y, Z.
struct CommonCells {
  int32_t kolvo;
  int32_t layer;
  int32_t color;
  int32_t obiem;
  int32_t massa;
  int32_t idObject;
  std::array<int32_t, 9> box;
};

// A work-table row and the result row that it is written to (the table's spare empty row),
// as the frame of a fill hands them to the kind. Every read and write is guarded: a read that
// fails leaves its target as it was, a write that fails is skipped.
class Row {
 public:
  Row(Component& c, const flexgrid::Grid& work, flexgrid::Grid& result, const Units& units,
      int32_t workRow, int32_t out);

  int32_t WorkRow() const { return workRow_; }
  const Units& FillUnits() const { return units_; }

  // The number that a work-table cell shows (StrToDouble) into target.
  void Read(int32_t workCol, double& target) const;
  // TempColSize1 to TempColSize3, each as Read reads it.
  void ReadSizes(Sizes& sizes) const;
  // Writes a result cell.
  void Put(int32_t col, std::string_view text) const;
  // Copies a work-table cell's text into a result cell.
  void Copy(int32_t col, int32_t workCol) const;
  // The cells that every kind fills alike: quantity, layer and colour copied; the volume in
  // cubic metres ("0.00000") with Check_ObiemM3, else the work table's volume text; the mass
  // at Density ("0.00000"); bounding box, centroid and object id copied. `volume` is the work
  // table's volume for computing, in cubic drawing units.
  void PutCommon(const CommonCells& cells, double volume) const;

 private:
  Component& c_;
  const flexgrid::Grid& work_;
  flexgrid::Grid& result_;
  const Units& units_;
  int32_t workRow_;
  int32_t out_;
};

// ---- the frame of a fill

// A kind's routines that close its fill, run in this order: sort; merge (only while
// Check_SummStroki is 1); renumber.
struct Closing {
  void (*sort)(Component&);
  void (*merge)(Component&);
  void (*renumber)(Component&);
};

// A kind's handling of one work-table row: writes the result row when it accepts the solid,
// and returns whether it did.
using RowWriter = std::function<bool(const Row& row)>;

// The loop of every fill, from the kind's empty layout: for each work-table row, the progress
// window's report (MsgText0014, total, done), which lets events run, then the cancel test,
// which leaves the loop; an accepted row gets a new spare row below it. Afterwards the spare
// row is dropped (a table without rows keeps its one empty data row), the closing routines
// run, the progress window closes and, after a cancel, SetupTable lays the table out empty.
void FillFromWorkTable(Component& c, const Units& units, const RowWriter& writeRow,
                       const Closing& closing);

// ---- recognition and formats

// centre - tolerance <= value <= centre + tolerance, ends included.
bool Within(double value, double centre, double tolerance);
// value lies within 5 % of reference, ends included.
bool WithinFivePercent(double value, double reference);
// Recognition reads its tolerances and rounding steps as millimetres, converted with the
// drawing unit, so that a centimetre or metre drawing recognises the same parts as a
// millimetre drawing and shows the same sizes in its own unit. A drawing without a chosen
// unit is read as millimetres.
double MmPerUnit(const Units& units);

// The volume test of the by-volume kind, for its match and its merge alike: two volumes are
// equal when their cubic millimetres agree to 4 decimals ("0.0000", halves away from zero),
// whatever the drawing unit. This is that rounded value.
double VolumeKeyMm3(double mm3);
// Cubic millimetres in one cubic drawing unit; a drawing without a chosen unit is read as
// millimetres.
double Mm3PerCubicUnit(const Units& units);

// Two sizes that agree within 1 mm, ends included, tested as the pairs (s1, s2), (s1, s3),
// (s2, s3); the last agreeing pair decides: its first size is the cross-section (a diameter or
// a base), the size outside the pair the length, each rounded as RoundedSize. False when no
// pair agrees.
bool EqualPair(Component& c, const Units& units, const Sizes& sizes, double& across,
               double& length);

// A length in millimetres rounded with "0.00" and read back: 12.3456 gives 12.35, 80.004
// gives 80.
double RoundedMm(Component& c, double mm);
// A size in drawing units rounded to 0.01 mm, in drawing units (in a millimetre drawing: "0.00").
double RoundedSize(Component& c, const Units& units, double size);
// Its number text.
std::string RoundedSizeText(Component& c, const Units& units, double size);
// An area in square drawing units, as square metres rounded with "0.00000" and read back,
// shown as number text.
std::string SquareMetresText(Component& c, double area, double mmPerUnit);

// ---- sorts and numberings

// The grid's generic ascending sort of every data row by columns 1 to the last.
void SortByColumnsFromFirst(flexgrid::Grid& grid);
// Writes 1, 2, 3 ... into the number column of every data row.
void NumberEveryRow(flexgrid::Grid& grid, int32_t nomerCol);
// Writes 1, 2, 3 ... into the number column of the data rows that have an object id; the
// others (subtotal rows) keep their number cell.
void NumberRowsWithId(flexgrid::Grid& grid, int32_t nomerCol, int32_t idCol);

}  // namespace velmora::fill
