// Solids on OpenCASCADE: the primitive and extrusion factories, file reading, rigid motions,
// mass properties, the tight bounding box and plane sections.
#include "platform/simcad/geom/solid.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <GProp_GProps.hxx>
#include <NCollection_DataMap.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pln.hxx>

#include "platform/simcad/geom/face_box.h"
#include "platform/simcad/geom/magnitude.h"
#include "platform/simcad/geom/brep_text_check.h"
#include "platform/simcad/geom/principal_axes.h"
#include "platform/simcad/geom/profile_check.h"
#include "platform/simcad/geom/shape_impl.h"
#include "platform/simcad/geom/step_text_check.h"

namespace simcad::geom {
namespace {

bool Positive(double v) { return std::isfinite(v) && v > 0; }

Result<Solid> Invalid(const std::string& what) { return {Status::kInvalidArgument, what}; }

Solid Wrap(TopoDS_Shape shape) { return Solid(std::make_shared<const Solid::Impl>(std::move(shape))); }

// Runs a kernel construction; a kernel exception becomes kKernelFailure.
template <class F>
Result<Solid> Build(const char* what, F&& make) {
  return Guarded<Solid>(what, [&] { return Wrap(make()); });
}

bool HasFace(const TopoDS_Shape& shape) { return TopExp_Explorer(shape, TopAbs_FACE).More(); }

// One profile edge between two vertices of the wire: a straight segment or the arc of that bulge
// to the next vertex.
TopoDS_Edge ProfileEdge(const ProfileVertex& from, const ProfileVertex& to, const TopoDS_Vertex& start,
                        const TopoDS_Vertex& end) {
  if (from.bulge == 0) return BRepBuilderAPI_MakeEdge(start, end).Edge();
  // The arc's middle point lies off the chord's midpoint by the sagitta bulge * chord / 2, to the
  // right of the chord for a counter-clockwise arc.
  const gp_Pnt p(from.x, from.y, 0);
  const gp_Pnt q(to.x, to.y, 0);
  const double cx = to.x - from.x;
  const double cy = to.y - from.y;
  const double sagittaPerChord = from.bulge / 2;
  const gp_Pnt middle((from.x + to.x) / 2 + cy * sagittaPerChord, (from.y + to.y) / 2 - cx * sagittaPerChord, 0);
  return BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(p, middle, q).Value(), start, end).Edge();
}

// The signed area of a closed profile (positive counter-clockwise): the polygon of its vertices
// plus the circular segment of each arc, r^2 (theta - sin theta) / 2 with the signed angle theta.
double SignedArea(const Profile& profile) {
  double area = 0;
  for (size_t i = 0; i < profile.size(); ++i) {
    const ProfileVertex& a = profile[i];
    const ProfileVertex& b = profile[(i + 1) % profile.size()];
    area += (a.x * b.y - b.x * a.y) / 2;
    if (a.bulge != 0) {
      const double chord = std::hypot(b.x - a.x, b.y - a.y);
      const double theta = 4 * std::atan(a.bulge);
      const double radius = chord / (2 * std::sin(std::abs(theta) / 2));
      area += radius * radius * (theta - std::sin(theta)) / 2;
    }
  }
  return area;
}

// Whether two edges of a loop meet where neither can be told from the other's continuation: two
// segments in a line, or two arcs of one circle turning the same way. The tolerances are far
// looser than the kernel's, so that a loop without such a vertex certainly has none it would merge.
bool HasContinuation(const Profile& loop) {
  auto arc = [](const ProfileVertex& from, const ProfileVertex& to) {
    // Centre and radius, from the chord and the sagitta as in ProfileEdge.
    const double cx = to.x - from.x, cy = to.y - from.y, chord = std::hypot(cx, cy);
    const double sagitta = std::abs(from.bulge) * chord / 2;
    const double radius = (chord * chord / 4 + sagitta * sagitta) / (2 * sagitta);
    const double toCentre = (from.bulge > 0 ? -radius : radius) + from.bulge * chord / 2;
    return std::array<double, 3>{(from.x + to.x) / 2 + cy / chord * toCentre, (from.y + to.y) / 2 - cx / chord * toCentre,
                                 radius};
  };
  for (size_t i = 0; i < loop.size(); ++i) {
    const ProfileVertex& a = loop[(i + loop.size() - 1) % loop.size()];
    const ProfileVertex& v = loop[i];
    const ProfileVertex& b = loop[(i + 1) % loop.size()];
    if (a.bulge == 0 && v.bulge == 0) {
      const double ux = v.x - a.x, uy = v.y - a.y, wx = b.x - v.x, wy = b.y - v.y;
      const double lengths = std::hypot(ux, uy) * std::hypot(wx, wy);
      if (std::abs(ux * wy - uy * wx) <= 1e-6 * lengths && ux * wx + uy * wy > 0) return true;
    } else if (a.bulge != 0 && v.bulge != 0 && (a.bulge > 0) == (v.bulge > 0)) {
      const auto p = arc(a, v), q = arc(v, b);
      const double scale = 1e-6 * (p[2] + q[2]);
      if (std::hypot(p[0] - q[0], p[1] - q[1]) <= scale && std::abs(p[2] - q[2]) <= scale) return true;
    }
  }
  return false;
}

// The wire of a profile, oriented counter-clockwise (or clockwise for a hole).
Result<TopoDS_Wire> ProfileWire(const Profile& profile, bool counterClockwise, const std::string& name) {
  if (profile.size() < 2) return {Status::kInvalidArgument, name + ": fewer than two vertices"};
  for (size_t i = 0; i < profile.size(); ++i) {
    const ProfileVertex& a = profile[i];
    const ProfileVertex& b = profile[(i + 1) % profile.size()];
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(a.bulge)) {
      return {Status::kInvalidArgument, name + ": vertex " + std::to_string(i) + " is not finite"};
    }
    if (std::hypot(b.x - a.x, b.y - a.y) <= 1e-9) {
      return {Status::kInvalidArgument, name + ": vertices " + std::to_string(i) + " and the next coincide"};
    }
  }
  const double area = SignedArea(profile);
  if (!(std::abs(area) > 1e-12)) return {Status::kInvalidArgument, name + ": encloses no area"};
  // The edges share the vertices they meet at and follow each other in order, so the wire is
  // put together directly: the wire builder would look for each edge's neighbour among all the
  // vertices so far, which made a profile of 20,000 vertices take over a minute.
  std::vector<TopoDS_Vertex> vertices;
  vertices.reserve(profile.size());
  for (const ProfileVertex& v : profile) vertices.push_back(BRepBuilderAPI_MakeVertex(gp_Pnt(v.x, v.y, 0)).Vertex());
  BRep_Builder builder;
  TopoDS_Wire w;
  builder.MakeWire(w);
  for (size_t i = 0; i < profile.size(); ++i) {
    const size_t next = (i + 1) % profile.size();
    builder.Add(w, ProfileEdge(profile[i], profile[next], vertices[i], vertices[next]));
  }
  w.Closed(true);
  if ((area > 0) != counterClockwise) w.Reverse();
  return w;
}

