// Regions on OpenCASCADE: area properties and boundary curves of planar faces, computed once.
#include "platform/simcad/geom/region.h"

#include <algorithm>
#include <cmath>

#include <BRepAdaptor_Curve.hxx>
#include <BRepGProp.hxx>
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <Geom_BSplineCurve.hxx>
#include <GProp_GProps.hxx>
#include <gp_Circ.hxx>
#include <gp_Elips.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Wire.hxx>

#include "platform/simcad/geom/shape_impl.h"

namespace simcad::geom {
namespace {

constexpr double kTwoPi = 6.283185307179586;
// Relative tolerance of curve lengths by integration (the kernel's default leaves 1e-6).
constexpr double kLengthTolerance = 1e-12;

// One edge as walked along its loop.
struct Walked {
  BoundaryCurve curve;
  std::array<Vec3, 4> samples;  // at 0, 1/4, 1/2 and 3/4 of the way
  // For arcs and ellipses: centre, axis and the two radii, to join pieces of one conic.
  Vec3 centre{};
  Vec3 axis{};
  std::array<double, 2> radii{};
};

// Whether two walked pieces lie on one circle or ellipse (the kernel splits a section curve
// where it crosses a surface's seam; the solid has one curve there).
bool SameConic(const Walked& a, const Walked& b) {
  const bool conic = a.curve.kind == CurveKind::kArc || a.curve.kind == CurveKind::kEllipse;
  if (!conic || a.curve.kind != b.curve.kind) return false;
  const double scale = a.radii[0];
  return Norm(Subtract(a.centre, b.centre)) <= 1e-9 * scale && std::abs(std::abs(Dot(a.axis, b.axis)) - 1) <= 1e-12 &&
         std::abs(a.radii[0] - b.radii[0]) <= 1e-9 * scale && std::abs(a.radii[1] - b.radii[1]) <= 1e-9 * scale;
}

// The exact length of a B-spline of degree 1 (a polyline, as the kernel gives the section curves
// of free-form faces) between two parameters: straight between its knots.
double PolylineLength(const BRepAdaptor_Curve& c, double first, double last) {
  const Handle(Geom_BSplineCurve) spline = c.BSpline();
  double length = 0;
  gp_Pnt from = c.Value(first);
  for (int k = 1; k <= spline->NbKnots(); ++k) {
    const double t = spline->Knot(k);
    if (t <= first || t >= last) continue;
    const gp_Pnt to = c.Value(t);
    length += from.Distance(to);
    from = to;
  }
  return length + from.Distance(c.Value(last));
}

Walked Walk(const TopoDS_Edge& edge, bool forward) {
  const BRepAdaptor_Curve c(edge);
  const double first = c.FirstParameter();
  const double last = c.LastParameter();
  Walked w;
  BoundaryCurve& curve = w.curve;
  switch (c.GetType()) {
    case GeomAbs_Line:
      curve.kind = CurveKind::kLine;
      curve.length = c.Value(first).Distance(c.Value(last));
      break;
    case GeomAbs_Circle: {
      const gp_Circ circle = c.Circle();
      curve.kind = std::abs(last - first - kTwoPi) <= 1e-9 ? CurveKind::kCircle : CurveKind::kArc;
      curve.length = circle.Radius() * (last - first);
      w.centre = ToVec3(circle.Location());
      w.axis = ToVec3(circle.Axis().Direction().XYZ());
      w.radii = {circle.Radius(), circle.Radius()};
      break;
    }
    case GeomAbs_Ellipse: {
      const gp_Elips ellipse = c.Ellipse();
      curve.kind = CurveKind::kEllipse;
      curve.length = GCPnts_AbscissaPoint::Length(c, first, last, kLengthTolerance);
      w.centre = ToVec3(ellipse.Location());
      w.axis = ToVec3(ellipse.Axis().Direction().XYZ());
      w.radii = {ellipse.MajorRadius(), ellipse.MinorRadius()};
      break;
    }
    case GeomAbs_BSplineCurve:
      curve.kind = CurveKind::kSpline;
      curve.length = c.Degree() == 1 ? PolylineLength(c, first, last)
                                     : GCPnts_AbscissaPoint::Length(c, first, last, kLengthTolerance);
      break;
    case GeomAbs_Hyperbola:
    case GeomAbs_Parabola:
    case GeomAbs_BezierCurve:
    case GeomAbs_OffsetCurve:
    case GeomAbs_OtherCurve:
      curve.kind = CurveKind::kSpline;
      curve.length = GCPnts_AbscissaPoint::Length(c, first, last, kLengthTolerance);
      break;
  }
  for (int i = 0; i < 4; ++i) {
    const double t = forward ? first + (last - first) * i / 4 : last - (last - first) * i / 4;
    w.samples[i] = ToVec3(c.Value(t));
  }
  curve.start = ToVec3(c.Value(forward ? first : last));
  curve.end = ToVec3(c.Value(forward ? last : first));
  return w;
}

// The loop's curves in walking order, turned counter-clockwise about the normal (or clockwise
// for a hole) whatever the orientation the kernel gave the face.
std::vector<BoundaryCurve> Loop(const TopoDS_Wire& wire, const TopoDS_Face& face, const Vec3& normal, bool hole) {
  std::vector<Walked> walked;
  for (BRepTools_WireExplorer e(wire, face); e.More(); e.Next()) {
    walked.push_back(Walk(e.Current(), e.Orientation() != TopAbs_REVERSED));
  }
  double twiceArea = 0;
  std::vector<Vec3> points;
  for (const Walked& w : walked) points.insert(points.end(), w.samples.begin(), w.samples.end());
  for (size_t i = 0; i < points.size(); ++i) {
    twiceArea += Dot(Cross(points[i], points[(i + 1) % points.size()]), normal);
  }
  // Join neighbouring pieces of one conic, the last with the first too; a loop that is all one
  // circle becomes that circle.
  std::vector<Walked> joined;
  for (const Walked& w : walked) {
    if (!joined.empty() && SameConic(joined.back(), w)) {
      joined.back().curve.length += w.curve.length;
      joined.back().curve.end = w.curve.end;
    } else {
      joined.push_back(w);
    }
  }
  if (joined.size() > 1 && SameConic(joined.back(), joined.front())) {
    joined.front().curve.length += joined.back().curve.length;
    joined.front().curve.start = joined.back().curve.start;
    joined.pop_back();
  }
  if (joined.size() == 1 && joined.front().curve.kind == CurveKind::kArc && walked.size() > 1) {
    joined.front().curve.kind = CurveKind::kCircle;
  }
  std::vector<BoundaryCurve> curves;
  for (const Walked& w : joined) curves.push_back(w.curve);
  if ((twiceArea < 0) != hole) {
    std::reverse(curves.begin(), curves.end());
    for (BoundaryCurve& c : curves) std::swap(c.start, c.end);
  }
  return curves;
}

// A unit vector in the plane normal to n, fixed for a given n.
Vec3 InPlane(const Vec3& n) {
  int smallest = 0;
  for (int k = 1; k < 3; ++k) {
    if (std::abs(n[k]) < std::abs(n[smallest])) smallest = k;
  }
  Vec3 axis{};
  axis[smallest] = 1;
  const Vec3 u = Cross(n, axis);
  return Scale(u, 1 / Norm(u));
}

}  // namespace

RegionProperties PropertiesOf(const TopoDS_Shape& faces, const Vec3& normal) {
  RegionProperties p;
  {
    GProp_GProps props;
    BRepGProp::SurfaceProperties(faces, props);
    const double sign = props.Mass() < 0 ? -1.0 : 1.0;
    p.area = sign * props.Mass();
    p.centroid = ToVec3(props.CentreOfMass());
    // The in-plane moments: the tensor about the centroid restricted to the plane. For an
    // in-plane axis e, e.I.e = integral of the squared distance from the axis within the plane.
    const gp_Mat inertia = props.MatrixOfInertia();
    const Vec3 e1 = InPlane(normal);
    const Vec3 e2 = Cross(normal, e1);
    auto quad = [&](const Vec3& a, const Vec3& b) {
      double sum = 0;
      for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) sum += a[i] * inertia(i + 1, j + 1) * b[j];
      }
      return sign * sum;
    };
    const double a = quad(e1, e1);
    const double d = quad(e2, e2);
    const double b = quad(e1, e2);
    const double mean = (a + d) / 2;
    const double radius = std::hypot((a - d) / 2, b);
    p.moments = {mean - radius, mean + radius};

