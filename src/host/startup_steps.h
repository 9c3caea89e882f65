// The start-up and shut-down steps that belong to other subsystems: the language texts, the
// window settings and the result table's layout. Each is defined by the subsystem that owns it;
// until then pending_steps.cpp holds its placeholder.
#pragma once

#include "host/component.h"

namespace velmora {

// The message texts and the texts of every window in the chosen language.
void LoadLanguage(Component& c);
// The window settings sections, read in this order at start-up.
void LoadINIOknoOption(Component& c);
void LoadIniOknoFuncLeaderAtribut(Component& c);
void LoadIniOknoLeader(Component& c);
void LoadIniOknoDetailing(Component& c);
void LoadIniOknoZolvex(Component& c);
// The result table's layout for the chosen part kind.
void SetupTable(Component& c);
// The main window's options, written first by ZbxStop.
void SaveIniOknoZolvex(Component& c);

}  // namespace velmora
