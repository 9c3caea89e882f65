// The selection sets of the detailing and attribute tools: each use deletes the set of the same
// name, if any, and adds it anew.
#pragma once

#include <string_view>

#include "host/component.h"
#include "platform/cad/selection_set.h"

namespace velmora::detailing {

// The set of the attribute and multileader tools.
inline constexpr std::string_view kTempSelectionSetName = "VremeniyNaborObiektov";

// Deletes the first selection set of the document named `name` (compared without regard to
// case) and adds a new one of that name; null when it could not be added.
cad::SelectionSetPtr FreshSelectionSet(Component& c, std::string_view name);

}  // namespace velmora::detailing
