// Plane sections of solids. Solids bounded by planes and cylinders whose edges are lines and
// circles are cut analytically: the plane meets each edge at points found in closed form, and
// each face along a line or a conic between those points. Everything else, and every touching
// contact (the plane through a vertex, along an edge or face, tangent to a curve), goes through
// the kernel's general boolean section. Both paths end in the same face building.
#include <algorithm>
#include <cmath>
#include <optional>

#include <BOPAlgo_Tools.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Section.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <ElCLib.hxx>
#include <ElSLib.hxx>
#include <IntAna_QuadQuadGeo.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Circ.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Elips.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt2d.hxx>

#include "platform/simcad/geom/shape_impl.h"

namespace simcad::geom {
namespace {

constexpr double kTwoPi = 6.283185307179586;

Result<Region> Misses() { return {Status::kPlaneMissesSolid, "section plane"}; }

// The faces of a section's loops that are material. The loops of a section never cross, and the
// kernel makes a face of every area they bound, the holes too; a face is material when its outer
// loop lies inside an even number of the other faces' outer loops.
std::vector<TopoDS_Face> MaterialFaces(const TopoDS_Shape& faces, const gp_Pln& plane) {
  std::vector<TopoDS_Face> all;
  for (TopExp_Explorer f(faces, TopAbs_FACE); f.More(); f.Next()) all.push_back(TopoDS::Face(f.Current()));
  if (all.size() < 2) return all;
  std::vector<TopoDS_Face> bounded;  // each face's outer loop alone
  std::vector<gp_Pnt2d> probe;       // a point on each outer loop, in the plane's coordinates
  for (const TopoDS_Face& face : all) {
    const TopoDS_Wire outer = BRepTools::OuterWire(face);
    bounded.push_back(BRepBuilderAPI_MakeFace(plane, outer, true).Face());
    TopExp_Explorer edge(outer, TopAbs_EDGE);
    const BRepAdaptor_Curve curve(TopoDS::Edge(edge.Current()));
    const gp_Pnt p = curve.Value((curve.FirstParameter() + curve.LastParameter()) / 2);
    double u = 0, v = 0;
    ElSLib::Parameters(plane, p, u, v);
    probe.emplace_back(u, v);
  }
  std::vector<TopoDS_Face> material;
  for (size_t i = 0; i < all.size(); ++i) {
    int depth = 0;
    for (size_t j = 0; j < all.size(); ++j) {
      if (j != i && BRepClass_FaceClassifier(bounded[j], probe[i], 1e-7).State() == TopAbs_IN) ++depth;
    }
    if (depth % 2 == 0) material.push_back(all[i]);
  }
  return material;
}

// The region bounded by the section edges: loops joined, faces built, holes left open.
Result<Region> RegionOfEdges(const TopoDS_Shape& edges, const gp_Pln& plane, const Vec3& normal) {
  TopExp_Explorer anyEdge(edges, TopAbs_EDGE);
  if (!anyEdge.More()) return Misses();
  TopoDS_Shape wires;
  BOPAlgo_Tools::EdgesToWires(edges, wires, true);
  TopoDS_Shape faces;
  if (!BOPAlgo_Tools::WiresToFaces(wires, faces)) return Misses();
  std::vector<TopoDS_Face> pieces = MaterialFaces(faces, plane);
  if (pieces.empty()) return Misses();

  // A single face stands alone; several stay together as one region.
  TopoDS_Shape regionShape = pieces.front();
  if (pieces.size() > 1) {
    TopoDS_Compound compound;
    BRep_Builder builder;
    builder.MakeCompound(compound);
    for (const TopoDS_Face& piece : pieces) builder.Add(compound, piece);
    regionShape = compound;
  }
  return Region(std::make_shared<const Region::Impl>(regionShape, normal, PropertiesOf(regionShape, normal)));
}

// The general path: the kernel's boolean section of the solid with a face of the plane.
Result<Region> ByBooleans(const TopoDS_Shape& shape, const gp_Pln& plane, double reach, const Vec3& normal) {
  const TopoDS_Face planeFace = BRepBuilderAPI_MakeFace(plane, -reach, reach, -reach, reach).Face();
  BRepAlgoAPI_Section section(shape, planeFace, false);
  section.Approximation(false);
  section.ComputePCurveOn1(false);
  section.ComputePCurveOn2(false);
  section.SetRunParallel(false);
  section.Build();
  if (!section.IsDone()) return {Status::kKernelFailure, "section"};
  return RegionOfEdges(section.Shape(), plane, normal);
}

// The analytic path. It answers nothing (std::nullopt) where it does not apply.
class AnalyticSection {
 public:
  AnalyticSection(const TopoDS_Shape& shape, const gp_Pln& plane, double tolerance)
      : shape_(shape), plane_(plane), normal_(plane.Axis().Direction()), origin_(plane.Location()), tol_(tolerance) {}

