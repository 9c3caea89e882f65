// The detailing dialog's settings section, in write and read order.
#include "detailing/detail_settings_section.h"

#include "detailing/okno_detailing.h"
#include "host/startup_steps.h"
#include "ui/control_access.h"

namespace velmora {

namespace {

// Maps each stored key of the detailing dialog to the control that holds its value, and hands the
// table to the shared section writer and reader. Both directions use the same rows, so a control
// added here is saved and loaded alike.
constexpr StoredControl kOknoDetailingKeys[] = {
    {"TextNameSloiDetal", "Text_NameSloiDetal", -1},
    {"OptionColorSloiDetal0", "Option_ColorSloiDetal", 0},
    {"OptionColorSloiDetal1", "Option_ColorSloiDetal", 1},
    {"TextColorSloiDetal", "Text_ColorSloiDetal", -1},
    {"CheckUchetVnutriDetal", "Check_UchetVnutriDetal", -1},
    {"TextNameSloiVnutri", "Text_NameSloiVnutri", -1},
    {"TextMashtabBumaga", "Text_MashtabBumaga", -1},
    {"TextMashtabModel", "Text_MashtabModel", -1},
    {"TextViewportPrirachenie", "Text_ViewportPrirachenie", -1},
    {"TextViewportStep", "Text_ViewportStep", -1},
    {"TextNameSloiViewport", "Text_NameSloiViewport", -1},
    {"CheckZablokirovatViewport", "Check_ZablokirovatViewport", -1},
    {"CheckSozdatRazmer", "Check_SozdatRazmer", -1},
    {"TextNameSloiRazmer", "Text_NameSloiRazmer", -1},
    {"CheckSozdatNomer", "Check_SozdatNomer", -1},
    {"TextNameSloiPos", "Text_NameSloiPos", -1},
    {"TextPrefixPos", "Text_PrefixPos", -1},
    {"CheckAutoSave", "Check_AutoSave", -1},
    {"TextNameLayout", "Text_NameLayout", -1},
};

}  // namespace

// The section name and the keys identify values in files already saved; renaming one leaves its
// old value unread.
const SettingsSection kOknoDetailingSettings{"OknoDetailing", &WindowInstance<OknoDetailing>,
                                             kOknoDetailingKeys};

// Passes on the result of SaveSection, so a caller can tell a failed save.
bool SaveIniOknoDetailing(Component& c) { return SaveSection(c, kOknoDetailingSettings); }
// Returns nothing: a caller learns of no failed load from here.
void LoadIniOknoDetailing(Component& c) { LoadSection(c, kOknoDetailingSettings); }

}  // namespace velmora
