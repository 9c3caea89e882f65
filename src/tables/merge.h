// The merging of equal rows of the result table, one routine per part kind. Each works in place
// on the main window's Tablica through its kind's column indices (tables/columns.h); the
// fills call it after their sort and before their renumbering, only when Check_SummStroki is
// ticked. The cylinder, two-size and equal-base merges add the subtotal rows themselves when
// Check_SummItogo is ticked.
#pragma once

#include "host/component.h"

namespace velmora {

// Defined with the merging routines.
void SummaVse(Component& c);
void SummaCylindr(Component& c);
void SummaList(Component& c);
void SummaKvadrat(Component& c);
void SummaUser(Component& c);
void SummaU3ser(Component& c);
void SummaObiem(Component& c);

}  // namespace velmora
