// The one merge procedure behind the seven merge routines (summa_*.cpp): which cells of a row
// make its key, which are summed, where the ids and the nine position cells are. Each kind
// describes its columns once and hands them to MergeEqualRows.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "host/component.h"

namespace velmora {

struct MergeColumns {
  std::vector<int32_t> keyTexts;    // compared as texts, without regard to case
  std::vector<int32_t> keyNumbers;  // compared as numbers, exactly
  // The value a key number is compared by, when not the number itself.
  std::function<double(double)> keyNumberForm;
  // The length, where the kind has one: a key while Check_SummaDlina is 0, else summed.
  std::optional<int32_t> length;
  int32_t quantity = 0;
  std::optional<int32_t> totalLength;  // summed
  std::optional<int32_t> volume;       // summed
  std::optional<int32_t> area;         // summed
  std::optional<int32_t> mass;         // summed
  int32_t layer = 0;
  int32_t color = 0;
  int32_t ids = 0;
  std::array<int32_t, 9> positions{};  // MinX .. CentrMassZ: "***" in a merged row
};

// The text that marks a row merged away during one run, in its quantity cell.
inline constexpr const char* kMergedAwayMark = "7777777";
// Back colour of a row that took in others (red 255, green 224, blue 192).
inline constexpr int32_t kMergedRowBackColor = 0xC0E0FF;

// Folds the equal rows of OknoZolvex.Tablica into the first row of each set, then removes the
// rows merged away from the bottom up. Does nothing when cell (1, 1) is empty. Returns false
// in that case (no subtotals follow), true otherwise.
bool MergeEqualRows(Component& c, const MergeColumns& columns);

}  // namespace velmora
