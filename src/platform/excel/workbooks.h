// The application's collection of open workbooks: adding a new one, opening a file.
#pragma once

#include <string>

#include "platform/excel/types.h"
#include "platform/runtime/variant.h"

namespace excel {

// Every member may throw runtime::Error.
class Workbooks : public runtime::Object {
 public:
  // A new workbook with one empty sheet "Sheet1", named Book1, Book2, ... in the order the
  // new workbooks are made; it becomes the active workbook.
  virtual WorkbookPtr Add() = 0;
  // Opens the .xlsx file at fileName (a full path); it becomes the active workbook with the
  // sheet that was active when it was saved. A missing or unreadable file throws
  // kErrApplication. readOnly only marks the workbook; the file is never changed.
  virtual WorkbookPtr Open(const std::string& fileName, bool readOnly) = 0;
  virtual int32_t Count() = 0;
  // 1-based, in the order opened; an index outside throws kErrSubscriptOutOfRange.
  virtual WorkbookPtr Item(int32_t index) = 0;
  virtual ApplicationPtr Application() = 0;
};

}  // namespace excel