VolumeIntegrals IntegralsOf(const TopoDS_Shape& shape);

// Why a solid read from a file cannot be measured, or "" when it can: every edge of each of its
// shells is met once in each direction by the faces around it (an edge met once is a hole in the
// shell; one met twice in the same direction lies between faces that disagree on the inside).
std::string ShellFault(const TopoDS_Shape& solid) {
  for (TopoDS_Iterator child(solid); child.More(); child.Next()) {
    if (child.Value().ShapeType() != TopAbs_SHELL) continue;
    NCollection_DataMap<TopoDS_Shape, std::array<int, 2>, TopTools_ShapeMapHasher> uses;
    for (TopExp_Explorer e(child.Value(), TopAbs_EDGE); e.More(); e.Next()) {
      const TopoDS_Edge& edge = TopoDS::Edge(e.Current());
      const TopAbs_Orientation o = edge.Orientation();
      if ((o != TopAbs_FORWARD && o != TopAbs_REVERSED) || BRep_Tool::Degenerated(edge)) continue;
      if (!uses.IsBound(edge)) uses.Bind(edge, {0, 0});
      ++uses.ChangeFind(edge)[o == TopAbs_FORWARD ? 0 : 1];
    }
    bool disagree = false;
    for (decltype(uses)::Iterator it(uses); it.More(); it.Next()) {
      const auto& [forward, reversed] = it.Value();
      if ((forward + reversed) % 2 != 0) return "a shell of it is not closed";
      disagree = disagree || forward != reversed;
    }
    if (disagree) return "the faces of a shell of it disagree on which side is inside";
  }
  return "";
}

