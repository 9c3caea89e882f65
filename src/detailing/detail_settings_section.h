// The detailing dialog's section "OknoDetailing" of the settings file. Its reader,
// LoadIniOknoDetailing, is a start-up step (host/startup_steps.h).
#pragma once

#include "host/component.h"
#include "ui/settings_store.h"

namespace velmora {

extern const SettingsSection kOknoDetailingSettings;

// Writes the dialog's 19 keys; true when every key was written.
bool SaveIniOknoDetailing(Component& c);

}  // namespace velmora
