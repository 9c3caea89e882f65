// The kernel-side state behind Solid and Region, the one boundary at which kernel exceptions
// become statuses, and conversions to and from the kernel's types.
// Internal to the kernel: only its own sources include this header.
#pragma once

#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <Standard_Failure.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include "platform/simcad/geom/principal_axes.h"
#include "platform/simcad/geom/region.h"
#include "platform/simcad/geom/solid.h"

namespace simcad::geom {

// Removes the printers of the kernel's default messenger, once: they print the kernel's
// messages to the standard output, in colour and with text from the files it reads.
void QuietKernel();

// A message of the kernel (which may quote the file it reads) in printable ASCII, cut short at
// 200 characters, each other byte a "?"; empty for none.
std::string KernelMessage(const char* message);

// Runs kernel code that returns a Result<T> (or a T): a kernel exception becomes kKernelFailure
// and an allocation failure kOutOfMemory, so that no exception of the kernel leaves it. Every
// use of the kernel passes here first, so the kernel is quiet from its first use on.
template <class T, class F>
Result<T> Guarded(const std::string& what, F&& body) {
  QuietKernel();
  try {
    return body();
  } catch (const Standard_Failure& failure) {
    const std::string message = KernelMessage(failure.GetMessageString());
    return {Status::kKernelFailure, what + ": " + failure.DynamicType()->Name() + (message.empty() ? "" : " " + message)};
  } catch (const std::bad_alloc&) {
    return {Status::kOutOfMemory, what};
  }
}

// What the volume integration gives of a shape in its own frame; a placed solid turns it.
struct VolumeIntegrals {
  double volume = 0;
  Vec3 centroid{};
  Tensor3 inertia{};  // about the centroid, axes parallel to the frame's
};

struct Solid::Impl {
  // The shape as built or read, shared by every placed copy, and its integrals, computed once.
  struct Geometry {
    explicit Geometry(TopoDS_Shape s) : shape(std::move(s)) {}
    TopoDS_Shape shape;
    std::once_flag integralsOnce;
    std::optional<Result<VolumeIntegrals>> integrals;
    // Each face with its enclosing box in the shape's frame, for sections to leave out the
    // faces a plane cannot meet. Made by the first section of the shape.
    struct FaceBox {
      TopoDS_Face face;
      Box3 box;
    };
    std::once_flag facesOnce;
    std::vector<FaceBox> faces;
  };

  explicit Impl(TopoDS_Shape s) : geometry(std::make_shared<Geometry>(s)), shape(std::move(s)) {}
  Impl(std::shared_ptr<Geometry> g, const gp_Trsf& p)
      : geometry(std::move(g)), placement(p), shape(geometry->shape.Moved(TopLoc_Location(p))) {}

  std::shared_ptr<Geometry> geometry;
  gp_Trsf placement;   // from the geometry's frame to the world
  TopoDS_Shape shape;  // the geometry's shape at that placement (a location, no copy)

  // A copy that was only moved keeps the solid it was moved from (itself turned or as made) and
  // the offset: its box is that solid's box moved.
  std::shared_ptr<const Impl> boxFrom;
  Vec3 boxOffset{};

  mutable std::once_flag massOnce;
  mutable std::optional<Result<MassProperties>> mass;
  mutable std::once_flag boxOnce;
  mutable std::optional<Result<Box3>> box;
};

// A region's properties, computed once when the region is made and moved with it.
struct RegionProperties {
  double area = 0;
  double perimeter = 0;
  Vec3 centroid{};
  std::array<double, 2> moments{};
  std::vector<BoundaryCurve> curves;
};

struct Region::Impl {
  Impl(TopoDS_Shape f, const Vec3& n, RegionProperties p) : faces(std::move(f)), normal(n), properties(std::move(p)) {}
  TopoDS_Shape faces;  // one face, or a compound of the faces of a section in several pieces
  Vec3 normal;
  RegionProperties properties;
};

// The properties of a region's faces (kernel code: call it inside Guarded).
RegionProperties PropertiesOf(const TopoDS_Shape& faces, const Vec3& normal);

inline gp_Pnt ToPnt(const Vec3& p) { return gp_Pnt(p[0], p[1], p[2]); }
inline Vec3 ToVec3(const gp_Pnt& p) { return {p.X(), p.Y(), p.Z()}; }
inline Vec3 ToVec3(const gp_XYZ& p) { return {p.X(), p.Y(), p.Z()}; }

enum class SectionPath { kFastest, kBooleans };
Result<Region> SectionOf(const Solid& solid, const Solid::Impl& impl, const Vec3& p1, const Vec3& p2, const Vec3& p3,
                         SectionPath path);

struct StepTextFacts;
// The shape of a STEP text that passed CheckStepText, read and transferred by the kernel (kernel
// code: call it inside Guarded). kReadFailed, naming the line of the entity, where the kernel
// cannot read an entity or the file's length unit takes its numbers to kMaxMagnitude mm or
// beyond; kUnsoundSolid where a solid of the file does not come out a solid. `name` names the
// file in an error.
Result<TopoDS_Shape> ShapeOfStepText(std::string_view text, const StepTextFacts& facts, const std::string& name);

// The kernel transformation of a rigid matrix, its rotation part first made exactly orthonormal
// (the nearest rotation) so that no scale creeps in; kNotRigid otherwise.
Result<gp_Trsf> ToTrsf(const Matrix4& motion);

}  // namespace simcad::geom