// Why the kernel cannot be left to walk a solid read from a file, or "" when it can: an edge
// that runs round its closed curve more than twice, or a face whose boundary runs round a closed
// surface more than twice (their parameters spanning more than two periods). Nothing a writer
// makes comes near; the kernel's classification and boxes walk every turn (a degenerated edge
// of 6e15 radians on a sphere kept them busy for good).
std::string WindingFault(const TopoDS_Shape& solid) {
  constexpr double kTurns = 2;
  const auto tooLong = [&](double first, double last, double period) {
    return !(std::abs(last - first) <= kTurns * period * (1 + 1e-9));  // NaN too
  };
  for (TopExp_Explorer e(solid, TopAbs_EDGE); e.More(); e.Next()) {
    double first = 0;
    double last = 0;
    const Handle(Geom_Curve) curve = BRep_Tool::Curve(TopoDS::Edge(e.Current()), first, last);
    if (!curve.IsNull() && curve->IsPeriodic() && tooLong(first, last, curve->Period())) {
      return "an edge of it runs round its curve more than twice";
    }
  }
  for (TopExp_Explorer f(solid, TopAbs_FACE); f.More(); f.Next()) {
    const TopoDS_Face& face = TopoDS::Face(f.Current());
    const Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
    if (surface.IsNull()) continue;
    for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next()) {
      double first = 0;
      double last = 0;
      const Handle(Geom2d_Curve) pcurve = BRep_Tool::CurveOnSurface(TopoDS::Edge(e.Current()), face, first, last);
      if (!pcurve.IsNull() && pcurve->IsPeriodic() && tooLong(first, last, pcurve->Period())) {
        return "an edge of it runs round its curve more than twice";
      }
    }
    if (!surface->IsUPeriodic() && !surface->IsVPeriodic()) continue;
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    BRepTools::UVBounds(face, u0, u1, v0, v1);
    if ((surface->IsUPeriodic() && tooLong(u0, u1, surface->UPeriod())) ||
        (surface->IsVPeriodic() && tooLong(v0, v1, surface->VPeriod()))) {
      return "a face of it runs round its surface more than twice";
    }
  }
  return "";
}

// Whether the shape's enclosing box reaches kMaxMagnitude, where a double no longer keeps the
// four decimals of a size (a box moved out to 1e20 loses its thickness and measures wrong). The
// box of the curves and surfaces, not of a triangulation the text may carry.
bool OutOfRange(const TopoDS_Shape& shape) {
  Bnd_Box box;
  BRepBndLib::Add(shape, box, false);
  if (box.IsVoid()) return false;
  double x0, y0, z0, x1, y1, z1;
  box.Get(x0, y0, z0, x1, y1, z1);
  for (const double d : {x0, y0, z0, x1, y1, z1}) {
    if (!(std::abs(d) < kMaxMagnitude)) return true;
  }
  return false;
}

// A solid read from a file, checked: its shells closed, its box within the coordinate bound,
// material inside. One that is inside out (all its faces turned outwards-in, so that its volume
// integrates negative) is turned right way out. The integrals are kept for its mass properties.
// `name` names it in an error.
Result<Solid> SoundSolid(TopoDS_Shape shape, const std::string& name) {
  if (const std::string fault = ShellFault(shape); !fault.empty()) return {Status::kUnsoundSolid, name + ": " + fault};
  const auto far = Guarded<bool>("checking the solid", [&] { return OutOfRange(shape); });
  if (!far) return {far.GetStatus(), name + ": " + far.Message()};
  if (*far) return {Status::kUnsoundSolid, name + ": out of range: " + MagnitudeRule()};
  const auto winding = Guarded<std::string>("checking the solid", [&] { return WindingFault(shape); });
  if (!winding) return {winding.GetStatus(), name + ": " + winding.Message()};
  if (!winding->empty()) return {Status::kUnsoundSolid, name + ": " + *winding};
  auto integrals = Guarded<VolumeIntegrals>("mass properties", [&] { return IntegralsOf(shape); });
  if (!integrals) return {integrals.GetStatus(), name + ": " + integrals.Message()};
  VolumeIntegrals v = *integrals;
  if (!std::isfinite(v.volume) || v.volume == 0) return {Status::kUnsoundSolid, name + ": it encloses no volume"};
  if (v.volume < 0) {
    shape.Reverse();
    v.volume = -v.volume;
    for (auto& row : v.inertia) {
      for (double& x : row) x = -x;
    }
  }
  auto impl = std::make_shared<Solid::Impl>(std::move(shape));
  std::call_once(impl->geometry->integralsOnce, [&] { impl->geometry->integrals.emplace(v); });
  return Solid(std::move(impl));
}

