// ExportTableToExcel: Excel is created new every time, kept hidden while the cells are
// written one by one, and left running and visible with the unsaved workbook.
#include "tables/export_excel.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/excel/excel.h"
#include "platform/flexgrid/grid.h"
#include "platform/forms/runtime.h"
#include "platform/runtime/error.h"
#include "platform/runtime/number.h"
#include "platform/win/services.h"
#include "ui/okno_process.h"
#include "ui/okno_zolvex.h"

namespace velmora {

namespace {

constexpr int32_t kErrObjectNotSet = 91;
constexpr int32_t kColumnWidth = 20;
constexpr int32_t kFailureButtons = 16;       // critical icon
constexpr int32_t kCompletionButtons = 4160;  // information icon, system-modal

// A member call on an object that was never set fails, as it does in the runtime.
template <class T>
T& Must(const std::shared_ptr<T>& object) {
  if (!object) throw runtime::Error(kErrObjectNotSet, "Object variable not set");
  return *object;
}

excel::WorksheetPtr FirstSheet(const excel::ApplicationPtr& app) {
  return Must(Must(app).Sheets()).Item(1);
}

// The number a cell text goes to the sheet as: one the locale reads, grouping separators
// included ("1 234,5"), unless the number would not show what was written. A name such as
// "012", "007", "1E3", "+5" or " 5 " keeps its text: a leading zero before another digit, a
// leading "+", blanks around it and an exponent are lost in a number. An exponent stays when
// it is the form the system writes its own numbers in ("1E-05"). So does a number of more than
// 15 significant digits ("12345678901234567", an article number): a double keeps 15.
std::optional<double> SheetNumber(const std::string& text) {
  const std::optional<double> number = runtime::TryParseGroupedNumber(text);
  if (!number) return std::nullopt;
  const auto isBlank = [](char ch) { return ch == ' ' || ch == '\t'; };
  if (isBlank(text.front()) || isBlank(text.back()) || text.front() == '+') return std::nullopt;
  const size_t digits = text.front() == '-' ? 1 : 0;
  if (digits + 1 < text.size() && text[digits] == '0' &&
      text[digits + 1] != runtime::DecimalSeparator()) {
    return std::nullopt;
  }
  if (text.find_first_of("eE") != std::string::npos && runtime::NumberText(*number) != text) {
    return std::nullopt;
  }
  // The significant digits: from the first digit that is not zero to the last one.
  const std::string_view mantissa = std::string_view(text).substr(0, text.find_first_of("eE"));
  const size_t first = mantissa.find_first_of("123456789");
  if (first != std::string_view::npos) {
    const size_t last = mantissa.find_last_of("123456789");
    const auto significant = std::count_if(mantissa.begin() + static_cast<std::ptrdiff_t>(first),
                                           mantissa.begin() + static_cast<std::ptrdiff_t>(last) + 1,
                                           [](char ch) { return ch >= '0' && ch <= '9'; });
    if (significant > 15) return std::nullopt;
  }
  return number;
}

// Writes one cell; the error when Excel refused it. A number (SheetNumber) goes as the number;
// any other text is given the text format before its value, so that a text starting with "=",
// "+", "-" or "@" stays a text in any Excel.
std::optional<runtime::Error> WriteCell(const excel::ApplicationPtr& app, int32_t row,
                                        int32_t column, const std::string& text) {
  try {
    const excel::RangePtr cell = Must(FirstSheet(app)).Cells(row, column);
    if (const auto number = SheetNumber(text)) {
      Must(cell).SetValue(*number);
    } else {
      if (!text.empty()) Must(cell).SetNumberFormat("@");
      Must(cell).SetValue(text);
    }
  } catch (const runtime::Error& e) {
    return e;
  }
  return std::nullopt;
}

// The cells Excel refused: how many, and the first with its error.
struct FailedCells {
  int64_t count = 0;
  int32_t row = 0;
  int32_t column = 0;
  std::string error;

