// The result table's header sort and numbering: a click on a header sorts the data rows by
// that column (a second click on the same header reverses the order), and the number column
// is rewritten to follow the new order. Only the grid changes; the work table stays.
#pragma once

#include "host/component.h"

namespace velmora {

// Sorts the data rows of Tablica by its current column Col: ascending for a new column or
// after a descending sort, else descending; remembers the column and the direction in
// SortColumn and SortOrder; makes row 1 current and selected, renumbers and scrolls to the top.
// Trailing rows that hold nothing are dropped first; a table whose cell (1, 1) is empty is left
// alone.
void SortTablicaByColumn(Component& c);

// Writes 1, 2, 3 ... into column 0 of every data row of Tablica.
void RenumberTablica(Component& c);

}  // namespace velmora
