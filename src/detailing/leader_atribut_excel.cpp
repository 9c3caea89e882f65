// OknoFuncLeaderAtribut's Excel source: a chosen workbook's rows read into the grid, and the grid
// turned into the rule list of a run.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "detailing/atribut_list_file.h"
#include "detailing/excel_sheet_read.h"
#include "detailing/okno_func_leader_atribut.h"
#include "platform/excel/excel.h"
#include "platform/runtime/error.h"
#include "platform/runtime/number.h"
#include "platform/win/services.h"
#include "settings/open_file_dialog.h"

namespace velmora {

namespace {

// Works in two separate passes with the grid as the state between them: a click reads a workbook
// into it, and a later run turns it into rules. Both sides count on the same layout, with the
// headers in row 0 and, from row 1 down, the find value, attribute name and new value in columns 1
// to 3. Excel is started and closed within one read, and the click reports the outcome once.
constexpr int32_t kBoxInformation = 4160;
constexpr int32_t kBoxCritical = 16;
constexpr const char* kReadFailedText = "Error import";

struct GridColumn {
  const char* header;
  int32_t width;  // twips
};
constexpr GridColumn kGridColumns[] = {
    {"№", 1000},
    {"Find Value Atribute", 2000},
    {"Name Atribute", 2000},
    {"New Value", 2000},
};

// The start row of a read: the box's number as a whole number (halves to even), 1 when the box
// holds no number in range.
int32_t StartRow(const std::string& text) {
  const std::optional<double> number = runtime::TryParseNumber(text);
  if (!number) return 1;
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  const double whole = runtime::RoundHalfEven(*number, 0);
  // Written as a negated range test so that NaN, which fails both comparisons, also ends in 1, and
  // the cast below only sees values that fit.
  if (!(whole >= std::numeric_limits<int32_t>::min() &&
        whole <= std::numeric_limits<int32_t>::max()))
    return 1;
  return static_cast<int32_t>(whole);
}

}  // namespace

void OknoFuncLeaderAtribut::Command_OpenFileExcel_Click() {
  BusyGuard::Action action = c_.busy.Begin();
  // The action is a local, so it is held until the handler returns, message boxes included.
  if (!action) return;
  const std::string path = SelectExcelFile(c_);
  if (path.empty()) return;
  runtime::Guard([&] { JQWprogressBarMini.SetMin(0); });
  runtime::Guard([&] { JQWprogressBarMini.SetMax(2); });
  runtime::Guard([&] { JQWprogressBarMini.SetValue(1); });
  // Stays false when the read throws, so that case is reported as a failure too.
  bool read = false;
  runtime::Guard([&] { read = ReadExcelToTablica(path); });
  runtime::Guard([&] { JQWprogressBarMini.SetValue(0); });
  // A workbook that could not be read is reported, and only that.
  if (!read) {
    runtime::Guard(
        [&] { c_.platform.win->MessageBox(kReadFailedText, kBoxCritical, c_.vars.NameProgram); });
    return;
  }
  runtime::Guard([&] { c_.platform.win->MessageBox("Ok", kBoxInformation, c_.vars.NameProgram); });
}

bool OknoFuncLeaderAtribut::ReadExcelToTablica(const std::string& FileName) {
  runtime::Guard([&] { Tablica.Clear(); });
  runtime::Guard([&] { Tablica.SetRows(2); });
  runtime::Guard([&] { Tablica.SetCols(4); });
  for (int32_t col = 0; col < 4; ++col) {
    runtime::Guard([&] { Tablica.SetTextMatrix(0, col, kGridColumns[col].header); });
    runtime::Guard([&] { Tablica.SetColWidth(col, kGridColumns[col].width); });
  }

  const bool opened = detailing::OpenWorkbookToRead(c_, ExcelApp, FileName);

  // The next free grid row, which is also the number shown in column 0.
  int32_t g = 1;
  if (opened) {
    const int32_t n = detailing::LastUsedRow(ExcelApp);
    const std::string name = Text_AllStolbecNameAtribute.Text();
    const std::string joiner = Text_RazdelitelExcel.Text();
    const std::string findColumn = Text_StolbecFindValueAtribute.Text();
    const std::string nameColumn = Text_StolbecNameAtribute.Text();
    const std::string newColumns[4] = {Text_StolbecNewValue1.Text(), Text_StolbecNewValue2.Text(),
                                       Text_StolbecNewValue3.Text(), Text_StolbecNewValue4.Text()};
    // When checked, the one typed name goes into every stored row in place of the row's own name
    // cell.
    const bool oneName = Check_ORNameAtribute.Value() == 1;
    // Rows before the first hold no cell, so the read starts at row 1 at the earliest.
    const int32_t s = std::max(StartRow(Text_StartRows.Text()), 1);

    // A last row of 0, or a start row beyond the last one, gives no pass at all.
    for (int32_t r = s; r <= n; ++r) {
      const std::string find = detailing::SheetCellText(ExcelApp, findColumn, r);
      const std::string nameCell = detailing::SheetCellText(ExcelApp, nameColumn, r);
      std::string value = detailing::SheetCellText(ExcelApp, newColumns[0], r);
      for (int piece = 1; piece < 4; ++piece) {
        if (newColumns[piece].empty()) continue;
        const std::string more = detailing::SheetCellText(ExcelApp, newColumns[piece], r);
        // An empty cell adds no joiner either: with "-" the texts A, empty and C give "A-C".
        if (!more.empty()) value += joiner + more;
      }
      // A skipped row leaves g as it is, so the grid has no gaps. An empty attribute name does not
      // skip the row.
      if (find.empty() || value.empty()) continue;
      runtime::Guard([&] { Tablica.SetTextMatrix(g, 0, std::to_string(g)); });
      runtime::Guard([&] { Tablica.SetTextMatrix(g, 1, find); });
      runtime::Guard([&] { Tablica.SetTextMatrix(g, 2, oneName ? name : nameCell); });
      runtime::Guard([&] { Tablica.SetTextMatrix(g, 3, value); });
      // The grid began with two rows, so row 1 was there already; this adds row g + 1 before the
      // next stored row is written to it.
      runtime::Guard([&] { Tablica.AddItem(""); });
      ++g;
    }
  }
  // Cuts off the spare blank row: after three stored rows g is 4, the header and three rules. With
  // none stored, or no workbook opened, only the header is left.
  runtime::Guard([&] { Tablica.SetRows(g); });

  // Also needed after a failed open, since Excel may have started before the workbook was refused.
  detailing::CloseWorkbookAndQuit(ExcelApp);
  return opened;
}

bool OknoFuncLeaderAtribut::TablicaToLeaderAtributList() {
  std::vector<AtributZamenaRec>& list = ReplaceAtributLeaderList;
  int32_t rows = 1;
  runtime::Guard([&] { rows = Tablica.Rows(); });
  // The header row is not a rule, so 4 grid rows give 3 entries; the test keeps the subtraction
  // from going below zero before the cast to an unsigned type.
  const size_t dataRows = rows > 1 ? static_cast<size_t>(rows - 1) : 0;
  // Drops the rules of an earlier run. An entry that is not filled below keeps an empty find
  // value, which the run passes over.
  list.assign(dataRows, AtributZamenaRec{});
  for (size_t i = 0; i < dataRows && i < kAtributListLinesRead; ++i) {
    const auto r = static_cast<int32_t>(i + 1);
    runtime::Guard([&] { list[i].FindValueAtribute = Tablica.TextMatrix(r, 1); });
    runtime::Guard([&] { list[i].NameAtribute = Tablica.TextMatrix(r, 2); });
    runtime::Guard([&] { list[i].NewValue = Tablica.TextMatrix(r, 3); });
  }
  return false;
}

}  // namespace velmora
