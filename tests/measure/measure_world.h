// The measurement tests' world: a started component connected to the stand-in CAD, and
// builders for the solids of the accuracy table (primitives and extruded profiles, placed by
// rotations about axes through the origin and a translation).
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "cad/cad_connection.h"
#include "measure/measure_solid.h"
#include "platform/simcad/entities.h"
#include "platform/simcad/geom/solid.h"
#include "support/test_world.h"

namespace velmora::testing {

// Rotations (axis x, y, z and degrees, right-hand rule, about axes through the origin), applied
// in order, then a translation.
struct Pose {
  std::vector<std::array<double, 4>> rotate;
  cad::Point3 translate{};
};

inline cad::Matrix4 PoseMatrix(const Pose& pose) {
  namespace geom = simcad::geom;
  constexpr double kDegree = 3.14159265358979323846 / 180;
  geom::Matrix4 m = geom::Matrix4::Identity();
  for (const auto& r : pose.rotate) {
    m = geom::Matrix4::Rotation({0, 0, 0}, {r[0], r[1], r[2]}, r[3] * kDegree) * m;
  }
  m = geom::Matrix4::Translation(pose.translate) * m;
  cad::Matrix4 out;
  out.m = m.m;
  return out;
}

// The shapes of the table, each built at the origin in the kernel's own placement.
namespace shapes {

inline simcad::geom::Solid Must(simcad::geom::Result<simcad::geom::Solid> r) {
  if (!r) throw std::logic_error("bad test solid: " + r.Message());
  return std::move(r).Value();
}
inline simcad::geom::Solid Box(double x, double y, double z) {
  return Must(simcad::geom::Solid::Box({x, y, z}));
}
inline simcad::geom::Solid Cylinder(double radius, double height) {
  return Must(simcad::geom::Solid::Cylinder(radius, height));
}
inline simcad::geom::Solid Cone(double radius, double height) {
  return Must(simcad::geom::Solid::Cone(radius, height));
}
inline simcad::geom::Solid Sphere(double radius) {
  return Must(simcad::geom::Solid::Sphere(radius));
}
inline simcad::geom::Solid Extrude(const std::vector<std::array<double, 2>>& outline,
                                   double height,
                                   const std::vector<std::vector<std::array<double, 2>>>& holes = {}) {
  auto profile = [](const std::vector<std::array<double, 2>>& points) {
    simcad::geom::Profile p;
    for (const auto& xy : points) p.push_back({xy[0], xy[1], 0});
    return p;
  };
  std::vector<simcad::geom::Profile> holeProfiles;
  for (const auto& h : holes) holeProfiles.push_back(profile(h));
  return Must(simcad::geom::Solid::Extrusion(profile(outline), holeProfiles, height));
}
// The same with arcs: each vertex [x, y, bulge], bulge = tan(included angle / 4) of the arc to
// the next vertex, positive counter-clockwise.
inline simcad::geom::Solid ExtrudeArcs(const std::vector<std::array<double, 3>>& outline, double height) {
  simcad::geom::Profile p;
  for (const auto& v : outline) p.push_back({v[0], v[1], v[2]});
  return Must(simcad::geom::Solid::Extrusion(p, {}, height));
}
// A round tube: outer radius, wall, length along Z (circles as two half-circle arcs).
inline simcad::geom::Solid Tube(double outer, double wall, double length) {
  auto circle = [](double r) {
    return simcad::geom::Profile{{r, 0, 1}, {-r, 0, 1}};  // bulge 1: half circles
  };
  return Must(simcad::geom::Solid::Extrusion(circle(outer), {circle(outer - wall)}, length));
}
// An L-angle with legs a (along X) and b (along Y) and thickness t.
inline simcad::geom::Solid Angle(double a, double b, double t, double length) {
  return Extrude({{0, 0}, {a, 0}, {a, t}, {t, t}, {t, b}, {0, b}}, length);
}
// A channel: web h (along Y), flanges b (along X), thickness t.
inline simcad::geom::Solid Channel(double h, double b, double t, double length) {
  return Extrude({{0, 0}, {b, 0}, {b, t}, {t, t}, {t, h - t}, {b, h - t}, {b, h}, {0, h}}, length);
}
// An I-beam: height h, flange width b, web tw, flange tf.
inline simcad::geom::Solid IBeam(double h, double b, double tw, double tf, double length) {
  const double x0 = (b - tw) / 2;
  const double x1 = (b + tw) / 2;
  return Extrude({{0, 0}, {b, 0}, {b, tf}, {x1, tf}, {x1, h - tf}, {b, h - tf}, {b, h},
                  {0, h}, {0, h - tf}, {x0, h - tf}, {x0, tf}, {0, tf}},
                 length);
}

// A tapered square post: base 60 x 60 at y = 0 (x and z from 0 to 60), top 20 x 20 at y = 300
// (x and z from 20 to 40). Its sections across its axis are squares that shrink along it.
inline simcad::geom::Solid SquareFrustum() {
  auto solids = simcad::geom::Solid::ReadBrep(VELMORA_SOURCE_DIR "/tests/measure/square_frustum.brep");
  if (!solids || solids.Value().size() != 1) throw std::logic_error("bad test solid: square_frustum.brep");
  return std::move(solids.Value()[0]);
}

}  // namespace shapes

// A started component, connected to the running stand-in program with its empty drawing.
class MeasureWorld : public TestWorld {
 public:
  MeasureWorld() {
    Start();
    ConnectToCad(component);
    if (!component.vars.CadConnected) throw std::logic_error("the stand-in did not connect");
  }

  // The solid placed in model space of the active drawing; its entity.
  cad::EntityPtr AddSolid(simcad::geom::Solid shape, const Pose& pose = {},
                          const std::string& layer = "0") {
    simcad::SolidSource source;
    source.kind = simcad::SolidSource::Kind::kBrepText;
    source.text = shape.BrepText();
    auto solid = std::make_shared<simcad::SolidEntity>(std::move(shape), source);
    solid->layer = layer;
    simcad::Drawing& d = Drawing();
    d.Add(d.Model(), solid);
    if (!pose.rotate.empty() || pose.translate != cad::Point3{}) solid->TransformBy(PoseMatrix(pose));
    return solid->Self();
  }

  // The ids of the model space's objects, in order.
  std::vector<cad::ObjectId> ModelIds() {
    std::vector<cad::ObjectId> ids;
    for (const auto& e : Drawing().Model().Entities()) ids.push_back(e->id);
    return ids;
  }
};

using Sizes = std::array<double, 3>;

// The three sizes of one solid measured in a fresh world, as the record holds them.
inline Sizes MeasureInFreshWorld(const simcad::geom::Solid& shape, const Pose& pose) {
  MeasureWorld w;
  const cad::EntityPtr solid = w.AddSolid(shape, pose);
  RedimRecords(w.component.vars.SolidRecords, 0);
  MeasureSolid(w.component, solid, 0);
  const SolidRecord& r = w.component.vars.SolidRecords[0];
  return {r.Size1, r.Size2, r.Size3};
}

// The same, smallest first: a turned solid may give its sizes in another order.
inline Sizes MeasureSorted(const simcad::geom::Solid& shape, const Pose& pose) {
  Sizes s = MeasureInFreshWorld(shape, pose);
  std::sort(s.begin(), s.end());
  return s;
}

}  // namespace velmora::testing
