// The contents of a workbook in memory: sheets of sparse cells, each with a value, a number
// format, a fill colour index and its four edge lines, and the sheets' column widths. The
// objects of the stand-in work on it; the .xlsx reader and writer fill and save it.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/excel/types.h"
#include "platform/runtime/variant.h"

namespace simexcel {

// The width a column has until it is set, in characters of the standard font.
inline constexpr double kDefaultColumnWidth = 8.43;

// Edges of a cell, as indices into Cell::edges.
enum class Side { Left, Top, Bottom, Right };
inline constexpr size_t SideIndex(Side side) { return static_cast<size_t>(side); }

// One edge line: an excel line style (kLineStyleNone: no line) and weight.
struct Line {
  int32_t style = excel::kLineStyleNone;
  int32_t weight = excel::kThin;
  bool IsSet() const { return style != excel::kLineStyleNone; }
  bool operator==(const Line&) const = default;
};

struct Cell {
  runtime::Variant value;    // Empty, Double, String or Boolean
  std::string numberFormat;  // "" is General
  int32_t colorIndex = excel::kColorIndexNone;
  std::array<Line, 4> edges{};  // by Side
  // A format read from a file that the model does not keep (a font, a fill or lines of a
  // cell without a value): the cell still counts as used.
  bool otherFormat = false;
  // Neither a value nor a format: the cell may as well not exist.
  bool IsBlank() const;
};

// Row, column (1-based); ordered row by row.
using CellKey = std::pair<int32_t, int32_t>;

struct Sheet {
  std::string name;
  std::map<CellKey, Cell> cells;
  std::map<int32_t, double> columnWidths;  // only the columns that were set
  CellKey activeCell{1, 1};

  const Cell* Find(int32_t row, int32_t column) const;
  Cell& At(int32_t row, int32_t column);
  // Drops the cell when nothing is left in it.
  void Tidy(int32_t row, int32_t column);
  double ColumnWidth(int32_t column) const;
  // The last row and the last column that hold a used cell ({1, 1} when none does).
  CellKey LastCell() const;
};

struct Book {
  std::vector<std::shared_ptr<Sheet>> sheets;
  size_t activeSheet = 0;
};

}  // namespace simexcel
