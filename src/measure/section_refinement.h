// The refinement operations on a solid in place: moving its centroid to the origin and turning
// a direction onto +Z, re-tilting its axis by the drift of equal consecutive sections, and
// turning the longest straight edge of its section onto +X. Sections are taken in the plane
// through AxisOrigin, AxisX and AxisY (world z = 0).
#pragma once

#include "host/component.h"
#include "platform/cad/types.h"

namespace velmora {

// Moves the centroid to AxisOrigin; when rotate, turns the solid about dir x AxisZ so that dir
// lies along +Z (dir is normalised in place).
void AlignAxisToZ(Component& c, const cad::EntityPtr& solid, cad::Point3& dir, bool rotate);

// Walks the solid along Z by `step` (thirteen moves forward, then back) until two consecutive
// sections agree, then re-tilts it by the drift of the section centroid over the distance
// travelled. A section that cannot be made ends the walk without re-tilting, the solid back
// where the walk started.
void RefineAxisBySections(Component& c, const cad::EntityPtr& solid, double step);

// Turns the solid about world Z so that the longest line of its section at z = 0 runs along
// +X; without a section or without a line nothing is turned.
void AlignLongestSectionEdgeToX(Component& c, const cad::EntityPtr& solid);

}  // namespace velmora