// The solids of a shape read from a file, in file order, each checked.
Result<std::vector<Solid>> SolidsOf(const TopoDS_Shape& shape, const std::string& path) {
  std::vector<Solid> solids;
  for (TopExp_Explorer e(shape, TopAbs_SOLID); e.More(); e.Next()) {
    if (!HasFace(e.Current())) continue;
    auto solid = SoundSolid(e.Current(), path + ": solid " + std::to_string(solids.size()));
    if (!solid) return {solid.GetStatus(), solid.Message()};
    solids.push_back(std::move(solid).Value());
  }
  if (solids.empty()) return {Status::kNoSolid, path};
  return solids;
}

// The shape of a text in the kernel's form, checked before the kernel reads it.
Result<TopoDS_Shape> ShapeOfText(std::string text, const std::string& name) {
  if (const auto fault = CheckBrepText(text)) return {Status::kReadFailed, name + ": " + *fault};
  std::istringstream in(std::move(text));
  TopoDS_Shape shape;
  BRep_Builder builder;
  BRepTools::Read(shape, in, builder);
  if (shape.IsNull()) return {Status::kNoSolid, name};
  return shape;
}

// No .brep file the system meets is near this; a larger one is refused rather than read whole.
constexpr std::uintmax_t kMaxBrepFileBytes = 512u << 20;
// The kernel takes about six times a STEP file's size to read it, and more to make its shapes.
constexpr std::uintmax_t kMaxStepFileBytes = 256u << 20;

// The 3x3 rotation nearest to m (polar decomposition by Newton's iteration R := (R + R^-T) / 2).
std::array<std::array<double, 3>, 3> NearestRotation(const Matrix4& motion) {
  std::array<std::array<double, 3>, 3> r{};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) r[i][j] = motion(i, j);
  }
  for (int iteration = 0; iteration < 4; ++iteration) {
    // R^-T = cofactor matrix / det.
    std::array<std::array<double, 3>, 3> cof{};
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3, j1 = (j + 1) % 3, j2 = (j + 2) % 3;
        cof[i][j] = r[i1][j1] * r[i2][j2] - r[i1][j2] * r[i2][j1];
      }
    }
    const double det = r[0][0] * cof[0][0] + r[0][1] * cof[0][1] + r[0][2] * cof[0][2];
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) r[i][j] = (r[i][j] + cof[i][j] / det) / 2;
    }
  }
  return r;
}

// A motion whose rotation part is exactly the identity.
bool IsTranslation(const Matrix4& motion) {
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      if (motion(i, j) != (i == j ? 1.0 : 0.0)) return false;
    }
  }
  return true;
}

}  // namespace

Result<gp_Trsf> ToTrsf(const Matrix4& motion) {
  if (!motion.IsRigid()) return {Status::kNotRigid, "the matrix is not a rigid motion"};
  const auto r = NearestRotation(motion);
  gp_Trsf trsf;
  try {
    trsf.SetValues(r[0][0], r[0][1], r[0][2], motion(0, 3), r[1][0], r[1][1], r[1][2], motion(1, 3), r[2][0], r[2][1],
                   r[2][2], motion(2, 3));
  } catch (const Standard_Failure& failure) {
    return {Status::kNotRigid, failure.GetMessageString()};
  }
  return trsf;
}

Solid::Solid(std::shared_ptr<const Impl> impl) : impl_(std::move(impl)) {}

Result<Solid> Solid::Box(const Vec3& size) {
  if (!Positive(size[0]) || !Positive(size[1]) || !Positive(size[2])) return Invalid("box size not positive");
  return Build("box", [&] { return BRepPrimAPI_MakeBox(size[0], size[1], size[2]).Shape(); });
}

Result<Solid> Solid::Cylinder(double radius, double height) {
  if (!Positive(radius) || !Positive(height)) return Invalid("cylinder radius or height not positive");
  return Build("cylinder", [&] { return BRepPrimAPI_MakeCylinder(radius, height).Shape(); });
}

