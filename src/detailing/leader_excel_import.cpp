// The multileader import: reading a saved exchange workbook into ListExportLeader and writing
// its values into the selected multileaders of the active layout, each row finding its
// multileader by IDLeader and its attribute by IDAtribute. Every automation call that fails
// is skipped.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "detailing/excel_sheet_read.h"
#include "detailing/leader_excel_multileaders.h"
#include "detailing/object_required.h"
#include "detailing/okno_leader_excel_export_import.h"
#include "platform/cad/mleader.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"
#include "platform/win/services.h"
#include "settings/open_file_dialog.h"

namespace velmora {

namespace {

using detailing::Must;

constexpr int32_t kFailureButtons = 16;       // critical icon
constexpr int32_t kCompletionButtons = 4160;  // information icon, system-modal

// Whether a cell's value is a change: it differs from the drawing's value as the export wrote
// it (paragraph codes as blanks). An unchanged cell is not written back, so that a text keeps
// the paragraph codes the cell could not carry. A drawing value that cannot be read counts as
// changed.
template <class ReadCurrent>
bool ValueChanged(const std::string& cell, ReadCurrent&& readCurrent) {
  std::string current;
  if (!runtime::Guard([&] { current = readCurrent(); })) return true;
  return ParagraphCodesToBlanks(current) != cell;
}

}  // namespace

void OknoLeaderExcelExportImport::StartImportLeader(bool AllLeader) {
  const std::string file = SelectExcelFile(c_);
  if (file.empty()) return;
  runtime::Guard([&] { JQWprogressBarMini.SetMin(0); });
  runtime::Guard([&] { JQWprogressBarMini.SetMax(2); });
  runtime::Guard([&] { JQWprogressBarMini.SetValue(1); });
  // A workbook that could not be read is reported, and nothing is written into the drawing.
  // After an early stop only the stop's own message shows.
  bool ran = false;
  if (ReadExcelImportLeader(file)) {
    ran = ApplyImportLeader(AllLeader);
  } else {
    c_.platform.win->MessageBox("Error import", kFailureButtons, c_.vars.NameProgram);
  }
  runtime::Guard([&] { JQWprogressBarMini.SetValue(0); });
  if (ran) c_.platform.win->MessageBox("Ok", kCompletionButtons, c_.vars.NameProgram);
}

bool OknoLeaderExcelExportImport::ReadExcelImportLeader(const std::string& FileName) {
  ExportLeaderList& list = c_.vars.ListExportLeader;
  const bool opened = detailing::OpenWorkbookToRead(c_, ExcelApp, FileName);
  const int32_t n = opened ? detailing::LastUsedRow(ExcelApp) : 0;

  list.assign(static_cast<size_t>(n) + 1, ExportLeaderRec{});
  for (int32_t r = 1; r <= n; ++r) {
    ExportLeaderRec& rec = list[static_cast<size_t>(r)];
    rec.ValueAtribute = detailing::SheetCellText(ExcelApp, "A", r);
    rec.NameAtribute = detailing::SheetCellText(ExcelApp, "B", r);
    rec.ValueString = detailing::SheetCellText(ExcelApp, "C", r);
    rec.IDLeader = detailing::SheetCellText(ExcelApp, "D", r);
    rec.IDAtribute = detailing::SheetCellText(ExcelApp, "E", r);
  }

  detailing::CloseWorkbookAndQuit(ExcelApp);
  return opened;
}

bool OknoLeaderExcelExportImport::ApplyImportLeader(bool AllLeader) {
  const ExportLeaderList& list = c_.vars.ListExportLeader;
  if (!ConnectedOnLayout()) return false;
  const cad::SelectionSetPtr set = SelectLayoutMultileaders(c_, AllLeader);
  int32_t count = 0;
  runtime::Guard([&] { count = Must(set).Count(); });
  if (count == 0) return true;
  std::vector<cad::EntityPtr> items;
  runtime::Guard([&] { items = Must(set).Items(); });
  runtime::Guard([&] { JQWprogressBarMini.SetMax(count); });

  // The records of each multileader id, in list order. A multileader id is decimal digits, and
  // only digits fold to digits, so the comparison without regard to case is an exact one.
  std::unordered_map<std::string, std::vector<size_t>> recordsOf;
  for (size_t j = 0; j < list.size(); ++j) recordsOf[list[j].IDLeader].push_back(j);

  int32_t m = 0;
  for (const cad::EntityPtr& object : items) {
    std::string name;
    runtime::Guard([&] { name = Must(object).ObjectName(); });
    if (!runtime::EqualsNoCase(name, kMLeaderObjectName)) continue;
    std::shared_ptr<cad::MLeader> leader;
    if (!runtime::Guard([&] { leader = cad::As<cad::MLeader>(object); })) continue;
    std::string leaderId;
    runtime::Guard([&] { leaderId = std::to_string(leader->ObjectID()); });
    int32_t contentType = -1;
    runtime::Guard([&] { contentType = leader->ContentType(); });
    const auto found = leaderId.empty() ? recordsOf.end() : recordsOf.find(leaderId);

    if (found != recordsOf.end() && contentType == cad::kContentBlock) {
      // The content block's attribute definitions by the text of their ids.
      std::unordered_map<std::string, cad::ObjectId> definitionIds;
      for (const cad::EntityPtr& definition : ContentAttributeDefinitions(c_, *leader)) {
        runtime::Guard([&] {
          const cad::ObjectId id = definition->ObjectID();
          definitionIds.emplace(std::to_string(id), id);
        });
      }
      for (const size_t j : found->second) {
        const auto definition = definitionIds.find(list[j].IDAtribute);
        if (definition == definitionIds.end()) continue;
        if (!ValueChanged(list[j].ValueAtribute,
                          [&] { return leader->GetBlockAttributeValue(definition->second); })) {
          continue;
        }
        runtime::Guard(
            [&] { leader->SetBlockAttributeValue(definition->second, list[j].ValueAtribute); });
      }
    } else if (found != recordsOf.end() && contentType == cad::kContentMText) {
      // With several rows for one text multileader the last changed one's text stays.
      for (const size_t j : found->second) {
        if (!ValueChanged(list[j].ValueString, [&] { return leader->TextString(); })) continue;
        runtime::Guard([&] { leader->SetTextString(list[j].ValueString); });
      }
    }
    ++m;
    runtime::Guard([&] { JQWprogressBarMini.SetValue(m); });
    runtime::Guard([&] { leader->Update(); });
  }
  return true;
}

}  // namespace velmora
