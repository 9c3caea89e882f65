// The axis-aligned measurement: bounding-box extents along world X, Y, Z through temporary lines.
#include "measure/measure_standart.h"

#include <array>

#include "measure/cad_access.h"
#include "measure/solid_record.h"
#include "platform/runtime/number.h"
#include "settings/number_helpers.h"

namespace velmora {

using measure_detail::Deref;
using measure_detail::Doc;
using measure_detail::SolidOf;

double RoundSize(Component& c, double length) {
  return StrToDouble(c, runtime::Format(length, "0.0000"));
}

void MeasureStandart(Component& c, const cad::EntityPtr& solid, int32_t index) {
  cad::Extents box;
  runtime::Guard([&] { box = SolidOf(solid).GetBoundingBox(); });

  std::array<double, 3> size{};
  for (int k = 0; k < 3; ++k) {
    // A line across the box along axis k, through the centre of the box on the two others.
    cad::Point3 start{};
    cad::Point3 end{};
    start[k] = box.min[k];
    end[k] = box.max[k];
    for (const int j : {(k + 1) % 3, (k + 2) % 3}) {
      start[j] = (box.max[j] + box.min[j]) / 2;
      end[j] = start[j];
    }
    cad::LinePtr line;
    runtime::Guard([&] { line = Deref(Doc(c).ModelSpace()).AddLine(start, end); });
    runtime::Guard([&] { size[k] = RoundSize(c, Deref(line).Length()); });
    runtime::Guard([&] { Deref(line).Erase(); });
  }

  if (SolidRecord* record = RecordAt(c.vars.SolidRecords, index)) {
    record->Size1 = size[0];
    record->Size2 = size[1];
    record->Size3 = size[2];
  }
}

}  // namespace velmora
