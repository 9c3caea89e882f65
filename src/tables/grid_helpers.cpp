// The grid helpers: in-place editing, the two natural-order column sorts and keeping the
// current row in view.
//
// The sorts first let the grid sort by the column (so rows of equal key lie together), then
// place each row by insertion: the list ListSort holds the keys already placed, in grid order,
// and a row moves to just before the first placed key that ranks after its own (or the first
// empty item). The items before the first empty one are always in order, since every key goes
// in at such a position and an empty item only ever goes in at or before the first one, so the
// position is found by halving that ordered run instead of walking it.
#include "tables/grid_helpers.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "platform/forms/list_box.h"
#include "platform/forms/runtime.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"
#include "platform/runtime/text_encoding.h"
#include "ui/okno_apimsh_flex_grid.h"

namespace velmora {

namespace {

// The one character with that code of the user's code page; a code outside 0..255 raises
// error 5, as the runtime's Chr does.
std::string Chr(int32_t code) {
  if (code < 0 || code > 255) {
    throw runtime::Error(runtime::kErrInvalidProcedureCall, "Invalid procedure call or argument");
  }
  // Windows-1251, the code page of the component's Russian home.
  return runtime::DecodeText(std::string(1, static_cast<char>(code)), runtime::Encoding::kWindows1251);
}

enum class Direction { kAscending, kDescending };

// Whether a placed key stops the search for `key`: it ranks after the key in an ascending
// sort, before it in a descending one.
bool Stops(Direction direction, const std::string& placed, const std::string& key) {
  switch (direction) {
    case Direction::kAscending:
      return runtime::NaturalCompare(placed, key) == 1;
    case Direction::kDescending:
      return runtime::NaturalCompare(key, placed) == 1;
  }
  VELMORA_CHECK(false);
  return false;
}

// Inserts an item at p; false when the list refused it (its positions are 16-bit).
bool InsertItem(forms::ListBox& list, const std::string& text, int32_t p) {
  return runtime::Guard([&] {
    if (p > std::numeric_limits<int16_t>::max()) {
      throw runtime::Error(runtime::kErrOverflow, "Overflow");
    }
    list.AddItem(text, static_cast<int16_t>(p));
  });
}

void SortByColumn(Component& c, flexgrid::Grid& grid, int32_t column, Direction direction) {
  forms::ListBox& list = c.Window<OknoAPIMSHFlexGrid>().ListSort;

  int32_t fixed = 0;
  int32_t last = 0;
  runtime::Guard([&] { fixed = grid.FixedRows(); });
  runtime::Guard([&] { last = grid.Rows() - 1; });
  std::vector<std::string> key(static_cast<size_t>(std::max(last, 0)) + 1);
  runtime::Guard([&] { list.Clear(); });

  // The grid's own sort puts equal keys together.
  runtime::Guard([&] { grid.SetCol(column); });
  runtime::Guard([&] { grid.SetColSel(column); });
  runtime::Guard([&] {
    grid.SetSort(direction == Direction::kAscending ? flexgrid::kSortGenericAscending
                                                    : flexgrid::kSortGenericDescending);
  });
  for (int32_t k = 0; k <= last; ++k) {
    runtime::Guard([&] { key[static_cast<size_t>(k)] = grid.TextMatrix(k, column); });
  }

  // Insertion pass. `ordered` counts the items before the first empty one.
  int32_t ordered = 0;
  int32_t p = 0;
  for (int32_t k = fixed; k <= last; ++k) {
    const std::string& text = key[static_cast<size_t>(k)];
    if (!text.empty()) {
      int32_t low = 0;
      int32_t high = ordered;
      while (low < high) {
        const int32_t mid = low + (high - low) / 2;
        std::string placed;
        runtime::Guard([&] { placed = list.List(static_cast<int16_t>(mid)); });
        if (Stops(direction, placed, text)) {
          high = mid;
        } else {
          low = mid + 1;
        }
      }
      p = low;
      runtime::Guard([&] { grid.SetRowPosition(k, p + fixed); });
      if (InsertItem(list, text, p)) ++ordered;
    } else {
      // The row stays; its empty item goes where the last key went.
      if (InsertItem(list, text, p)) ordered = std::min(ordered, p);
    }
  }

  // Ascending: every row with an empty key moves to the top, which reverses their order.
  if (direction == Direction::kAscending) {
    for (int32_t k = fixed; k <= last; ++k) {
      std::string text = "?";
      runtime::Guard([&] { text = grid.TextMatrix(k, column); });
      if (text.empty()) runtime::Guard([&] { grid.SetRowPosition(k, fixed); });
    }
  }

  runtime::Guard([&] { grid.SetTopRow(grid.FixedRows() + 1); });
  runtime::Guard([&] { grid.Refresh(); });
}

}  // namespace

void EditGridCell(Component& /*c*/, flexgrid::Grid& grid, forms::TextBox& box, int16_t keyCode) {
  if (keyCode >= 0 && keyCode <= 32) {
    runtime::Guard([&] { box.SetText(grid.Text()); });
    runtime::Guard([&] { box.SetSelStart(1000); });
  } else {
    runtime::Guard([&] { box.SetText(Chr(keyCode)); });
    runtime::Guard([&] { box.SetSelStart(1); });
  }
  runtime::Guard([&] {
    box.Move(grid.Left() + grid.CellLeft(), grid.Top() + grid.CellTop(), grid.CellWidth() - 8);
  });
  runtime::Guard([&] { box.SetVisible(true); });
  runtime::Guard([&] { box.SetFocus(); });
}

void SortGridByColumnAscending(Component& c, flexgrid::Grid& grid, int32_t column,
                               int32_t /*extra*/) {
  SortByColumn(c, grid, column, Direction::kAscending);
}

void SortGridByColumnDescending(Component& c, flexgrid::Grid& grid, int32_t column,
                                int32_t /*extra*/) {
  SortByColumn(c, grid, column, Direction::kDescending);
}

void KeepRowVisible(Component& c, flexgrid::Grid& grid) {
  runtime::Guard([&] { grid.SetFocus(); });
  int32_t row = 0;
  int32_t fixed = 0;
  int32_t top = 0;
  runtime::Guard([&] { row = grid.Row(); });
  runtime::Guard([&] { fixed = grid.FixedRows(); });
  runtime::Guard([&] { top = grid.TopRow(); });
  int32_t newTop = 0;
  if (row <= top) newTop = top - 1;
  if (newTop < fixed - 1) newTop = 1;
  runtime::Guard([&] { grid.SetTopRow(newTop); });
  runtime::Guard([&] { grid.Refresh(); });
  runtime::Guard([&] { grid.SetFocus(); });
  for (int n = 0; n < 4; ++n) c.platform.forms->DoEvents();
}

}  // namespace velmora
