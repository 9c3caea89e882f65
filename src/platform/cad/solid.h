// A 3D solid (entity type "3DSOLID", object name "AcDb3dSolid") with its mass properties and
// its section by a plane.
#pragma once

#include <array>

#include "platform/cad/entity.h"

namespace cad {

// Mass properties are computed in WCS at density 1, whatever UCS is current.
class Solid3D : public Entity {
 public:
  // Volume, drawing units cubed.
  virtual double Volume() = 0;
  // Centre of volume, WCS.
  virtual Point3 Centroid() = 0;
  // The three principal moments of inertia about the centroid, drawing units to the fifth,
  // ascending. A run repeats them exactly.
  virtual std::array<double, 3> PrincipalMoments() = 0;
  // Nine numbers: the three unit principal directions one after the other (x, y, z of the
  // first, ...), direction k belonging to moment k. Equal moments get a fixed basis: all three
  // equal give world X, Y, Z; two equal about a world axis n give the 45-degree diagonals of
  // the plane normal to n (for n = Z: (s, s, 0) and (-s, s, 0), s = sqrt(1/2)); see
  // docs/drawing-format.md for the full rule.
  virtual std::array<double, 9> PrincipalDirections() = 0;
  // The region where the plane through the three points (WCS) cuts the solid, added to the
  // space that holds the solid, in the solid's own database (the side database for a copy
  // there), on the solid's layer. Three points on one line throw kErrInvalidArgument; a plane
  // that misses the solid throws kErrFail.
  virtual RegionPtr SectionSolid(const Point3& p1, const Point3& p2, const Point3& p3) = 0;
};

}  // namespace cad
