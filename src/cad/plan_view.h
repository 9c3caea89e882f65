// The plan view: turns the model layout's view to look straight down the Z axis.
#pragma once

#include "host/component.h"

namespace velmora {

// Only when the model layout is active and its view direction is not exactly 0, 0, 1: sets the
// active viewport's direction to 0, 0, 1 and makes it current again so the change shows.
void SetTopViewInModel(Component& c);

}  // namespace velmora
