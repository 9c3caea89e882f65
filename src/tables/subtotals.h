// The subtotal rows of the cylinder, two-size and equal-base kinds: after the merge, one row
// per group of rows with equal key ("<TablNameSumma> :" in the key cell, the group's total
// length in the quantity cell) and an empty spacer row between groups. Their object-id cell
// stays empty, which is what tells them from data rows.
#pragma once

#include <cstdint>

#include "host/component.h"

namespace velmora {

// Called by SummaCylindr, SummaUser and SummaKvadrat as their last step when Check_SummItogo
// is 1.
void AddSubtotalsCylindr(Component& c);
void AddSubtotalsUser(Component& c);
void AddSubtotalsKvadrat(Component& c);

// The sum of the kind's total-length cells of rows first..last (both included; 0 when first
// is greater than last). A cell that does not read as a number adds the last value read.
double SumColumnCylindr(Component& c, int32_t first, int32_t last);
double SumColumnUser(Component& c, int32_t first, int32_t last);
double SumColumnKvadrat(Component& c, int32_t first, int32_t last);

}  // namespace velmora
