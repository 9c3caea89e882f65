// OknoLeader: the leader window. It holds every option of the multileader placement through a
// paper-space viewport, the two start buttons, the buttons that open the leader list files,
// the save button and the auto-save switch. While the component runs, closing it only hides it.
// Controls are public: the placement reads them directly.
#pragma once

#include <array>
#include <cstdint>

#include "controls/jqw_progress_bar_mini.h"
#include "controls/uni_textbox.h"
#include "host/component.h"
#include "leaders/leader_state.h"
#include "platform/cad/types.h"
#include "platform/flexgrid/grid.h"
#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/option_button.h"
#include "platform/forms/text_box.h"
#include "ui/window_texts.h"

namespace velmora {

class OknoLeader : public forms::Form {
 public:
  explicit OknoLeader(Component& c);

  // ---- objects to work with: 0 3D solids, 1 block references
  forms::Frame Frame_SolidOrBlock{*this, "Frame_SolidOrBlock"};
  forms::ControlArray<forms::OptionButton> Option_SolidOrBlock{*this, "Option_SolidOrBlock", 2,
                                                               &Frame_SolidOrBlock};

  // ---- blocks to process: 0 all, 1 name begins with the text, 2 exactly that name
  forms::Frame Frame_BlockName{*this, "Frame_BlockName"};
  forms::ControlArray<forms::OptionButton> Option_BlockName{*this, "Option_BlockName", 3,
                                                            &Frame_BlockName};
  UniTextbox Text_SelectBlockName{*this, "Text_SelectBlockName", &Frame_BlockName};
  // Read the value of the attribute tagged Text_TagAttributIzBlock from each block.
  forms::CheckBox Check_GetAttributIzBlock{*this, "Check_GetAttributIzBlock", &Frame_BlockName};
  forms::Label TXT_TagAttributIzBlock{*this, "TXT_TagAttributIzBlock", &Frame_BlockName};
  UniTextbox Text_TagAttributIzBlock{*this, "Text_TagAttributIzBlock", &Frame_BlockName};

  // ---- working options
  forms::Frame Frame_Parametri{*this, "Frame_Parametri"};
  // Ask for the arrow point when a single object is found.
  forms::CheckBox Check_InsertPointStrelka{*this, "Check_InsertPointStrelka", &Frame_Parametri};
  // Ask for the landing point of the first leader.
  forms::CheckBox Check_InsertPoint{*this, "Check_InsertPoint", &Frame_Parametri};
  // Repeat the selection through the same viewport until one finds nothing.
  forms::CheckBox Check_Repeat{*this, "Check_Repeat", &Frame_Parametri};
  forms::CheckBox Check_Regen{*this, "Check_Regen", &Frame_Parametri};
  // Zoom to the drawing's extents before and after the placement.
  forms::CheckBox Check_Zoom{*this, "Check_Zoom", &Frame_Parametri};
  forms::Label TXT_StepLeader{*this, "TXT_StepLeader", &Frame_Parametri};
  // Vertical step between successive landings, paper units.
  forms::TextBox Text_StepLeader{*this, "Text_StepLeader", &Frame_Parametri};
  forms::CommandButton Command_Save{*this, "Command_Save", &Frame_Parametri};
  // Save the settings whenever the window is closed.
  forms::CheckBox Check_AutoSave{*this, "Check_AutoSave", &Frame_Parametri};

  // ---- leader options
  forms::Frame Frame_ParamLeader{*this, "Frame_ParamLeader"};
  forms::Frame Frame_StringParam{*this, "Frame_StringParam", &Frame_ParamLeader};
  // Text of the leader: 0 block name, 1 attribute read from the block, 2 running number,
  // 3 number in the result table, 4 empty, 5 the run's last text, 6 Text_StringParam1.
  forms::ControlArray<forms::OptionButton> Option_StringParam{*this, "Option_StringParam", 7,
                                                              &Frame_StringParam};
  UniTextbox Text_StringParam1{*this, "Text_StringParam1", &Frame_ParamLeader};
  UniTextbox Text_StringParam2{*this, "Text_StringParam2", &Frame_ParamLeader};
  // Name list: a matching name gives the leader its list text and the separate style.
  forms::CheckBox Check_LeaderListNameBlock{*this, "Check_LeaderListNameBlock",
                                            &Frame_ParamLeader};
  // Name list: a matching name gets the list text beside its arrow point.
  forms::CheckBox Check_IsertTextListNameBlock{*this, "Check_IsertTextListNameBlock",
                                               &Frame_ParamLeader};
  // Only the name-list results: no other leaders.
  forms::CheckBox Check_TolkoIsertTextListNameBlock{*this, "Check_TolkoIsertTextListNameBlock",
                                                    &Frame_ParamLeader};
  forms::Label TXT_NameStyleLeaderListNameBlock{*this, "TXT_NameStyleLeaderListNameBlock",
                                                &Frame_ParamLeader};
  UniTextbox Text_NameStyleLeaderListNameBlock{*this, "Text_NameStyleLeaderListNameBlock",
                                               &Frame_ParamLeader};
  forms::Label TXT_NameLayerIsertText{*this, "TXT_NameLayerIsertText", &Frame_ParamLeader};
  UniTextbox Text_NameLayerIsertText{*this, "Text_NameLayerIsertText", &Frame_ParamLeader};
  forms::Label TXT_ListAtribut{*this, "TXT_ListAtribut", &Frame_ParamLeader};
  forms::CommandButton Command_ListAtribut{*this, "Command_ListAtribut", &Frame_ParamLeader};
  forms::CommandButton Command_ListNameBlock{*this, "Command_ListNameBlock", &Frame_ParamLeader};
  forms::Label TXT_Razdelitel{*this, "TXT_Razdelitel", &Frame_ParamLeader};
  // Field separator of both list files.
  forms::TextBox Text_Razdelitel{*this, "Text_Razdelitel", &Frame_ParamLeader};

