// The kernel-side state behind Solid and Region, and conversions to and from the kernel's types.
// Internal to the kernel: only its own sources include this header.
#pragma once

#include <mutex>

#include <TopoDS_Shape.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include "platform/simcad/geom/region.h"
#include "platform/simcad/geom/solid.h"

namespace simcad::geom {

struct Solid::Impl {
  explicit Impl(TopoDS_Shape s) : shape(std::move(s)) {}
  TopoDS_Shape shape;

  mutable std::once_flag massOnce;
  mutable MassProperties mass;
  mutable std::once_flag boxOnce;
  mutable Box3 box;
};

struct Region::Impl {
  Impl(TopoDS_Shape f, const Vec3& n) : faces(std::move(f)), normal(n) {}
  TopoDS_Shape faces;  // one face, or a compound of the faces of a section in several pieces
  Vec3 normal;

  struct Properties {
    double area = 0;
    double perimeter = 0;
    Vec3 centroid{};
    std::array<double, 2> moments{};
    std::vector<BoundaryCurve> curves;
  };
  mutable std::once_flag propertiesOnce;
  mutable Properties properties;
  const Properties& Get() const;
};

inline gp_Pnt ToPnt(const Vec3& p) { return gp_Pnt(p[0], p[1], p[2]); }
inline Vec3 ToVec3(const gp_Pnt& p) { return {p.X(), p.Y(), p.Z()}; }
inline Vec3 ToVec3(const gp_XYZ& p) { return {p.X(), p.Y(), p.Z()}; }

enum class SectionPath { kFastest, kBooleans };
Result<Region> SectionOf(const Solid& solid, const Solid::Impl& impl, const Vec3& p1, const Vec3& p2, const Vec3& p3,
                         SectionPath path);

// The kernel transformation of a rigid matrix, its rotation part first made exactly orthonormal
// (the nearest rotation) so that no scale creeps in; kNotRigid otherwise.
Result<gp_Trsf> ToTrsf(const Matrix4& motion);

}  // namespace simcad::geom
