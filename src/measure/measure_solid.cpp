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
#include "measure/principal_frame.h"
#include "measure/solid_record.h"
#include "measure/tight_frame.h"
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

// The axes of the record's sizes: along X, Y, Z on the axis-aligned road, along Z, X, Y on the
// turned copy.
constexpr std::array<cad::Point3, 3> kWorldAxes{cad::Point3{1, 0, 0}, cad::Point3{0, 1, 0}, cad::Point3{0, 0, 1}};
constexpr std::array<cad::Point3, 3> kTurnedAxes{cad::Point3{0, 0, 1}, cad::Point3{1, 0, 0}, cad::Point3{0, 1, 0}};

// The road's frame for the solid as it lies: the given world axes and the box's extents.
std::optional<RoadFrame> RoadFrameOf(const cad::EntityPtr& solid, const std::array<cad::Point3, 3>& axes) {
  cad::Extents box;
  if (!runtime::Guard([&] { box = SolidOf(solid).GetBoundingBox(); })) return std::nullopt;
  RoadFrame road{axes, {}};
  for (int k = 0; k < 3; ++k) {
    for (int j = 0; j < 3; ++j) road.extents[k] += std::fabs(axes[k][j]) * (box.max[j] - box.min[j]);
  }
  return road;
}

// Replaces the record's sizes by those of a tighter frame of the solid than the road's (whose box
// is not tight), when its own geometry offers one; the solid is turned for the search and must
// be a copy.
void TightenSizes(Component& c, const cad::EntityPtr& copy, int32_t index, const RoadFrame& road) {
  const std::optional<std::array<double, 3>> sizes = FindTighterFrame(copy, road);
  if (!sizes) return;
  std::array<double, 3> rounded{};
  for (int k = 0; k < 3; ++k) {
    if (!runtime::Guard([&] { rounded[k] = RoundSize(c, (*sizes)[k]); })) return;
  }
  if (SolidRecord* record = RecordAt(c.vars.SolidRecords, index)) {
    record->Size1 = rounded[0];
    record->Size2 = rounded[1];
    record->Size3 = rounded[2];
  }
}

// The same for a solid measured along the world axes: its box is read where it lies, and only
// when it leaves room for a smaller one is a copy made in the side database for the search.
void TightenAxisAlignedSizes(Component& c, const cad::EntityPtr& solid, int32_t index) {
  const std::optional<RoadFrame> road = RoadFrameOf(solid, kWorldAxes);
  if (!road || FrameBoxIsTight(solid, *road)) return;
  const cad::EntityPtr copy = CopySolidToDbx(c, solid);
  if (!copy) return;
  TightenSizes(c, copy, index, *road);  // the copy lies where the solid lies
  runtime::Guard([&] { copy->Delete(); });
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
  MeasureSolid(c, solid, index, FrameSearch::kOn);
}

void MeasureSolid(Component& c, const cad::EntityPtr& solid, int32_t index, FrameSearch search) {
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

  if (MeasureIfAxisAligned(c, index)) {
    if (search == FrameSearch::kOn) TightenAxisAlignedSizes(c, solid, index);
    return;
  }

  PovorotSolidCopy(c);
  MeasureAlignedSolid(c, c.vars.CurrentSolid, index);
  if (search == FrameSearch::kOn && c.vars.CurrentSolid) {
    const std::optional<RoadFrame> road = RoadFrameOf(c.vars.CurrentSolid, kTurnedAxes);
    if (road && !FrameBoxIsTight(c.vars.CurrentSolid, *road)) TightenSizes(c, c.vars.CurrentSolid, index, *road);
  }
  // Only the copy is deleted; when none could be made, CurrentSolid is empty.
  if (c.vars.CurrentSolid) runtime::Guard([&] { c.vars.CurrentSolid->Delete(); });
}

bool MeasureIfAxisAligned(Component& c, int32_t index) {
  MakeTempTopCurrent(c);
  const cad::EntityPtr& solid = c.vars.CurrentSolid;

  const PrincipalFrame frame = ReadPrincipalFrame(solid);
  if (!frame.haveDirections) {
    // Directions that cannot be read cannot be tested: the solid is measured along the axes.
    MeasureStandart(c, solid, index);
    return true;
  }
  const DirectionTexts d = MakeDirectionTexts(frame.directions);

  bool allZeroOrOne = true;
  for (int k = 0; k < 9; ++k) allZeroOrOne = allZeroOrOne && (d.zero[k] || d.one[k]);
  if (allZeroOrOne) {
    MeasureStandart(c, solid, index);
    return true;
  }
  // Directions found from the solid's edges are its own: off the world axes it is turned.
  if (frame.fromSections) return false;

  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3 < (i + 2) % 3 ? (i + 1) % 3 : (i + 2) % 3;
    const int k = 3 - i - j;
    if (!IsWorldAxis(d, i) || !HasDiagonalPattern(d, j, k)) continue;
    // The 45-degree form means "any direction" only when the two moments are equal (and the
    // section across the axis showed no straight edge, or the frame would come from it); a
    // solid whose two other moments differ is truly turned by 45 degrees.
    if (!frame.haveMoments || !EqualToFiveDigits(frame.moments[j], frame.moments[k])) continue;
    MeasureStandart(c, solid, index);
    return true;
  }
  return false;
}

}  // namespace velmora
