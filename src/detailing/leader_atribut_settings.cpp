// The multileader-attribute window's settings section, in write and read order.
#include "detailing/leader_atribut_settings.h"

#include "detailing/okno_func_leader_atribut.h"
#include "host/startup_steps.h"
#include "ui/control_access.h"

namespace velmora {

namespace {

// Ties each key of the settings section to the control that holds its value, so that saving and
// loading work from one table and cannot differ in their keys. The last number is the index within
// a control array, as for the two Option_SelectMetod buttons, and -1 marks a control without one.
constexpr StoredControl kKeys[] = {
    {"OptionSelectMetod0", "Option_SelectMetod", 0},
    {"OptionSelectMetod1", "Option_SelectMetod", 1},
    {"TextRazdelitel", "Text_Razdelitel", -1},
    {"TextStolbecFindValueAtribute", "Text_StolbecFindValueAtribute", -1},
    {"TextStolbecNameAtribute", "Text_StolbecNameAtribute", -1},
    {"TextStolbecNewValue1", "Text_StolbecNewValue1", -1},
    {"TextStolbecNewValue2", "Text_StolbecNewValue2", -1},
    {"TextStolbecNewValue3", "Text_StolbecNewValue3", -1},
    {"TextStolbecNewValue4", "Text_StolbecNewValue4", -1},
    {"CheckORNameAtribute", "Check_ORNameAtribute", -1},
    {"TextAllStolbecNameAtribute", "Text_AllStolbecNameAtribute", -1},
    {"TextRazdelitelExcel", "Text_RazdelitelExcel", -1},
    {"TextStartRows", "Text_StartRows", -1},
};

}  // namespace

// The extern declaration in the header gives this const object external linkage; without it, the
// name would be local to this source file.
const SettingsSection kOknoFuncLeaderAtributSettings{
    "OknoFuncLeaderAtribut", &WindowInstance<OknoFuncLeaderAtribut>, kKeys};

bool SaveIniOknoFuncLeaderAtribut(Component& c) {
  return SaveSection(c, kOknoFuncLeaderAtributSettings);
}

void LoadIniOknoFuncLeaderAtribut(Component& c) {
  LoadSection(c, kOknoFuncLeaderAtributSettings);
}

}  // namespace velmora