  // ---- the block inside the leader: two attributes, each with its own source
  forms::Frame Frame_BlockParam{*this, "Frame_BlockParam", &Frame_ParamLeader};
  forms::Label TXT_ObrabotkaTagAttribut{*this, "TXT_ObrabotkaTagAttribut", &Frame_BlockParam};
  UniTextbox Text_ObrabotkaTagAttribut1{*this, "Text_ObrabotkaTagAttribut1", &Frame_BlockParam};
  UniTextbox Text_ObrabotkaTagAttribut2{*this, "Text_ObrabotkaTagAttribut2", &Frame_BlockParam};
  // Fill those attributes only while they are empty.
  forms::CheckBox Check_TolkoAttributPusto{*this, "Check_TolkoAttributPusto", &Frame_BlockParam};
  forms::Frame Frame1{*this, "Frame1", &Frame_BlockParam};
  forms::Label Label1{*this, "Label1", &Frame1};
  forms::Label Label2{*this, "Label2", &Frame1};
  forms::Label Label3{*this, "Label3", &Frame1};
  // Value of the first attribute: 0 to 4 as Option_StringParam, 5 the definition's default,
  // 6 Text_StringParam1.
  forms::ControlArray<forms::OptionButton> Option_StringTag1Param{*this, "Option_StringTag1Param",
                                                                  7, &Frame1};
  forms::CheckBox Check_ListAtributTag1{*this, "Check_ListAtributTag1", &Frame1};
  forms::CheckBox Check_ListNameBlockTag1{*this, "Check_ListNameBlockTag1", &Frame1};
  forms::Frame Frame2{*this, "Frame2", &Frame_BlockParam};
  forms::Label Label4{*this, "Label4", &Frame2};
  forms::Label Label5{*this, "Label5", &Frame2};
  forms::Label Label6{*this, "Label6", &Frame2};
  // Value of the second attribute: as the first, 6 being Text_StringParam2.
  forms::ControlArray<forms::OptionButton> Option_StringTag2Param{*this, "Option_StringTag2Param",
                                                                  7, &Frame2};
  forms::CheckBox Check_ListAtributTag2{*this, "Check_ListAtributTag2", &Frame2};
  forms::CheckBox Check_ListNameBlockTag2{*this, "Check_ListNameBlockTag2", &Frame2};

  // ---- start, progress
  forms::CommandButton Command_GetAll{*this, "Command_GetAll"};
  forms::CommandButton Command_Get{*this, "Command_Get"};
  velmora::JQWprogressBarMini JQWprogressBarMini{*this, "JQWprogressBarMini"};
  // Invisible; the found objects are sorted in memory (SortViewportObjects).
  flexgrid::Grid SortTablica{*this, "SortTablica"};

  // The run's shared data, kept for the component's life.
  LeaderState state;

  // ---- event handlers; Form_Load does nothing
  void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override;
  void Command_ListAtribut_Click();
  void Command_ListNameBlock_Click();
  void Command_Get_Click();
  void Command_GetAll_Click();
  void Command_Save_Click();

 private:
  std::array<UniTextbox*, 8> UnicodeBoxes();

  Component& c_;
};

// The window's language texts.
extern const WindowTexts kOknoLeaderTexts;

// Writes the window's section "OknoLeader"; true when every key was written.
bool SaveIniOknoLeader(Component& c);
// (LoadIniOknoLeader is a start-up step: host/startup_steps.h.)

// Connects to the CAD program, lets the user pick a paper-space viewport and places the
// leaders through it: every object the viewport's window crosses (ProcessAll) or the objects
// the user selects, repeated through the same viewport while Check_Repeat is ticked and a
// selection finds something.
void StartLeaders(Component& c, bool ProcessAll);

}  // namespace velmora
