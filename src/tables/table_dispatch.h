// The two dispatchers of the result table: SetupTable lays it out, empty, for the part kind
// chosen in the main window; FillTable fills it from the work table for that kind.
#pragma once

#include <optional>

#include "host/component.h"

namespace velmora {

// The part kinds, as the main window's Option_TipObject (and, for the custom kind, the group
// of the chosen Option_UserSolid) choose them.
enum class PartKind { Vse, Cylindr, List, Kvadrat, User, U3ser, Obiem };

// The kind the options choose; none when no option reads as chosen. Option_UserSolid is read
// only while the custom kind is chosen.
std::optional<PartKind> ChosenPartKind(Component& c);

void SetupTable(Component& c);
// Does nothing while row 1 of the work table holds no object id. Otherwise sets Density from
// the settings dialog, runs the chosen kind's fill and makes row 1, column 0 current. A cancel
// left over from an earlier action does not stop the fill; a cancel of the work-table fill
// just before it, in the same action, does.
void FillTable(Component& c);

}  // namespace velmora
