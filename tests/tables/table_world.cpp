// The table tests' world and solid builders.
#include "tables/table_world.h"

#include <filesystem>

#include "settings/unicode_files.h"
#include "tables/work_table.h"

namespace velmora::testing {

// Builds measured solids from closed formulas and drives a started component through the steps
// that bring them into the result table. BoxRecord fills a whole record; CylinderRecord starts
// from it and Scaled converts a finished one to another drawing unit. In TableWorld, LoadWorkTable
// puts records into the shared state and the work table, and Refill builds the result table from
// there for the kind picked with ChooseKind. Cell, ColumnTexts and IsEmptyLayout then read that
// result table.
SolidRecord BoxRecord(const std::string& id, double a, double b, double c,
                      const cad::Point3& corner) {
  SolidRecord r;
  r.ObjectId = id;
  r.Size1 = a;
  r.Size2 = b;
  r.Size3 = c;
  r.Layer = "0";
  r.LayerColor = "7";
  r.Color = "256";
  r.Volume = a * b * c;
  // About the centroid, per unit density: V (b² + c²) / 12 and its turns.
  r.PrincipalMoment1 = r.Volume * (b * b + c * c) / 12;
  // A 1 x 2 x 3 box has volume 6 and moments 6.5, 5 and 2.5: the longest side goes with the
  // smallest moment.
  r.PrincipalMoment2 = r.Volume * (a * a + c * c) / 12;
  r.PrincipalMoment3 = r.Volume * (a * a + b * b) / 12;
  r.MinX = corner[0];
  r.MinY = corner[1];
  r.MinZ = corner[2];
  r.MaxX = corner[0] + a;
  r.MaxY = corner[1] + b;
  r.MaxZ = corner[2] + c;
  r.CentroidX = corner[0] + a / 2;
  r.CentroidY = corner[1] + b / 2;
  r.CentroidZ = corner[2] + c / 2;
  return r;
}

SolidRecord CylinderRecord(const std::string& id, double d, double l) {
  const double pi = 3.14159265358979323846;
  // The corner at -d/2, -d/2, 0 puts the axis on z and the centroid at 0, 0, l/2. Sizes, bounds
  // and centroid of the enclosing box hold for the bar as well; only volume and moments are
  // replaced below.
  SolidRecord r = BoxRecord(id, d, d, l, {-d / 2, -d / 2, 0});
  r.Volume = pi * d * d / 4 * l;
  // About the axis V d² / 8, across it V (3 (d/2)² + l²) / 12.
  r.PrincipalMoment1 = r.Volume * (3 * d * d / 4 + l * l) / 12;
  r.PrincipalMoment2 = r.PrincipalMoment1;
  r.PrincipalMoment3 = r.Volume * d * d / 8;
  return r;
}

// The record is taken by value, so the pointers below change a copy and the caller's solid stays
// as it was.
SolidRecord Scaled(SolidRecord r, double s) {
  for (double* length : {&r.Size1, &r.Size2, &r.Size3, &r.MinX, &r.MinY, &r.MinZ, &r.MaxX, &r.MaxY,
                         &r.MaxZ, &r.CentroidX, &r.CentroidY, &r.CentroidZ}) {
    *length *= s;
  }
  r.Volume *= s * s * s;
  for (double* moment : {&r.PrincipalMoment1, &r.PrincipalMoment2, &r.PrincipalMoment3}) {
    *moment *= s * s * s * s * s;
  }
  return r;
}

// Members initialize in the order the class declares them: w first, then the references into its
// component. Start runs once they are all bound.
TableWorld::TableWorld()
    : c(w.component),
      main(c.Window<OknoZolvex>()),
      option(c.Window<OknoOption>()),
      process(c.Window<OknoProcess>()),
      table(main.Tablica) {
  w.Start();
}

void TableWorld::ChooseKind(PartKind kind, int16_t userOption) {
  switch (kind) {
    case PartKind::Vse:
      main.Option_TipObject(0).SetValue(true);
      break;
    case PartKind::Cylindr:
      main.Option_TipObject(1).SetValue(true);
      break;
    case PartKind::List:
      main.Option_TipObject(2).SetValue(true);
      break;
    case PartKind::Kvadrat:
      main.Option_TipObject(3).SetValue(true);
      break;
    // The three custom kinds share one option button; only userOption tells them apart.
    case PartKind::User:
    case PartKind::U3ser:
    case PartKind::Obiem:
      main.Option_TipObject(4).SetValue(true);
      break;
  }
  // A negative userOption leaves the earlier choice of custom option standing.
  if (userOption >= 0) main.Option_UserSolid(userOption).SetValue(true);
}

void TableWorld::ChooseUnit(int16_t unit) { option.Option_EdiniciChertej(unit).SetValue(true); }

void TableWorld::LoadWorkTable(const std::vector<SolidRecord>& records) {
  // FillTableTemp takes no records as argument, so they must be in the shared state before the
  // call.
  c.vars.SolidRecords = records;
  FillTableTemp(c);
}

void TableWorld::Refill() {
  SetupTable(c);
  FillTable(c);
}

// The text is written as given, so the caller supplies the section header and line ends. An
// existing folder is no error, so a test may write several lists.
void TableWorld::WriteList(int n, const std::string& text) {
  std::filesystem::create_directories(w.componentFolder / "List");
  const std::string path =
      (w.componentFolder / "List" / ("User" + std::to_string(n) + ".ini")).string();
  UnicodeWriteTextFile(c, path, text);
}

// The index is looked up at each call, so the same column pointer stays right after another
// layout.
std::string TableWorld::Cell(int32_t row, int32_t ResultTableColumns::*column) const {
  return table.TextMatrix(row, c.vars.columns.*column);
}

std::vector<std::string> TableWorld::ColumnTexts(int32_t ResultTableColumns::*column) const {
  std::vector<std::string> texts;
  for (int32_t r = 1; r < table.Rows(); ++r) texts.push_back(Cell(r, column));
  return texts;
}

// Two rows mean the header and one data row. The header's texts are not looked at.
bool TableWorld::IsEmptyLayout() const {
  if (table.Rows() != 2) return false;
  for (int32_t col = 0; col < table.Cols(); ++col) {
    if (!table.TextMatrix(1, col).empty()) return false;
  }
  return true;
}

}  // namespace velmora::testing
