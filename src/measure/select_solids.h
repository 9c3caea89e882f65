// The solid selection: gathers the 3D solids of the active layout (picked on screen, in a
// crossing window or all of them), on the chosen layer or on every layer that is on and
// thawed, and measures each into SolidRecords with progress and cancel.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/component.h"

namespace velmora {

// The three selection modes.
inline constexpr int16_t kSelectModePick = 0;     // the user picks solids on screen
inline constexpr int16_t kSelectModeWindow = 1;   // crossing window from two points
inline constexpr int16_t kSelectModeAll = 5;      // every solid of the active layout

// The named selection set the measurement uses; deleted and made anew on every run.
inline constexpr std::string_view kSelectionSetName = "VremeniyNabor";

// Selects the solids by mode and measures them into SolidRecords (see solid_record.h for the
// states the array passes through). Expects the CAD connection made and CancelProcess clear.
void SelectSolids(Component& c, int16_t mode);

// A layer name as a selection-filter pattern that matches that name only: every wild-card
// character of the filter language is preceded by a backquote.
std::string EscapeFilterPattern(std::string_view name);

}  // namespace velmora