    int loop = 0;
    for (TopExp_Explorer f(faces, TopAbs_FACE); f.More(); f.Next()) {
      const TopoDS_Face face = TopoDS::Face(f.Current());
      const TopoDS_Wire outer = BRepTools::OuterWire(face);
      auto append = [&](const TopoDS_Wire& wire, bool hole) {
        for (BoundaryCurve c : Loop(wire, face, normal, hole)) {
          c.loop = loop;
          c.hole = hole;
          p.perimeter += c.length;
          p.curves.push_back(c);
        }
        ++loop;
      };
      append(outer, false);
      for (TopoDS_Iterator w(face); w.More(); w.Next()) {
        if (w.Value().ShapeType() == TopAbs_WIRE && !w.Value().IsSame(outer)) append(TopoDS::Wire(w.Value()), true);
      }
    }
  }
  return p;
}

Region::Region(std::shared_ptr<const Impl> impl) : impl_(std::move(impl)) {}

double Region::Area() const { return impl_->properties.area; }
double Region::Perimeter() const { return impl_->properties.perimeter; }
Vec3 Region::Centroid() const { return impl_->properties.centroid; }
std::array<double, 2> Region::PrincipalMoments() const { return impl_->properties.moments; }
Vec3 Region::Normal() const { return impl_->normal; }
std::vector<BoundaryCurve> Region::Curves() const { return impl_->properties.curves; }

Result<Region> Region::Transformed(const Matrix4& motion) const {
  auto trsf = ToTrsf(motion);
  if (!trsf) return {trsf.GetStatus(), trsf.Message()};
  // Area, perimeter and moments stay; the centroid and the curves' ends move with the region.
  return Guarded<Region>("transform", [&] {
    auto movePoint = [&](const Vec3& p) {
      gp_XYZ q(p[0], p[1], p[2]);
      trsf->Transforms(q);
      return ToVec3(q);
    };
    RegionProperties moved = impl_->properties;
    moved.centroid = movePoint(moved.centroid);
    for (BoundaryCurve& c : moved.curves) {
      c.start = movePoint(c.start);
      c.end = movePoint(c.end);
    }
    gp_XYZ n(impl_->normal[0], impl_->normal[1], impl_->normal[2]);
    n.Multiply(trsf->VectorialPart());
    return Region(std::make_shared<const Impl>(impl_->faces.Moved(TopLoc_Location(*trsf)), ToVec3(n), std::move(moved)));
  });
}

}  // namespace simcad::geom
