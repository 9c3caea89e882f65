// The one subtotal procedure behind AddSubtotalsCylindr, AddSubtotalsUser and
// AddSubtotalsKvadrat, told by the four columns it works on.
#pragma once

#include <cstdint>

#include "host/component.h"

namespace velmora {

struct SubtotalColumns {
  int32_t key = 0;       // the group key (column 1 of the kind)
  int32_t ids = 0;       // empty in subtotal and spacer rows
  int32_t sum = 0;       // the total length of each row, summed per group
  int32_t quantity = 0;  // takes the group total in the subtotal row
};

void AddSubtotalRows(Component& c, const SubtotalColumns& columns);
double SumColumn(Component& c, int32_t sumColumn, int32_t first, int32_t last);

}  // namespace velmora
