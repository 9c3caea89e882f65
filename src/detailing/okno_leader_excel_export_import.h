// OknoLeaderExcelExportImport: carries the values of the multileaders of the current paper-space
// layout to a new Excel workbook (attribute values of block multileaders, texts of text
// multileaders) and writes the values of a saved workbook back into them, matched by the ids
// the export wrote. While the component runs, closing the window only hides it.
#pragma once

#include <cstdint>
#include <string>

#include "controls/jqw_progress_bar_mini.h"
#include "host/component.h"
#include "platform/excel/types.h"
#include "platform/flexgrid/grid.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"

namespace velmora {

class OknoLeaderExcelExportImport : public forms::Form {
 public:
  explicit OknoLeaderExcelExportImport(Component& c);

  forms::Label TXT_ExportImport1{*this, "TXT_ExportImport1"};
  forms::Label TXT_ExportImport2{*this, "TXT_ExportImport2"};
  forms::Label TXT_ExportImport3{*this, "TXT_ExportImport3"};
  ::velmora::JQWprogressBarMini JQWprogressBarMini{*this, "JQWprogressBarMini"};
  forms::CommandButton Command_Export{*this, "Command_Export"};
  forms::CommandButton Command_Import{*this, "Command_Import"};
  forms::CommandButton Command_ExportSel{*this, "Command_ExportSel"};
  forms::CommandButton Command_ImportSel{*this, "Command_ImportSel"};
  // Never shown: sorts the gathered values and feeds the workbook.
  flexgrid::Grid Tablica{*this, "Tablica"};

  void Form_Load() override {}
  void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override;

  // Export of every multileader of the layout, or of those picked on screen.
  void Command_Export_Click();
  void Command_ExportSel_Click();
  // Import into every multileader of the layout, or into those picked on screen.
  void Command_Import_Click();
  void Command_ImportSel_Click();

  // Selects the multileaders of the active layout (all, or picked on screen) and fills
  // ListExportLeader with one record per attribute definition of a block multileader and one
  // per text multileader. The list is replaced by every call that gets this far, even by one
  // that selects nothing.
  void SubGetListExportLeader(bool AllLeader);
  // Fills Tablica from ListExportLeader (a header row, then one row per record) and sorts the
  // data rows by text, multileader id and attribute id.
  void SubZapolnitTablicaExportLeader();

 private:
  void StartExportLeader(bool AllLeader);
  // False when the export stopped early (no connection, the model layout, Excel not started),
  // the stop having shown its own message.
  bool RunExportLeader(bool AllLeader);
  bool WriteTablicaToExcel();

  void StartImportLeader(bool AllLeader);
  // Replaces ListExportLeader with the rows of the workbook's active sheet (index r holds sheet
  // row r, index 0 stays empty). False when Excel could not be started or the file not opened.
  bool ReadExcelImportLeader(const std::string& FileName);
  // False when it stopped early (no connection, the model layout).
  bool ApplyImportLeader(bool AllLeader);

  // Connects to the CAD program and checks that a paper layout is active ("Only Layout !"
  // otherwise); true when the run may go on.
  bool ConnectedOnLayout();

  Component& c_;
  // The Excel application of the export or import under way; released at its end.
  excel::ApplicationPtr ExcelApp;
};

}  // namespace velmora
