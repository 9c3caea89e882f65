// The edges of a solid that a viewer sees along a view direction, by the kernel's hidden-line
// removal: sharp edges and silhouettes, as polylines in the view's plane.
#pragma once

#include <array>
#include <vector>

#include "platform/simcad/geom/matrix4.h"
#include "platform/simcad/geom/result.h"
#include "platform/simcad/geom/solid.h"

namespace simcad::geom {

// Points of one visible edge in view coordinates (x right, y up), in order.
using Polyline2 = std::vector<std::array<double, 2>>;

// The view: origin (a point on the view axis), direction (from the scene towards the viewer)
// and xAxis (the right-hand direction of the view, normal to direction). Curved edges become
// chords that stay within `deflection` of the curve.
std::vector<Polyline2> VisibleEdges(const Solid& solid, const Vec3& origin, const Vec3& direction,
                                    const Vec3& xAxis, double deflection);

}  // namespace simcad::geom
