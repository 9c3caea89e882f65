// Cell addresses of the A1 style.
#include "platform/simexcel/cell_address.h"

#include <algorithm>

#include "platform/excel/types.h"

namespace simexcel {

// Converts between column letters and numbers and reads cell references into rows and columns. The
// letters count in base 26 without a zero digit, so 1 is taken off before each division: 28 gives
// B, then 1 gives A, hence AB. Parsing goes from letters to a cell to a block, and each layer
// passes nullopt up at the first part it cannot read.
std::string ColumnLetters(int32_t column) {
  std::string letters;
  while (column > 0) {
    const int32_t digit = (column - 1) % 26;
    letters.insert(letters.begin(), static_cast<char>('A' + digit));
    column = (column - 1) / 26;
  }
  return letters;
}

std::optional<int32_t> ColumnNumber(std::string_view letters) {
  // Three letters at most keep the sum small, ZZZ being 18278, so it cannot overflow before the
  // limit is tested.
  if (letters.empty() || letters.size() > 3) return std::nullopt;
  int32_t column = 0;
  for (char ch : letters) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    if (ch < 'A' || ch > 'Z') return std::nullopt;
    // AB gives 1, then 1 * 26 + 2 = 28.
    column = column * 26 + (ch - 'A' + 1);
  }
  if (column > excel::kMaxColumns) return std::nullopt;
  return column;
}

std::optional<CellRef> ParseCell(std::string_view text) {
  size_t pos = 0;
  if (pos < text.size() && text[pos] == '$') ++pos;
  const size_t lettersStart = pos;
  while (pos < text.size() &&
         ((text[pos] >= 'A' && text[pos] <= 'Z') || (text[pos] >= 'a' && text[pos] <= 'z'))) {
    ++pos;
  }
  const auto column = ColumnNumber(text.substr(lettersStart, pos - lettersStart));
  if (!column) return std::nullopt;
  if (pos < text.size() && text[pos] == '$') ++pos;
  const size_t digitsStart = pos;
  int64_t row = 0;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
    row = row * 10 + (text[pos] - '0');
    // Testing after each digit stops a long run of digits before it can overflow.
    if (row > excel::kMaxRows) return std::nullopt;
    ++pos;
  }
  // Refuses a missing row number, trailing characters and row 0.
  if (pos == digitsStart || pos != text.size() || row < 1) return std::nullopt;
  return CellRef{static_cast<int32_t>(row), *column};
}

std::optional<Block> ParseBlock(std::string_view text) {
  const size_t colon = text.find(':');
  // Without a colon the length is npos, so the whole text is taken.
  const auto first = ParseCell(text.substr(0, colon));
  if (!first) return std::nullopt;
  CellRef second = *first;
  if (colon != std::string_view::npos) {
    const auto parsed = ParseCell(text.substr(colon + 1));
    if (!parsed) return std::nullopt;
    second = *parsed;
  }
  // The corners may come in any order: E7:A1 gives rows 1 to 7 and columns 1 to 5.
  return Block{std::min(first->row, second.row), std::min(first->column, second.column),
               std::max(first->row, second.row), std::max(first->column, second.column)};
}

}  // namespace simexcel
