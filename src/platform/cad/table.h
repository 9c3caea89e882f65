// A table entity ("AcDbTable", entity type "ACAD_TABLE"): rows and columns of text cells with
// row types, alignment, margins, text styles and heights, and grid lines per row type.
#pragma once

#include <string>

#include "platform/cad/entity.h"

namespace cad {

// Rows and columns count from 0. Each row has a type: a new table has one title row (row 0),
// one header row (row 1) and data rows; a row keeps its type when rows move, and inserted rows
// are data rows. Text style, text height and grid lines are set per row type (the row-type and
// grid-line masks of types.h) and apply to every row of that type. A row or column outside the
// table throws kErrInvalidArgument.
class Table : public Entity {
 public:
  virtual int32_t Rows() = 0;
  virtual int32_t Columns() = 0;
  // The cell's text, "" for an empty cell.
  virtual std::string GetText(int32_t row, int32_t column) = 0;
  // Sets the cell's text, unchanged.
  virtual void SetText(int32_t row, int32_t column, const std::string& text) = 0;
  // Removes `count` rows from `row` on; the rows below move up. Removing every row throws
  // kErrInvalidArgument.
  virtual void DeleteRows(int32_t row, int32_t count) = 0;
  // Inserts `count` empty data rows of that height (drawing units) before `row`; `row` may be
  // Rows() to append.
  virtual void InsertRows(int32_t row, double height, int32_t count) = 0;
  virtual double GetRowHeight(int32_t row) = 0;
  virtual double GetColumnWidth(int32_t column) = 0;
  // The row type of a row (kRowTitle, kRowHeader or kRowData).
  virtual int32_t GetRowType(int32_t row) = 0;
  // Cell alignment 1..9 (kAlignMiddleCenter = 5); others throw kErrInvalidArgument. New cells
  // are aligned top left (1).
  virtual int32_t GetCellAlignment(int32_t row, int32_t column) = 0;
  virtual void SetCellAlignment(int32_t row, int32_t column, int32_t alignment) = 0;
  // Cell margins, drawing units.
  virtual double HorzCellMargin() = 0;
  virtual void SetHorzCellMargin(double margin) = 0;
  virtual double VertCellMargin() = 0;
  virtual void SetVertCellMargin(double margin) = 0;
  // Text style name of the rows of the types in `rowTypes`; a name the drawing has no text
  // style of throws kErrKeyNotFound. GetTextStyle takes one row type.
  virtual void SetTextStyle(int32_t rowTypes, const std::string& name) = 0;
  virtual std::string GetTextStyle(int32_t rowType) = 0;
  // Text height (drawing units) of the rows of those types.
  virtual void SetTextHeight(int32_t rowTypes, double height) = 0;
  virtual double GetTextHeight(int32_t rowType) = 0;
  // Line weight (hundredths of a millimetre) of the grid lines in `gridLines` of the rows of
  // those types; later calls override earlier ones where they meet. Get takes one of each.
  virtual void SetGridLineWeight(int32_t gridLines, int32_t rowTypes, int32_t weight) = 0;
  virtual int32_t GetGridLineWeight(int32_t gridLine, int32_t rowType) = 0;
  virtual void SetGridVisibility(int32_t gridLines, int32_t rowTypes, bool visible) = 0;
  virtual bool GetGridVisibility(int32_t gridLine, int32_t rowType) = 0;
  // While true, the table's graphics are not rebuilt after each change.
  virtual bool RegenerateTableSuppressed() = 0;
  virtual void SetRegenerateTableSuppressed(bool suppressed) = 0;
  virtual Point3 InsertionPoint() = 0;
};

}  // namespace cad
