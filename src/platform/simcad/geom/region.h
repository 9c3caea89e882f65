// A planar region (the cross-section of a solid): a face bounded by an outer loop and holes,
// with its area properties and its boundary curves.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/simcad/geom/matrix4.h"
#include "platform/simcad/geom/result.h"

namespace simcad::geom {

// The true type of a boundary curve: a full circle is kCircle, a part of one kArc; an ellipse
// or elliptical arc is kEllipse; every other curve (B-spline, parabola, ...) is kSpline.
enum class CurveKind { kLine, kArc, kCircle, kEllipse, kSpline };

struct BoundaryCurve {
  CurveKind kind = CurveKind::kLine;
  double length = 0;
  Vec3 start{};  // in the direction of its loop; a closed curve starts and ends at one point
  Vec3 end{};
  int loop = 0;       // the loop it belongs to, numbered from 0 in the order of Curves()
  bool hole = false;  // true on the loop of a hole
};

class Region {
 public:
  double Area() const;
  // The total length of the outer loop and of the holes.
  double Perimeter() const;
  Vec3 Centroid() const;
  // The two in-plane principal second moments of area about the centroid, ascending.
  std::array<double, 2> PrincipalMoments() const;
  // The unit normal of the region's plane; for a section, (p2 - p1) x (p3 - p1) normalised.
  Vec3 Normal() const;
  // The boundary curves: the outer loop first, then each hole, each loop in its walking order
  // (counter-clockwise about the normal for the outer loop, clockwise for holes). A section in
  // several pieces lists each piece so in turn.
  std::vector<BoundaryCurve> Curves() const;
  // A copy moved by the rigid motion; kNotRigid otherwise.
  Result<Region> Transformed(const Matrix4& motion) const;

  struct Impl;
  explicit Region(std::shared_ptr<const Impl> impl);

 private:
  std::shared_ptr<const Impl> impl_;
};

}  // namespace simcad::geom