Result<Solid> Solid::Cone(double radius, double height) {
  if (!Positive(radius) || !Positive(height)) return Invalid("cone radius or height not positive");
  return Build("cone", [&] { return BRepPrimAPI_MakeCone(radius, 0, height).Shape(); });
}

Result<Solid> Solid::Sphere(double radius) {
  if (!Positive(radius)) return Invalid("sphere radius not positive");
  return Build("sphere", [&] { return BRepPrimAPI_MakeSphere(radius).Shape(); });
}

Result<Solid> Solid::Extrusion(const Profile& outer, const std::vector<Profile>& holes, double height) {
  if (!Positive(height)) return Invalid("extrusion height not positive");
  return Guarded<Solid>("extrusion", [&]() -> Result<Solid> {
    auto outerWire = ProfileWire(outer, true, "profile");
    if (!outerWire) return {outerWire.GetStatus(), outerWire.Message()};
    std::vector<TopoDS_Wire> holeWires;
    for (size_t i = 0; i < holes.size(); ++i) {
      auto holeWire = ProfileWire(holes[i], false, "hole " + std::to_string(i));
      if (!holeWire) return {holeWire.GetStatus(), holeWire.Message()};
      holeWires.push_back(*holeWire);
    }
    // Loops that cross or touch, holes outside the profile or inside each other make no face.
    // The kernel's own check of the face took time quadratic in the edges (33 s for a profile of
    // 20,000 vertices); this one takes near linear time.
    if (const auto fault = ProfileFault(outer, holes)) return Invalid(*fault);
    BRepBuilderAPI_MakeFace face(gp_Pln(), *outerWire, true);
    for (const TopoDS_Wire& w : holeWires) face.Add(w);
    if (!face.IsDone()) return Invalid("profile does not make a face");
    // Merge consecutive arcs of one circle (a circle given as two arcs) and collinear segments,
    // so that the side faces and sections show the true curves. Where there are none, the merge
    // would only take its time (a third of the whole for 20,000 vertices).
    bool merge = HasContinuation(outer);
    for (const Profile& h : holes) merge = merge || HasContinuation(h);
    TopoDS_Shape base = face.Face();
    if (merge) {
      ShapeUpgrade_UnifySameDomain unify(base, true, true, false);
      unify.Build();
      base = unify.Shape();
    }
    return Wrap(BRepPrimAPI_MakePrism(base, gp_Vec(0, 0, height)).Shape());
  });
}

Result<std::vector<Solid>> Solid::ReadBrep(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return {Status::kFileNotFound, path};
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return {Status::kReadFailed, path};
  if (size > kMaxBrepFileBytes) return {Status::kReadFailed, path + ": larger than " + std::to_string(kMaxBrepFileBytes >> 20) + " MB"};
  auto read = Guarded<std::vector<Solid>>(path, [&]() -> Result<std::vector<Solid>> {
    std::ifstream file(path, std::ios::binary);
    std::string text(static_cast<size_t>(size), '\0');
    if (!file.read(text.data(), static_cast<std::streamsize>(size))) return {Status::kReadFailed, path};
    auto shape = ShapeOfText(std::move(text), path);
    if (!shape) return {shape.GetStatus(), shape.Message()};
    return SolidsOf(*shape, path);
  });
  if (read.GetStatus() == Status::kKernelFailure) return {Status::kReadFailed, read.Message()};
  return read;
}

Result<std::vector<Solid>> Solid::ReadStep(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return {Status::kFileNotFound, path};
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return {Status::kReadFailed, path};
  if (size > kMaxStepFileBytes) return {Status::kReadFailed, path + ": larger than " + std::to_string(kMaxStepFileBytes >> 20) + " MB"};
  auto read = Guarded<std::vector<Solid>>(path, [&]() -> Result<std::vector<Solid>> {
    // Read once: the kernel reads the very text that was checked.
    std::ifstream file(path, std::ios::binary);
    std::string text(static_cast<size_t>(size), '\0');
    if (!file.read(text.data(), static_cast<std::streamsize>(size))) return {Status::kReadFailed, path};
    StepTextFacts facts;
    if (const auto fault = CheckStepText(text, &facts)) return {Status::kReadFailed, path + ": " + *fault};
    auto shape = ShapeOfStepText(text, facts, path);
    if (!shape) return {shape.GetStatus(), shape.Message()};
    return SolidsOf(*shape, path);
  });
  if (read.GetStatus() == Status::kKernelFailure) return {Status::kReadFailed, read.Message()};
  return read;
}