  std::optional<TopoDS_Shape> Edges() {
    TopTools_IndexedMapOfShape vertices;
    TopExp::MapShapes(shape_, TopAbs_VERTEX, vertices);
    for (int i = 1; i <= vertices.Extent(); ++i) {
      if (std::abs(Distance(BRep_Tool::Pnt(TopoDS::Vertex(vertices(i))))) <= tol_) return std::nullopt;
    }
    TopExp::MapShapes(shape_, TopAbs_EDGE, edges_);
    crossings_.resize(edges_.Extent() + 1);
    for (int i = 1; i <= edges_.Extent(); ++i) {
      if (!CrossEdge(TopoDS::Edge(edges_(i)), crossings_[i])) return std::nullopt;
    }
    BRep_Builder builder;
    builder.MakeCompound(result_);
    for (TopExp_Explorer f(shape_, TopAbs_FACE); f.More(); f.Next()) {
      if (!CutFace(TopoDS::Face(f.Current()))) return std::nullopt;
    }
    return result_;
  }

 private:
  struct Crossing {
    gp_Pnt point;
    TopoDS_Vertex vertex;
  };

  double Distance(const gp_Pnt& p) const { return gp_Vec(origin_, p).Dot(gp_Vec(normal_)); }

  void AddCrossing(std::vector<Crossing>& out, const gp_Pnt& p) {
    out.push_back({p, BRepBuilderAPI_MakeVertex(p).Vertex()});
  }

  // Where the plane meets the edge; false where the edge's curve is not a line or circle or the
  // plane only touches it.
  bool CrossEdge(const TopoDS_Edge& edge, std::vector<Crossing>& out) {
    if (BRep_Tool::Degenerated(edge)) return true;
    const BRepAdaptor_Curve curve(edge);
    const double first = curve.FirstParameter();
    const double last = curve.LastParameter();
    switch (curve.GetType()) {
      case GeomAbs_Line: {
        const gp_Pnt a = curve.Value(first);
        const gp_Pnt b = curve.Value(last);
        const double da = Distance(a);
        const double db = Distance(b);
        if ((da < 0) != (db < 0)) AddCrossing(out, a.XYZ() + (b.XYZ() - a.XYZ()) * (da / (da - db)));
        return true;
      }
      case GeomAbs_Circle: {
        // d(t) = dc + r (cos t nx + sin t ny) over the circle's own axes x, y.
        const gp_Circ circle = curve.Circle();
        const double r = circle.Radius();
        const double dc = Distance(circle.Location());
        const double nx = r * normal_.Dot(circle.XAxis().Direction());
        const double ny = r * normal_.Dot(circle.YAxis().Direction());
        const double reach = std::hypot(nx, ny);
        if (reach <= tol_) return std::abs(dc) > tol_;  // parallel: in the plane, or clear of it
        if (std::abs(reach - std::abs(dc)) <= tol_) return false;  // tangent
        if (std::abs(dc) > reach) return true;
        const double phi = std::atan2(ny, nx);
        const double delta = std::acos(-dc / reach);
        for (double t : {phi - delta, phi + delta}) {
          double u = first + std::fmod(t - first, kTwoPi);
          if (u < first) u += kTwoPi;
          if (u <= last) AddCrossing(out, ElCLib::Value(u, circle));
        }
        return true;
      }
      case GeomAbs_Ellipse:
      case GeomAbs_Hyperbola:
      case GeomAbs_Parabola:
      case GeomAbs_BezierCurve:
      case GeomAbs_BSplineCurve:
      case GeomAbs_OffsetCurve:
      case GeomAbs_OtherCurve:
        return false;
    }
    return false;
  }

