// A region (object name "AcDbRegion"): a bounded planar face with holes, as a solid's section
// gives it, with its area properties and the curves of its boundary.
#pragma once

#include <array>
#include <vector>

#include "platform/cad/entity.h"

namespace cad {

class Region : public Entity {
 public:
  // Area of the face less its holes, drawing units squared.
  virtual double Area() = 0;
  // Total length of the outer loop and of every hole, drawing units.
  virtual double Perimeter() = 0;
  // Centre of area: world x and y (a region off the XY plane reports the x and y of its
  // centre of area all the same; z is not reported).
  virtual Point2 Centroid() = 0;
  // The two in-plane principal moments of area about the centroid, drawing units to the
  // fourth, ascending.
  virtual std::array<double, 2> PrincipalMoments() = 0;
  // The boundary curves as new entities in the region's space: the outer loop first, then the
  // holes, each in its walking order. Each is a Line ("AcDbLine"), Arc ("AcDbArc"), Circle
  // ("AcDbCircle"), Ellipse ("AcDbEllipse") or Spline ("AcDbSpline") after its true curve
  // type. The region itself stays.
  virtual std::vector<EntityPtr> Explode() = 0;
};

}  // namespace cad
