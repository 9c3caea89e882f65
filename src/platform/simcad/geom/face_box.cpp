// The exact box of a toroidal face: a face reaches farthest along a world axis either on its
// boundary or where its normal runs along that axis. On a torus the latter points are known in
// closed form, so the box needs no numerical search.
#include "platform/simcad/geom/face_box.h"

#include <cmath>

#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <Precision.hxx>
#include <TopAbs_State.hxx>
#include <TopExp_Explorer.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Torus.hxx>

namespace simcad::geom {
namespace {

constexpr double kTwoPi = 2 * M_PI;
// Where the axis runs along the torus's own axis its extremes form whole circles: points on
// them this many apart in u are tried.
constexpr int kCirclePoints = 16;

// The parameter moved by whole turns into [first, first + 2 pi), or nothing when it then lies
// beyond `last`.
bool IntoRange(double& t, double first, double last) {
  const double tolerance = Precision::PConfusion();
  t = first + std::fmod(std::fmod(t - first, kTwoPi) + kTwoPi, kTwoPi);
  if (t > first + kTwoPi - tolerance) t -= kTwoPi;  // a point a hair before the start
  return t >= first - tolerance && t <= last + tolerance;
}

}  // namespace

bool AddExactToroidalFace(const TopoDS_Face& face, Bnd_Box& box) {
  const BRepAdaptor_Surface surface(face, true);
  if (surface.GetType() != GeomAbs_Torus) return false;
  const gp_Torus torus = surface.Torus();
  const gp_Dir x = torus.XAxis().Direction();
  const gp_Dir y = torus.YAxis().Direction();
  const gp_Dir z = torus.Axis().Direction();
  const double u0 = surface.FirstUParameter();
  const double u1 = surface.LastUParameter();
  const double v0 = surface.FirstVParameter();
  const double v1 = surface.LastVParameter();

  Bnd_Box result;
  for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next()) {
    Bnd_Box edge;
    BRepBndLib::AddOptimal(e.Current(), edge, false, false);
    result.Add(edge);
  }
  auto addIfInside = [&](double u, double v) {
    if (!IntoRange(u, u0, u1) || !IntoRange(v, v0, v1)) return;
    const BRepClass_FaceClassifier inside(face, gp_Pnt2d(u, v), Precision::PConfusion());
    if (inside.State() == TopAbs_IN || inside.State() == TopAbs_ON) result.Add(surface.Value(u, v));
  };
  // The point (u, v) lies at centre + (R + r cos v)(cos u x + sin u y) + r sin v z, with normal
  // cos v (cos u x + sin u y) + sin v z; along a world axis w its height is stationary where
  // tan u = w.y / w.x and tan v = w.z / (cos u w.x + sin u w.y).
  for (int k = 0; k < 3; ++k) {
    gp_Dir w(k == 0 ? 1 : 0, k == 1 ? 1 : 0, k == 2 ? 1 : 0);
    const double wx = w.Dot(x);
    const double wy = w.Dot(y);
    const double wz = w.Dot(z);
    if (std::hypot(wx, wy) < Precision::Angular()) {
      for (int i = 0; i <= kCirclePoints; ++i) {
        const double u = u0 + (u1 - u0) * i / kCirclePoints;
        addIfInside(u, M_PI / 2);
        addIfInside(u, -M_PI / 2);
      }
      continue;
    }
    for (const double u : {std::atan2(wy, wx), std::atan2(wy, wx) + M_PI}) {
      const double across = std::cos(u) * wx + std::sin(u) * wy;
      const double v = std::atan2(wz, across);
      addIfInside(u, v);
      addIfInside(u, v + M_PI);
    }
  }
  if (result.IsVoid()) return false;
  box.Add(result);
  return true;
}

}  // namespace simcad::geom
