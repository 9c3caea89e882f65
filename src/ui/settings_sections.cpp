// The settings sections of the main window and of the settings dialog, in write and read order.
#include "ui/okno_option.h"
#include "ui/okno_zolvex.h"
#include "ui/control_access.h"
#include "ui/settings_store.h"

namespace velmora {

namespace {

// "CheckTolkoVSloe" comes before "ComboNameSloi": ticking the box refills the combo's list from
// the drawing, and the stored layer name is put in after that. Check_AddNomer is not stored.
constexpr StoredControl kOknoZolvexKeys[] = {
    {"OptionTipObject0", "Option_TipObject", 0, "True"},
    {"OptionTipObject1", "Option_TipObject", 1, "False"},
    {"OptionTipObject2", "Option_TipObject", 2, "False"},
    {"OptionTipObject3", "Option_TipObject", 3, "False"},
    {"OptionTipObject4", "Option_TipObject", 4, "False"},
    {"OptionUserSolid0", "Option_UserSolid", 0, "True"},
    {"OptionUserSolid1", "Option_UserSolid", 1, "False"},
    {"OptionUserSolid2", "Option_UserSolid", 2, "False"},
    {"OptionUserSolid3", "Option_UserSolid", 3, "False"},
    {"OptionUserSolid4", "Option_UserSolid", 4, "False"},
    {"OptionUserSolid5", "Option_UserSolid", 5, "False"},
    {"OptionUserSolid6", "Option_UserSolid", 6, "False"},
    {"OptionUserSolid7", "Option_UserSolid", 7, "False"},
    {"OptionUserSolid8", "Option_UserSolid", 8, "False"},
    {"TextUserSolid0", "Text_UserSolid", 0},
    {"TextUserSolid1", "Text_UserSolid", 1},
    {"TextUserSolid2", "Text_UserSolid", 2},
    {"TextUserSolid3", "Text_UserSolid", 3},
    {"TextUserSolid4", "Text_UserSolid", 4},
    {"TextUserSolid5", "Text_UserSolid", 5},
    {"TextUserSolid6", "Text_UserSolid", 6},
    {"TextUserSolid7", "Text_UserSolid", 7},
    {"TextUserSolid8", "Text_UserSolid", 8},
    {"CheckTolkoVSloe", "Check_TolkoVSloe", -1},
    {"ComboNameSloi", "Combo_NameSloi", -1},
    {"CheckSummStroki", "Check_SummStroki", -1},
    {"CheckSummItogo", "Check_SummItogo", -1},
    {"OptionSort0", "Option_Sort", 0, "True"},
    {"OptionSort1", "Option_Sort", 1, "False"},
    {"OptionSort2", "Option_Sort", 2, "False"},
};

constexpr StoredControl kOknoOptionKeys[] = {
    {"CheckObiemM3", "Check_ObiemM3", -1},
    {"CheckPlosadM3", "Check_PlosadM3", -1},
    {"OptionEdiniciChertej0", "Option_EdiniciChertej", 0},
    {"OptionEdiniciChertej1", "Option_EdiniciChertej", 1},
    {"OptionEdiniciChertej2", "Option_EdiniciChertej", 2},
    {"CheckSummaLayer", "Check_SummaLayer", -1},
    {"CheckSummaColor", "Check_SummaColor", -1},
    {"CheckSummaDlina", "Check_SummaDlina", -1},
    {"TextPlotnost", "Text_Plotnost", -1},
    {"CheckProverkaObnovlenia", "Check_ProverkaObnovlenia", -1},
    {"CheckUpdateTablica", "Check_UpdateTablica", -1},
};

}  // namespace

const SettingsSection kOknoZolvexSettings{"OknoZolvex", &WindowInstance<OknoZolvex>,
                                          kOknoZolvexKeys};
const SettingsSection kOknoOptionSettings{"OknoOption", &WindowInstance<OknoOption>,
                                          kOknoOptionKeys};

}  // namespace velmora
