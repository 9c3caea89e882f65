// The fills of the result table, one per part kind, with their sorts and renumberings. Every
// fill starts from its kind's empty layout, reads the work table Tablica_Temp row by row with
// the progress window (a cancel stops it and ends with the empty layout), writes one row per
// solid it accepts, then drops the spare row, sorts, merges (Check_SummStroki ticked),
// renumbers and closes the progress window. FillTable calls them after it has set Density.
//
// Recognition compares sizes and volumes in drawing units; the drawing unit of the settings
// dialog only scales what is shown (volumes in m³, areas in m², masses).
#pragma once

#include "host/component.h"

namespace velmora {

// Box kind: every solid, ordered by Option_Sort.
void FillTableVse(Component& c);
void SortTableVse(Component& c);
void RenumberRowsVse(Component& c);

// Cylinder kind: two sizes within 1 drawing unit and the volume within 5 % of that cylinder's.
void FillTableCylindr(Component& c);
void SortTableCylindr(Component& c);
void RenumberRowsCylindr(Component& c);  // only with Check_AddNomer; rows with an id

// Sheet kind: the smallest size is the thickness, less than half of each other size, and the
// solid fills more than half of its box.
void FillTableList(Component& c);
void SortTableList(Component& c);
void RenumberRowsList(Component& c);

// Equal-base kind: two sizes within 1 drawing unit, and not a round bar.
void FillTableKvadrat(Component& c);
void SortTableKvadrat(Component& c);
void RenumberRowsKvadrat(Component& c);  // rows with an id

// Custom kind by two sizes: an entry of the chosen list whose two sizes the solid holds,
// within 0.5 drawing units each, in any arrangement.
void FillTableUser(Component& c);
void SortTableUser(Component& c);
void RenumberRowsUser(Component& c);  // rows with an id

// Custom kind by three sizes: an entry whose three sizes pair with the solid's within 0.5.
void FillTableU3ser(Component& c);
void SortTableU3ser(Component& c);
void RenumberRowsU3ser(Component& c);

// Custom kind by volume: an entry whose volume agrees with the solid's to 4 decimals.
void FillTableObiem(Component& c);
void SortTableObiem(Component& c);
void RenumberRowsObiem(Component& c);

}  // namespace velmora
