// Small operations on points, vectors and bounding-box corners, and the reading of a section
// region's properties, on which the section refinement, the principal frame and the frame search
// rest. Points and vectors are three doubles (x, y, z); wherever a helper rounds to n decimals
// it rounds halves to even.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/cad/types.h"

namespace velmora {

// Minimum and maximum coordinate along one axis.
using AxisRange = std::array<double, 2>;

// The four rounded properties by which two consecutive sections are compared.
struct SectionProps {
  double Perimeter = 0;
  double Area = 0;
  double Moment1 = 0;
  double Moment2 = 0;
  bool operator==(const SectionProps&) const = default;
};

// (minimum[k], maximum[k]) for the axis name "X", "Y" or "Z" (exact case); (0, 0) otherwise.
AxisRange GetAxisRange(const cad::Point3& minimum, const cad::Point3& maximum,
                       std::string_view axis);
// "X", "Y", "Z": the box's extent along that axis; "XY": the diagonal of its plan; any other
// name: its space diagonal.
double GetBoxExtent(const cad::Point3& minimum, const cad::Point3& maximum, std::string_view axis);
// The smaller end of the range (signed) divided by the divisor.
double GetSectionStep(const AxisRange& range, double divisor);
// Perimeter, area and the two principal moments of the region, each rounded to 4 decimals; a
// property that cannot be read (or no region at all) gives 0 in its field.
SectionProps GetSectionProps(const cad::RegionPtr& region);
// (c.x - c0.x, c.y - c0.y, -step): the drift of a section's centroid as a direction, the z of
// both centroids ignored.
cad::Point3 GetCentroidShift(const cad::Point3& c0, const cad::Point3& c, double step);

cad::Point3 VectorFromTo(const cad::Point3& a, const cad::Point3& b);
cad::Point3 VectorCross(const cad::Point3& a, const cad::Point3& b);
double VectorDot(const cad::Point3& a, const cad::Point3& b);
cad::Point3 VectorAdd(const cad::Point3& a, const cad::Point3& b);
// The angle between a and b in radians (0 to pi); normalises both in place.
double VectorAngle(cad::Point3& a, cad::Point3& b);
// Divides v by its length in place unless it counts as zero at 6 decimals; returns a copy of v.
cad::Point3 VectorNormalize(cad::Point3& v);
// True when v[2], v[1] and v[0], each rounded to `decimals` places, are all 0.
bool VectorIsZero(const cad::Point3& v, int32_t decimals);
// The arccosine with its ends snapped: 0 when x rounds to 1 at 8 decimals, 3.14159265358979
// when it rounds to -1; 0 for any other value beyond +-1.
double ArcCos(double x);
double PointDistance(const cad::Point3& a, const cad::Point3& b);

cad::Point3 VectorScaled(const cad::Point3& v, double factor);
double VectorLength(const cad::Point3& v);
// v divided by its length; nothing for a zero or non-finite vector.
std::optional<cad::Point3> UnitVector(const cad::Point3& v);
// Two unit vectors along one line, either way (|cos| above 1 - 1e-9).
bool SameDirection(const cad::Point3& a, const cad::Point3& b);
// Two unit vectors perpendicular to the unit normal and to each other, normal x first = second.
std::array<cad::Point3, 2> PlaneBasis(const cad::Point3& normal);

// The section of the solid by the plane through the point across the unit normal (a new region
// in the solid's database); empty when none could be made.
cad::RegionPtr SectionAcross(const cad::EntityPtr& solid, const cad::Point3& point, const cad::Point3& normal);
// Explodes the region, hands each of its curves to `visit` (a visit that fails is skipped), then
// deletes the curves and the region.
void VisitAndDelete(const cad::RegionPtr& region, const std::function<void(const cad::EntityPtr& curve)>& visit);

}  // namespace velmora
