// Moving and turning a solid in place for its measurement: axis onto Z, the section walk that
// refines that axis, and the longest section edge onto X.
#include "measure/section_refinement.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "measure/cad_access.h"
#include "measure/geometry_helpers.h"
#include "platform/cad/region.h"

namespace velmora {
namespace {

using measure_detail::Deref;
using measure_detail::Doc;
using measure_detail::SolidOf;

// Moves per pass of the section walk (i = 0 to 12).
constexpr int kLastMove = 12;
// Two sections agree when each of their four values (perimeter, area, the two moments) agrees
// to this fraction. The values scale with the first, second and fourth power of the drawing
// unit, so a comparison at a fixed number of decimals would walk another road in metres than
// in millimetres.
constexpr double kSameSection = 1e-7;
// A centroid drift within this fraction of the distance travelled, in both x and y, is no tilt
// (a tilt that small turns by 0: the arccosine snaps at eight decimals).
constexpr double kDriftPerTravel = 1e-6;

// The four values of the section as the region reports them, unrounded.
SectionProps SectionValues(const cad::RegionPtr& region) {
  SectionProps props;
  runtime::Guard([&] { props.Perimeter = Deref(region).Perimeter(); });
  runtime::Guard([&] { props.Area = Deref(region).Area(); });
  runtime::Guard([&] {
    const auto moments = Deref(region).PrincipalMoments();
    props.Moment1 = moments[0];
    props.Moment2 = moments[1];
  });
  return props;
}

bool Agree(double a, double b) {
  return std::fabs(a - b) <= kSameSection * std::max(std::fabs(a), std::fabs(b));
}

bool SectionsAgree(const SectionProps& a, const SectionProps& b) {
  return Agree(a.Perimeter, b.Perimeter) && Agree(a.Area, b.Area) && Agree(a.Moment1, b.Moment1) &&
         Agree(a.Moment2, b.Moment2);
}

// The section of the solid by the plane z = 0 of the axis arrays; empty when none was made.
cad::RegionPtr SectionAtZero(Component& c, const cad::EntityPtr& solid) {
  cad::RegionPtr section;
  runtime::Guard([&] {
    section = SolidOf(solid).SectionSolid(c.vars.AxisOrigin, c.vars.AxisX, c.vars.AxisY);
  });
  return section;
}

cad::Point3 SectionCentroid(const cad::RegionPtr& section) {
  cad::Point3 centroid{};
  runtime::Guard([&] {
    const cad::Point2 xy = Deref(section).Centroid();
    centroid = {xy[0], xy[1], 0};
  });
  return centroid;
}

}  // namespace

void AlignAxisToZ(Component& c, const cad::EntityPtr& solid, cad::Point3& dir, bool rotate) {
  cad::Point3 centroid{};
  runtime::Guard([&] { centroid = SolidOf(solid).Centroid(); });
  runtime::Guard([&] { SolidOf(solid).Move(centroid, c.vars.AxisOrigin); });
  if (!rotate) return;
  // The rotation about dir x Z through the origin by the angle between them brings dir onto +Z.
  const cad::Point3 axis = VectorCross(dir, c.vars.AxisZ);
  const double angle = VectorAngle(dir, c.vars.AxisZ);
  runtime::Guard([&] {
    SolidOf(solid).Rotate3D(c.vars.AxisOrigin, VectorAdd(c.vars.AxisOrigin, axis), angle);
  });
}

void RefineAxisBySections(Component& c, const cad::EntityPtr& solid, double step) {
  cad::Point3 move{0, 0, step};
  bool forward = true;

  cad::RegionPtr section = SectionAtZero(c, solid);
  if (!section) return;
  // The reference for the whole call, and the signed distance the solid has moved along Z
  // since it was taken.
  const cad::Point3 c0 = SectionCentroid(section);
  double travelled = 0;
  SectionProps prev = SectionValues(section);
  // The centroid of the section prev describes, and the distance moved since it was taken.
  cad::Point3 prevCentroid = c0;
  double sincePrev = 0;

  // Walks until two consecutive sections agree (a straight run); the other ends return.
  for (int i = 0; i <= kLastMove; ++i) {
    if (runtime::Guard([&] { SolidOf(solid).Move(c.vars.AxisOrigin, move); })) {
      travelled += move[2];
      sincePrev += move[2];
    }
    runtime::Guard([&] { Deref(section).Delete(); });
    section = SectionAtZero(c, solid);
    if (!section) {
      // The plane has left the solid: there is nothing to compare and no drift to go by. The
      // solid goes back to where the walk started, so that the steps after it still find it
      // in the plane.
      runtime::Guard([&] { SolidOf(solid).Move(c.vars.AxisOrigin, {0, 0, -travelled}); });
      return;
    }
    const SectionProps cur = SectionValues(section);
    if (SectionsAgree(cur, prev)) break;
    // After the last move of a pass prev keeps the properties of the pass's twelfth section,
    // which the first move back returns to.
    if (i < kLastMove) {
      prev = cur;
      prevCentroid = SectionCentroid(section);
      sincePrev = 0;
    }
    if (i == kLastMove) {
      if (!forward) return;  // back where it started: no adjustment
      move = {0, 0, -step};
      forward = false;
      i = -1;
    }
  }

  // A straight run going forward: the drift between its two sections, over the distance between
  // them. The first section may lie outside the run (a part whose section changes and then
  // stays), so a drift taken from there would tilt the axis by the change, not by the run.
  // Meeting the remembered twelfth section on the way back: the drift from the first section
  // over the distance actually travelled.
  const cad::Point3 from = forward ? prevCentroid : c0;
  const double distance = forward ? sincePrev : travelled;
  if (distance == 0) return;
  const cad::Point3 centroid = SectionCentroid(section);
  cad::Point3 shift = GetCentroidShift(from, centroid, distance);
  const double tolerance = kDriftPerTravel * std::fabs(distance);
  if (std::fabs(shift[0]) <= tolerance && std::fabs(shift[1]) <= tolerance) return;
  AlignAxisToZ(c, solid, shift, true);
}

void AlignLongestSectionEdgeToX(Component& c, const cad::EntityPtr& solid) {
  const cad::RegionPtr section = SectionAtZero(c, solid);
  if (!section) return;
  std::vector<cad::EntityPtr> pieces;
  runtime::Guard([&] { pieces = section->Explode(); });
  double maxLength = 0;
  cad::CurvePtr longest;
  for (const cad::EntityPtr& piece : pieces) {
    runtime::Guard([&] {
      if (Deref(piece).ObjectName() != "AcDbLine") return;
      const cad::CurvePtr line = cad::As<cad::Curve>(piece);
      const double length = line->Length();
      if (length > maxLength) {  // strictly: of equally long lines the first wins
        maxLength = length;
        longest = line;
      }
    });
  }
  if (!longest) return;
  double angle = 0;
  runtime::Guard([&] {
    angle = Doc(c).Utility().AngleFromXAxis(longest->StartPoint(), longest->EndPoint());
  });
  runtime::Guard([&] { SolidOf(solid).Rotate(c.vars.AxisOrigin, -angle); });
}

}  // namespace velmora
