// Principal directions for solids with equal moments, found from the straight edges of their
// sections through the centroid, so that a cube, a square plate or a square tube is measured
// along its own edges however it is turned. Only members of the CAD object model are used:
// SectionSolid, Region.Area and Explode, and the ends of the boundary lines.
#include "measure/principal_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "measure/cad_access.h"
#include "measure/geometry_helpers.h"

namespace velmora {
namespace {

using measure_detail::Deref;
using measure_detail::SolidOf;

// Section areas within this fraction count as equal when a cube's first axis is chosen.
constexpr double kEqualArea = 1e-9;

struct SectionLine {
  cad::Point3 direction;  // unit, from the start point to the end point
  double length = 0;
};

struct SectionEdges {
  double area = 0;
  std::vector<SectionLine> lines;  // in the order of the exploded curves
};

// The section through the point across the unit normal: its area and its straight edges. The
// region and its curves are deleted again; empty when no section could be made.
std::optional<SectionEdges> SectionEdgesAcross(const cad::EntityPtr& solid, const cad::Point3& point,
                                               const cad::Point3& normal) {
  const cad::RegionPtr section = SectionAcross(solid, point, normal);
  if (!section) return std::nullopt;
  SectionEdges edges;
  runtime::Guard([&] { edges.area = section->Area(); });
  VisitAndDelete(section, [&](const cad::EntityPtr& piece) {
    if (Deref(piece).ObjectName() != "AcDbLine") return;
    const cad::CurvePtr line = cad::As<cad::Curve>(piece);
    const std::optional<cad::Point3> dir = UnitVector(VectorFromTo(line->StartPoint(), line->EndPoint()));
    const double length = line->Length();
    if (dir && length > 0) edges.lines.push_back({*dir, length});
  });
  return edges;
}

// The direction of the longest straight edge (the first of equally long ones).
std::optional<cad::Point3> LongestLine(const SectionEdges& edges) {
  const SectionLine* longest = nullptr;
  for (const SectionLine& line : edges.lines) {
    if (!longest || line.length > longest->length) longest = &line;
  }
  if (!longest) return std::nullopt;
  return longest->direction;
}

// The longest straight edge of the section across the unit normal through the point, made
// exactly perpendicular to the normal.
std::optional<cad::Point3> InPlaneAxis(const cad::EntityPtr& solid, const cad::Point3& point,
                                       const cad::Point3& normal) {
  const std::optional<SectionEdges> edges = SectionEdgesAcross(solid, point, normal);
  if (!edges) return std::nullopt;
  const std::optional<cad::Point3> u = LongestLine(*edges);
  if (!u) return std::nullopt;
  return UnitVector(VectorFromTo(VectorScaled(normal, VectorDot(*u, normal)), *u));
}

// A first axis of a solid with three equal moments. Every straight edge of a section lies in a
// plane face of the solid: the longest edge e of the first section across world Z, X or Y that
// has one lies in a face F,
// and the section across e cuts F along n x e, n being F's normal, so that n = e x (n x e) is
// among the directions e x d over the edges d of that second section. Of those candidates the
// one across which the section through the centroid is smallest is taken: for a cube exactly
// its face normals (its smallest central sections are those parallel to a face).
std::optional<cad::Point3> FirstAxisOfThreeEqual(const cad::EntityPtr& solid, const cad::Point3& centroid) {
  // The first section to show a straight edge, across world Z, X or Y: across Z a turned
  // cylinder as long as it is wide may show only its curved side.
  std::optional<cad::Point3> e;
  for (const cad::Point3& across : {cad::Point3{0, 0, 1}, cad::Point3{1, 0, 0}, cad::Point3{0, 1, 0}}) {
    const std::optional<SectionEdges> first = SectionEdgesAcross(solid, centroid, across);
    if (first) e = LongestLine(*first);
    if (e) break;
  }
  if (!e) return std::nullopt;
  const std::optional<SectionEdges> second = SectionEdgesAcross(solid, centroid, *e);
  if (!second) return std::nullopt;

  std::vector<cad::Point3> candidates;
  for (const SectionLine& d : second->lines) {
    const std::optional<cad::Point3> n = UnitVector(VectorCross(*e, d.direction));
    if (!n) continue;
    bool known = false;
    for (const cad::Point3& m : candidates) known = known || SameDirection(*n, m);
    if (!known) candidates.push_back(*n);
  }
  std::optional<cad::Point3> best;
  double bestArea = 0;
  for (const cad::Point3& n : candidates) {
    const std::optional<SectionEdges> across = SectionEdgesAcross(solid, centroid, n);
    if (!across || !(across->area > 0)) continue;
    if (!best || across->area < bestArea * (1 - kEqualArea)) {
      best = n;
      bestArea = across->area;
    }
  }
  return best;
}

void SetDirection(PrincipalFrame& f, int k, const cad::Point3& v) {
  for (int j = 0; j < 3; ++j) f.directions[3 * k + j] = v[j];
}

}  // namespace

cad::Point3 DirectionOf(const PrincipalFrame& f, int k) {
  return {f.directions[3 * k], f.directions[3 * k + 1], f.directions[3 * k + 2]};
}

bool EqualToFiveDigits(double a, double b) {
  // Numbers with one five-digit text differ by less than 1e-4 of the larger: most pairs are
  // told apart without formatting them.
  if (std::fabs(a - b) > 2e-4 * std::max(std::fabs(a), std::fabs(b))) return false;
  char ta[32];
  char tb[32];
  std::snprintf(ta, sizeof ta, "%.4e", a);
  std::snprintf(tb, sizeof tb, "%.4e", b);
  return std::string(ta) == tb;
}

PrincipalFrame ReadPrincipalFrame(const cad::EntityPtr& solid) {
  PrincipalFrame f;
  f.haveMoments = runtime::Guard([&] { f.moments = SolidOf(solid).PrincipalMoments(); });
  f.haveDirections = runtime::Guard([&] { f.directions = SolidOf(solid).PrincipalDirections(); });
  if (!f.haveMoments || !f.haveDirections) return f;

  const bool e01 = EqualToFiveDigits(f.moments[0], f.moments[1]);
  const bool e12 = EqualToFiveDigits(f.moments[1], f.moments[2]);
  const bool e02 = EqualToFiveDigits(f.moments[0], f.moments[2]);
  if (!e01 && !e12 && !e02) {
    f.determined = {true, true, true};
    return f;
  }

  cad::Point3 centroid{};
  if (!runtime::Guard([&] { centroid = SolidOf(solid).Centroid(); })) return f;

  if (e01 && e12) {
    const std::optional<cad::Point3> a = FirstAxisOfThreeEqual(solid, centroid);
    if (!a) return f;
    const std::optional<cad::Point3> u = InPlaneAxis(solid, centroid, *a);
    // Without a straight edge across the axis the solid is round about it: any direction across.
    const cad::Point3 across = u ? *u : PlaneBasis(*a)[0];
    SetDirection(f, 0, *a);
    SetDirection(f, 1, across);
    SetDirection(f, 2, VectorCross(*a, across));
    f.fromSections = true;
    f.determined = {true, u.has_value(), u.has_value()};
    return f;
  }
  // Two equal: the unique one and, in the CAD's order, the two of the eigenspace.
  const int unique = e01 ? 2 : (e12 ? 0 : 1);
  const int first = unique == 0 ? 1 : 0;
  const int second = unique == 2 ? 1 : 2;
  const std::optional<cad::Point3> n = UnitVector(DirectionOf(f, unique));
  if (!n) return f;
  f.determined[unique] = true;
  const std::optional<cad::Point3> u = InPlaneAxis(solid, centroid, *n);
  if (!u) return f;
  SetDirection(f, unique, *n);
  SetDirection(f, first, *u);
  SetDirection(f, second, VectorCross(*n, *u));
  f.fromSections = true;
  f.determined = {true, true, true};
  return f;
}

cad::Point3 FrameAxis(const PrincipalFrame& frame, bool useMin) {
  int k = 0;
  for (int i = 1; i <= 2; ++i) {
    // Strictly: of equal moments the first wins. Directions found from sections belong to
    // moments equal to five digits, whose last bits say nothing either.
    const bool equal = frame.fromSections && EqualToFiveDigits(frame.moments[i], frame.moments[k]);
    if (frame.moments[i] < frame.moments[k] && !equal) k = i;
  }
  if (!useMin) k = (k + 1) % 3;
  if (!frame.haveDirections) return {0, 0, 0};
  return DirectionOf(frame, k);
}

}  // namespace velmora
