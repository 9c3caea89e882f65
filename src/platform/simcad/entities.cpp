// Solids, regions and curves: what each answers, computed by the geometry kernel.
#include "platform/simcad/entities.h"

#include <cmath>
#include <numbers>

#include "platform/simcad/drawing.h"

namespace simcad {

// ---- Placement ----

geom::Matrix4 Placement::Matrix() const {
  geom::Matrix4 m = geom::Matrix4::Identity();
  for (const auto& r : rotate) {
    const double radians = r[3] * std::numbers::pi / 180.0;
    m = geom::Matrix4::Rotation({0, 0, 0}, {r[0], r[1], r[2]}, radians) * m;
  }
  return geom::Matrix4::Translation(translate) * m;
}

Placement Placement::FromMatrix(const geom::Matrix4& motion) {
  Placement p;
  p.translate = {motion(0, 3), motion(1, 3), motion(2, 3)};
  // The rotation's unit quaternion (Shepperd's method), then its axis and angle.
  const auto& m = motion.m;
  const double trace = m[0][0] + m[1][1] + m[2][2];
  double w, x, y, z;
  if (trace > 0) {
    const double s = std::sqrt(trace + 1.0) * 2;
    w = 0.25 * s;
    x = (m[2][1] - m[1][2]) / s;
    y = (m[0][2] - m[2][0]) / s;
    z = (m[1][0] - m[0][1]) / s;
  } else if (m[0][0] > m[1][1] && m[0][0] > m[2][2]) {
    const double s = std::sqrt(1.0 + m[0][0] - m[1][1] - m[2][2]) * 2;
    w = (m[2][1] - m[1][2]) / s;
    x = 0.25 * s;
    y = (m[0][1] + m[1][0]) / s;
    z = (m[0][2] + m[2][0]) / s;
  } else if (m[1][1] > m[2][2]) {
    const double s = std::sqrt(1.0 + m[1][1] - m[0][0] - m[2][2]) * 2;
    w = (m[0][2] - m[2][0]) / s;
    x = (m[0][1] + m[1][0]) / s;
    y = 0.25 * s;
    z = (m[1][2] + m[2][1]) / s;
  } else {
    const double s = std::sqrt(1.0 + m[2][2] - m[0][0] - m[1][1]) * 2;
    w = (m[1][0] - m[0][1]) / s;
    x = (m[0][2] + m[2][0]) / s;
    y = (m[1][2] + m[2][1]) / s;
    z = 0.25 * s;
  }
  const double sine = std::sqrt(x * x + y * y + z * z);
  if (sine > 0) {
    const double degrees = 2.0 * std::atan2(sine, w) * 180.0 / std::numbers::pi;
    p.rotate.push_back({x / sine, y / sine, z / sine, degrees});
  }
  return p;
}

namespace {

// E_OUTOFMEMORY.
constexpr int32_t kErrOutOfMemory = -2147024882;

// The one place where a kernel status becomes the automation error the system sees:
// kErrInvalidArgument for a bad argument, E_OUTOFMEMORY when the kernel ran out of memory,
// kErrFail for every other failure.
[[noreturn]] void ThrowStatus(geom::Status status, const std::string& message) {
  switch (status) {
    case geom::Status::kInvalidArgument:
    case geom::Status::kNotRigid:
    case geom::Status::kDegeneratePlane:
      throw runtime::Error(cad::kErrInvalidArgument, "Invalid argument: " + message);
    case geom::Status::kPlaneMissesSolid:
    case geom::Status::kFileNotFound:
    case geom::Status::kReadFailed:
    case geom::Status::kNoSolid:
    case geom::Status::kUnsoundSolid:
    case geom::Status::kKernelFailure:
    case geom::Status::kOk:
      break;
    case geom::Status::kOutOfMemory:
      throw runtime::Error(kErrOutOfMemory, "Out of memory: " + message);
  }
  throw runtime::Error(runtime::kErrFail, std::string(geom::StatusText(status)) + ": " + message);
}

template <class T>
const T& ValueOrThrow(const geom::Result<T>& result) {
  if (!result) ThrowStatus(result.GetStatus(), result.Message());
  return *result;
}

}  // namespace

// ---- Kernel entities ----

template <class Derived, class I, class ShapeType, class SourceType>
void KernelEntity<Derived, I, ShapeType, SourceType>::ApplyMotion(const geom::Matrix4& motion) {
  auto moved = shape_.Transformed(motion);
  if (!moved) ThrowStatus(moved.GetStatus(), moved.Message());
  shape_ = std::move(moved).Value();
  motion_ = motion * motion_;
  moved_ = true;
}

template <class Derived, class I, class ShapeType, class SourceType>
std::shared_ptr<EntityBase> KernelEntity<Derived, I, ShapeType, SourceType>::Clone() const {
  auto copy = std::make_shared<Derived>(shape_, source_);
  KernelEntity& base = *copy;
  base.motion_ = motion_;
  base.moved_ = moved_;
  return copy;
}

template class KernelEntity<SolidEntity, cad::Solid3D, geom::Solid, SolidSource>;
template class KernelEntity<RegionEntity, cad::Region, geom::Region, RegionSource>;

// ---- SolidEntity ----

std::optional<geom::Box3> SolidEntity::Bounds() const {
  const auto box = shape_.BoundingBox();
  if (!box) return std::nullopt;
  return *box;
}

double SolidEntity::Volume() {
  Enter("Volume");
  return ValueOrThrow(shape_.Mass()).volume;
}

cad::Point3 SolidEntity::Centroid() {
  Enter("Centroid");
  return ValueOrThrow(shape_.Mass()).centroid;
}

std::array<double, 3> SolidEntity::PrincipalMoments() {
  Enter("PrincipalMoments");
  return ValueOrThrow(shape_.Mass()).moments;
}

std::array<double, 9> SolidEntity::PrincipalDirections() {
  Enter("PrincipalDirections");
  const geom::MassProperties mass = ValueOrThrow(shape_.Mass());
  std::array<double, 9> out{};
  for (int k = 0; k < 3; ++k) {
    for (int j = 0; j < 3; ++j) out[3 * k + j] = mass.directions[k][j];
  }
  return out;
}

cad::RegionPtr SolidEntity::SectionSolid(const cad::Point3& p1, const cad::Point3& p2,
                                         const cad::Point3& p3) {
  auto d = Enter("SectionSolid");
  auto section = shape_.Section(p1, p2, p3);
  if (!section) ThrowStatus(section.GetStatus(), section.Message());
  RegionSource source{source_, motion_, {p1, p2, p3}};
  auto region = std::make_shared<RegionEntity>(std::move(section).Value(), std::move(source));
  CopyPropertiesTo(*region);
  region->visible = true;
  d->Add(*space, region);
  return region;
}

// ---- RegionEntity ----

double RegionEntity::Area() {
  Enter("Area");
  return shape_.Area();
}

double RegionEntity::Perimeter() {
  Enter("Perimeter");
  return shape_.Perimeter();
}

cad::Point2 RegionEntity::Centroid() {
  Enter("Centroid");
  const geom::Vec3 c = shape_.Centroid();
  return {c[0], c[1]};
}

std::array<double, 2> RegionEntity::PrincipalMoments() {
  Enter("PrincipalMoments");
  return shape_.PrincipalMoments();
}

std::vector<cad::EntityPtr> RegionEntity::Explode() {
  auto d = Enter("Explode");
  std::vector<cad::EntityPtr> out;
  for (const geom::BoundaryCurve& c : shape_.Curves()) {
    auto curve = MakeCurve(c.kind, c.length, c.start, c.end);
    CopyPropertiesTo(*curve);
    curve->visible = true;
    d->AddEntity(*space, curve, nullptr);
    out.push_back(curve->Self());
  }
  return out;
}

// ---- Curves ----

namespace {

template <class I>
struct CurveNames;
template <>
struct CurveNames<cad::Line> {
  static constexpr const char* kClass = "Line";
  static constexpr const char* kDxf = "LINE";
  static constexpr const char* kAcDb = "AcDbLine";
};
template <>
struct CurveNames<cad::Arc> {
  static constexpr const char* kClass = "Arc";
  static constexpr const char* kDxf = "ARC";
  static constexpr const char* kAcDb = "AcDbArc";
};
template <>
struct CurveNames<cad::Circle> {
  static constexpr const char* kClass = "Circle";
  static constexpr const char* kDxf = "CIRCLE";
  static constexpr const char* kAcDb = "AcDbCircle";
};
template <>
struct CurveNames<cad::Ellipse> {
  static constexpr const char* kClass = "Ellipse";
  static constexpr const char* kDxf = "ELLIPSE";
  static constexpr const char* kAcDb = "AcDbEllipse";
};
template <>
struct CurveNames<cad::Spline> {
  static constexpr const char* kClass = "Spline";
  static constexpr const char* kDxf = "SPLINE";
  static constexpr const char* kAcDb = "AcDbSpline";
};

}  // namespace

template <class I>
const char* CurveEntity<I>::ClassName() const {
  return CurveNames<I>::kClass;
}
template <class I>
const char* CurveEntity<I>::DxfName() const {
  return CurveNames<I>::kDxf;
}
template <class I>
const char* CurveEntity<I>::AcDbName() const {
  return CurveNames<I>::kAcDb;
}

template <class I>
std::optional<geom::Box3> CurveEntity<I>::Bounds() const {
  if (kind_ != geom::CurveKind::kLine) return std::nullopt;
  geom::Box3 box;
  for (int k = 0; k < 3; ++k) {
    box.min[k] = std::min(start_[k], end_[k]);
    box.max[k] = std::max(start_[k], end_[k]);
  }
  return box;
}

template <class I>
std::shared_ptr<EntityBase> CurveEntity<I>::Clone() const {
  return std::make_shared<CurveEntity<I>>(kind_, length_, start_, end_);
}

template class CurveEntity<cad::Line>;
template class CurveEntity<cad::Arc>;
template class CurveEntity<cad::Circle>;
template class CurveEntity<cad::Ellipse>;
template class CurveEntity<cad::Spline>;

std::shared_ptr<EntityBase> MakeLine(const geom::Vec3& start, const geom::Vec3& end) {
  return std::make_shared<LineEntity>(geom::CurveKind::kLine, geom::Norm(geom::Subtract(end, start)),
                                      start, end);
}

std::shared_ptr<EntityBase> MakeCurve(geom::CurveKind kind, double length, const geom::Vec3& start,
                                      const geom::Vec3& end) {
  switch (kind) {
    case geom::CurveKind::kLine: return std::make_shared<LineEntity>(kind, length, start, end);
    case geom::CurveKind::kArc: return std::make_shared<ArcEntity>(kind, length, start, end);
    case geom::CurveKind::kCircle: return std::make_shared<CircleEntity>(kind, length, start, end);
    case geom::CurveKind::kEllipse: return std::make_shared<EllipseEntity>(kind, length, start, end);
    case geom::CurveKind::kSpline: return std::make_shared<SplineEntity>(kind, length, start, end);
  }
  VELMORA_CHECK(false);
  return nullptr;
}

}  // namespace simcad
