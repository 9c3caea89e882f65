// The workbook reading shared by the multileader-attribute tool and the multileader import.
#include "detailing/excel_sheet_read.h"

#include <optional>

#include "detailing/object_required.h"
#include "platform/excel/excel.h"
#include "platform/runtime/error.h"
#include "platform/runtime/number.h"

namespace velmora::detailing {

// Drives Excel for a caller that holds the application pointer: the workbook is opened first, then
// the last row is taken, cells are read one by one by address, and the close comes at the end.
// Nothing here keeps a handle to the workbook, so reads go to whichever sheet is active in that
// Excel. A failed step comes out as false, 0 or an empty text instead of an exception.
std::string ExtractDigits(const std::string& s) {
  std::string digits;
  for (const char ch : s) {
    if (ch >= '0' && ch <= '9') digits += ch;
  }
  return digits;
}

bool IsColumnName(const std::string& text) {
  // With at most three letters the sum below stays small and cannot overflow.
  if (text.empty() || text.size() > 3) return false;
  int32_t number = 0;
  for (const char ch : text) {
    const bool upper = ch >= 'A' && ch <= 'Z';
    if (!upper && !(ch >= 'a' && ch <= 'z')) return false;
    // Letters are base-26 digits counted from A = 1, so XFD gives (24 * 26 + 6) * 26 + 4 = 16384.
    number = number * 26 + (upper ? ch - 'A' : ch - 'a') + 1;
  }
  return number <= excel::kMaxColumns;
}

bool OpenWorkbookToRead(Component& c, excel::ApplicationPtr& app, const std::string& path) {
  bool opened = runtime::Guard([&] {
    if (c.platform.excel == nullptr)
      throw runtime::Error(runtime::kErrCannotCreateObject, "Cannot create object");
    app = c.platform.excel->CreateObject("Excel.Application");
  });
  // Only read: the user's file is opened read-only.
  opened = opened && runtime::Guard([&] { Must(Must(app).Workbooks()).Open(path, true); });
  if (!opened) return false;
  runtime::Guard([&] { Must(Must(app).Windows(1)).SetVisible(true); });
  runtime::Guard([&] { Must(Must(Must(app).Workbooks()).Application()).SetVisible(true); });
  // A normal window while the file is read.
  runtime::Guard([&] { Must(app).SetWindowState(excel::kNormal); });
  return true;
}

int32_t LastUsedRow(const excel::ApplicationPtr& app) {
  int32_t n = 0;
  runtime::Guard([&] {
    // Asked for without the row's dollar sign: "$E12".
    const std::string address =
        Must(Must(Must(app).ActiveCell()).SpecialCells(excel::kCellTypeLastCell)).Address(false);
    const std::optional<double> last = runtime::TryParseNumber(ExtractDigits(address));
    // Compared while still a double, because casting a value outside int32_t is undefined; a
    // number that is too large leaves 0.
    if (last && *last <= excel::kMaxRows) n = static_cast<int32_t>(*last);
  });
  return n;
}

std::string SheetCellText(const excel::ApplicationPtr& app, const std::string& column,
                          int32_t row) {
  std::string text;
  if (!IsColumnName(column)) return text;
  runtime::Guard(
      [&] { text = Must(Must(app).Range(column + std::to_string(row))).Value().AsString(); });
  return text;
}

void CloseWorkbookAndQuit(excel::ApplicationPtr& app) {
  runtime::Guard([&] { Must(Must(app).ActiveWindow()).Close(); });
  // Tried even when closing the window failed.
  runtime::Guard([&] { Must(app).Quit(); });
  app = nullptr;
}

}  // namespace velmora::detailing
