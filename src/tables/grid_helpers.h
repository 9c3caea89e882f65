// Helpers that work on any grid handed to them: editing a cell in place with a text box,
// sorting the data rows by one column, and scrolling so that the current row stays in view.
#pragma once

#include <cstdint>

#include "host/component.h"
#include "platform/flexgrid/grid.h"
#include "platform/forms/text_box.h"

namespace velmora {

// Puts the box over the grid's current cell, 8 twips narrower than the cell, visible and with
// the focus. A key code from 0 to 32 (control keys, the blank) gives the box the cell's text
// with the caret at its end; another gives it that one character (of the user's code page)
// with the caret after it; a code that names no character leaves the box's text as it was.
void EditGridCell(Component& c, flexgrid::Grid& grid, forms::TextBox& box, int16_t keyCode);

// Sorts the non-fixed rows by `column`: the rows with an empty key first (in the reverse of
// the order the grid's own sort left them), then the others in ascending order: two keys that
// both read as numbers in the locale by value (1.25 before 1.5), any other two by the natural
// comparison (case-insensitive, runs of digits by value: "M2" before "M10"). Rows of equal key
// keep the order of the grid's own sort. Any number of rows; n log n comparisons, and the
// order applied in one pass. `extra` is not used (callers pass 1). Ends with
// TopRow = FixedRows + 1.
void SortGridByColumnAscending(Component& c, flexgrid::Grid& grid, int32_t column,
                               int32_t extra = 1);
// The descending twin: the same comparison the other way round, the rows with an empty key at
// the bottom in the order the grid's own sort left them.
void SortGridByColumnDescending(Component& c, flexgrid::Grid& grid, int32_t column,
                                int32_t extra = 1);
// The descending sort under the name the other windows call it by.
inline void SortGridByColumn(Component& c, flexgrid::Grid& grid, int32_t column) {
  SortGridByColumnDescending(c, grid, column, 1);
}

// Gives the grid the focus and scrolls up by one row when the current row is at or above the
// top row (else asks for top row 0, which the grid turns into its first scrollable row);
// refreshes, gives the focus again and lets pending events run four times.
void KeepRowVisible(Component& c, flexgrid::Grid& grid);

}  // namespace velmora
