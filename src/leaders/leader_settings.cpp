// The leader window's settings section "OknoLeader", in write and read order.
#include "host/startup_steps.h"
#include "leaders/okno_leader.h"
#include "ui/control_access.h"
#include "ui/settings_store.h"

namespace velmora {

namespace {

// Ties each stored key to one control of the leader window by the control's name and, for a
// control array, the element's index; -1 marks a control that stands alone. Saving and loading are
// given this same table, so a key is not written under one name and read under another. An option
// group takes one key per button: "OptionBlockName2" is Option_BlockName(2), the last of three. A
// control without a row, such as the hidden SortTablica, is left out of the settings. The names
// are plain text, so the compiler does not notice a control renamed in okno_leader.h but not here.
constexpr StoredControl kOknoLeaderKeys[] = {
    {"OptionSolidOrBlock0", "Option_SolidOrBlock", 0},
    {"OptionSolidOrBlock1", "Option_SolidOrBlock", 1},
    {"OptionBlockName0", "Option_BlockName", 0},
    {"OptionBlockName1", "Option_BlockName", 1},
    {"OptionBlockName2", "Option_BlockName", 2},
    {"TextSelectBlockName", "Text_SelectBlockName", -1},
    {"CheckGetAttributIzBlock", "Check_GetAttributIzBlock", -1},
    {"TextTagAttributIzBlock", "Text_TagAttributIzBlock", -1},
    {"CheckInsertPointStrelka", "Check_InsertPointStrelka", -1},
    {"CheckInsertPoint", "Check_InsertPoint", -1},
    {"CheckRepeat", "Check_Repeat", -1},
    {"CheckRegen", "Check_Regen", -1},
    {"CheckZoom", "Check_Zoom", -1},
    {"TextStepLeader", "Text_StepLeader", -1},
    {"CheckAutoSave", "Check_AutoSave", -1},
    {"CheckTolkoIsertTextListNameBlock", "Check_TolkoIsertTextListNameBlock", -1},
    {"TextNameStyleLeaderListNameBlock", "Text_NameStyleLeaderListNameBlock", -1},
    {"TextNameLayerIsertText", "Text_NameLayerIsertText", -1},
    {"OptionStringParam0", "Option_StringParam", 0},
    {"OptionStringParam1", "Option_StringParam", 1},
    {"OptionStringParam2", "Option_StringParam", 2},
    {"OptionStringParam3", "Option_StringParam", 3},
    {"OptionStringParam4", "Option_StringParam", 4},
    {"OptionStringParam5", "Option_StringParam", 5},
    {"OptionStringParam6", "Option_StringParam", 6},
    {"OptionStringTag1Param0", "Option_StringTag1Param", 0},
    {"OptionStringTag1Param1", "Option_StringTag1Param", 1},
    {"OptionStringTag1Param2", "Option_StringTag1Param", 2},
    {"OptionStringTag1Param3", "Option_StringTag1Param", 3},
    {"OptionStringTag1Param4", "Option_StringTag1Param", 4},
    {"OptionStringTag1Param5", "Option_StringTag1Param", 5},
    {"OptionStringTag1Param6", "Option_StringTag1Param", 6},
    {"CheckListAtributTag1", "Check_ListAtributTag1", -1},
    {"CheckListNameBlockTag1", "Check_ListNameBlockTag1", -1},
    {"CheckLeaderListNameBlock", "Check_LeaderListNameBlock", -1},
    {"OptionStringTag2Param0", "Option_StringTag2Param", 0},
    {"OptionStringTag2Param1", "Option_StringTag2Param", 1},
    {"OptionStringTag2Param2", "Option_StringTag2Param", 2},
    {"OptionStringTag2Param3", "Option_StringTag2Param", 3},
    {"OptionStringTag2Param4", "Option_StringTag2Param", 4},
    {"OptionStringTag2Param5", "Option_StringTag2Param", 5},
    {"OptionStringTag2Param6", "Option_StringTag2Param", 6},
    {"CheckListAtributTag2", "Check_ListAtributTag2", -1},
    {"CheckListNameBlockTag2", "Check_ListNameBlockTag2", -1},
    {"CheckIsertTextListNameBlock", "Check_IsertTextListNameBlock", -1},
    {"TextStringParam1", "Text_StringParam1", -1},
    {"TextStringParam2", "Text_StringParam2", -1},
    {"TextRazdelitel", "Text_Razdelitel", -1},
    {"TextObrabotkaTagAttribut1", "Text_ObrabotkaTagAttribut1", -1},
    {"TextObrabotkaTagAttribut2", "Text_ObrabotkaTagAttribut2", -1},
    {"CheckTolkoAttributPusto", "Check_TolkoAttributPusto", -1},
};

// The window is given as a function's address and not as an object, because no Component is at
// hand where this constant is defined. The key table has static storage, so it outlives every use
// of the section.
const SettingsSection kOknoLeaderSettings{"OknoLeader", &WindowInstance<OknoLeader>,
                                          kOknoLeaderKeys};

}  // namespace

// Command_Save_Click passes the answer on to ReportSettingsSave; the auto-save in Form_QueryUnload
// drops it, so a failed write there is not reported.
bool SaveIniOknoLeader(Component& c) { return SaveSection(c, kOknoLeaderSettings); }
// Gives no result, so the caller cannot tell a failed load from a good one. The constructor of
// OknoLeader has set the design values before a load can reach the controls.
void LoadIniOknoLeader(Component& c) { LoadSection(c, kOknoLeaderSettings); }

}  // namespace velmora
