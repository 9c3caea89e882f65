// The layouts of the result table Tablica, one per part kind: each clears the grid, leaves the
// header row and one empty data row, sets its kind's column indices (tables/columns.h), copies
// the header texts from the main window's TablName* labels, sets alignments and widths, and
// puts the current cell on row 1, column 0.
#pragma once

#include "host/component.h"

namespace velmora {

void SetupTableVse(Component& c);      // box kind, 19 columns
void SetupTableCylindr(Component& c);  // cylinder kind, 20 columns
void SetupTableList(Component& c);     // sheet kind, 20 columns
void SetupTableKvadrat(Component& c);  // equal-base kind, 19 columns
void SetupTableUser(Component& c);     // custom kind by two sizes, 21 columns
void SetupTableU3ser(Component& c);    // custom kind by three sizes, 20 columns
void SetupTableObiem(Component& c);    // custom kind by volume, 20 columns

// The width routines, each run by its own layout: the width unit u is the inner width of
// PictureLeft divided by the kind's divisor; every column is u wide but the number column
// (u/2 - 300), the quantity column (u/2) and the hidden object-id column (0). Every rounding
// goes to the nearest whole number, halves to even.
void SetColumnWidthsVse(Component& c);
void SetColumnWidthsCylindr(Component& c);
void SetColumnWidthsList(Component& c);
void SetColumnWidthsKvadrat(Component& c);
void SetColumnWidthsUser(Component& c);
void SetColumnWidthsU3ser(Component& c);
void SetColumnWidthsObiem(Component& c);

}  // namespace velmora
