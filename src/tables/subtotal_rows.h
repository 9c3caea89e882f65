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

// For a sort of the result table that must not treat the subtotal and spacer rows as parts:
// takes them out (the data rows without an object id) and returns true when the chosen kind is
// one that adds subtotals and the table held a subtotal row (a caption in column 1, no id). The caller sorts the parts, then puts the
// subtotals back with AddSubtotalsOfChosenKind, as the merge builds them.
bool TakeOutSubtotalRows(Component& c);
void AddSubtotalsOfChosenKind(Component& c);
double SumColumn(Component& c, int32_t sumColumn, int32_t first, int32_t last);

}  // namespace velmora
