// The standard 56-colour palette that colour indices name (1 black, 2 white, 3 red, ...).
#pragma once

#include <cstdint>

namespace simexcel {

// The colour of palette index 1..56 as 0xRRGGBB. The index must be in range.
uint32_t PaletteColor(int32_t index);

}  // namespace simexcel
