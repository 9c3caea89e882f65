// The grid helpers: in-place editing, the two column sorts and keeping the current row in view.
//
// The sorts find the order of the keys and apply it to the grid in one pass. Two keys that
// both read as numbers compare by value, any other two by the natural comparison. That is no
// order on its own (1.25 < 1.5 by value, but "1.3x" lies between them naturally), so the
// numbers are sorted among themselves, the other texts among themselves, and the two runs
// merged by the natural comparison: n log n comparisons, and a result that never depends on
// where a sort happens to start. Keys that compare equal keep the order the grid's own sort
// would give them (numbers of one value as they stand; texts by their case-folded characters,
// then as they stand; a number before a text), so that sort need not run first.
#include "tables/grid_helpers.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/runtime.h"
#include "platform/runtime/error.h"
#include "platform/runtime/number.h"
#include "platform/runtime/text.h"
#include "platform/runtime/text_encoding.h"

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

// -1, 0 or 1 in ascending order, turned round for a descending sort.
int InDirection(Direction direction, int ascending) {
  switch (direction) {
    case Direction::kAscending:
      return ascending;
    case Direction::kDescending:
      return -ascending;
  }
  VELMORA_CHECK(false);
  return 0;
}

// The keys of one sort, each classed once as it is read from the grid (a cell read twice is
// a cache miss twice in a large table): empty, a number, or a text with its natural sort key.
class SortKeys {
 public:
  explicit SortKeys(size_t rows) : keys_(rows, nullptr) {}

  // The key of data row `row` (counted from the first data row); null or empty: no key.
  void Add(int32_t row, const std::string* text) {
    if (text == nullptr || text->empty()) {
      empty_.push_back(row);
      return;
    }
    keys_[static_cast<size_t>(row)] = text;
    if (const std::optional<double> value = runtime::TryParseNumber(*text)) {
      numbers_.push_back({row, *value});
      return;
    }
    const size_t at = buffer_.size();
    runtime::AppendNaturalSortKey(buffer_, *text);
    const std::string_view key = std::string_view(buffer_).substr(at);
    texts_.push_back(static_cast<uint32_t>(head_.size()));
    head_.push_back({Packed(key, 0), Packed(key, 8)});
    at_.push_back(static_cast<uint32_t>(at));
    size_.push_back(static_cast<uint32_t>(key.size()));
    row_.push_back(row);
  }

  // The rows in sorted order: the rows with an empty key first in the reverse of their order
  // (ascending) or last in their order (descending), the others sorted as described at the top
  // of this file.
  std::vector<int32_t> Order(Direction direction) {
    auto ordered = [direction](int ascending) { return InDirection(direction, ascending) < 0; };
    std::stable_sort(numbers_.begin(), numbers_.end(), [&](const NumberRow& a, const NumberRow& b) {
      return ordered(a.value < b.value ? -1 : (b.value < a.value ? 1 : 0));
    });
    std::stable_sort(texts_.begin(), texts_.end(),
                     [&](uint32_t a, uint32_t b) { return ordered(CompareKeys(a, b)); });
    // Texts equal naturally rank as the grid's own sort ranks them: without regard to case
    // ("a01" before "a1"). Only a run that holds different texts needs it: in a run of one
    // text the tie-break would change nothing.
    for (auto run = texts_.begin(); run != texts_.end();) {
      auto end = run + 1;
      bool alike = true;
      for (; end != texts_.end() && CompareKeys(*end, *run) == 0; ++end) {
        alike = alike && Text(row_[*end]) == Text(row_[*run]);
      }
      if (!alike) {
        std::stable_sort(run, end, [&](uint32_t a, uint32_t b) {
          return ordered(runtime::CompareNoCase(Text(row_[a]), Text(row_[b])));
        });
      }
      run = end;
    }

    std::vector<int32_t> order;
    order.reserve(keys_.size());
    if (direction == Direction::kAscending) order.assign(empty_.rbegin(), empty_.rend());
    // Merge the two runs naturally; of a number and a text that rank alike, the number goes
    // first in ascending order. A number's key is made only when it meets a text.
    size_t n = 0;
    size_t t = 0;
    size_t keyFor = numbers_.size();
    std::string numberKey;
    while (n < numbers_.size() || t < texts_.size()) {
      bool takeText = n == numbers_.size();
      if (!takeText && t < texts_.size()) {
        if (keyFor != n) {
          numberKey = runtime::NaturalSortKey(Text(numbers_[n].row));
          keyFor = n;
        }
        takeText = ordered(KeyOf(texts_[t]).compare(numberKey) < 0 ? -1 : 1);
      }
      order.push_back(takeText ? row_[texts_[t++]] : numbers_[n++].row);
    }
    if (direction == Direction::kDescending) {
      order.insert(order.end(), empty_.begin(), empty_.end());
    }
    return order;
  }

 private:
  struct NumberRow {
    int32_t row;
    double value;
  };

  std::string_view KeyOf(uint32_t t) const {
    return std::string_view(buffer_).substr(at_[t], size_[t]);
  }
  // Eight bytes of a key from `from` on (zeros past its end) as a number that compares as they
  // do.
  static uint64_t Packed(std::string_view key, size_t from) {
    uint64_t packed = 0;
    for (size_t b = from; b < from + 8; ++b) {
      packed = (packed << 8) | (b < key.size() ? static_cast<unsigned char>(key[b]) : 0u);
    }
    return packed;
  }
  // A text's natural sort key lies in one buffer for all of them; its first 16 bytes, packed so
  // that they compare as numbers, decide most comparisons without going there.
  int CompareKeys(uint32_t a, uint32_t b) const {
    if (head_[a] != head_[b]) return head_[a] < head_[b] ? -1 : 1;
    // The heads agree: so do the keys up to the end of the shorter one (the padding zeros can
    // only meet zeros), and past 16 bytes the rest decides.
    constexpr size_t kHead = 16;
    if (size_[a] <= kHead || size_[b] <= kHead) {
      return size_[a] < size_[b] ? -1 : (size_[b] < size_[a] ? 1 : 0);
    }
    return KeyOf(a).substr(kHead).compare(KeyOf(b).substr(kHead));
  }
  const std::string& Text(int32_t row) const { return *keys_[static_cast<size_t>(row)]; }

  std::vector<const std::string*> keys_;  // by row; the grid does not change during a sort
  std::vector<int32_t> empty_;
  std::vector<NumberRow> numbers_;
  // The texts as indices into the arrays below, in sorted order once Order has run.
  std::vector<uint32_t> texts_;
  std::vector<std::array<uint64_t, 2>> head_;
  std::vector<uint32_t> at_;
  std::vector<uint32_t> size_;
  std::vector<int32_t> row_;
  std::string buffer_;
};

void SortByColumn(Component& /*c*/, flexgrid::Grid& grid, int32_t column, Direction direction) {
  int32_t fixed = 0;
  int32_t last = 0;
  runtime::Guard([&] { fixed = grid.FixedRows(); });
  runtime::Guard([&] { last = grid.Rows() - 1; });

  runtime::Guard([&] { grid.SetCol(column); });
  runtime::Guard([&] { grid.SetColSel(column); });

  // A key that cannot be read counts as empty.
  SortKeys keys(static_cast<size_t>(std::max(last - fixed + 1, 0)));
  for (int32_t k = fixed; k <= last; ++k) {
    const std::string* text = nullptr;
    runtime::Guard([&] { text = &grid.TextMatrix(k, column); });
    keys.Add(k - fixed, text);
  }
  const std::vector<int32_t> order = keys.Order(direction);
  runtime::Guard([&] { grid.ReorderRows(fixed, order); });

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