std::string Solid::BrepText() const {
  std::ostringstream out;
  BRepTools::Write(impl_->shape, out);
  return out.str();
}

Result<Solid> Solid::FromBrepText(std::string_view text) {
  auto read = Guarded<Solid>("solid text", [&]() -> Result<Solid> {
    auto shape = ShapeOfText(std::string(text), "solid text");
    if (!shape) return {shape.GetStatus(), shape.Message()};
    for (TopExp_Explorer e(*shape, TopAbs_SOLID); e.More(); e.Next()) {
      if (HasFace(e.Current())) return SoundSolid(e.Current(), "solid text");
    }
    return {Status::kNoSolid, "solid text"};
  });
  if (read.GetStatus() == Status::kKernelFailure) return {Status::kReadFailed, read.Message()};
  return read;
}

Result<Solid> Solid::Transformed(const Matrix4& motion) const {
  auto trsf = ToTrsf(motion);
  if (!trsf) return {trsf.GetStatus(), trsf.Message()};
  return Guarded<Solid>("transform", [&] {
    auto moved = std::make_shared<Impl>(impl_->geometry, trsf->Multiplied(impl_->placement));
    if (IsTranslation(motion)) {
      moved->boxFrom = impl_->boxFrom ? impl_->boxFrom : impl_;
      moved->boxOffset = Add(impl_->boxOffset, {motion(0, 3), motion(1, 3), motion(2, 3)});
    }
    return Solid(std::move(moved));
  });
}

namespace {

VolumeIntegrals IntegralsOf(const TopoDS_Shape& shape) {
  GProp_GProps props;
  BRepGProp::VolumeProperties(shape, props);
  const gp_Mat inertia = props.MatrixOfInertia();  // about the centroid, frame-parallel axes
  VolumeIntegrals v;
  v.volume = props.Mass();
  v.centroid = ToVec3(props.CentreOfMass());
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) v.inertia[i][j] = inertia(i + 1, j + 1);
  }
  return v;
}

// The integrals of the geometry at a placement: the centroid moved, the tensor turned (R I R^T).
MassProperties Placed(const VolumeIntegrals& v, const gp_Trsf& placement) {
  MassProperties mass;
  mass.volume = v.volume;
  Tensor3 tensor = v.inertia;
  if (placement.Form() == gp_Identity) {
    mass.centroid = v.centroid;
  } else {
    gp_XYZ c(v.centroid[0], v.centroid[1], v.centroid[2]);
    placement.Transforms(c);
    mass.centroid = ToVec3(c);
    const gp_Mat r = placement.VectorialPart();
    if (placement.Form() != gp_Translation) {
      Tensor3 ri{};  // R I
      for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
          for (int k = 0; k < 3; ++k) ri[i][j] += r(i + 1, k + 1) * v.inertia[k][j];
        }
      }
      for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
          double sum = 0;
          for (int k = 0; k < 3; ++k) sum += ri[i][k] * r(j + 1, k + 1);
          tensor[i][j] = sum;
        }
      }
      for (int i = 0; i < 3; ++i) {  // exactly symmetric, as the integration gives it
        for (int j = i + 1; j < 3; ++j) tensor[i][j] = tensor[j][i] = (tensor[i][j] + tensor[j][i]) / 2;
      }
    }
  }
  const PrincipalAxes axes = PrincipalAxesOf(tensor);
  mass.moments = axes.moments;
  mass.directions = axes.directions;
  return mass;
}

}  // namespace

Result<MassProperties> Solid::Mass() const {
  std::call_once(impl_->massOnce, [this] {
    Impl::Geometry& g = *impl_->geometry;
    std::call_once(g.integralsOnce, [&g] {
      g.integrals = Guarded<VolumeIntegrals>("mass properties", [&g] { return IntegralsOf(g.shape); });
    });
    const Result<VolumeIntegrals>& v = *g.integrals;
    if (!v) {
      impl_->mass.emplace(v.GetStatus(), v.Message());
    } else {
      impl_->mass.emplace(Placed(*v, impl_->placement));
    }
  });
  return *impl_->mass;
}

