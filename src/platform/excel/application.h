// Excel as an automation server: creating the application by program identifier
// (Automation) and the application object with its workbooks, windows and shortcuts to the
// active workbook's sheets.
#pragma once

#include <string>

#include "platform/excel/types.h"
#include "platform/runtime/variant.h"

namespace excel {

// Every member may throw runtime::Error. After Quit every member throws kErrDisconnected.
class Application : public runtime::Object {
 public:
  // Whether the application's main window is shown. A new application is hidden.
  virtual bool Visible() = 0;
  virtual void SetVisible(bool visible) = 0;
  // kMaximized, kMinimized or kNormal; any other value throws kErrApplication.
  virtual int32_t WindowState() = 0;
  virtual void SetWindowState(int32_t state) = 0;
  // The title of the main window: "<active workbook name> - Excel", or "Excel" with no
  // workbook open.
  virtual std::string Caption() = 0;
  virtual WorkbooksPtr Workbooks() = 0;
  // The active workbook; none open throws kErrObjectRequired.
  virtual WorkbookPtr ActiveWorkbook() = 0;
  // The sheets of the active workbook (Sheets and Worksheets are the same collection here).
  // No workbook open throws kErrObjectRequired.
  virtual SheetsPtr Sheets() = 0;
  virtual SheetsPtr Worksheets() = 0;
  // The active sheet of the active workbook; no workbook open throws kErrObjectRequired.
  virtual WorksheetPtr ActiveSheet() = 0;
  // The active cell of the active sheet (A1 until something selects another cell).
  virtual RangePtr ActiveCell() = 0;
  // A range of the active sheet by address ("A1", "$B$2", "A1:E7"); see Worksheet::Range.
  virtual RangePtr Range(const std::string& address) = 0;
  // A cell of the active sheet, 1-based.
  virtual RangePtr Cells(int32_t row, int32_t column) = 0;
  // The workbook windows, 1-based, the active one first; an index outside throws
  // kErrSubscriptOutOfRange.
  virtual WindowPtr Windows(int32_t index) = 0;
  // The window of the active workbook; none open throws kErrObjectRequired.
  virtual WindowPtr ActiveWindow() = 0;
  // Ends the application: every open workbook is closed without saving.
  virtual void Quit() = 0;
};

// "Create a new automation object by program identifier". Excel is never looked up running:
// every CreateObject starts a new application.
class Automation {
 public:
  virtual ~Automation() = default;
  // A new hidden application without workbooks for "Excel.Application" (compared without
  // regard to case). Another identifier, or Excel not installed, throws
  // runtime::kErrCannotCreateObject (429).
  virtual ApplicationPtr CreateObject(const std::string& progId) = 0;
};

}  // namespace excel
