// OknoZolvex: the main window. Its three docked panels hold the kind options, the selection
// commands, the result grid with its hidden work grid, the summation switches, the row tools and
// the export commands; the hidden TablName* labels carry the result table's header texts.
// Controls are public: the table, measurement and export routines read and set them directly.
#pragma once

#include <cstdint>

#include "controls/modul_huk.h"
#include "controls/uni_textbox.h"
#include "host/component.h"
#include "platform/flexgrid/grid.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/menu_item.h"
#include "platform/forms/option_button.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/text_box.h"

namespace velmora {

class OknoZolvex : public forms::Form {
 public:
  explicit OknoZolvex(Component& c);

  // Design sizes, twips.
  static constexpr double kClientWidth = 14535;
  static constexpr double kClientHeight = 10455;
  static constexpr double kPictureVerhHeight = 1875;
  static constexpr double kPictureNizHeight = 900;
  static constexpr double kFrameKnopkiPoiskWidth = 3735;
  static constexpr double kFrameKnopkiCadWidth = 4575;
  static constexpr double kRightMargin = 50;

  // ---- menu bar, in order
  forms::MenuItem mnuOption{*this, "mnuOption"};
  forms::MenuItem mnuLeader{*this, "mnuLeader"};
  forms::MenuItem mnuDetailing{*this, "mnuDetailing"};
  forms::MenuItem mnuFunction{*this, "mnuFunction"};
  forms::MenuItem mnuExcelExportImport{*this, "mnuExcelExportImport", &mnuFunction};
  forms::MenuItem mnuSep1{*this, "mnuSep1", &mnuFunction};
  forms::MenuItem mnuFunctionLeaderAtribut{*this, "mnuFunctionLeaderAtribut", &mnuFunction};
  forms::MenuItem mnuFunctionAtribut{*this, "mnuFunctionAtribut", &mnuFunction};
  forms::MenuItem mnuLang{*this, "mnuLang"};
  forms::MenuItem mnuAbout{*this, "mnuAbout"};

  // ---- the three docked panels (top and bottom first, so the left one takes the rest)
  forms::PictureBox PictureVerh{*this, "PictureVerh"};
  forms::PictureBox PictureNiz{*this, "PictureNiz"};
  forms::PictureBox PictureLeft{*this, "PictureLeft"};

  // ---- PictureLeft: the result grid, the work grid and the in-cell editor
  flexgrid::Grid Tablica{*this, "Tablica", &PictureLeft};
  flexgrid::Grid Tablica_Temp{*this, "Tablica_Temp", &PictureLeft};
  forms::TextBox TextDliaTablici{*this, "TextDliaTablici", &PictureLeft};

  // ---- PictureVerh, left: the part kind
  forms::Frame Frame_TipObject{*this, "Frame_TipObject", &PictureVerh};
  forms::ControlArray<forms::OptionButton> Option_TipObject{*this, "Option_TipObject", 5,
                                                            &Frame_TipObject};

  // ---- PictureVerh, middle: the custom kinds, three groups of three
  forms::Frame Frame_UserSolid{*this, "Frame_UserSolid", &PictureVerh};
  forms::Label TXT_2Vector{*this, "TXT_2Vector", &Frame_UserSolid};
  forms::Label TXT_3Vector{*this, "TXT_3Vector", &Frame_UserSolid};
  forms::Label TXT_Obiem{*this, "TXT_Obiem", &Frame_UserSolid};
  forms::ControlArray<forms::OptionButton> Option_UserSolid{*this, "Option_UserSolid", 9,
                                                            &Frame_UserSolid};
  forms::ControlArray<UniTextbox> Text_UserSolid{*this, "Text_UserSolid", 9,
                                                       &Frame_UserSolid};
  forms::ControlArray<forms::CommandButton> Command_ListUserSolid{
      *this, "Command_ListUserSolid", 9, &Frame_UserSolid};

  // ---- PictureVerh, right: the selection commands, the layer filter and the sort order
  forms::Frame Frame_KnopkiPoisk{*this, "Frame_KnopkiPoisk", &PictureVerh};
  forms::CommandButton Command_Vibrat{*this, "Command_Vibrat", &Frame_KnopkiPoisk};
  forms::CommandButton Command_VibratRamka{*this, "Command_VibratRamka", &Frame_KnopkiPoisk};
  forms::CommandButton Command_VibratVse{*this, "Command_VibratVse", &Frame_KnopkiPoisk};
  forms::CheckBox Check_TolkoVSloe{*this, "Check_TolkoVSloe", &Frame_KnopkiPoisk};
  forms::ComboBox Combo_NameSloi{*this, "Combo_NameSloi", &Frame_KnopkiPoisk};
  forms::ControlArray<forms::OptionButton> Option_Sort{*this, "Option_Sort", 3,
                                                       &Frame_KnopkiPoisk};

  // ---- PictureNiz: summation, row tools, warning, exports
  forms::CheckBox Check_SummStroki{*this, "Check_SummStroki", &PictureNiz};
  forms::CheckBox Check_SummItogo{*this, "Check_SummItogo", &PictureNiz};
  forms::CheckBox Check_AddNomer{*this, "Check_AddNomer", &PictureNiz};
  forms::CommandButton Command_PokazatBlok{*this, "Command_PokazatBlok", &PictureNiz};
  forms::CommandButton Command_Skrit{*this, "Command_Skrit", &PictureNiz};
  forms::CommandButton Command_Isolirovat{*this, "Command_Isolirovat", &PictureNiz};
  forms::CommandButton Command_Pokazat{*this, "Command_Pokazat", &PictureNiz};
  forms::Label TXT_Vnimanie{*this, "TXT_Vnimanie", &PictureNiz};
  forms::Frame Frame_KnopkiCAD{*this, "Frame_KnopkiCAD", &PictureNiz};
  forms::CommandButton Command_ExportExcel{*this, "Command_ExportExcel", &Frame_KnopkiCAD};
  forms::CommandButton Command_ExportCAD{*this, "Command_ExportCAD", &Frame_KnopkiCAD};

