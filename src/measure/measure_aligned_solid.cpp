// The measurement of a solid off the world axes: smallest-moment axis onto Z, refined by
// sections, longest section edge onto X, then the extents along Z, X, Y.
#include "measure/measure_aligned_solid.h"

#include <cmath>
#include <string>

#include "measure/cad_access.h"
#include "measure/geometry_helpers.h"
#include "measure/measure_standart.h"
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

}  // namespace

void MeasureAlignedSolid(Component& c, const cad::EntityPtr& solid, int32_t index) {
  SetWorldUcsAndAxes(c);
  AlignMinMomentAxisToZ(c, solid);

  cad::Extents box;
  runtime::Guard([&] { box = SolidOf(solid).GetBoundingBox(); });
  // The range is read once: all three refinements walk with the same step.
  const AxisRange rangeZ = GetAxisRange(box.min, box.max, "Z");
  const double step = GetSectionStep(rangeZ, kSectionDivisor);
  for (int n = 0; n < kRefinements; ++n) RefineAxisBySections(c, solid, step);
  AlignLongestSectionEdgeToX(c, solid);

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
  cad::Point3 dir = GetPrincipalAxis(solid, true);
  const bool rotate = !(std::fabs(dir[0]) <= kNearZ && std::fabs(dir[1]) <= kNearZ);
  AlignAxisToZ(c, solid, dir, rotate);
}

cad::Point3 GetPrincipalAxis(const cad::EntityPtr& solid, bool useMin) {
  std::array<double, 3> moments{};
  runtime::Guard([&] { moments = SolidOf(solid).PrincipalMoments(); });
  int k = 0;
  for (int i = 1; i <= 2; ++i) {
    if (moments[i] < moments[k]) k = i;  // strictly: of equal moments the first wins
  }
  if (!useMin) k = (k + 1) % 3;
  cad::Point3 axis{};
  runtime::Guard([&] {
    const std::array<double, 9> d = SolidOf(solid).PrincipalDirections();
    axis = {d[3 * k], d[3 * k + 1], d[3 * k + 2]};
  });
  return axis;
}

}  // namespace velmora