  // The crossings on the face's boundary, without its seams (the surface runs on across them).
  std::vector<const Crossing*> BoundaryCrossings(const TopoDS_Face& face) const {
    TopTools_IndexedMapOfShape faceEdges;
    TopExp::MapShapes(face, TopAbs_EDGE, faceEdges);
    std::vector<const Crossing*> found;
    for (int i = 1; i <= faceEdges.Extent(); ++i) {
      const TopoDS_Edge& edge = TopoDS::Edge(faceEdges(i));
      if (BRep_Tool::IsClosed(edge, face)) continue;
      for (const Crossing& c : crossings_[edges_.FindIndex(edge)]) found.push_back(&c);
    }
    return found;
  }

  bool CutFace(const TopoDS_Face& face) {
    const BRepAdaptor_Surface surface(face, false);
    switch (surface.GetType()) {
      case GeomAbs_Plane: return CutPlanarFace(face, surface.Plane());
      case GeomAbs_Cylinder: return CutCylindricalFace(face, surface.Cylinder());
      case GeomAbs_Cone:
      case GeomAbs_Sphere:
      case GeomAbs_Torus:
      case GeomAbs_BezierSurface:
      case GeomAbs_BSplineSurface:
      case GeomAbs_SurfaceOfRevolution:
      case GeomAbs_SurfaceOfExtrusion:
      case GeomAbs_OffsetSurface:
      case GeomAbs_OtherSurface:
        return false;
    }
    return false;
  }

  // A plane face meets the plane along a line: its boundary crossings, in order along the line,
  // pair up into the segments inside the face.
  bool CutPlanarFace(const TopoDS_Face& face, const gp_Pln& facePlane) {
    const gp_Vec along = gp_Vec(normal_).Crossed(gp_Vec(facePlane.Axis().Direction()));
    if (along.Magnitude() <= 1e-12) {
      // Parallel planes: the face lies clear of the plane (its vertices are) or in it.
      return std::abs(Distance(facePlane.Location())) > tol_;
    }
    std::vector<const Crossing*> points = BoundaryCrossings(face);
    if (points.size() % 2 != 0) return false;
    std::sort(points.begin(), points.end(), [&](const Crossing* a, const Crossing* b) {
      return gp_Vec(a->point.XYZ()).Dot(along) < gp_Vec(b->point.XYZ()).Dot(along);
    });
    BRep_Builder builder;
    for (size_t i = 0; i + 1 < points.size(); i += 2) {
      if (points[i]->point.Distance(points[i + 1]->point) <= tol_) return false;
      builder.Add(result_, BRepBuilderAPI_MakeEdge(points[i]->vertex, points[i + 1]->vertex).Edge());
    }
    return true;
  }

