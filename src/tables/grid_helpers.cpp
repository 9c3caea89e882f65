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

// The order of the data rows by their keys (null for an empty key): the rows with an empty
// key first in the reverse of their order (ascending) or last in their order (descending),
// the others sorted as described at the top of this file. Each entry is a row counted from the
// first data row.
std::vector<int32_t> SortedRows(Direction direction, const std::vector<const std::string*>& keys) {
  struct NumberRow {
    int32_t row;
    double value;
  };
  // A text's natural sort key lies in one buffer for all of them; its first 8 bytes, packed
  // so that they compare as numbers, decide most comparisons without going there.
  struct TextRow {
    uint64_t head;
    uint32_t at;
    uint32_t size;
    int32_t row;
  };
  std::vector<int32_t> empty;
  std::vector<NumberRow> numbers;
  std::vector<TextRow> texts;
  std::string buffer;
  for (size_t i = 0; i < keys.size(); ++i) {
    const auto row = static_cast<int32_t>(i);
    if (keys[i] == nullptr) {
      empty.push_back(row);
    } else if (const std::optional<double> value = runtime::TryParseNumber(*keys[i])) {
      numbers.push_back({row, *value});
    } else {
      const std::string key = runtime::NaturalSortKey(*keys[i]);
      uint64_t head = 0;
      for (size_t b = 0; b < 8; ++b) {
        head = (head << 8) | (b < key.size() ? static_cast<unsigned char>(key[b]) : 0u);
      }
      texts.push_back({head, static_cast<uint32_t>(buffer.size()), static_cast<uint32_t>(key.size()), row});
      buffer += key;
    }
  }
  auto ordered = [direction](int ascending) { return InDirection(direction, ascending) < 0; };
  auto keyOf = [&buffer](const TextRow& t) { return std::string_view(buffer).substr(t.at, t.size); };
  auto compareKeys = [&](const TextRow& a, const TextRow& b) {
    if (a.head != b.head) return a.head < b.head ? -1 : 1;
    return keyOf(a).compare(keyOf(b));
  };
  auto text = [&keys](int32_t row) -> const std::string& { return *keys[static_cast<size_t>(row)]; };

  std::stable_sort(numbers.begin(), numbers.end(), [&](const NumberRow& a, const NumberRow& b) {
    return ordered(a.value < b.value ? -1 : (b.value < a.value ? 1 : 0));
  });
  std::stable_sort(texts.begin(), texts.end(),
                   [&](const TextRow& a, const TextRow& b) { return ordered(compareKeys(a, b)); });
  // Texts equal naturally rank as the grid's own sort ranks them: without regard to case
  // ("a01" before "a1"). Only a run that holds different texts needs it.
  for (auto run = texts.begin(); run != texts.end();) {
    auto end = run + 1;
    bool alike = true;
    for (; end != texts.end() && compareKeys(*end, *run) == 0; ++end) {
      alike = alike && text(end->row) == text(run->row);
    }
    if (!alike) {
      std::stable_sort(run, end, [&](const TextRow& a, const TextRow& b) {
        return ordered(runtime::CompareNoCase(text(a.row), text(b.row)));
      });
    }
    run = end;
  }

  std::vector<int32_t> order;
  order.reserve(keys.size());
  if (direction == Direction::kAscending) order.assign(empty.rbegin(), empty.rend());
  // Merge the two runs naturally; of a number and a text that rank alike, the number goes
  // first in ascending order. A number's key is made only when it meets a text.
  size_t n = 0;
  size_t t = 0;
  size_t keyFor = numbers.size();
  std::string numberKey;
  while (n < numbers.size() || t < texts.size()) {
    bool takeText = n == numbers.size();
    if (!takeText && t < texts.size()) {
      if (keyFor != n) {
        numberKey = runtime::NaturalSortKey(text(numbers[n].row));
        keyFor = n;
      }
      takeText = ordered(keyOf(texts[t]).compare(numberKey) < 0 ? -1 : 1);
    }
    order.push_back(takeText ? texts[t++].row : numbers[n++].row);
  }
  if (direction == Direction::kDescending) order.insert(order.end(), empty.begin(), empty.end());
  return order;
}

void SortByColumn(Component& /*c*/, flexgrid::Grid& grid, int32_t column, Direction direction) {
  int32_t fixed = 0;
  int32_t last = 0;
  runtime::Guard([&] { fixed = grid.FixedRows(); });
  runtime::Guard([&] { last = grid.Rows() - 1; });

  runtime::Guard([&] { grid.SetCol(column); });
  runtime::Guard([&] { grid.SetColSel(column); });

  // The keys as the grid holds them (nothing changes the grid until the order is applied); a
  // key that cannot be read counts as empty.
  std::vector<const std::string*> keys(static_cast<size_t>(std::max(last - fixed + 1, 0)), nullptr);
  for (int32_t k = fixed; k <= last; ++k) {
    runtime::Guard([&] {
      const std::string& text = grid.TextMatrix(k, column);
      if (!text.empty()) keys[static_cast<size_t>(k - fixed)] = &text;
    });
  }
  const std::vector<int32_t> order = SortedRows(direction, keys);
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
