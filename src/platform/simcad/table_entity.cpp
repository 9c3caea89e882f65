// Tables: rows with types, text cells, alignment, margins, and text style, height and grid
// lines per row type.
#include "platform/simcad/entities.h"

#include <algorithm>

#include "platform/simcad/coordinate_bound.h"
#include "platform/simcad/drawing.h"
#include "platform/simcad/errors.h"

namespace simcad {
namespace {

// Holds a table as rows of cells, one width per column and one style per row type, and answers the
// calls that read or change them. A row stores only its type, and text style, text height and grid
// lines are looked up in the style map by that type, so one style change reaches all rows of the
// type. Each public accessor passes through Enter under an operation name, then checks its
// arguments before it touches the rows, widths or styles. Setters of style take masks of row types
// and grid lines, while getters take a single one of each.
constexpr int32_t kRowTypes[] = {cad::kRowData, cad::kRowTitle, cad::kRowHeader};

// The index 0..5 of a single grid line.
int GridIndex(int32_t gridLine) {
  // Only an exact single bit matches: 8 is 1 << 3 and gives 3, while 0 or a combination such as 3
  // falls through to the error.
  for (int k = 0; k < 6; ++k) {
    if (gridLine == (1 << k)) return k;
  }
  BadArgument("grid line " + std::to_string(gridLine));
}

// At least one bit must be set and none outside `all`: with `all` 7, 5 passes, 8 fails because 8 &
// ~7 is 8, and 0 or a negative mask is refused outright.
void CheckMask(int32_t mask, int32_t all, const char* what) {
  if (mask <= 0 || (mask & ~all) != 0) BadArgument(std::string(what) + " " + std::to_string(mask));
}

// Calls set(style, k) for each grid line k (0..5) in `gridLines` of each row type in `rowTypes`.
template <class Set>
void ForGridLines(std::map<int32_t, TableEntity::RowStyle>& styles, int32_t gridLines, int32_t rowTypes,
                  Set set) {
  CheckMask(gridLines, 63, "grid lines");
  CheckMask(rowTypes, 7, "row types");
  for (int32_t t : kRowTypes) {
    if (!(rowTypes & t)) continue;
    for (size_t k = 0; k < 6; ++k) {
      if (gridLines & (1 << k)) set(styles[t], k);
    }
  }
}

}  // namespace

// Neither count may be negative, since the cast to size_t would turn it into a huge size. Zero is
// accepted, and Clone relies on that.
TableEntity::TableEntity(const geom::Vec3& insertionPoint, int32_t rowCount, int32_t columnCount,
                         double rowHeight, double columnWidth)
    : insertion(insertionPoint) {
  rows.resize(static_cast<size_t>(rowCount));
  for (size_t r = 0; r < rows.size(); ++r) {
    // Types go by position at creation only: four rows become title, header, data, data.
    rows[r].type = r == 0 ? cad::kRowTitle : (r == 1 ? cad::kRowHeader : cad::kRowData);
    rows[r].height = rowHeight;
    rows[r].cells.resize(static_cast<size_t>(columnCount));
  }
  columnWidths.assign(static_cast<size_t>(columnCount), columnWidth);
  // All three types get a style even when the table has no row of that type, so StyleOf finds each
  // of them.
  styles[cad::kRowData] = RowStyle{};
  styles[cad::kRowHeader] = RowStyle{};
  RowStyle title;
  title.textHeight = 6.0;
  styles[cad::kRowTitle] = title;
}

std::optional<geom::Box3> TableEntity::Bounds() const {
  double width = 0, height = 0;
  for (double w : columnWidths) width += w;
  for (const Row& r : rows) height += r.height;
  if (rows.empty() || columnWidths.empty()) return std::nullopt;
  // The insertion point is the upper-left corner; the table extends along +x and -y of its axes.
  const geom::Vec3 right = geom::Scale(xDirection, width);
  const geom::Vec3 down = geom::Scale(yDirection, -height);
  // All four corners are needed because the axes may be turned. Width 10 and height 4 at the
  // origin, with x axis (0,1,0) and y axis (-1,0,0), span (0,0,0) to (4,10,0).
  const geom::Vec3 corners[4] = {insertion, geom::Add(insertion, right), geom::Add(insertion, down),
                                 geom::Add(geom::Add(insertion, right), down)};
  // Starting from a real corner keeps the origin out of the box when the table lies elsewhere.
  geom::Box3 box{corners[0], corners[0]};
  for (const auto& c : corners) {
    for (int k = 0; k < 3; ++k) {
      box.min[k] = std::min(box.min[k], c[k]);
      box.max[k] = std::max(box.max[k], c[k]);
    }
  }
  return box;
}

// Widths and heights stay as they are, being lengths measured along the two directions.
void TableEntity::ApplyMotion(const geom::Matrix4& motion) {
  insertion = motion.ApplyToPoint(insertion);
  xDirection = motion.ApplyToVector(xDirection);
  yDirection = motion.ApplyToVector(yDirection);
}

std::shared_ptr<EntityBase> TableEntity::Clone() const {
  // Starts empty because the rows, widths and styles are replaced below. A field added to the
  // table must be copied here too; what EntityBase holds, such as id and layer, is not copied
  // here.
  auto copy = std::make_shared<TableEntity>(insertion, 0, 0, 0, 0);
  copy->xDirection = xDirection;
  copy->yDirection = yDirection;
  copy->rows = rows;
  copy->columnWidths = columnWidths;
  copy->horzMargin = horzMargin;
  copy->vertMargin = vertMargin;
  copy->styles = styles;
  copy->regenerateSuppressed = regenerateSuppressed;
  return copy;
}

// The reference points into `rows`, so inserting or deleting rows can invalidate it.
TableEntity::Row& TableEntity::RowAt(int32_t row) {
  if (row < 0 || row >= static_cast<int32_t>(rows.size())) BadArgument("row " + std::to_string(row));
  return rows[static_cast<size_t>(row)];
}

TableEntity::Cell& TableEntity::CellAt(int32_t row, int32_t column) {
  Row& r = RowAt(row);
  if (column < 0 || column >= static_cast<int32_t>(r.cells.size())) {
    BadArgument("column " + std::to_string(column));
  }
  return r.cells[static_cast<size_t>(column)];
}

// Uses find, not [], so that an unknown type is refused instead of adding a default style.
TableEntity::RowStyle& TableEntity::StyleOf(int32_t rowType) {
  auto it = styles.find(rowType);
  if (it == styles.end()) BadArgument("row type " + std::to_string(rowType));
  return it->second;
}

int32_t TableEntity::Rows() {
  Enter("Rows");
  return static_cast<int32_t>(rows.size());
}

int32_t TableEntity::Columns() {
  Enter("Columns");
  return static_cast<int32_t>(columnWidths.size());
}

std::string TableEntity::GetText(int32_t row, int32_t column) {
  Enter("GetText");
  return CellAt(row, column).text;
}

void TableEntity::SetText(int32_t row, int32_t column, const std::string& text) {
  Enter("SetText");
  CellAt(row, column).text = text;
}

void TableEntity::DeleteRows(int32_t row, int32_t count) {
  Enter("DeleteRows");
  const auto size = static_cast<int32_t>(rows.size());
  if (row < 0 || count < 1 || row + count > size) {
    BadArgument("rows " + std::to_string(row) + "+" + std::to_string(count));
  }
  if (count == size) BadArgument("a table keeps at least one row");
  // Later rows move up and keep their types: deleting row 0 of a new table leaves the header row
  // first.
  rows.erase(rows.begin() + row, rows.begin() + row + count);
}

void TableEntity::InsertRows(int32_t row, double height, int32_t count) {
  Enter("InsertRows");
  // A row equal to the row count is allowed and appends at the end.
  if (row < 0 || row > static_cast<int32_t>(rows.size())) BadArgument("row " + std::to_string(row));
  if (count < 1) BadArgument("count " + std::to_string(count));
  // Written as a negation so that NaN is refused as well.
  if (!(height > 0)) BadArgument("row height");
  RequireWithinMagnitude("row height", {height});
  Row fresh;
  fresh.type = cad::kRowData;
  fresh.height = height;
  // One cell per column keeps the rows in step with `columnWidths`.
  fresh.cells.resize(columnWidths.size());
  rows.insert(rows.begin() + row, static_cast<size_t>(count), fresh);
}

double TableEntity::GetRowHeight(int32_t row) {
  Enter("GetRowHeight");
  return RowAt(row).height;
}

double TableEntity::GetColumnWidth(int32_t column) {
  Enter("GetColumnWidth");
  if (column < 0 || column >= static_cast<int32_t>(columnWidths.size())) {
    BadArgument("column " + std::to_string(column));
  }
  return columnWidths[static_cast<size_t>(column)];
}

int32_t TableEntity::GetRowType(int32_t row) {
  Enter("GetRowType");
  return RowAt(row).type;
}

int32_t TableEntity::GetCellAlignment(int32_t row, int32_t column) {
  Enter("GetCellAlignment");
  return CellAt(row, column).alignment;
}

void TableEntity::SetCellAlignment(int32_t row, int32_t column, int32_t alignment) {
  Enter("SetCellAlignment");
  if (alignment < 1 || alignment > 9) BadArgument("alignment " + std::to_string(alignment));
  CellAt(row, column).alignment = alignment;
}

void TableEntity::SetHorzCellMargin(double margin) {
  Enter("HorzCellMargin");
  if (!(margin >= 0)) BadArgument("margin");
  RequireWithinMagnitude("margin", {margin});
  horzMargin = margin;
}

void TableEntity::SetVertCellMargin(double margin) {
  Enter("VertCellMargin");
  if (!(margin >= 0)) BadArgument("margin");
  RequireWithinMagnitude("margin", {margin});
  vertMargin = margin;
}

void TableEntity::SetTextStyle(int32_t rowTypes, const std::string& name) {
  auto d = Enter("SetTextStyle");
  CheckMask(rowTypes, 7, "row types");
  // The style is looked up before any row type changes, so an unknown name alters nothing.
  const TextStyleRecord* style = d->FindTextStyle(name);
  if (style == nullptr) throw runtime::Error(cad::kErrKeyNotFound, "Key not found: text style " + name);
  for (int32_t t : kRowTypes) {
    // Stores the name as the record has it, not as the caller passed it.
    if (rowTypes & t) styles[t].textStyle = style->name;
  }
}

std::string TableEntity::GetTextStyle(int32_t rowType) {
  Enter("GetTextStyle");
  return StyleOf(rowType).textStyle;
}

void TableEntity::SetTextHeight(int32_t rowTypes, double height) {
  Enter("SetTextHeight");
  CheckMask(rowTypes, 7, "row types");
  if (!(height > 0)) BadArgument("text height");
  RequireWithinMagnitude("text height", {height});
  for (int32_t t : kRowTypes) {
    if (rowTypes & t) styles[t].textHeight = height;
  }
}

double TableEntity::GetTextHeight(int32_t rowType) {
  Enter("GetTextHeight");
  return StyleOf(rowType).textHeight;
}

void TableEntity::SetGridLineWeight(int32_t gridLines, int32_t rowTypes, int32_t weight) {
  Enter("SetGridLineWeight");
  if (weight < -3 || weight > 211) BadArgument("line weight " + std::to_string(weight));
  ForGridLines(styles, gridLines, rowTypes, [&](RowStyle& s, size_t k) { s.gridWeight[k] = weight; });
}

int32_t TableEntity::GetGridLineWeight(int32_t gridLine, int32_t rowType) {
  Enter("GetGridLineWeight");
  return StyleOf(rowType).gridWeight[static_cast<size_t>(GridIndex(gridLine))];
}

void TableEntity::SetGridVisibility(int32_t gridLines, int32_t rowTypes, bool isVisible) {
  Enter("SetGridVisibility");
  // Visibility is kept apart from weight, so a hidden line still has its weight when shown again.
  ForGridLines(styles, gridLines, rowTypes, [&](RowStyle& s, size_t k) { s.gridVisible[k] = isVisible; });
}

bool TableEntity::GetGridVisibility(int32_t gridLine, int32_t rowType) {
  Enter("GetGridVisibility");
  return StyleOf(rowType).gridVisible[static_cast<size_t>(GridIndex(gridLine))];
}

}  // namespace simcad
