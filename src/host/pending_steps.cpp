// Placeholders of the start-up steps whose subsystems are not built yet. When a subsystem
// defines its step in its own folder, its line here goes.
#include "host/startup_steps.h"

namespace velmora {

// Without a language file the built-in texts stay; the first thing the loader does is to put
// the built-in message texts in place.
void LoadLanguage(Component& c) { SetBuiltInMessageTexts(c.vars); }

void LoadINIOknoOption(Component&) {}
void LoadIniOknoFuncLeaderAtribut(Component&) {}
void LoadIniOknoLeader(Component&) {}
void LoadIniOknoDetailing(Component&) {}
void LoadIniOknoZolvex(Component&) {}
void SetupTable(Component&) {}
void SaveIniOknoZolvex(Component&) {}

}  // namespace velmora
