// OknoFuncLeaderAtribut: the multileader-attribute replacement window. A run rewrites at most
// one attribute of each block multileader of the active paper layout, by rules read from the
// list file or from the window's grid, which an Excel workbook fills; a message then gives the
// count replaced. While the component runs, closing the window only hides it. Controls are
// public.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "controls/jqw_progress_bar_mini.h"
#include "controls/uni_textbox.h"
#include "host/atribut_zamena_rec.h"
#include "host/component.h"
#include "platform/excel/types.h"
#include "platform/flexgrid/grid.h"
#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/option_button.h"
#include "platform/forms/text_box.h"

namespace velmora {

class OknoFuncLeaderAtribut : public forms::Form {
 public:
  explicit OknoFuncLeaderAtribut(Component& c);

  // ---- the rule source: 0 the list file, 1 the grid (Excel)
  forms::ControlArray<forms::OptionButton> Option_SelectMetod{*this, "Option_SelectMetod", 2};

  // ---- the list file
  forms::Frame Frame_ZamenaAtribut{*this, "Frame_ZamenaAtribut"};
  forms::Label TXT_ZamenaAtribut1{*this, "TXT_ZamenaAtribut1", &Frame_ZamenaAtribut};
  forms::Label TXT_ZamenaAtribut2{*this, "TXT_ZamenaAtribut2", &Frame_ZamenaAtribut};
  forms::Label TXT_ZamenaAtribut3{*this, "TXT_ZamenaAtribut3", &Frame_ZamenaAtribut};
  forms::Label TXT_ZamenaAtribut4{*this, "TXT_ZamenaAtribut4", &Frame_ZamenaAtribut};
  // The field order of a list line.
  forms::Label TXT_ZamenaAtribut5{*this, "TXT_ZamenaAtribut5", &Frame_ZamenaAtribut};
  forms::CommandButton Command_ListAtribut{*this, "Command_ListAtribut", &Frame_ZamenaAtribut};
  forms::Label TXT_Razdelitel{*this, "TXT_Razdelitel", &Frame_ZamenaAtribut};
  // The field separator of the list file, matched without regard to case.
  forms::TextBox Text_Razdelitel{*this, "Text_Razdelitel", &Frame_ZamenaAtribut};

  // ---- the Excel source: column letters of the sought value, the name and the four pieces of
  // the new value (pieces 2 to 4 unused when empty), the joiner of the pieces, the first row
  forms::Frame Frame_OpenFileExcel{*this, "Frame_OpenFileExcel"};
  forms::Label Label1{*this, "Label1", &Frame_OpenFileExcel};
  forms::Label Label2{*this, "Label2", &Frame_OpenFileExcel};
  forms::Label Label3{*this, "Label3", &Frame_OpenFileExcel};
  forms::TextBox Text_StolbecFindValueAtribute{*this, "Text_StolbecFindValueAtribute",
                                               &Frame_OpenFileExcel};
  forms::TextBox Text_StolbecNameAtribute{*this, "Text_StolbecNameAtribute", &Frame_OpenFileExcel};
  forms::TextBox Text_StolbecNewValue1{*this, "Text_StolbecNewValue1", &Frame_OpenFileExcel};
  forms::TextBox Text_StolbecNewValue2{*this, "Text_StolbecNewValue2", &Frame_OpenFileExcel};
  forms::TextBox Text_StolbecNewValue3{*this, "Text_StolbecNewValue3", &Frame_OpenFileExcel};
  forms::TextBox Text_StolbecNewValue4{*this, "Text_StolbecNewValue4", &Frame_OpenFileExcel};
  // Ticked: every row gets the one name of Text_AllStolbecNameAtribute.
  forms::CheckBox Check_ORNameAtribute{*this, "Check_ORNameAtribute", &Frame_OpenFileExcel};
  UniTextbox Text_AllStolbecNameAtribute{*this, "Text_AllStolbecNameAtribute",
                                         &Frame_OpenFileExcel};
  forms::Label TXT_RazdelitelExcel{*this, "TXT_RazdelitelExcel", &Frame_OpenFileExcel};
  forms::TextBox Text_RazdelitelExcel{*this, "Text_RazdelitelExcel", &Frame_OpenFileExcel};
  forms::Label TXT_StartRows{*this, "TXT_StartRows", &Frame_OpenFileExcel};
  forms::TextBox Text_StartRows{*this, "Text_StartRows", &Frame_OpenFileExcel};
  forms::CommandButton Command_OpenFileExcel{*this, "Command_OpenFileExcel", &Frame_OpenFileExcel};
  // The rules read from Excel: number, find value, name, new value.
  flexgrid::Grid Tablica{*this, "Tablica"};

  ::velmora::JQWprogressBarMini JQWprogressBarMini{*this, "JQWprogressBarMini"};
  forms::CommandButton Command_Start{*this, "Command_Start"};
  forms::CommandButton Command_Save{*this, "Command_Save"};

  // The rules of the last run, rebuilt before every run from the list file or the grid.
  std::vector<AtributZamenaRec> ReplaceAtributLeaderList;
  // The attributes replaced in the current run.
  int32_t ReplacedCount = 0;
  // The Excel application while a workbook is read; null otherwise.
  excel::ApplicationPtr ExcelApp;

  // ---- event handlers; Form_Load does nothing
  void Command_Start_Click();
  void Command_ListAtribut_Click();
  void Command_Save_Click();
  void Command_OpenFileExcel_Click();
  void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override;

  // Replaces the attributes of the multileaders of the active layout: all of them (Allblock
  // true) or those the user picks.
  void SubReplaceBlocksAtributLeader(bool Allblock);

 private:
  // The run; false when it stopped early (no list file, no connection, the model layout), the
  // stop having shown its own message.
  bool StartReplaceLeaderAtributes();
  bool ReadLeaderAtributList();
  // Fills the grid from the workbook; false when Excel could not be started or the workbook
  // could not be opened (the grid then holds its header row only).
  bool ReadExcelToTablica(const std::string& FileName);
  bool TablicaToLeaderAtributList();

  Component& c_;
};

}  // namespace velmora
