// The per-solid driver: reads what the CAD program reports of a solid into its record, then
// measures its sizes along the world axes when it lies along them, or on a turned copy in the
// side database otherwise. The user's solid is never moved, changed or deleted.
#pragma once

#include <cstdint>

#include "host/component.h"
#include "platform/cad/types.h"

namespace velmora {

// Fills every field of SolidRecords(index) from the solid of the user's drawing. The sizes are
// those of the tightest frame found: the one the method ends on, or a tighter one from the
// solid's own geometry (tight_frame.h).
void MeasureSolid(Component& c, const cad::EntityPtr& solid, int32_t index);

// Whether the method's frame is compared with the solid's own frames; kOff measures on the
// method alone (for comparing the two).
enum class FrameSearch { kOn, kOff };
void MeasureSolid(Component& c, const cad::EntityPtr& solid, int32_t index, FrameSearch search);

// Measures CurrentSolid along the world axes (MeasureStandart) and returns true when its
// principal directions lie along them, or lie along one of them with the two others in the
// 45-degree form that equal moments give; false when nothing was measured.
bool MeasureIfAxisAligned(Component& c, int32_t index);

// Makes the UCS "TempTOP" (world-aligned) current unless UCSNAME already names it (without
// regard to case).
void MakeTempTopCurrent(Component& c);

}  // namespace velmora
