// The multileader-attribute window's section "OknoFuncLeaderAtribut" of the settings file: the
// rule source, the separators, the Excel columns and the first Excel row. The reader,
// LoadIniOknoFuncLeaderAtribut, is a start-up step (host/startup_steps.h).
#pragma once

#include "host/component.h"
#include "ui/settings_store.h"

namespace velmora {

extern const SettingsSection kOknoFuncLeaderAtributSettings;

// Writes the section's 13 keys; true when every key was written.
bool SaveIniOknoFuncLeaderAtribut(Component& c);

}  // namespace velmora
