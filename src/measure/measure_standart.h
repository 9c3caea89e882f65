// The axis-aligned measurement: the sizes of a solid that lies along the world axes are the
// extents of its bounding box along X, Y and Z, each taken as the length of a temporary line.
#pragma once

#include <cstdint>

#include "host/component.h"
#include "platform/cad/types.h"

namespace velmora {

// SolidRecords(index): Size1, Size2, Size3 = the extents along world X, Y, Z, rounded to 4
// decimals. Model space holds the same objects afterwards.
void MeasureStandart(Component& c, const cad::EntityPtr& solid, int32_t index);

// A length rounded to 4 decimals as the records keep it: formatted "0.0000" (halves away
// from zero) and read back.
double RoundSize(Component& c, double length);

}  // namespace velmora