  // ---- the hidden header labels of the result table
  forms::Label TablNameNomer{*this, "TablNameNomer"};
  forms::Label TablNameName{*this, "TablNameName"};
  forms::Label TablNameVector1{*this, "TablNameVector1"};
  forms::Label TablNameVector2{*this, "TablNameVector2"};
  forms::Label TablNameVector3{*this, "TablNameVector3"};
  forms::Label TablNameRazmer1{*this, "TablNameRazmer1"};
  forms::Label TablNameRazmer2{*this, "TablNameRazmer2"};
  forms::Label TablNameRazmer3{*this, "TablNameRazmer3"};
  forms::Label TablNameDiametr{*this, "TablNameDiametr"};
  forms::Label TablNameDlina{*this, "TablNameDlina"};
  forms::Label TablNameOsnovanie{*this, "TablNameOsnovanie"};
  forms::Label TablNameLayer{*this, "TablNameLayer"};
  forms::Label TablNameColor{*this, "TablNameColor"};
  forms::Label TablNameIDobject{*this, "TablNameIDobject"};
  forms::Label TablNameObiem{*this, "TablNameObiem"};
  forms::Label TablNameKolvo{*this, "TablNameKolvo"};
  forms::Label TablNameMassa{*this, "TablNameMassa"};
  forms::Label TablNamePlosad{*this, "TablNamePlosad"};
  forms::Label TablNamePlosadList{*this, "TablNamePlosadList"};
  forms::Label TablNameTolsina{*this, "TablNameTolsina"};
  forms::Label TablNameSumma{*this, "TablNameSumma"};

  // ---- the selection road: select and measure the solids by mode (0 pick, 1 crossing window,
  // 5 all), fill the work table, then refill; and the refill of the result table from the work
  // table, ending with "Processing finished" when the table was filled (the settings dialog
  // calls it too)
  void SubSozdatSpecif(int16_t& mode);
  void ObnovitPostObrabotka();

  // ---- event handlers
  void Form_Load() override;
  // Public: the launcher's ZbxResize reaches it through the window's resize event.
  void Form_Resize() override;
  void PictureLeft_Resize();
  void PictureVerh_Resize();
  void PictureNiz_Resize();

  // Kind options, layer filter, list files (okno_zolvex_handlers.cpp).
  void Option_TipObject_Click(int16_t Index);
  void Option_UserSolid_Click(int16_t Index);
  void Command_ListUserSolid_Click(int16_t Index);
  void Check_TolkoVSloe_Click();
  void Combo_NameSloi_Click() {}
  // Selection, summation, row tools, exports.
  void Command_Vibrat_Click();
  void Command_VibratRamka_Click();
  void Command_VibratVse_Click();
  void Check_SummStroki_Click();
  void Check_SummItogo_Click();
  void Command_PokazatBlok_Click();
  void Command_Skrit_Click();
  void Command_Isolirovat_Click();
  void Command_Pokazat_Click();
  void Command_ExportExcel_Click();
  void Command_ExportCAD_Click();
  // The result table and its in-cell editor.
  void Tablica_DblClick();
  void Tablica_Click();
  void Tablica_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
  void Tablica_GotFocus();
  void Tablica_LeaveCell();
  // The menu.
  void mnuOption_Click();
  void mnuLeader_Click();
  void mnuDetailing_Click();
  void mnuExcelExportImport_Click();
  void mnuFunctionLeaderAtribut_Click();
  void mnuFunctionAtribut_Click();
  void mnuLang_Click();
  void mnuAbout_Click();

 private:
  void SetDesignTexts();
  void SetDesignStates();
  // Connects every control event to its handler (okno_zolvex_handlers.cpp).
  void WireHandlers();

  // A selection button: the selection road by mode, unless another action runs.
  void StartSelection(int16_t mode);
  // SetupTable, then the refill: what a change of kind, custom kind or summation switch does.
  void SetupAndRefill();
  // The row tools: connect, then the tool on the id column of the table on screen.
  void RunRowTool(void (*tool)(Component&, int32_t));
  // Begins the action of a click on an option or check box. While another action runs the
  // click is refused (empty) and the controls are put back to the state the table on screen
  // was made with; the clicks that putting back raises are empty too.
  BusyGuard::Action BeginOptionClick();
  void PutBackRefusedOptions();
  // Writes a pending in-cell edit into the grid's current cell and hides the editor.
  void CommitCellEdit();

  // The options the table on screen was made with: what a refused click is put back to.
  struct AcceptedOptions {
    int16_t tipObject = 0;
    int16_t userSolid = 0;
    int16_t summStroki = 0;
    int16_t summItogo = 0;
    int16_t tolkoVSloe = 0;
  };
  AcceptedOptions accepted_;
  bool puttingBack_ = false;

  Component& c_;
  // The mouse-wheel hook of the result grid.
  ModulHUK modulHuk_;
};

}  // namespace velmora