  void Add(int32_t sheetRow, int32_t sheetColumn, const runtime::Error& e) {
    if (count++ == 0) {
      row = sheetRow;
      column = sheetColumn;
      error = e.Description();
    }
  }
  std::string Message(int64_t tried) const {
    return "Error export: " + std::to_string(count) + " of " + std::to_string(tried) +
           " cells were not written. The first, row " + std::to_string(row) + ", column " +
           std::to_string(column) + ": " + error;
  }
};

}  // namespace

void ExportTableToExcel(Component& c) {
  SharedState& v = c.vars;
  flexgrid::Grid& grid = c.Window<OknoZolvex>().Tablica;
  OknoProcess& process = c.Window<OknoProcess>();

  // A cancel left from an earlier action must not cut this export short.
  v.CancelProcess = false;

  int32_t lastRow = 0;
  int32_t lastCol = 0;
  runtime::Guard([&] { lastRow = grid.Rows() - 1; });
  runtime::Guard([&] { lastCol = grid.Cols() - 1; });
  process.SubStartProcess(v.MsgText0020, lastRow, 0);

  excel::ApplicationPtr app;
  bool started = runtime::Guard([&] {
    if (!c.platform.excel)
      throw runtime::Error(runtime::kErrCannotCreateObject, "Cannot create object");
    app = c.platform.excel->CreateObject("Excel.Application");
  });
  started = runtime::Guard([&] { v.ExcelBook = Must(Must(app).Workbooks()).Add(); }) && started;
  if (!started) {
    c.platform.win->MessageBox("Error export", kFailureButtons, v.NameProgram);
    app = nullptr;
    process.SubEndProcess();
    return;
  }

  for (int32_t i = 1; i <= lastCol; ++i) {
    runtime::Guard([&] { Must(Must(FirstSheet(app)).Columns(i)).SetColumnWidth(kColumnWidth); });
  }
  runtime::Guard([&] { Must(Must(Must(app).Workbooks()).Application()).SetVisible(false); });

  // Cell by cell, one progress step per cell; Cancel stops after the current cell.
  int64_t cellsTried = 0;
  FailedCells failed;
  int32_t k = 1;
  std::string text;
  for (int32_t r = 0; r <= lastRow; ++r) {
    for (int32_t col = 0; col <= lastCol - 1; ++col) {
      process.SubStartProcess(v.MsgText0020, lastRow, r);
      runtime::Guard([&] { text = grid.TextMatrix(r, col); });
      ++cellsTried;
      if (const auto error = WriteCell(app, k, col + 1, text)) failed.Add(k, col + 1, *error);
      if (v.CancelProcess) break;
    }
    ++k;
    if (v.CancelProcess) break;
  }

  // Thin lines around and inside the rows begun.
  excel::WorksheetPtr sheet;
  excel::RangePtr blockRange;
  runtime::Guard([&] { sheet = FirstSheet(app); });
  auto block = [&]() -> excel::Range& {
    blockRange = Must(sheet).Range(Must(sheet).Cells(1, 1), Must(sheet).Cells(k - 1, lastCol));
    return Must(blockRange);
  };
  runtime::Guard([&] { Must(block().Borders()).SetLineStyle(excel::kContinuous); });
  runtime::Guard([&] { Must(block().Borders()).SetWeight(excel::kThin); });

  process.SubEndProcess();
  // Complete only when every cell went in and the user did not cancel; cells that Excel
  // refused are named, also in a cancelled export, whose rows begun the user still gets.
  if (failed.count > 0) {
    c.platform.win->MessageBox(failed.Message(cellsTried), kFailureButtons, v.NameProgram);
  } else if (!v.CancelProcess) {
    c.platform.win->MessageBox(v.MsgText0021, kCompletionButtons, v.NameProgram);
  }
  runtime::Guard([&] { Must(Must(Must(app).Workbooks()).Application()).SetVisible(true); });

  forms::Runtime& forms = *c.platform.forms;
  forms.DoEvents();
  forms.DoEvents();
  runtime::Guard([&] { forms.BringToFront(Must(app).Caption()); });
  forms.DoEvents();
  forms.DoEvents();
  app = nullptr;
}

}  // namespace velmora
