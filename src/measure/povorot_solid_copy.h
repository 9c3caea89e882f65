// The turned copy: CurrentSolid is replaced by a copy in the side database, carried three times
// onto its principal axes (centroid at the origin, smallest-moment direction along +X, the
// next direction in the CAD's order along +Y).
#pragma once

#include <optional>

#include "host/component.h"
#include "platform/cad/types.h"

namespace velmora {

// CurrentSolid becomes the transformed copy in CadDbxDoc (empty when no copy could be made).
void PovorotSolidCopy(Component& c);

// The copy of the solid in the model space of CadDbxDoc; empty when it cannot be made.
cad::EntityPtr CopySolidToDbx(Component& c, const cad::EntityPtr& solid);

// The UCS -> WCS matrix of the UCS with that origin whose X axis runs along xDir and whose XY
// plane holds yDir, through a temporary UCS "TempECS" in the user's drawing; empty when the
// UCS cannot be made. The current UCS is not changed.
std::optional<cad::Matrix4> GetAxesUcsMatrix(Component& c, const cad::Point3& origin,
                                             const cad::Point3& xDir, const cad::Point3& yDir);

// The inverse (adjugate over determinant, no pivoting, no tolerance); empty when the
// determinant is exactly 0 or the input is empty.
std::optional<cad::Matrix4> InvertMatrix4(const std::optional<cad::Matrix4>& m);

// The principal direction of the smallest moment (useMin; the first of equal ones) or of the
// moment after it in the CAD's order (index + 1, 2 wrapping to 0).
cad::Point3 GetPrincipalAxisPovorot(const cad::EntityPtr& solid, bool useMin);

}  // namespace velmora
