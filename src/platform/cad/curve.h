// Curves: the base with length and ends, and the kinds a region's boundary or a line gives.
#pragma once

#include "platform/cad/entity.h"

namespace cad {

// A curve entity. A closed curve (a circle, a full ellipse) starts and ends at one point.
class Curve : public Entity {
 public:
  // Length along the curve, drawing units.
  virtual double Length() = 0;
  virtual Point3 StartPoint() = 0;
  virtual Point3 EndPoint() = 0;
};

// "AcDbLine" (entity type "LINE").
class Line : public Curve {};
// "AcDbArc" ("ARC").
class Arc : public Curve {};
// "AcDbCircle" ("CIRCLE").
class Circle : public Curve {};
// "AcDbEllipse" ("ELLIPSE"), full or partial.
class Ellipse : public Curve {};
// "AcDbSpline" ("SPLINE"): every curve that is no line, arc, circle or ellipse.
class Spline : public Curve {};

}  // namespace cad
