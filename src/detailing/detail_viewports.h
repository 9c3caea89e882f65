// The viewports of a detailing run: for one result-table row, a paper-space viewport that looks
// at the row's first solid along its smallest extent, scaled and turned so its longer side runs
// across, stacked below the previous one, with an optional aligned dimension along its top and
// an optional position number to its left. CAD calls that fail are skipped one by one.
#pragma once

#include <cstdint>
#include <string>

#include "host/component.h"
#include "platform/cad/types.h"

namespace velmora {

// The viewport of row Row of the result table, in the layout of the current run. False when the
// drawing refused the viewport (the rest of the call goes on with the values it has).
bool CreateDetailViewport(Component& c, int32_t Row);
// An aligned dimension in paper space from Point1 to Point2, its line 5 units above Point1.
void AddDetailDimension(Component& c, const cad::Point3& Point1, const cad::Point3& Point2);
// A multiline text of width 15 in paper space at Point.
void AddPositionNumber(Component& c, const cad::Point3& Point, const std::string& Text);

// Where a viewport looks from, by the solid's extents: 0 along Z (plan), 1 along Y, 2 along X.
// The view looks along the smallest extent; on ties X wins over Y and Y over Z.
int ChooseDetailView(double dX, double dY, double dZ);

}  // namespace velmora
