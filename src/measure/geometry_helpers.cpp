// Point, vector, bounding-box and section-property helpers of the measurement.
#include "measure/geometry_helpers.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "measure/cad_access.h"
#include "platform/cad/region.h"
#include "platform/cad/solid.h"
#include "platform/runtime/error.h"
#include "platform/runtime/number.h"

namespace velmora {
namespace {

using measure_detail::SolidOf;

// The axis index of "X", "Y", "Z", or -1.
int AxisIndex(std::string_view axis) {
  if (axis == "X") return 0;
  if (axis == "Y") return 1;
  if (axis == "Z") return 2;
  return -1;
}

// The value of pi that the arccosine gives at -1: fourteen decimals, not the full double.
constexpr double kArcCosPi = 3.14159265358979;

}  // namespace

AxisRange GetAxisRange(const cad::Point3& minimum, const cad::Point3& maximum,
                       std::string_view axis) {
  const int k = AxisIndex(axis);
  // The index -1 must not reach the subscripts below, so an unknown name leaves here.
  if (k < 0) return {0, 0};
  return {minimum[k], maximum[k]};
}

double GetBoxExtent(const cad::Point3& minimum, const cad::Point3& maximum, std::string_view axis) {
  const int k = AxisIndex(axis);
  if (k >= 0) return maximum[k] - minimum[k];
  if (axis == "XY") {
    cad::Point3 a = minimum;
    cad::Point3 b = maximum;
    // Only the local copies are flattened, so the height drops out of the distance: a 3 x 4 x 12
    // box gives 5 for "XY", but 13 for an unknown name.
    a[2] = 0;
    b[2] = 0;
    return PointDistance(a, b);
  }
  return PointDistance(minimum, maximum);
}

double GetSectionStep(const AxisRange& range, double divisor) {
  // A range of (-8, 8) with divisor 16 gives -0.5; one that starts at 0 gives a step of 0.
  return std::min(range[0], range[1]) / divisor;
}

SectionProps GetSectionProps(const cad::RegionPtr& region) {
  SectionProps props;
  auto read = [&](auto&& member) {
    // The conversion to a region runs inside the guard too, so an empty or foreign reference
    // leaves that field at 0 and the next read is still tried.
    runtime::Guard([&] { member(*cad::As<cad::Region>(region)); });
  };
  read([&](cad::Region& r) { props.Perimeter = runtime::RoundHalfEven(r.Perimeter(), 4); });
  read([&](cad::Region& r) { props.Area = runtime::RoundHalfEven(r.Area(), 4); });
  read([&](cad::Region& r) {
    const auto moments = r.PrincipalMoments();
    props.Moment1 = runtime::RoundHalfEven(moments[0], 4);
    props.Moment2 = runtime::RoundHalfEven(moments[1], 4);
  });
  return props;
}

cad::Point3 GetCentroidShift(const cad::Point3& c0, const cad::Point3& c, double step) {
  return VectorFromTo({c0[0], c0[1], 0}, {c[0], c[1], -step});
}

cad::Point3 VectorFromTo(const cad::Point3& a, const cad::Point3& b) {
  return {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
}

cad::Point3 VectorCross(const cad::Point3& a, const cad::Point3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double VectorDot(const cad::Point3& a, const cad::Point3& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

cad::Point3 VectorAdd(const cad::Point3& a, const cad::Point3& b) {
  return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}

double VectorAngle(cad::Point3& a, cad::Point3& b) {
  // A vector that counts as zero stays unscaled, so its dot product is about 0 and the angle comes
  // out near pi/2 instead of failing.
  return ArcCos(VectorDot(VectorNormalize(a), VectorNormalize(b)));
}

cad::Point3 VectorNormalize(cad::Point3& v) {
  // Avoids dividing by zero, but the result is then not a unit vector: (4e-7, 0, 0) comes back
  // unchanged, whereas UnitVector would scale it.
  if (!VectorIsZero(v, 6)) {
    const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    for (double& component : v) component /= length;
  }
  return v;
}

bool VectorIsZero(const cad::Point3& v, int32_t decimals) {
  for (int k = 2; k >= 0; --k) {
    if (runtime::RoundHalfEven(v[k], decimals) != 0) return false;
  }
  return true;
}

double ArcCos(double x) {
  // The dot product of two unit vectors can land slightly beyond 1 through rounding error;
  // snapping absorbs that. It also flattens tiny angles: 0.999999996 gives 0, not about 9e-5.
  const double rounded = runtime::RoundHalfEven(x, 8);
  if (rounded == 1) return 0;
  if (rounded == -1) return kArcCosPi;
  const double radicand = 1 - x * x;
  // The square root of a negative number fails; the result keeps its initial 0.
  if (!(radicand > 0)) return 0;
  // The arctangent gives minus the arcsine, and 2 * atan(1) adds pi/2: for x = 0.5, -pi/6 + pi/2 =
  // pi/3.
  return std::atan(-x / std::sqrt(radicand)) + 2 * std::atan(1.0);
}

double PointDistance(const cad::Point3& a, const cad::Point3& b) {
  const double dx = b[0] - a[0];
  const double dy = b[1] - a[1];
  const double dz = b[2] - a[2];
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

cad::Point3 VectorScaled(const cad::Point3& v, double factor) {
  return {v[0] * factor, v[1] * factor, v[2] * factor};
}

double VectorLength(const cad::Point3& v) { return std::sqrt(VectorDot(v, v)); }

std::optional<cad::Point3> UnitVector(const cad::Point3& v) {
  const double n = VectorLength(v);
  // The negated comparison also catches NaN, which a plain n <= 0 would let through.
  if (!(n > 0) || !std::isfinite(n)) return std::nullopt;
  return VectorScaled(v, 1 / n);
}

std::array<cad::Point3, 2> PlaneBasis(const cad::Point3& normal) {
  // The world axis least aligned with the normal keeps the cross product well conditioned.
  int k = 0;
  for (int i = 1; i < 3; ++i) {
    // The strict comparison keeps the lower index on a tie: normal (0, 0, 1) picks X as reference
    // and yields (0, 1, 0) and (-1, 0, 0).
    if (std::fabs(normal[i]) < std::fabs(normal[k])) k = i;
  }
  cad::Point3 ref{};
  ref[k] = 1;
  const cad::Point3 e1 = UnitVector(VectorCross(normal, ref)).value_or(cad::Point3{1, 0, 0});
  return {e1, VectorCross(normal, e1)};
}

cad::RegionPtr SectionAcross(const cad::EntityPtr& solid, const cad::Point3& point, const cad::Point3& normal) {
  const auto basis = PlaneBasis(normal);
  cad::RegionPtr region;
  runtime::Guard([&] {
    // The three points span the plane; the basis vectors are perpendicular, so the points are not
    // collinear.
    region = SolidOf(solid).SectionSolid(point, VectorAdd(point, basis[0]), VectorAdd(point, basis[1]));
  });
  return region;
}

void VisitAndDelete(const cad::RegionPtr& region, const std::function<void(const cad::EntityPtr& curve)>& visit) {
  if (!region) return;
  std::vector<cad::EntityPtr> pieces;
  // If the explosion fails, the list stays empty and the region is still deleted below.
  runtime::Guard([&] { pieces = region->Explode(); });
  // All visits finish before any curve is deleted; a visitor must take the values it needs, since
  // the curves do not outlive this call.
  for (const cad::EntityPtr& piece : pieces) runtime::Guard([&] { visit(piece); });
  for (const cad::EntityPtr& piece : pieces) {
    runtime::Guard([&] {
      if (piece) piece->Delete();
    });
  }
  runtime::Guard([&] { region->Delete(); });
}

// Holds only for unit inputs; the tolerance amounts to about 4.5e-5 radians.
bool SameDirection(const cad::Point3& a, const cad::Point3& b) { return std::fabs(VectorDot(a, b)) > 1 - 1e-9; }

}  // namespace velmora
