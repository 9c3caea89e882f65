// The contents of a workbook in memory.
#include "platform/simexcel/sheet_model.h"

#include <algorithm>

namespace simexcel {

bool Cell::IsBlank() const {
  if (!value.IsEmpty() || !numberFormat.empty() || colorIndex != excel::kColorIndexNone ||
      otherFormat) {
    return false;
  }
  // Only the style counts, so an edge with a weight but no style still leaves the cell blank.
  return std::none_of(edges.begin(), edges.end(), [](const Line& l) { return l.IsSet(); });
}

const Cell* Sheet::Find(int32_t row, int32_t column) const {
  const auto it = cells.find({row, column});
  return it == cells.end() ? nullptr : &it->second;
}

// Inserts a blank cell when the key is absent; Find looks without inserting.
Cell& Sheet::At(int32_t row, int32_t column) { return cells[{row, column}]; }

void Sheet::Tidy(int32_t row, int32_t column) {
  const auto it = cells.find({row, column});
  // Erasing invalidates references from At and pointers from Find to this cell.
  if (it != cells.end() && it->second.IsBlank()) cells.erase(it);
}

double Sheet::ColumnWidth(int32_t column) const {
  const auto it = columnWidths.find(column);
  return it == columnWidths.end() ? kDefaultColumnWidth : it->second;
}

// Row and column maxima are taken independently: used cells at {5, 2} and {3, 7} give {5, 7},
// which itself may hold nothing.
CellKey Sheet::LastCell() const {
  CellKey last{1, 1};
  for (const auto& [key, cell] : cells) {
    if (cell.IsBlank()) continue;
    last.first = std::max(last.first, key.first);
    last.second = std::max(last.second, key.second);
  }
  return last;
}

}  // namespace simexcel
