// The per-solid driver and the choice between the axis-aligned and the turned-copy method.
#include "measure/measure_solid.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "measure/cad_access.h"
#include "measure/measure_aligned_solid.h"
#include "measure/measure_standart.h"
#include "measure/povorot_solid_copy.h"
#include "measure/solid_record.h"
#include "platform/runtime/number.h"
#include "platform/runtime/text.h"

namespace velmora {
namespace {

using measure_detail::Doc;
using measure_detail::SolidOf;

constexpr std::string_view kTempTop = "TempTOP";

// The nine direction texts: the absolute value of each component with five decimals, and
// whether it reads as 0 or as 1.
struct DirectionTexts {
  std::array<std::string, 9> text;
  std::array<bool, 9> zero{};
  std::array<bool, 9> one{};
};

DirectionTexts MakeDirectionTexts(const std::array<double, 9>& directions) {
  // A text of this pattern reads as 0 or as 1 exactly when it is the text of 0 or of 1.
  const std::string zeroText = runtime::Format(0, "0.00000");
  const std::string oneText = runtime::Format(1, "0.00000");
  DirectionTexts d;
  for (int k = 0; k < 9; ++k) {
    d.text[k] = runtime::Format(std::fabs(directions[k]), "0.00000");
    d.zero[k] = d.text[k] == zeroText;
    d.one[k] = d.text[k] == oneText;
  }
  return d;
}

// Direction i reads as (1, 0, 0), (0, 1, 0) or (0, 0, 1).
bool IsWorldAxis(const DirectionTexts& d, int i) {
  int ones = 0;
  int zeros = 0;
  for (int j = 0; j < 3; ++j) {
    ones += d.one[3 * i + j] ? 1 : 0;
    zeros += d.zero[3 * i + j] ? 1 : 0;
  }
  return ones == 1 && zeros == 2;
}

// The world axis (0 = X, 1 = Y, 2 = Z) that direction i reads as.
int AxisOf(const DirectionTexts& d, int i) {
  for (int j = 0; j < 3; ++j) {
    if (d.one[3 * i + j]) return j;
  }
  return 2;
}

// The 45-degree form of the two other directions j and k: one component of each reads as 0
// and the four remaining texts are equal. Tries all nine choices of the two zero components.
bool HasDiagonalPattern(const DirectionTexts& d, int j, int k) {
  for (int zj = 0; zj < 3; ++zj) {
    for (int zk = 0; zk < 3; ++zk) {
      if (!d.zero[3 * j + zj] || !d.zero[3 * k + zk]) continue;
      std::array<const std::string*, 4> rest{};
      int n = 0;
      for (int m = 0; m < 3; ++m) {
        if (m != zj) rest[n++] = &d.text[3 * j + m];
      }
      for (int m = 0; m < 3; ++m) {
        if (m != zk) rest[n++] = &d.text[3 * k + m];
      }
      if (*rest[0] == *rest[1] && *rest[0] == *rest[2] && *rest[0] == *rest[3]) return true;
    }
  }
  return false;
}

// Two moments equal to five significant digits. Only then are their directions arbitrary, so
// that the 45-degree form says nothing about the solid's orientation.
bool EqualToFiveDigits(double a, double b) {
  char ta[32];
  char tb[32];
  std::snprintf(ta, sizeof ta, "%.4e", a);
  std::snprintf(tb, sizeof tb, "%.4e", b);
  return std::string(ta) == tb;
}

// Whether the section through the solid's centroid across world axis `axis` has a straight
// edge that runs along neither of the two other world axes: a polygonal section (a square bar,
// a square tube) turned about that axis, whose bounding box is larger than the solid. Its
// equal moments give the same directions as when it is not turned, so only the section tells.
// The section and its curves are deleted again; no section means no evidence of a turn.
bool SectionIsTurned(const cad::EntityPtr& solid, int axis) {
  cad::Point3 centroid{};
  if (!runtime::Guard([&] { centroid = SolidOf(solid).Centroid(); })) return false;
  cad::Point3 p2 = centroid;
  cad::Point3 p3 = centroid;
  p2[(axis + 1) % 3] += 1;
  p3[(axis + 2) % 3] += 1;
  cad::RegionPtr section;
  if (!runtime::Guard([&] { section = SolidOf(solid).SectionSolid(centroid, p2, p3); })) return false;
  std::vector<cad::EntityPtr> pieces;
  runtime::Guard([&] { pieces = section->Explode(); });
  bool turned = false;
  for (const cad::EntityPtr& piece : pieces) {
    runtime::Guard([&] {
      if (piece->ObjectName() != "AcDbLine") return;
      const cad::CurvePtr line = cad::As<cad::Curve>(piece);
      const cad::Point3 a = line->StartPoint();
      const cad::Point3 b = line->EndPoint();
      const double length = line->Length();
      if (!(length > 0)) return;
      int across = 0;  // components that do not read as 0 at five decimals
      for (int k = 0; k < 3; ++k) {
        const std::optional<double> v =
            runtime::TryParseNumber(runtime::Format(std::fabs(b[k] - a[k]) / length, "0.00000"));
        if (v != 0.0) ++across;
      }
      if (across > 1) turned = true;
    });
  }
  for (const cad::EntityPtr& piece : pieces) runtime::Guard([&] { piece->Delete(); });
  runtime::Guard([&] { section->Delete(); });
  return turned;
}

}  // namespace

void MakeTempTopCurrent(Component& c) {
  std::string name;
  const bool read = runtime::Guard([&] { name = Doc(c).GetVariable("UCSNAME").AsString(); });
  // A name that cannot be read counts as another UCS: the statements of the branch run.
  if (read && runtime::EqualsNoCase(name, kTempTop)) return;
  cad::UcsPtr ucs;
  runtime::Guard([&] {
    ucs = Doc(c).UserCoordinateSystems().Add({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, std::string(kTempTop));
  });
  runtime::Guard([&] { Doc(c).SetActiveUCS(ucs); });
}

void MeasureSolid(Component& c, const cad::EntityPtr& solid, int32_t index) {
  c.vars.CurrentSolid = solid;

  // Each field in turn; a property that cannot be read, or an index outside the array, leaves
  // the field as it is.
  auto store = [&](auto&& write) {
    runtime::Guard([&] {
      SolidRecord* record = RecordAt(c.vars.SolidRecords, index);
      if (!record) throw runtime::Error(runtime::kErrSubscriptOutOfRange, "Subscript out of range");
      write(*record);
    });
  };
  store([&](SolidRecord& r) { r.ObjectId = std::to_string(SolidOf(solid).ObjectID()); });
  store([&](SolidRecord& r) { r.Layer = SolidOf(solid).Layer(); });
  store([&](SolidRecord& r) { r.Color = std::to_string(SolidOf(solid).Color()); });
  store([&](SolidRecord& r) { r.Volume = SolidOf(solid).Volume(); });
  store([&](SolidRecord& r) {
    r.LayerColor = std::to_string(Doc(c).Layers().Item(r.Layer)->Color());
  });
  store([&](SolidRecord& r) {
    const auto moments = SolidOf(solid).PrincipalMoments();
    r.PrincipalMoment1 = moments[0];
    r.PrincipalMoment2 = moments[1];
    r.PrincipalMoment3 = moments[2];
  });
  store([&](SolidRecord& r) {
    const cad::Point3 centroid = SolidOf(solid).Centroid();
    r.CentroidX = centroid[0];
    r.CentroidY = centroid[1];
    r.CentroidZ = centroid[2];
  });
  store([&](SolidRecord& r) {
    const cad::Extents box = SolidOf(solid).GetBoundingBox();
    r.MinX = box.min[0];
    r.MinY = box.min[1];
    r.MinZ = box.min[2];
    r.MaxX = box.max[0];
    r.MaxY = box.max[1];
    r.MaxZ = box.max[2];
  });

  if (MeasureIfAxisAligned(c, index)) return;

  PovorotSolidCopy(c);
  MeasureAlignedSolid(c, c.vars.CurrentSolid, index);
  // Only the copy is deleted; when none could be made, CurrentSolid is empty.
  if (c.vars.CurrentSolid) runtime::Guard([&] { c.vars.CurrentSolid->Delete(); });
}

bool MeasureIfAxisAligned(Component& c, int32_t index) {
  MakeTempTopCurrent(c);
  const cad::EntityPtr& solid = c.vars.CurrentSolid;

  std::array<double, 9> directions{};
  if (!runtime::Guard([&] { directions = SolidOf(solid).PrincipalDirections(); })) {
    // Directions that cannot be read cannot be tested: the solid is measured along the axes.
    MeasureStandart(c, solid, index);
    return true;
  }
  const DirectionTexts d = MakeDirectionTexts(directions);

  bool allZeroOrOne = true;
  for (int k = 0; k < 9; ++k) allZeroOrOne = allZeroOrOne && (d.zero[k] || d.one[k]);
  if (allZeroOrOne) {
    MeasureStandart(c, solid, index);
    return true;
  }

  std::array<double, 3> moments{};
  const bool haveMoments = runtime::Guard([&] { moments = SolidOf(solid).PrincipalMoments(); });
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3 < (i + 2) % 3 ? (i + 1) % 3 : (i + 2) % 3;
    const int k = 3 - i - j;
    if (!IsWorldAxis(d, i) || !HasDiagonalPattern(d, j, k)) continue;
    // The 45-degree form means "any direction" only when the two moments are equal; a solid
    // whose two other moments differ is truly turned by 45 degrees.
    if (!haveMoments || !EqualToFiveDigits(moments[j], moments[k])) continue;
    // Equal moments leave the directions open; a polygonal section turned about the axis is
    // then told by its edges, and the solid goes through the rotated copy.
    if (SectionIsTurned(solid, AxisOf(d, i))) continue;
    MeasureStandart(c, solid, index);
    return true;
  }
  return false;
}

}  // namespace velmora
