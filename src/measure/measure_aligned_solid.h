// The measurement of a solid off the world axes (in practice its turned copy): its smallest-
// moment axis, refined by comparing parallel sections, is turned onto world Z, the longest
// straight edge of its section onto X, and its extents along Z, X, Y become the three sizes.
#pragma once

#include <cstdint>

#include "host/component.h"
#include "platform/cad/types.h"

namespace velmora {

// SolidRecords(index): Size1, Size2, Size3 = the extents along Z, X, Y after the alignment.
void MeasureAlignedSolid(Component& c, const cad::EntityPtr& solid, int32_t index);

// Sets the four axis arrays to the world origin and axes, and makes the UCS "TempWorld"
// current unless UCSNAME is exactly "*TOP*".
void SetWorldUcsAndAxes(Component& c);

// Moves the solid's centroid to the origin and, unless its smallest-moment direction is within
// 0.0625 of Z in both x and y, turns that direction onto +Z.
void AlignMinMomentAxisToZ(Component& c, const cad::EntityPtr& solid);

// The principal direction of the smallest moment (useMin; the first of equal ones) or of the
// moment after it in the CAD's order (index + 1, 2 wrapping to 0).
cad::Point3 GetPrincipalAxis(const cad::EntityPtr& solid, bool useMin);

}  // namespace velmora