namespace {

// The tight box of one face on its exact geometry, without the shapes' tolerances (tight for
// analytic faces, and for tori exact where the kernel only searches); where the kernel cannot
// make it, the face's enclosing box.
void AddTight(const TopoDS_Face& face, const Bnd_Box& enclosing, Bnd_Box& box) {
  Bnd_Box tight;
  try {
    if (!AddExactToroidalFace(face, tight)) BRepBndLib::AddOptimal(face, tight, false, false);
  } catch (const Standard_Failure&) {
    tight.SetVoid();
  }
  box.Add(tight.IsVoid() ? enclosing : tight);
}

bool Holds(const Bnd_Box& outer, const Bnd_Box& inner) {
  if (outer.IsVoid()) return false;
  double a[6], b[6];
  outer.Get(a[0], a[1], a[2], a[3], a[4], a[5]);
  inner.Get(b[0], b[1], b[2], b[3], b[4], b[5]);
  return a[0] <= b[0] && a[1] <= b[1] && a[2] <= b[2] && a[3] >= b[3] && a[4] >= b[4] && a[5] >= b[5];
}

// The union of the tight boxes of the solid's faces, as the kernel's tight box of the whole
// shape gives it. A face's enclosing box (from its poles and tolerance) is cheap and holds its
// tight box, so a face whose enclosing box lies within the tight box of the faces done so far
// cannot widen it and is skipped; the faces that reach farthest on each side go first.
Result<Box3> BoxOf(const TopoDS_Shape& shape) {
  struct FaceBox {
    TopoDS_Face face;
    Bnd_Box enclosing;
    bool done = false;
  };
  std::vector<FaceBox> faces;
  for (TopExp_Explorer f(shape, TopAbs_FACE); f.More(); f.Next()) {
    FaceBox fb{TopoDS::Face(f.Current()), {}, false};
    BRepBndLib::Add(fb.face, fb.enclosing, false);
    if (!fb.enclosing.IsVoid()) faces.push_back(std::move(fb));
  }
  Bnd_Box box;
  if (faces.empty()) {
    BRepBndLib::Add(shape, box, false);
  } else {
    for (int side = 0; side < 6; ++side) {
      FaceBox* farthest = nullptr;
      double reach = -HUGE_VAL;
      for (FaceBox& fb : faces) {
        double c[6];
        fb.enclosing.Get(c[0], c[1], c[2], c[3], c[4], c[5]);
        const double r = side < 3 ? -c[side] : c[side];
        if (r > reach) {
          reach = r;
          farthest = &fb;
        }
      }
      // No face reaches out on this side by any number: the faces' extents are not finite.
      if (farthest == nullptr) return {Status::kKernelFailure, "the solid has no finite extents"};
      if (!farthest->done) {
        AddTight(farthest->face, farthest->enclosing, box);
        farthest->done = true;
      }
    }
    for (FaceBox& fb : faces) {
      if (fb.done || Holds(box, fb.enclosing)) continue;
      AddTight(fb.face, fb.enclosing, box);
      fb.done = true;
    }
  }
  if (box.IsVoid()) return {Status::kKernelFailure, "the solid has no extents"};
  Box3 b;
  box.Get(b.min[0], b.min[1], b.min[2], b.max[0], b.max[1], b.max[2]);
  return b;
}

}  // namespace

Result<Box3> Solid::BoundingBox() const {
  std::call_once(impl_->boxOnce, [this] {
    if (impl_->boxFrom) {
      Result<Box3> box = Solid(impl_->boxFrom).BoundingBox();
      if (box) {
        box->min = Add(box->min, impl_->boxOffset);
        box->max = Add(box->max, impl_->boxOffset);
      }
      impl_->box.emplace(std::move(box));
      return;
    }
    impl_->box.emplace(Guarded<Box3>("bounding box", [this] { return BoxOf(impl_->shape); }));
  });
  return *impl_->box;
}

Result<Region> Solid::Section(const Vec3& p1, const Vec3& p2, const Vec3& p3) const {
  return SectionOf(*this, *impl_, p1, p2, p3, SectionPath::kFastest);
}

Result<Region> SectionByBooleans(const Solid& solid, const Vec3& p1, const Vec3& p2, const Vec3& p3) {
  return SectionOf(solid, *solid.impl_, p1, p2, p3, SectionPath::kBooleans);
}

}  // namespace simcad::geom