  // A cylinder face cut across its axis meets the plane along an ellipse (a circle when square
  // to it): the pieces between boundary crossings whose middle lies on the face are the section.
  bool CutCylindricalFace(const TopoDS_Face& face, const gp_Cylinder& cylinder) {
    if (std::abs(normal_.Dot(cylinder.Axis().Direction())) <= 1e-9) return false;  // along the axis: lines
    IntAna_QuadQuadGeo meet(plane_, cylinder, 1e-12, tol_);
    if (!meet.IsDone() || meet.NbSolutions() != 1) return false;
    std::optional<gp_Circ> circle;
    std::optional<gp_Elips> ellipse;
    if (meet.TypeInter() == IntAna_Circle) {
      circle = meet.Circle(1);
    } else if (meet.TypeInter() == IntAna_Ellipse) {
      ellipse = meet.Ellipse(1);
    } else {
      return false;
    }
    auto parameter = [&](const gp_Pnt& p) {
      return circle ? ElCLib::Parameter(*circle, p) : ElCLib::Parameter(*ellipse, p);
    };
    auto value = [&](double t) { return circle ? ElCLib::Value(t, *circle) : ElCLib::Value(t, *ellipse); };
    auto onFace = [&](double t) {
      double u = 0, v = 0;
      ElSLib::Parameters(cylinder, value(t), u, v);
      const TopAbs_State state = BRepClass_FaceClassifier(face, gp_Pnt2d(u, v), 1e-7).State();
      return state == TopAbs_IN || state == TopAbs_ON;
    };
    auto arc = [&](const TopoDS_Vertex& from, const TopoDS_Vertex& to) {
      return circle ? BRepBuilderAPI_MakeEdge(*circle, from, to).Edge() : BRepBuilderAPI_MakeEdge(*ellipse, from, to).Edge();
    };

    std::vector<std::pair<double, const Crossing*>> points;
    for (const Crossing* c : BoundaryCrossings(face)) points.emplace_back(parameter(c->point), c);
    BRep_Builder builder;
    if (points.empty()) {
      if (onFace(0)) {
        builder.Add(result_, circle ? BRepBuilderAPI_MakeEdge(*circle).Edge() : BRepBuilderAPI_MakeEdge(*ellipse).Edge());
      }
      return true;
    }
    if (points.size() % 2 != 0) return false;
    std::sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    int inside = 0;
    for (size_t i = 0; i < points.size(); ++i) {
      const auto& [t0, from] = points[i];
      const auto& [t1Raw, to] = points[(i + 1) % points.size()];
      const double t1 = i + 1 < points.size() ? t1Raw : t1Raw + kTwoPi;
      if (t1 - t0 <= 1e-12) return false;
      if (onFace((t0 + t1) / 2)) {
        builder.Add(result_, arc(from->vertex, to->vertex));
        ++inside;
      }
    }
    return 2 * inside == static_cast<int>(points.size());
  }

  const TopoDS_Shape& shape_;
  const gp_Pln& plane_;
  const gp_Dir normal_;
  const gp_Pnt origin_;
  const double tol_;
  TopTools_IndexedMapOfShape edges_;
  std::vector<std::vector<Crossing>> crossings_;  // by the edge's index in edges_
  TopoDS_Compound result_;
};

}  // namespace

Result<Region> SectionOf(const Solid& solid, const Solid::Impl& impl, const Vec3& p1, const Vec3& p2, const Vec3& p3,
                         SectionPath path) {
  const Vec3 u = Subtract(p2, p1);
  const Vec3 v = Subtract(p3, p1);
  const Vec3 n = Cross(u, v);
  const double nn = Norm(n);
  if (!(nn > 1e-12 * Norm(u) * Norm(v)) || !std::isfinite(nn)) return {Status::kDegeneratePlane, "section plane"};
  const Vec3 normal = Scale(n, 1 / nn);

  // A plane that leaves every corner of the box strictly on one side misses the solid.
  const Result<Box3> bounds = solid.BoundingBox();
  if (!bounds) return {bounds.GetStatus(), bounds.Message()};
  const Box3& box = *bounds;
  const double reach = Norm(Subtract(box.max, box.min)) + 1;
  double lowest = HUGE_VAL, highest = -HUGE_VAL;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 c{(corner & 1) ? box.max[0] : box.min[0], (corner & 2) ? box.max[1] : box.min[1],
                 (corner & 4) ? box.max[2] : box.min[2]};
    const double d = Dot(Subtract(c, p1), normal);
    lowest = std::min(lowest, d);
    highest = std::max(highest, d);
  }
  const double tolerance = 1e-9 * reach;
  if (lowest > tolerance || highest < -tolerance) return Misses();

  return Guarded<Region>("section", [&]() -> Result<Region> {
    // The plane's origin at the foot of the box centre, so that the plane face covers the solid.
    const Vec3 centre = Scale(Add(box.min, box.max), 0.5);
    const Vec3 onPlane = Subtract(centre, Scale(normal, Dot(Subtract(centre, p1), normal)));
    const gp_Pln plane(gp_Ax3(ToPnt(onPlane), gp_Dir(normal[0], normal[1], normal[2])));
    if (path == SectionPath::kFastest) {
      AnalyticSection analytic(impl.shape, plane, tolerance);
      if (const std::optional<TopoDS_Shape> edges = analytic.Edges()) return RegionOfEdges(*edges, plane, normal);
    }
    return ByBooleans(impl.shape, plane, reach, normal);
  });
}

}  // namespace simcad::geom
