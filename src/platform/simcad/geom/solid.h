// The kernel's 3D solid: a value type over a shared immutable shape. Factories build the
// primitives, extrusions and solids read from files; every query is exact on the true geometry.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/simcad/geom/matrix4.h"
#include "platform/simcad/geom/region.h"
#include "platform/simcad/geom/result.h"

namespace simcad::geom {

// Mass properties at density 1.
struct MassProperties {
  double volume = 0;
  Vec3 centroid{};
  // Principal moments of inertia about the centroid, ascending.
  std::array<double, 3> moments{};
  // The unit principal direction of each moment, in the same order. Moments within 1e-9 of the
  // largest of each other share an eigenspace, which is reported in this fixed form:
  //  - all three equal: world X, Y, Z;
  //  - two equal: let n be the direction of the third moment. When n lies on a world axis (its
  //    other components below 1e-9) it is reported as exactly that axis, and the pair is the two
  //    45-degree diagonals of the plane normal to it: u = (e1 + e2) s and n x u = (e2 - e1) s, with
  //    s = sqrt(1/2) and e1, e2 the next world axes in cyclic order (for n = Z: (s, s, 0) and
  //    (-s, s, 0); n = X: (0, s, s), (0, -s, s); n = Y: (s, 0, s), (s, 0, -s)). Otherwise u is world
  //    X projected into that plane and normalised (world Y when |n.x| > 0.99), then n x u. The
  //    pair is listed as u, n x u in the positions of the equal moments; the frame is right-handed;
  //  - a direction of a moment of its own has its largest component positive (the first of
  //    equally large ones).
  std::array<Vec3, 3> directions{};
};

// One vertex of a profile in the XY plane; bulge = tan(included angle / 4) of the arc to the
// next vertex, positive counter-clockwise, 0 for a straight segment.
struct ProfileVertex {
  double x = 0;
  double y = 0;
  double bulge = 0;
};
// A closed profile: the last vertex joins the first. Either orientation.
using Profile = std::vector<ProfileVertex>;

class Solid {
 public:
  // From the origin to the corner size; every size positive.
  static Result<Solid> Box(const Vec3& size);
  // Base centre at the origin, axis +Z.
  static Result<Solid> Cylinder(double radius, double height);
  // Base circle at z = 0 centred at the origin, apex at (0, 0, height).
  static Result<Solid> Cone(double radius, double height);
  // Centred at the origin.
  static Result<Solid> Sphere(double radius);
  // The profile minus the holes (each inside it, none touching), extruded along +Z by height.
  static Result<Solid> Extrusion(const Profile& outer, const std::vector<Profile>& holes, double height);
  // Every solid of the file, in file order; kFileNotFound, kReadFailed or kNoSolid otherwise.
  // A solid without a single face (an empty shell some files carry) is no solid and is left out.
  static Result<std::vector<Solid>> ReadBrep(const std::string& path);
  static Result<std::vector<Solid>> ReadStep(const std::string& path);
  // The solid as the kernel's native text and back (for saving solids that have no shape fields).
  std::string BrepText() const;
  static Result<Solid> FromBrepText(std::string_view text);

  // A copy moved by the rigid motion; kNotRigid for any other matrix. The copy shares the shape
  // and changes only its placement.
  Result<Solid> Transformed(const Matrix4& motion) const;

  // The volume is integrated once per shape; a moved or turned copy moves the centroid and turns
  // the inertia tensor of those integrals. Cached; copies share the cache. kKernelFailure or
  // kOutOfMemory when the kernel fails on the shape.
  Result<MassProperties> Mass() const;
  // The tight world-axis-aligned box of the exact geometry (the kernel's enclosing box where its
  // tight box fails on a face). Cached; kKernelFailure or kOutOfMemory when no box can be made.
  Result<Box3> BoundingBox() const;
  // The cross-section with the plane through the three points: kDegeneratePlane when they do not
  // span a plane, kPlaneMissesSolid when the plane does not cut the solid.
  Result<Region> Section(const Vec3& p1, const Vec3& p2, const Vec3& p3) const;

  struct Impl;
  explicit Solid(std::shared_ptr<const Impl> impl);

 private:
  // The section by the kernel's general boolean path alone, which the kernel's tests compare
  // with the analytic path that Section takes where it can.
  friend Result<Region> SectionByBooleans(const Solid& solid, const Vec3& p1, const Vec3& p2, const Vec3& p3);
  std::shared_ptr<const Impl> impl_;
};

Result<Region> SectionByBooleans(const Solid& solid, const Vec3& p1, const Vec3& p2, const Vec3& p3);

}  // namespace simcad::geom
