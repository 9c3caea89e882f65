// One worksheet: its name, and its cells, ranges and columns.
#pragma once

#include <string>

#include "platform/excel/types.h"
#include "platform/runtime/variant.h"

namespace excel {

// Rows and columns count from 1 (row 1 to kMaxRows, column 1 to kMaxColumns); an index
// outside throws kErrApplication. Every member may throw runtime::Error; after the workbook
// is closed every member throws kErrDisconnected.
class Worksheet : public runtime::Object {
 public:
  virtual std::string Name() = 0;
  // A name of 1..31 characters without : \ / ? * [ ], unique in the workbook (without
  // regard to case); another throws kErrApplication.
  virtual void SetName(const std::string& name) = 0;
  // The position in the workbook's tab order, 1-based.
  virtual int32_t Index() = 0;
  // Makes this the workbook's active sheet.
  virtual void Activate() = 0;
  virtual RangePtr Cells(int32_t row, int32_t column) = 0;
  // A range by address: a cell ("A1", "$C$12", "c12") or a block of two corners ("A1:E7", in
  // any corner order), column letters A..XFD, without regard to case. A text that is no
  // address throws kErrApplication.
  virtual RangePtr Range(const std::string& address) = 0;
  // The block between two cells of this sheet (Range(Cells(1, 1), Cells(k, c))). A cell of
  // another sheet throws kErrApplication.
  virtual RangePtr Range(const RangePtr& cell1, const RangePtr& cell2) = 0;
  // The whole column, rows 1..kMaxRows.
  virtual RangePtr Columns(int32_t column) = 0;
  // The block from the first to the last row and column that hold a used cell (a value or
  // a format); A1 on an empty sheet.
  virtual RangePtr UsedRange() = 0;
  virtual WorkbookPtr Parent() = 0;
};

}  // namespace excel
