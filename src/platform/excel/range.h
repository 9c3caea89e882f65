// A range of cells: one cell, a block, or whole columns of one sheet. Its values, number
// format, column width, borders and fill, and the sheet's last used cell.
#pragma once

#include <string>

#include "platform/excel/types.h"
#include "platform/runtime/variant.h"

namespace excel {

// A block of cells from (Row, Column) over RowsCount rows and ColumnsCount columns. Every
// member may throw runtime::Error; after the workbook is closed every member throws
// kErrDisconnected. The members that work on every cell (Value, SetValue, SetNumberFormat,
// Borders, Interior) throw kErrApplication for a range of whole columns.
class Range : public runtime::Object {
 public:
  // The first row and column, 1-based.
  virtual int32_t Row() = 0;
  virtual int32_t Column() = 0;
  // Rows.Count and Columns.Count.
  virtual int32_t RowsCount() = 0;
  virtual int32_t ColumnsCount() = 0;

  // Of one cell: Empty, a Double, a String or a Boolean. Of a block: a two-dimensional
  // array, both bounds from 1 (row, column), of those.
  virtual runtime::Variant Value() = 0;
  // Sets every cell of the range. A String is stored as that text, always a text cell: it
  // is never read as a number or a formula ("=1+1", "012" and "1.5" stay texts). Integer,
  // Long and Double are stored as numbers, Boolean as a logical value; Empty and the empty
  // text clear the value (the formats stay). A text longer than 32767 UTF-16 units, a number that is not
  // finite, an array or an object throws kErrApplication.
  virtual void SetValue(const runtime::Variant& value) = 0;

  // The number format code of the first cell: "General" unless set; "@" is text.
  virtual std::string NumberFormat() = 0;
  virtual void SetNumberFormat(const std::string& format) = 0;

  // The width of the first column, in characters of the standard font (8.43 unless set).
  virtual double ColumnWidth() = 0;
  // Sets the width of every column of the range; outside 0..255 throws kErrApplication.
  virtual void SetColumnWidth(double width) = 0;

  // The border lines of the range: all of them, or one by index (Borders()->Item(kEdgeTop)).
  virtual BordersPtr Borders() = 0;
  virtual InteriorPtr Interior() = 0;

  // SpecialCells(kCellTypeLastCell): the last used cell of the range's sheet, in the last row
  // and the last column that hold a value or a format (A1 on an empty sheet). Another type
  // throws kErrApplication.
  virtual RangePtr SpecialCells(int32_t type) = 0;
  // The address of the range: "$A$1", "$A$1:$E$7"; with rowAbsolute false the rows go
  // without the dollar sign ("$C12").
  virtual std::string Address(bool rowAbsolute = true, bool columnAbsolute = true) = 0;

  virtual WorksheetPtr Worksheet() = 0;
};

// The border lines of a range. Borders() covers the four outer edges and the inside lines;
// Item picks one by index (kEdgeLeft .. kInsideHorizontal; another throws kErrApplication).
// Each cell carries its own four edges. A line between two cells reads the same from both
// sides: a cell's edge that is not set shows its neighbour's facing edge, and setting an edge
// also sets the neighbour's facing edge when that one is set.
class Borders : public runtime::Object {
 public:
  virtual BorderPtr Item(int32_t index) = 0;
  // The line style common to all lines, or kLineStyleNone when they differ or there are none.
  virtual int32_t LineStyle() = 0;
  // Sets every line of the range (see Border::SetLineStyle).
  virtual void SetLineStyle(int32_t style) = 0;
  // The weight common to all lines, or kThin when they differ.
  virtual int32_t Weight() = 0;
  virtual void SetWeight(int32_t weight) = 0;
};

// One border line of a range (one edge of every cell along it, or its inside lines).
class Border : public runtime::Object {
 public:
  // A line style of types.h (kContinuous, kDash, ..., kLineStyleNone); of several lines the
  // style of the first. Another value throws kErrApplication.
  virtual int32_t LineStyle() = 0;
  virtual void SetLineStyle(int32_t style) = 0;
  // kHairline, kThin, kMedium (kMediumAlt reads back as kMedium) or kThick; another value
  // throws kErrApplication. Setting a weight on a line without a style draws it continuous.
  virtual int32_t Weight() = 0;
  virtual void SetWeight(int32_t weight) = 0;
};

// The fill of a range.
class Interior : public runtime::Object {
 public:
  // The palette colour index 1..kPaletteSize of the first cell, or kColorIndexNone.
  virtual int32_t ColorIndex() = 0;
  // 1..kPaletteSize fills with that palette colour; kColorIndexNone or kColorIndexAutomatic
  // clears the fill; another value throws kErrApplication.
  virtual void SetColorIndex(int32_t index) = 0;
};

}  // namespace excel
