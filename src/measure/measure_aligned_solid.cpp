// The measurement of a solid off the world axes: smallest-moment axis onto Z, refined by
// sections, longest section edge onto X, then the extents along Z, X, Y.
#include "measure/measure_aligned_solid.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "measure/cad_access.h"
#include "measure/geometry_helpers.h"
#include "measure/measure_standart.h"
#include "measure/principal_frame.h"
#include "measure/section_refinement.h"
#include "measure/solid_record.h"

namespace velmora {
namespace {

using measure_detail::Doc;
using measure_detail::SolidOf;

// A smallest-moment direction within this of Z in both x and y is only moved, not turned.
constexpr double kNearZ = 0.0625;
// The solid's Z range is cut into this many steps for the section walk.
constexpr double kSectionDivisor = 16;
constexpr int kRefinements = 3;
// Reaches from the centroid within this fraction of the box's diagonal count as equal.
constexpr double kEqualReach = 1e-9;

// The direction, or its opposite, towards the side on which the solid reaches further from its
// centroid, read from its world-aligned box (exact for a direction along a world axis, which the
// turned copy's is). The CAD may report either sign; the walk along the axis that follows goes
// one way first, so the sign must come from the solid. Equal reaches keep the sign.
cad::Point3 OrientedByReach(const cad::EntityPtr& solid, const cad::Point3& dir) {
  cad::Extents box;
  cad::Point3 centroid{};
  if (!runtime::Guard([&] { box = SolidOf(solid).GetBoundingBox(); })) return dir;
  if (!runtime::Guard([&] { centroid = SolidOf(solid).Centroid(); })) return dir;
  double plus = 0;   // the box's reach along dir beyond the centroid
  double minus = 0;  // and along -dir
  for (int k = 0; k < 3; ++k) {
    const double lo = dir[k] * (box.min[k] - centroid[k]);
    const double hi = dir[k] * (box.max[k] - centroid[k]);
    plus += std::max(lo, hi);
    minus -= std::min(lo, hi);
  }
  const double tolerance = kEqualReach * PointDistance(box.min, box.max);
  if (minus > plus + tolerance) return {-dir[0], -dir[1], -dir[2]};
  return dir;
}

struct SmallestMoment {
  bool shared = false;
  // With exactly two equal smallest moments and no straight edge across the unique direction:
  // that direction (unit, across Z after the smallest-moment axis was turned onto Z).
  std::optional<cad::Point3> roundAxis;
};

SmallestMoment ReadSmallestMoment(const cad::EntityPtr& solid) {
  SmallestMoment result;
  std::array<double, 3> moments{};
  if (!runtime::Guard([&] { moments = SolidOf(solid).PrincipalMoments(); })) return result;
  const int k = static_cast<int>(std::min_element(moments.begin(), moments.end()) - moments.begin());
  int equal = 0;
  int unique = -1;
  for (int i = 0; i < 3; ++i) {
    if (i == k) continue;
    if (EqualToFiveDigits(moments[i], moments[k])) {
      ++equal;
    } else {
      unique = i;
    }
  }
  result.shared = equal > 0;
  if (equal != 1) return result;
  const PrincipalFrame frame = ReadPrincipalFrame(solid);
  if (frame.fromSections || !frame.haveDirections) return result;
  const cad::Point3 n = DirectionOf(frame, unique);
  if (std::hypot(n[0], n[1]) > 0) result.roundAxis = n;
  return result;
}

}  // namespace

void MeasureAlignedSolid(Component& c, const cad::EntityPtr& solid, int32_t index) {
  SetWorldUcsAndAxes(c);
  AlignMinMomentAxisToZ(c, solid);

  cad::Extents box;
  runtime::Guard([&] { box = SolidOf(solid).GetBoundingBox(); });
  // The range is read once: all three refinements walk with the same step.
  const AxisRange rangeZ = GetAxisRange(box.min, box.max, "Z");
  const double step = GetSectionStep(rangeZ, kSectionDivisor);
  // A smallest moment shared by two or three directions leaves no axis for the walk to refine:
  // the axis on Z is one direction of many, and the drift of sections across it (say across a
  // diameter of a turned part whose profile is not symmetric along its axis) would tilt a solid
  // that already lies on its principal axes.
  const SmallestMoment smallest = ReadSmallestMoment(solid);
  if (!smallest.shared) {
    for (int n = 0; n < kRefinements; ++n) RefineAxisBySections(c, solid, step);
  }
  if (smallest.roundAxis) {
    // A round solid whose two smallest moments are equal (a disc, a short turned part) has no
    // straight edge across its axis, and the longest edge of its section along the axis may be
    // slanted: its axis of revolution, now across Z, is turned onto Y instead.
    const cad::Point3& n = *smallest.roundAxis;
    runtime::Guard([&] { SolidOf(solid).Rotate(c.vars.AxisOrigin, std::atan2(n[0], n[1])); });
  } else {
    AlignLongestSectionEdgeToX(c, solid);
  }

  // When the second read fails, the corners of the first are used.
  runtime::Guard([&] { box = SolidOf(solid).GetBoundingBox(); });
  double dZ = 0;
  double dX = 0;
  double dY = 0;
  runtime::Guard([&] { dZ = RoundSize(c, GetBoxExtent(box.min, box.max, "Z")); });
  runtime::Guard([&] { dX = RoundSize(c, GetBoxExtent(box.min, box.max, "X")); });
  runtime::Guard([&] { dY = RoundSize(c, GetBoxExtent(box.min, box.max, "Y")); });

  if (SolidRecord* record = RecordAt(c.vars.SolidRecords, index)) {
    record->Size1 = dZ;
    record->Size2 = dX;
    record->Size3 = dY;
  }
}

void SetWorldUcsAndAxes(Component& c) {
  c.vars.AxisOrigin = {0, 0, 0};
  c.vars.AxisX = {1, 0, 0};
  c.vars.AxisY = {0, 1, 0};
  c.vars.AxisZ = {0, 0, 1};

  std::string name;
  const bool read = runtime::Guard([&] { name = Doc(c).GetVariable("UCSNAME").AsString(); });
  // A name that cannot be read counts as another UCS: the statements of the branch run.
  if (read && name == "*TOP*") return;
  cad::UcsPtr ucs;
  runtime::Guard([&] {
    ucs = Doc(c).UserCoordinateSystems().Add(c.vars.AxisOrigin, c.vars.AxisX, c.vars.AxisY,
                                             "TempWorld");
  });
  runtime::Guard([&] { Doc(c).SetActiveUCS(ucs); });
}

void AlignMinMomentAxisToZ(Component& c, const cad::EntityPtr& solid) {
  cad::Point3 dir = OrientedByReach(solid, GetPrincipalAxis(solid, true));
  const bool rotate = !(std::fabs(dir[0]) <= kNearZ && std::fabs(dir[1]) <= kNearZ);
  AlignAxisToZ(c, solid, dir, rotate);
}

cad::Point3 GetPrincipalAxis(const cad::EntityPtr& solid, bool useMin) {
  return FrameAxis(ReadPrincipalFrame(solid), useMin);
}

}  // namespace velmora
