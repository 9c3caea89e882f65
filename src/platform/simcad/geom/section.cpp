// Plane sections of solids. Solids bounded by planes, cylinders, spheres and cones whose edges
// are lines and circles are cut analytically: the plane meets each edge at points found in closed
// form, and each face along a line or a closed conic between those points. Everything else, and every touching
// contact (the plane through a vertex, along an edge or face, tangent to a curve), goes through
// the kernel's general boolean section of the faces the plane may meet. Both paths end in the
// same region building: the edges chained into loops, the loops nested into faces.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Section.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <ElCLib.hxx>
#include <ElSLib.hxx>
#include <IntAna_QuadQuadGeo.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Circ.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Sphere.hxx>
#include <gp_Elips.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt2d.hxx>

#include "platform/simcad/geom/shape_impl.h"

namespace simcad::geom {
namespace {

constexpr double kTwoPi = 6.283185307179586;

Result<Region> Misses() { return {Status::kPlaneMissesSolid, "section plane"}; }

// One closed loop of section edges, with what its nesting needs: the polygon of points along
// it in the plane's coordinates and its signed area (positive counter-clockwise about the
// plane's normal).
struct SectionLoop {
  TopoDS_Wire wire;
  std::vector<gp_Pnt2d> polygon;
  double signedArea = 0;
  int depth = 0;  // how many other loops hold it
};

// Points along each edge in walking order: the ends of a straight edge, kSamples pieces of any
// other curve. Enough to tell which loops hold which (the loops of a section never cross).
constexpr int kSamples = 64;

// The section's edges chained into closed loops at their shared vertices, each loop a wire whose
// edges are oriented along it; edges that close no loop are left out.
std::vector<SectionLoop> LoopsOf(const TopoDS_Shape& edges, const gp_Pln& plane) {
  TopTools_IndexedMapOfShape all;
  TopExp::MapShapes(edges, TopAbs_EDGE, all);
  TopTools_IndexedDataMapOfShapeListOfShape byVertex;
  TopExp::MapShapesAndAncestors(edges, TopAbs_VERTEX, TopAbs_EDGE, byVertex);
  std::vector<bool> used(static_cast<size_t>(all.Extent()) + 1, false);
  std::vector<SectionLoop> loops;
  BRep_Builder builder;
  for (int start = 1; start <= all.Extent(); ++start) {
    if (used[start]) continue;
    SectionLoop loop;
    builder.MakeWire(loop.wire);
    TopoDS_Vertex first;
    TopoDS_Vertex at;
    int edgeIndex = start;
    bool closed = false;
    while (edgeIndex > 0) {
      used[edgeIndex] = true;
      TopoDS_Edge edge = TopoDS::Edge(all(edgeIndex));
      edge.Orientation(TopAbs_FORWARD);
      TopoDS_Vertex v1, v2;
      TopExp::Vertices(edge, v1, v2);
      if (v1.IsNull() || v2.IsNull()) break;
      const bool forward = at.IsNull() || v1.IsSame(at);
      if (at.IsNull()) first = v1;
      at = forward ? v2 : v1;
      if (!forward) edge.Reverse();
      builder.Add(loop.wire, edge);
      const BRepAdaptor_Curve curve(edge);
      const int pieces = curve.GetType() == GeomAbs_Line ? 1 : kSamples;
      const double t0 = curve.FirstParameter();
      const double t1 = curve.LastParameter();
      for (int k = 0; k < pieces; ++k) {
        const double t = forward ? t0 + (t1 - t0) * k / pieces : t1 - (t1 - t0) * k / pieces;
        double u = 0, v = 0;
        ElSLib::Parameters(plane, curve.Value(t), u, v);
        loop.polygon.emplace_back(u, v);
      }
      if (at.IsSame(first)) {
        closed = true;
        break;
      }
      edgeIndex = 0;
      for (const TopoDS_Shape& next : byVertex.FindFromKey(at)) {
        const int index = all.FindIndex(next);
        if (index > 0 && !used[index]) {
          edgeIndex = index;
          break;
        }
      }
    }
    if (!closed || loop.polygon.size() < 2) continue;
    loop.wire.Closed(true);
    const std::vector<gp_Pnt2d>& p = loop.polygon;
    for (size_t k = 0; k < p.size(); ++k) {
      const gp_Pnt2d& a = p[k];
      const gp_Pnt2d& b = p[(k + 1) % p.size()];
      loop.signedArea += (a.X() * b.Y() - b.X() * a.Y()) / 2;
    }
    if (loop.signedArea != 0) loops.push_back(std::move(loop));
  }
  return loops;
}

// Whether the point lies inside the polygon (crossings of a ray along +u).
bool Inside(const gp_Pnt2d& point, const std::vector<gp_Pnt2d>& polygon) {
  bool inside = false;
  for (size_t k = 0, prev = polygon.size() - 1; k < polygon.size(); prev = k++) {
    const gp_Pnt2d& a = polygon[k];
    const gp_Pnt2d& b = polygon[prev];
    if ((a.Y() > point.Y()) != (b.Y() > point.Y()) &&
        point.X() < (b.X() - a.X()) * (point.Y() - a.Y()) / (b.Y() - a.Y()) + a.X()) {
      inside = !inside;
    }
  }
  return inside;
}

// The region bounded by the section edges, built from its loops: a loop held by an even number
// of others is the outer loop of a piece, and each loop held by an odd number is a hole of the
// smallest loop holding it. Edges that close no loop bound nothing.
Result<Region> RegionOfEdges(const TopoDS_Shape& edges, const gp_Pln& plane, const Vec3& normal) {
  TopExp_Explorer anyEdge(edges, TopAbs_EDGE);
  if (!anyEdge.More()) return Misses();
  std::vector<SectionLoop> loops = LoopsOf(edges, plane);
  for (SectionLoop& loop : loops) {
    for (const SectionLoop& other : loops) {
      if (&other != &loop && std::abs(other.signedArea) > std::abs(loop.signedArea) &&
          Inside(loop.polygon.front(), other.polygon)) {
        ++loop.depth;
      }
    }
  }
  // Each piece: its outer loop counter-clockwise about the normal, its holes clockwise.
  std::vector<TopoDS_Face> pieces;
  std::vector<size_t> pieceOfLoop(loops.size(), SIZE_MAX);
  std::vector<BRepBuilderAPI_MakeFace> makers;
  for (size_t i = 0; i < loops.size(); ++i) {
    if (loops[i].depth % 2 != 0) continue;
    TopoDS_Wire outer = loops[i].wire;
    if (loops[i].signedArea < 0) outer.Reverse();
    pieceOfLoop[i] = makers.size();
    makers.emplace_back(plane, outer, false);
  }
  for (size_t i = 0; i < loops.size(); ++i) {
    if (loops[i].depth % 2 == 0) continue;
    size_t holder = SIZE_MAX;
    for (size_t j = 0; j < loops.size(); ++j) {
      if (loops[j].depth == loops[i].depth - 1 && std::abs(loops[j].signedArea) > std::abs(loops[i].signedArea) &&
          Inside(loops[i].polygon.front(), loops[j].polygon) &&
          (holder == SIZE_MAX || std::abs(loops[j].signedArea) < std::abs(loops[holder].signedArea))) {
        holder = j;
      }
    }
    if (holder == SIZE_MAX) continue;
    TopoDS_Wire hole = loops[i].wire;
    if (loops[i].signedArea > 0) hole.Reverse();
    makers[pieceOfLoop[holder]].Add(hole);
  }
  for (BRepBuilderAPI_MakeFace& maker : makers) {
    if (maker.IsDone()) pieces.push_back(maker.Face());
  }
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

// The faces of the solid that the plane may meet: those whose enclosing box it cuts or comes
// within the tolerance of. The others add nothing to the section, and leaving them out spares
// the boolean section their edges.
TopoDS_Shape FacesNear(const Solid::Impl& impl, const gp_Pln& plane, double tolerance) {
  Solid::Impl::Geometry& g = *impl.geometry;
  std::call_once(g.facesOnce, [&g] {
    for (TopExp_Explorer f(g.shape, TopAbs_FACE); f.More(); f.Next()) {
      Bnd_Box b;
      BRepBndLib::Add(f.Current(), b, false);
      if (b.IsVoid()) continue;
      Box3 box;
      b.Get(box.min[0], box.min[1], box.min[2], box.max[0], box.max[1], box.max[2]);
      g.faces.push_back({TopoDS::Face(f.Current()), box});
    }
  });
  // The plane in the shape's frame.
  const gp_Trsf toShape = impl.placement.Inverted();
  const gp_Pln local = plane.Transformed(toShape);
  const gp_XYZ origin = local.Location().XYZ();
  const gp_XYZ normal = local.Axis().Direction().XYZ();
  TopoDS_Compound near;
  BRep_Builder builder;
  builder.MakeCompound(near);
  const TopLoc_Location placement(impl.placement);
  for (const Solid::Impl::Geometry::FaceBox& fb : g.faces) {
    double lowest = HUGE_VAL, highest = -HUGE_VAL;
    for (const Vec3& corner : Corners(fb.box)) {
      const gp_XYZ c(corner[0], corner[1], corner[2]);
      const double d = (c - origin).Dot(normal);
      lowest = std::min(lowest, d);
      highest = std::max(highest, d);
    }
    if (lowest > tolerance || highest < -tolerance) continue;
    builder.Add(near, fb.face.Moved(placement));
  }
  return near;
}

// The general path: the kernel's boolean section of the faces the plane may meet with a face
// of the plane. Where the plane meets a free-form face the kernel traces the curve by points and
// approximates them by a smooth curve, which follows the true curve closely in any placement;
// the polylines of the traced points alone gave loops that depend on the placement (a real part
// turned showed a sixth less section area) and are slower to join up.
Result<Region> ByBooleans(const Solid::Impl& impl, const gp_Pln& plane, double reach, double tolerance,
                          const Vec3& normal) {
  const TopoDS_Shape faces = FacesNear(impl, plane, tolerance);
  if (!TopExp_Explorer(faces, TopAbs_FACE).More()) return Misses();
  const TopoDS_Face planeFace = BRepBuilderAPI_MakeFace(plane, -reach, reach, -reach, reach).Face();
  BRepAlgoAPI_Section section(faces, planeFace, false);
  section.Approximation(true);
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
      case GeomAbs_Sphere: {
        const gp_Sphere sphere = surface.Sphere();
        if (std::abs(sphere.Radius() - std::abs(Distance(sphere.Location()))) <= tol_) return false;  // tangent
        return CutQuadricFace(face, IntAna_QuadQuadGeo(plane_, sphere),
                              [&](const gp_Pnt& p, double& u, double& v) { ElSLib::Parameters(sphere, p, u, v); });
      }
      case GeomAbs_Cone: {
        const gp_Cone cone = surface.Cone();
        return CutQuadricFace(face, IntAna_QuadQuadGeo(plane_, cone, 1e-12, tol_),
                              [&](const gp_Pnt& p, double& u, double& v) { ElSLib::Parameters(cone, p, u, v); });
      }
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
    return CutQuadricFace(face, IntAna_QuadQuadGeo(plane_, cylinder, 1e-12, tol_),
                          [&](const gp_Pnt& p, double& u, double& v) { ElSLib::Parameters(cylinder, p, u, v); });
  }

  // A cylinder, sphere or cone face that the plane meets along one closed conic (a circle or an
  // ellipse): the pieces between boundary crossings whose middle lies on the face are the
  // section. Any other meeting (lines, open conics, a tangent point) is left to the boolean path.
  template <class SurfaceParameters>
  bool CutQuadricFace(const TopoDS_Face& face, const IntAna_QuadQuadGeo& meet, SurfaceParameters&& parameters) {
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
      parameters(value(t), u, v);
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
  for (const Vec3& c : Corners(box)) {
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
    return ByBooleans(impl, plane, reach, tolerance, normal);
  });
}

}  // namespace simcad::geom
