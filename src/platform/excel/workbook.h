// One workbook: its name, its sheets, saving and closing.
#pragma once

#include <string>

#include "platform/excel/types.h"
#include "platform/runtime/variant.h"

namespace excel {

// Every member may throw runtime::Error; after Close every member throws kErrDisconnected.
class Workbook : public runtime::Object {
 public:
  // "Book1" for a new workbook; the file's name ("rules.xlsx") for one opened or saved.
  virtual std::string Name() = 0;
  // The full path of the file, or Name() for a workbook never saved.
  virtual std::string FullName() = 0;
  virtual SheetsPtr Sheets() = 0;
  virtual SheetsPtr Worksheets() = 0;
  virtual WorksheetPtr ActiveSheet() = 0;
  // Makes this the application's active workbook.
  virtual void Activate() = 0;
  // Writes the workbook as an .xlsx file at fileName (a full path); it then carries that name.
  // A file that cannot be written throws kErrApplication.
  virtual void SaveAs(const std::string& fileName) = 0;
  // Closes the workbook without saving it.
  virtual void Close() = 0;
  virtual ApplicationPtr Application() = 0;
};

// The sheets of a workbook, 1-based in tab order.
class Sheets : public runtime::Object {
 public:
  virtual int32_t Count() = 0;
  // By position; an index outside throws kErrSubscriptOutOfRange.
  virtual WorksheetPtr Item(int32_t index) = 0;
  // By name, without regard to case; an unknown name throws kErrSubscriptOutOfRange.
  virtual WorksheetPtr Item(const std::string& name) = 0;
  // A new empty sheet after the last one, named "Sheet<n>"; it becomes the active sheet.
  virtual WorksheetPtr Add() = 0;
};

}  // namespace excel
