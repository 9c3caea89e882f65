// The multileader export: gathering the values of the selected multileaders into
// ListExportLeader, sorting them in the hidden grid, and writing the grid into a new workbook
// that stays open in Excel for the user to edit. Every automation call that fails is skipped.
#include <cstdint>
#include <string>
#include <string_view>

#include "detailing/leader_excel_multileaders.h"
#include "detailing/object_required.h"
#include "detailing/okno_leader_excel_export_import.h"
#include "platform/cad/cad.h"
#include "platform/excel/excel.h"
#include "platform/forms/runtime.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"
#include "platform/win/services.h"

namespace velmora {

namespace {

using detailing::Must;

constexpr int32_t kFailureButtons = 16;       // critical icon
constexpr int32_t kCompletionButtons = 4160;  // information icon, system-modal
constexpr double kColumnWidth = 20;
constexpr int32_t kHeaderFill = 6;  // yellow of the standard palette
constexpr int32_t kGroupFill = 3;   // red of the standard palette
constexpr int32_t kColumns = 5;
constexpr int32_t kColIDLeader = 3;  // grid column of IDLeader
constexpr const char* kHeaders[kColumns] = {"Value Atribute", "Name Atribute", "Value String",
                                            "IDLeader", "IDAtribute"};

// "A2:E4" from the two columns and rows.
std::string Address(const char* first, int32_t top, const char* last, int32_t bottom) {
  return first + std::to_string(top) + ":" + last + std::to_string(bottom);
}

}  // namespace

void OknoLeaderExcelExportImport::StartExportLeader(bool AllLeader) {
  const bool ran = RunExportLeader(AllLeader);
  runtime::Guard([&] { JQWprogressBarMini.SetValue(0); });
  // After an early stop only the stop's own message shows.
  if (ran) c_.platform.win->MessageBox("Ok", kCompletionButtons, c_.vars.NameProgram);
}

bool OknoLeaderExcelExportImport::RunExportLeader(bool AllLeader) {
  if (!ConnectedOnLayout()) return false;
  SubGetListExportLeader(AllLeader);
  SubZapolnitTablicaExportLeader();
  return WriteTablicaToExcel();
}

void OknoLeaderExcelExportImport::SubGetListExportLeader(bool AllLeader) {
  ExportLeaderList& list = c_.vars.ListExportLeader;
  const cad::SelectionSetPtr set = SelectLayoutMultileaders(c_, AllLeader);
  std::vector<cad::EntityPtr> items;
  int32_t count = 0;
  runtime::Guard([&] { count = Must(set).Count(); });
  runtime::Guard([&] { items = Must(set).Items(); });
  // Every export that gets here replaces the list: one that selects nothing leaves it empty
  // rather than exporting the values of an earlier run again. The list grows as far as the
  // layout needs.
  list.clear();
  runtime::Guard([&] { JQWprogressBarMini.SetMax(count); });

  for (const cad::EntityPtr& object : items) {
    std::string name;
    runtime::Guard([&] { name = Must(object).ObjectName(); });
    if (!runtime::EqualsNoCase(name, kMLeaderObjectName)) continue;
    std::shared_ptr<cad::MLeader> leader;
    if (!runtime::Guard([&] { leader = cad::As<cad::MLeader>(object); })) continue;
    int32_t contentType = -1;
    runtime::Guard([&] { contentType = leader->ContentType(); });
    std::string leaderId;
    runtime::Guard([&] { leaderId = std::to_string(leader->ObjectID()); });

    if (contentType == cad::kContentBlock) {
      for (const cad::EntityPtr& definition : ContentAttributeDefinitions(c_, *leader)) {
        ExportLeaderRec& rec = list.emplace_back();
        rec.IDLeader = leaderId;
        cad::ObjectId definitionId = 0;
        const bool haveId = runtime::Guard([&] { definitionId = definition->ObjectID(); });
        if (haveId) rec.IDAtribute = std::to_string(definitionId);
        runtime::Guard(
            [&] { rec.NameAtribute = cad::As<cad::AttributeDefinition>(definition)->TagString(); });
        if (haveId) {
          runtime::Guard([&] { rec.ValueAtribute = leader->GetBlockAttributeValue(definitionId); });
        }
      }
    } else if (contentType == cad::kContentMText) {
      ExportLeaderRec& rec = list.emplace_back();
      rec.IDLeader = leaderId;
      runtime::Guard([&] { rec.ValueString = leader->TextString(); });
    }
    runtime::Guard([&] { JQWprogressBarMini.SetValue(static_cast<int32_t>(list.size())); });
  }
}

void OknoLeaderExcelExportImport::SubZapolnitTablicaExportLeader() {
  const ExportLeaderList& list = c_.vars.ListExportLeader;
  flexgrid::Grid& grid = Tablica;
  grid.Clear();
  grid.SetRows(2);
  grid.SetCols(kColumns);
  for (int32_t col = 0; col < kColumns; ++col) grid.SetTextMatrix(0, col, kHeaders[col]);
  grid.SetRows(static_cast<int32_t>(list.size()) + 1);
  for (size_t i = 0; i < list.size(); ++i) {
    const ExportLeaderRec& rec = list[i];
    const auto row = static_cast<int32_t>(i) + 1;
    grid.SetTextMatrix(row, 0, rec.ValueAtribute);
    grid.SetTextMatrix(row, 1, rec.NameAtribute);
    grid.SetTextMatrix(row, 2, rec.ValueString);
    grid.SetTextMatrix(row, 3, rec.IDLeader);
    grid.SetTextMatrix(row, 4, rec.IDAtribute);
  }
  // Text, then multileader id, then attribute id: the rows of one multileader stand together,
  // its attributes in definition-id order, the text rows after the attribute rows.
  if (grid.Rows() < 3) return;
  grid.SetRow(1);
  grid.SetRowSel(grid.Rows() - 1);
  grid.SetCol(2);
  grid.SetColSel(4);
  grid.SetSort(flexgrid::kSortGenericAscending);
}

bool OknoLeaderExcelExportImport::WriteTablicaToExcel() {
  const SharedState& v = c_.vars;
  flexgrid::Grid& grid = Tablica;

  bool started = runtime::Guard([&] {
    if (c_.platform.excel == nullptr)
      throw runtime::Error(runtime::kErrCannotCreateObject, "Cannot create object");
    ExcelApp = c_.platform.excel->CreateObject("Excel.Application");
  });
  excel::WorkbookPtr book;
  started = runtime::Guard([&] { book = Must(Must(ExcelApp).Workbooks()).Add(); }) && started;
  if (!started) {
    c_.platform.win->MessageBox("Error export", kFailureButtons, v.NameProgram);
    ExcelApp = nullptr;
    return false;
  }

  const int32_t rows = grid.Rows();
  const int32_t cols = grid.Cols();
  auto idOf = [&](int32_t row) { return row < rows ? grid.TextMatrix(row, kColIDLeader) : ""; };
  // Nothing with an id to write: the hidden instance goes without ever being shown.
  if (idOf(1).empty()) {
    runtime::Guard([&] { Must(book).Close(); });
    runtime::Guard([&] { Must(ExcelApp).Quit(); });
    ExcelApp = nullptr;
    return true;
  }

  excel::WorksheetPtr sheet;
  runtime::Guard([&] { sheet = Must(Must(ExcelApp).Sheets()).Item(1); });
  for (int32_t col = 0; col < cols; ++col) {
    runtime::Guard([&] { Must(Must(sheet).Columns(col + 1)).SetColumnWidth(kColumnWidth); });
  }
  runtime::Guard([&] { Must(Must(Must(ExcelApp).Workbooks()).Application()).SetVisible(true); });

  // Every cell as text, so ids and values with leading zeros stay as they were read.
  int32_t k = 1;
  for (int32_t i = 0; i < rows; ++i) {
    if (idOf(i).empty()) break;
    for (int32_t j = 0; j < cols; ++j) {
      const std::string text = ParagraphCodesToBlanks(grid.TextMatrix(i, j));
      excel::RangePtr cell;
      runtime::Guard([&] { cell = Must(sheet).Cells(k, j + 1); });
      runtime::Guard([&] { Must(cell).SetNumberFormat("@"); });
      runtime::Guard([&] { Must(cell).SetValue(text); });
    }
    ++k;
  }

  // The range by address; the caller holds the reference for its one statement.
  auto range = [&](const std::string& address) { return Must(sheet).Range(address); };
  // Thin lines over the whole block, the header yellow with medium lines.
  const std::string block = Address("A", 1, "E", k - 1);
  runtime::Guard([&] { Must(Must(range(block)).Borders()).SetLineStyle(excel::kContinuous); });
  runtime::Guard([&] { Must(Must(range(block)).Borders()).SetWeight(excel::kThin); });
  runtime::Guard([&] { Must(Must(range("A1:E1")).Borders()).SetLineStyle(excel::kContinuous); });
  runtime::Guard([&] { Must(Must(range("A1:E1")).Interior()).SetColorIndex(kHeaderFill); });
  runtime::Guard([&] { Must(Must(range("A1:E1")).Borders()).SetWeight(excel::kMediumAlt); });

  // Each run of rows of one multileader: medium top, bottom and right edges, ids in red.
  auto closeGroup = [&](int32_t top, int32_t bottom) {
    for (const int32_t edge : {excel::kEdgeTop, excel::kEdgeBottom, excel::kEdgeRight}) {
      runtime::Guard([&] {
        Must(Must(Must(range(Address("A", top, "E", bottom))).Borders()).Item(edge))
            .SetLineStyle(excel::kContinuous);
      });
      runtime::Guard([&] {
        Must(Must(Must(range(Address("A", top, "E", bottom))).Borders()).Item(edge))
            .SetWeight(excel::kMediumAlt);
      });
    }
    runtime::Guard(
        [&] { Must(Must(range(Address("D", top, "E", bottom))).Interior()).SetColorIndex(kGroupFill); });
  };
  int32_t start = 2;
  std::string previous = idOf(1);
  for (int32_t i = 1; i < rows; ++i) {
    if (!runtime::EqualsNoCase(idOf(i), previous)) {
      closeGroup(start, i);
      previous = idOf(i);
      start = i + 1;
    }
  }
  closeGroup(start, rows);

  runtime::Guard([&] { Must(Must(Must(ExcelApp).Workbooks()).Application()).SetVisible(true); });
  forms::Runtime& forms = *c_.platform.forms;
  forms.DoEvents();
  forms.DoEvents();
  runtime::Guard([&] { forms.BringToFront(Must(ExcelApp).Caption()); });
  forms.DoEvents();
  forms.DoEvents();
  ExcelApp = nullptr;
  return true;
}

}  // namespace velmora
