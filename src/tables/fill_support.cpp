// The frame and the helpers shared by the fills.
#include "tables/fill_support.h"

#include <cmath>

#include "platform/runtime/error.h"
#include "platform/runtime/number.h"
#include "settings/number_helpers.h"
#include "tables/table_dispatch.h"
#include "ui/okno_option.h"
#include "ui/okno_process.h"
#include "ui/okno_zolvex.h"

namespace velmora::fill {

namespace {

constexpr double kMm2PerM2 = 1e6;

// Writes one cell; a write that fails is skipped.
void Put(flexgrid::Grid& grid, int32_t row, int32_t col, std::string_view text) {
  runtime::Guard([&] { grid.SetTextMatrix(row, col, text); });
}

// Cubic millimetres shown as cubic metres, "0.00000".
std::string CubicMetresText(double volumeMm3) {
  // A volume of 2,500,000 mm³ comes out as 0.00250.
  return runtime::Format(volumeMm3 / kMm3PerM3, "0.00000");
}

// The mass of a volume in cubic millimetres at `density` (kg/m³), kilograms, "0.00000".
std::string MassText(double volumeMm3, double density) {
  // Density is per cubic metre, hence the division: 2,500,000 mm³ at 7850 kg/m³ gives 19.62500.
  return runtime::Format(volumeMm3 * density / kMm3PerM3, "0.00000");
}

// Runs after a cancel too: the closing routines then work on the partly filled table before
// SetupTable replaces it. Check_SummStroki is read here, at the end, so a tick changed while the
// rows were being written still counts.
void FinishFill(Component& c, const Closing& closing) {
  closing.sort(c);
  if (CheckValue(c.Window<OknoZolvex>().Check_SummStroki) == 1) closing.merge(c);
  closing.renumber(c);
  c.Window<OknoProcess>().SubEndProcess();
  if (c.vars.CancelProcess) SetupTable(c);
}

}  // namespace

// ---- settings

Units ReadUnits(Component& c) {
  OknoOption& o = c.Window<OknoOption>();
  Units units;
  // Tested in index order; the chosen one sets the factors.
  constexpr std::array<double, 3> kMmPerUnit = {1, 10, 1000};
  // There is no break, so if several options read as chosen the highest index wins. An option that
  // cannot be read counts as not chosen.
  for (int16_t i = 0; i < 3; ++i) {
    bool chosen = false;
    runtime::Guard([&] { chosen = o.Option_EdiniciChertej(i).Value(); });
    if (!chosen) continue;
    units.mmPerUnit = kMmPerUnit[static_cast<size_t>(i)];
    // The length factor cubed: 10 mm per unit gives 1000 mm³ per cubic unit.
    units.volumeFactor = units.mmPerUnit * units.mmPerUnit * units.mmPerUnit;
  }
  units.volumeInM3 = CheckValue(o.Check_ObiemM3) == 1;
  units.areaInM2 = CheckValue(o.Check_PlosadM3) == 1;
  return units;
}

// Callers compare the result with 1, so an unreadable box acts as unticked.
int16_t CheckValue(const forms::CheckBox& box) {
  int16_t value = 0;
  runtime::Guard([&] { value = box.Value(); });
  return value;
}

// ---- one row of a fill

Row::Row(Component& c, const flexgrid::Grid& work, flexgrid::Grid& result, const Units& units,
         int32_t workRow, int32_t out)
    : c_(c), work_(work), result_(result), units_(units), workRow_(workRow), out_(out) {}

void Row::Read(int32_t workCol, double& target) const {
  // The assignment comes last inside the guard, so an error in reading or converting the cell
  // leaves the target's earlier value.
  runtime::Guard([&] { target = StrToDouble(c_, work_.TextMatrix(workRow_, workCol)); });
}

void Row::ReadSizes(Sizes& sizes) const {
  Read(c_.vars.TempColSize1, sizes.s1);
  Read(c_.vars.TempColSize2, sizes.s2);
  Read(c_.vars.TempColSize3, sizes.s3);
}

// The qualifier is needed: inside the class, the member Put hides the free function of that name.
void Row::Put(int32_t col, std::string_view text) const { fill::Put(result_, out_, col, text); }

void Row::Copy(int32_t col, int32_t workCol) const {
  runtime::Guard([&] { result_.SetTextMatrix(out_, col, work_.TextMatrix(workRow_, workCol)); });
}

void Row::PutCommon(const CommonCells& cells, double volume) const {
  const SharedState& v = c_.vars;
  const double volumeMm3 = volume * units_.volumeFactor;
  if (units_.volumeInM3) {
    Put(cells.obiem, CubicMetresText(volumeMm3));
  } else {
    Copy(cells.obiem, v.TempColVolume);
  }
  Copy(cells.kolvo, v.TempColCount);
  Copy(cells.layer, v.TempColLayer);
  Copy(cells.color, v.TempColColor);
  Put(cells.massa, MassText(volumeMm3, v.Density));
  // The order must match CommonCells::box, because source and target are paired by index alone.
  const std::array<int32_t, 9> source = {
      v.TempColMinX, v.TempColMinY,       v.TempColMinZ,       v.TempColMaxX,      v.TempColMaxY,
      v.TempColMaxZ, v.TempColCentrMassX, v.TempColCentrMassY, v.TempColCentrMassZ};
  for (size_t k = 0; k < source.size(); ++k) Copy(cells.box[k], source[k]);
  Copy(cells.idObject, v.TempColObjectId);
}

// ---- the frame of a fill

void FillFromWorkTable(Component& c, const Units& units, const RowWriter& writeRow,
                       const Closing& closing) {
  OknoZolvex& w = c.Window<OknoZolvex>();
  flexgrid::Grid& grid = w.Tablica;
  const flexgrid::Grid& work = w.Tablica_Temp;
  OknoProcess& process = c.Window<OknoProcess>();
  int32_t n = 0;
  runtime::Guard([&] { n = work.Rows() - 1; });  // fixed for the loop
  int32_t out = 1;                               // the spare empty row, the next to write
  for (int32_t i = 1; i <= n; ++i) {
    process.SubStartProcess(c.vars.MsgText0014, n, i);
    if (c.vars.CancelProcess) break;
    // The Row is a temporary holding references, valid for this call only, so a writer must not
    // keep it. After a refusal `out` stays put and the next work row uses the same spare row;
    // cells already put there remain until overwritten, so a writer should decide before it
    // writes.
    if (!writeRow(Row(c, work, grid, units, i, out))) continue;
    runtime::Guard([&] { grid.AddItem(""); });
    ++out;
  }
  // After three accepted rows `out` is 4 and the grid has rows 0 to 4; setting the count to 4
  // drops the spare row 4. With none accepted the count is still 2, the header and the empty row,
  // and nothing is cut.
  runtime::Guard([&] {
    if (grid.Rows() > 2) grid.SetRows(out);
  });
  FinishFill(c, closing);
}

// ---- recognition and formats

bool Within(double value, double centre, double tolerance) {
  return centre - tolerance <= value && value <= centre + tolerance;
}

bool WithinFivePercent(double value, double reference) {
  // A reference of 200 accepts 190 to 210. A reference of 0 accepts only 0, and a negative one
  // accepts nothing, as its bounds change places.
  return reference - reference / 100 * 5 <= value && value <= reference / 100 * 5 + reference;
}

double MmPerUnit(const Units& units) { return units.mmPerUnit > 0 ? units.mmPerUnit : 1; }

// 1234.56781 and 1234.56784 both give 1234.5678 and so compare equal. A value that is not finite,
// or whose text cannot be read back, is returned unrounded.
double VolumeKeyMm3(double mm3) {
  if (!std::isfinite(mm3)) return mm3;
  // The 4-decimal text read back: the value that text stands for.
  return runtime::TryParseNumber(runtime::Format(mm3, "0.0000")).value_or(mm3);
}

double Mm3PerCubicUnit(const Units& units) {
  return units.volumeFactor > 0 ? units.volumeFactor : 1;
}

bool EqualPair(Component& c, const Units& units, const Sizes& s, double& across,
               double& length) {
  constexpr double kPairToleranceMm = 1;
  const double k = MmPerUnit(units);
  bool paired = false;
  auto take = [&](double a, double l) {
    paired = true;
    across = RoundedSize(c, units, a);
    length = RoundedSize(c, units, l);
  };
  // Compared in millimetres: in a millimetre drawing these are the sizes themselves.
  const double m1 = s.s1 * k, m2 = s.s2 * k, m3 = s.s3 * k;
  // These tests are deliberately not exclusive, and a later match overwrites an earlier one. Sizes
  // 10, 10.8 and 11.6 mm match as (s1, s2) and (s2, s3) but not as (s1, s3), so the result is 10.8
  // across and 10 long. With no match both outputs keep their values.
  if (Within(m2, m1, kPairToleranceMm)) take(s.s1, s.s3);
  if (Within(m3, m1, kPairToleranceMm)) take(s.s1, s.s2);
  if (Within(m3, m2, kPairToleranceMm)) take(s.s2, s.s1);
  return paired;
}

double RoundedMm(Component& c, double mm) { return StrToDouble(c, runtime::Format(mm, "0.00")); }

double RoundedSize(Component& c, const Units& units, double size) {
  const double k = MmPerUnit(units);
  if (k == 1) return RoundedMm(c, size);
  // In a centimetre drawing 1.23456 becomes 12.3456 mm, rounds to 12.35 and returns as 1.235.
  return RoundedMm(c, size * k) / k;
}

std::string RoundedSizeText(Component& c, const Units& units, double size) {
  return runtime::NumberText(RoundedSize(c, units, size));
}

std::string SquareMetresText(Component& c, double area, double mmPerUnit) {
  // The factor is squared for an area: 2500 square units at 10 mm per unit make 0.25 m². It is
  // used as passed, without the fallback of MmPerUnit.
  double m2 = area * (mmPerUnit * mmPerUnit) / kMm2PerM2;
  return runtime::NumberText(StrToDouble(c, runtime::Format(m2, "0.00000")));
}

// ---- sorts and numberings

void SortByColumnsFromFirst(flexgrid::Grid& grid) {
  // The selected columns are the sort keys and setting the sort carries it out, so the selection
  // has to come first. Column 0 is not a key.
  runtime::Guard([&] { grid.SetCol(1); });
  runtime::Guard([&] { grid.SetColSel(grid.Cols() - 1); });
  runtime::Guard([&] { grid.SetSort(flexgrid::kSortGenericAscending); });
}

void NumberEveryRow(flexgrid::Grid& grid, int32_t nomerCol) {
  int32_t rows = 0;
  runtime::Guard([&] { rows = grid.Rows(); });
  // Row 0 is the header, so each number equals its row index; run this after sorting, or the
  // numbers move with their rows.
  for (int32_t r = 1; r <= rows - 1; ++r) Put(grid, r, nomerCol, std::to_string(r));
}

void NumberRowsWithId(flexgrid::Grid& grid, int32_t nomerCol, int32_t idCol) {
  int32_t rows = 0;
  runtime::Guard([&] { rows = grid.Rows(); });
  int32_t n = 1;
  for (int32_t r = 1; r <= rows - 1; ++r) {
    // Reset for each row, so an id that cannot be read counts as absent. With ids in rows 1, 3 and
    // 4, those rows get 1, 2 and 3.
    bool hasId = false;
    runtime::Guard([&] { hasId = !grid.TextMatrix(r, idCol).empty(); });
    if (!hasId) continue;
    Put(grid, r, nomerCol, std::to_string(n));
    ++n;
  }
}

}  // namespace velmora::fill
