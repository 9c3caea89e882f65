// Cell addresses of the A1 style: column letters to numbers and back, and the parsing of
// "A1", "$C$12" and "A1:E7".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace simexcel {

struct CellRef {
  int32_t row = 1;
  int32_t column = 1;
  bool operator==(const CellRef&) const = default;
};

// A block of cells, corners ordered (row1 <= row2, column1 <= column2).
struct Block {
  int32_t row1 = 1;
  int32_t column1 = 1;
  int32_t row2 = 1;
  int32_t column2 = 1;
  bool operator==(const Block&) const = default;
};

// 1 -> "A", 26 -> "Z", 27 -> "AA", 16384 -> "XFD".
std::string ColumnLetters(int32_t column);
// "A" -> 1, "xfd" -> 16384; nullopt for anything else (empty, not letters, past XFD).
std::optional<int32_t> ColumnNumber(std::string_view letters);
// A cell: letters then digits, each optionally after a '$', within the sheet's size.
std::optional<CellRef> ParseCell(std::string_view text);
// A cell or two cells joined by ':'.
std::optional<Block> ParseBlock(std::string_view text);

}  // namespace simexcel
