// Merging equal rows of the result table. Every row i from the top that is not merged away
// takes every later row j equal to it: row j gives row i its sums and ids and is marked with
// "7777777" in its quantity cell; the marked rows are removed at the end.
//
// The cells are read and parsed once per run into a cache. Texts compare through class
// numbers: two texts share a class when their case-folded forms are equal, found by hashing.
// Equality of keys is transitive, so each row goes to the first earlier unmarked row of its
// key: when every cell converts, one pass with a hash of the keys finds that row, and the
// merge takes time linear in the rows. When a cell does not convert, its working value is the
// one of the row read before it, which depends on the order of the reads; such a table (only
// hand edits make one) takes the pairwise comparison, which keeps that order.
#include "tables/merge_rows.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "platform/flexgrid/grid.h"
#include "platform/runtime/error.h"
#include "platform/runtime/number.h"
#include "platform/runtime/text.h"
#include "platform/runtime/variant.h"
#include "settings/number_helpers.h"
#include "ui/okno_option.h"
#include "ui/okno_zolvex.h"

namespace velmora {

namespace {

constexpr int32_t kMarkValue = 7777777;
const std::string kNotConsidered = "***";
const std::string kEmpty;

// One text cell as the merge reads it: whether the read succeeded, its class and its text.
struct CachedCell {
  bool textOk = false;
  int32_t textClass = 0;
  const std::string* text = &kEmpty;
};

// One row's cells; its key texts and key numbers lie in the run's flat arrays (one allocation
// for the table, not two per row).
struct CachedRow {
  std::optional<double> length, totalLength, volume, area, mass;
  std::optional<int32_t> quantity;
  CachedCell layer, color;
  std::optional<std::string> ids;  // never compared, so it needs no class
};

// Gives each distinct text a class number; texts equal without regard to case share one.
class TextClasses {
 public:
  // The class of a text and the stored copy of it.
  std::pair<int32_t, const std::string*> Of(const std::string& text) {
    auto [it, added] = exact_.try_emplace(text, 0);
    if (added) {
      const auto [folded, newClass] =
          folded_.try_emplace(runtime::CaseFolded(text), static_cast<int32_t>(folded_.size()));
      it->second = folded->second;
    }
    return {it->second, &it->first};
  }

 private:
  std::unordered_map<std::string, int32_t> exact_;  // node-based: the stored texts stay put
  std::unordered_map<std::u16string, int32_t> folded_;
};

// The working values of one row while it is compared. They keep their last values when a read
// does not convert, as the statements that set them are skipped.
struct RowValues {
  std::vector<int32_t> keyTexts;
  std::vector<double> keyNumbers;
  double length = 0;
  int32_t quantity = 0;
  double totalLength = 0;
  double volume = 0, area = 0, mass = 0;
  int32_t layerKey = 0, colorKey = 0;
  const std::string* layerText = &kEmpty;
  const std::string* colorText = &kEmpty;
  const std::string* ids = &kEmpty;
};

class Merge {
 public:
  Merge(Component& c, const MergeColumns& columns)
      : c_(c),
        cols_(columns),
        grid_(c.Window<OknoZolvex>().Tablica),
        summaLayer_(c.Window<OknoOption>().Check_SummaLayer),
        summaColor_(c.Window<OknoOption>().Check_SummaColor),
        summaDlina_(c.Window<OknoOption>().Check_SummaDlina) {}

  void Run() {
    int32_t last = 0;
    runtime::Guard([&] { last = grid_.Rows() - 1; });
    ReadCache(last);
    if (everyCellConverts_) {
      RunByKey(last);
    } else {
      RunPairwise(last);
    }
  }

 private:
  // Row j merges into row i (i < j): the length summed or compared, the quantity summed, row j
  // marked. Returns false when the lengths are a key and differ.
  bool MergeInto(int32_t i, int32_t j, RowValues& rowI, const RowValues& rowJ, std::string& idsI,
                 bool sumLength) {
    if (!cols_.length) {
      MergeQuantity(i, j, rowI, rowJ);
    } else if (!sumLength) {
      if (rowI.length != rowJ.length) return false;
      MergeQuantity(i, j, rowI, rowJ);
    } else {
      rowI.length += rowJ.length;
      SetCell(i, *cols_.length, runtime::NumberText(rowI.length));
      SetCell(i, cols_.quantity, "1");
      Mark(j);
    }
    rowI.totalLength += rowJ.totalLength;
    rowI.volume += rowJ.volume;
    rowI.area += rowJ.area;
    rowI.mass += rowJ.mass;
    idsI += ':';
    idsI += *rowJ.ids;
    return true;
  }

  // Every row i against every later row j, the working values read in that order.
  void RunPairwise(int32_t last) {
    RowValues rowI = Fresh();
    RowValues rowJ = Fresh();
    std::string idsI;
    for (int32_t i = 1; i <= last; ++i) {
      Read(i, rowI);
      if (rowI.quantity == kMarkValue) continue;
      idsI = *rowI.ids;
      int32_t lastJ = 0;
      runtime::Guard([&] { lastJ = grid_.Rows() - 1; });
      for (int32_t j = i + 1; j <= lastJ; ++j) {
        Read(j, rowJ);
        if (!SameKey(rowI, rowJ)) continue;
        if (MergeInto(i, j, rowI, rowJ, idsI, summaDlina_.Value() != 0)) {
          WriteMergedRow(i, rowI, idsI);
        }
      }
    }
  }

  // Every cell converts, so each row's working values are its own. A row goes to the first
  // earlier unmarked row of its key (the key holds the length while lengths are compared);
  // the rows that take others are then written from the top down, as the pairwise run leaves
  // them.
  void RunByKey(int32_t last) {
    const bool sumLength = summaDlina_.Value() != 0;
    std::unordered_map<std::string, int32_t> firstOfKey;
    firstOfKey.reserve(static_cast<size_t>(last));
    // The rows each row takes, in order, as linked lists: first, last and next row, 0 for none.
    std::vector<int32_t> firstTaken(static_cast<size_t>(last) + 1, 0);
    std::vector<int32_t> lastTaken(static_cast<size_t>(last) + 1, 0);
    std::vector<int32_t> nextTaken(static_cast<size_t>(last) + 1, 0);
    RowValues row = Fresh();
    std::string key;
    for (int32_t r = 1; r <= last; ++r) {
      Read(r, row);
      KeyOf(row, sumLength, key);
      const auto found = firstOfKey.find(key);
      if (found != firstOfKey.end()) {
        const auto i = static_cast<size_t>(found->second);
        if (firstTaken[i] == 0) {
          firstTaken[i] = r;
        } else {
          nextTaken[static_cast<size_t>(lastTaken[i])] = r;
        }
        lastTaken[i] = r;
      } else if (row.quantity != kMarkValue) {
        // A row marked before the merge is never a row i: it takes no later rows.
        firstOfKey.emplace(key, r);
      }
    }
    RowValues rowI = Fresh();
    RowValues rowJ = Fresh();
    std::string idsI;
    for (int32_t i = 1; i <= last; ++i) {
      if (firstTaken[static_cast<size_t>(i)] == 0) continue;
      Read(i, rowI);
      idsI = *rowI.ids;
      for (int32_t j = firstTaken[static_cast<size_t>(i)]; j != 0;
           j = nextTaken[static_cast<size_t>(j)]) {
        Read(j, rowJ);
        const bool merged = MergeInto(i, j, rowI, rowJ, idsI, sumLength);
        VELMORA_CHECK(merged);
      }
      WriteMergedRow(i, rowI, idsI);
    }
  }

  // The bytes of what makes two rows equal: text classes, key numbers (zero of either sign
  // as one value), layer and colour keys, and the length while it is compared.
  void KeyOf(const RowValues& row, bool sumLength, std::string& key) const {
    key.clear();
    auto addInt = [&](int32_t v) { key.append(reinterpret_cast<const char*>(&v), sizeof v); };
    auto addNumber = [&](double v) {
      const uint64_t bits = std::bit_cast<uint64_t>(v == 0 ? 0.0 : v);
      key.append(reinterpret_cast<const char*>(&bits), sizeof bits);
    };
    for (int32_t cls : row.keyTexts) addInt(cls);
    for (double v : row.keyNumbers) addNumber(v);
    addInt(row.layerKey);
    addInt(row.colorKey);
    if (cols_.length && !sumLength) addNumber(row.length);
  }

  RowValues Fresh() {
    RowValues v;
    const auto [emptyClass, emptyText] = classes_.Of(kEmpty);
    v.keyTexts.assign(cols_.keyTexts.size(), emptyClass);
    v.keyNumbers.assign(cols_.keyNumbers.size(), 0.0);
    v.layerKey = v.colorKey = emptyClass;
    return v;
  }

  std::optional<std::string> Text(int32_t row, int32_t col) const {
    std::optional<std::string> text;
    runtime::Guard([&] { text = grid_.TextMatrix(row, col); });
    return text;
  }
  std::optional<double> Number(int32_t row, std::optional<int32_t> col) {
    std::optional<double> value;
    if (!col) return value;
    runtime::Guard([&] { value = StrToDouble(c_, grid_.TextMatrix(row, *col)); });
    // A number that is not equal to itself could never be a key: leave it to the pairwise run.
    if (!value || std::isnan(*value)) everyCellConverts_ = false;
    return value;
  }
  // A whole number, as the runtime's conversion to a 32-bit integer reads a text: halves to
  // even, a text that is no number or out of range fails.
  std::optional<int32_t> Whole(int32_t row, int32_t col) {
    std::optional<int32_t> value;
    runtime::Guard([&] { value = runtime::Variant(grid_.TextMatrix(row, col)).AsLong(); });
    if (!value) everyCellConverts_ = false;
    return value;
  }
  CachedCell ClassedText(int32_t row, int32_t col) {
    CachedCell out;
    out.textOk = runtime::Guard(
        [&] { std::tie(out.textClass, out.text) = classes_.Of(grid_.TextMatrix(row, col)); });
    if (!out.textOk) everyCellConverts_ = false;
    return out;
  }

  // Reads every row once.
  void ReadCache(int32_t last) {
    rows_.resize(static_cast<size_t>(last) + 1);
    const size_t rowCount = static_cast<size_t>(last) + 1;
    keyTextCells_.resize(rowCount * cols_.keyTexts.size());
    keyNumberCells_.resize(rowCount * cols_.keyNumbers.size());
    for (int32_t r = 1; r <= last; ++r) {
      CachedRow& row = rows_[static_cast<size_t>(r)];
      CachedCell* keyTexts = KeyTextsOf(r);
      for (size_t k = 0; k < cols_.keyTexts.size(); ++k) {
        keyTexts[k] = ClassedText(r, cols_.keyTexts[k]);
      }
      row.layer = ClassedText(r, cols_.layer);
      row.color = ClassedText(r, cols_.color);
      row.ids = Text(r, cols_.ids);
      if (!row.ids) everyCellConverts_ = false;
      std::optional<double>* keyNumbers = KeyNumbersOf(r);
      for (size_t k = 0; k < cols_.keyNumbers.size(); ++k) {
        keyNumbers[k] = Number(r, cols_.keyNumbers[k]);
        if (keyNumbers[k] && cols_.keyNumberForm) {
          keyNumbers[k] = cols_.keyNumberForm(*keyNumbers[k]);
        }
      }
      row.length = Number(r, cols_.length);
      row.quantity = Whole(r, cols_.quantity);
      row.totalLength = Number(r, cols_.totalLength);
      row.volume = Number(r, cols_.volume);
      row.area = Number(r, cols_.area);
      row.mass = Number(r, cols_.mass);
    }
  }

  // Reads row r into v, as the statements that read it from the grid would.
  void Read(int32_t r, RowValues& v) {
    const CachedRow& row = rows_[static_cast<size_t>(r)];
    const CachedCell* keyTexts = KeyTextsOf(r);
    for (size_t k = 0; k < cols_.keyTexts.size(); ++k) {
      if (keyTexts[k].textOk) v.keyTexts[k] = keyTexts[k].textClass;
    }
    const std::optional<double>* keyNumbers = KeyNumbersOf(r);
    for (size_t k = 0; k < cols_.keyNumbers.size(); ++k) {
      if (keyNumbers[k]) v.keyNumbers[k] = *keyNumbers[k];
    }
    if (row.length) v.length = *row.length;
    if (row.quantity) v.quantity = *row.quantity;
    if (row.totalLength) v.totalLength = *row.totalLength;
    if (row.volume) v.volume = *row.volume;
    if (row.area) v.area = *row.area;
    if (row.mass) v.mass = *row.mass;
    if (row.ids) v.ids = &*row.ids;
    // Layer and colour count only when their option is 1; otherwise every row shows "***".
    ReadKey(summaLayer_.Value() == 1, row.layer, v.layerKey, v.layerText);
    ReadKey(summaColor_.Value() == 1, row.color, v.colorKey, v.colorText);
  }

  void ReadKey(bool considered, const CachedCell& cell, int32_t& key, const std::string*& text) {
    if (!considered) {
      std::tie(key, text) = classes_.Of(kNotConsidered);
    } else if (cell.textOk) {
      key = cell.textClass;
      text = cell.text;
    }
  }

  static bool SameKey(const RowValues& a, const RowValues& b) {
    return a.keyTexts == b.keyTexts && a.keyNumbers == b.keyNumbers && a.layerKey == b.layerKey &&
           a.colorKey == b.colorKey;
  }

  void MergeQuantity(int32_t i, int32_t j, RowValues& rowI, const RowValues& rowJ) {
    // An overflowing sum is skipped, as the runtime's integer addition fails.
    const int64_t sum = int64_t{rowI.quantity} + rowJ.quantity;
    if (sum >= std::numeric_limits<int32_t>::min() && sum <= std::numeric_limits<int32_t>::max()) {
      rowI.quantity = static_cast<int32_t>(sum);
    }
    SetCell(i, cols_.quantity, std::to_string(rowI.quantity));
    Mark(j);
  }

  void Mark(int32_t j) {
    if (SetCell(j, cols_.quantity, kMergedAwayMark)) {
      rows_[static_cast<size_t>(j)].quantity = kMarkValue;
    }
  }

  bool SetCell(int32_t row, int32_t col, const std::string& text) {
    return runtime::Guard([&] { grid_.SetTextMatrix(row, col, text); });
  }
  void SetNumber(int32_t row, std::optional<int32_t> col, double value) {
    if (col) SetCell(row, *col, runtime::NumberText(value));
  }

  void WriteMergedRow(int32_t i, const RowValues& rowI, const std::string& ids) {
    SetNumber(i, cols_.totalLength, rowI.totalLength);
    SetNumber(i, cols_.volume, rowI.volume);
    SetNumber(i, cols_.area, rowI.area);
    SetNumber(i, cols_.mass, rowI.mass);
    SetCell(i, cols_.layer, *rowI.layerText);
    SetCell(i, cols_.color, *rowI.colorText);
    SetCell(i, cols_.ids, ids);
    for (int32_t col : cols_.positions) SetCell(i, col, kNotConsidered);
    runtime::Guard([&] { grid_.SetRow(i); });
    runtime::Guard([&] { grid_.SetCol(cols_.quantity); });
    runtime::Guard([&] { grid_.SetColSel(grid_.Cols() - 1); });
    runtime::Guard([&] { grid_.SetCellBackColor(kMergedRowBackColor); });
  }

  Component& c_;
  const MergeColumns& cols_;
  flexgrid::Grid& grid_;
  const forms::CheckBox& summaLayer_;
  const forms::CheckBox& summaColor_;
  const forms::CheckBox& summaDlina_;
  TextClasses classes_;
  CachedCell* KeyTextsOf(int32_t r) {
    return keyTextCells_.data() + static_cast<size_t>(r) * cols_.keyTexts.size();
  }
  std::optional<double>* KeyNumbersOf(int32_t r) {
    return keyNumberCells_.data() + static_cast<size_t>(r) * cols_.keyNumbers.size();
  }

  std::vector<CachedRow> rows_;  // index = grid row; row 0 unused
  std::vector<CachedCell> keyTextCells_;                // row r at r * (key texts)
  std::vector<std::optional<double>> keyNumberCells_;  // row r at r * (key numbers)
  bool everyCellConverts_ = true;
};

}  // namespace

namespace {

// The quantity cell holds the mark, compared as text without regard to case (an ASCII text can
// only equal the digits exactly).
bool IsMarked(const std::string& quantity) {
  if (quantity == kMergedAwayMark) return true;
  const bool ascii = std::all_of(quantity.begin(), quantity.end(),
                                 [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
  return !ascii && runtime::EqualsNoCase(quantity, kMergedAwayMark);
}

// Removes the marked rows one by one from the bottom up. Each removal moves the rows below it,
// so this suits a few removals.
void RemoveOneByOne(flexgrid::Grid& grid, const std::vector<int32_t>& marked) {
  for (auto it = marked.rbegin(); it != marked.rend(); ++it) {
    runtime::Guard([&] { grid.RemoveItem(*it); });
  }
}

// Removes many marked rows at once with the same result as removing them one by one: the
// number column lends its cells for each row's rank (the rows that stay first, in their
// order), the rows are sorted on it, the table is cut after the rows that stay and the number
// cells get their texts back. The current cell, the selection and the top row end as the
// removals leave them: clamped to the shorter table.
void RemoveAtOnce(flexgrid::Grid& grid, int32_t last, const std::vector<int32_t>& marked) {
  const int32_t row = grid.Row(), col = grid.Col();
  const int32_t rowSel = grid.RowSel(), colSel = grid.ColSel();
  const int32_t topRow = grid.TopRow();
  const auto kept = static_cast<int32_t>(last - static_cast<int32_t>(marked.size()));
  constexpr int32_t kRankColumn = 0;

  std::vector<std::string> numbers;  // the number cells of the rows that stay, in order
  numbers.reserve(static_cast<size_t>(kept));
  int32_t nextKept = 1;
  int32_t nextMarked = kept + 1;
  size_t m = 0;
  for (int32_t r = 1; r <= last; ++r) {
    const bool isMarked = m < marked.size() && marked[m] == r;
    if (isMarked) {
      ++m;
    } else {
      numbers.push_back(grid.TextMatrix(r, kRankColumn));
    }
    grid.SetTextMatrix(r, kRankColumn, std::to_string(isMarked ? nextMarked++ : nextKept++));
  }
  grid.SetRow(1);
  grid.SetCol(kRankColumn);
  grid.SetSort(flexgrid::kSortGenericAscending);
  grid.SetRows(kept + 1);
  for (int32_t r = 1; r <= kept; ++r) {
    grid.SetTextMatrix(r, kRankColumn, numbers[static_cast<size_t>(r - 1)]);
  }

  const int32_t lastRow = grid.Rows() - 1;
  const int32_t lastCol = grid.Cols() - 1;
  grid.SetRow(std::clamp(row, 0, lastRow));
  grid.SetCol(std::clamp(col, 0, lastCol));
  grid.SetRowSel(std::clamp(rowSel, 0, lastRow));
  grid.SetColSel(std::clamp(colSel, 0, lastCol));
  grid.SetTopRow(std::clamp(topRow, std::min(grid.FixedRows(), lastRow), lastRow));
}

}  // namespace

bool MergeEqualRows(Component& c, const MergeColumns& columns) {
  flexgrid::Grid& grid = c.Window<OknoZolvex>().Tablica;
  // An empty first key cell is the sign of an empty table (a failed read counts as empty).
  std::string first;
  runtime::Guard([&] { first = grid.TextMatrix(1, 1); });
  if (runtime::EqualsNoCase(first, "")) return false;

  Merge(c, columns).Run();

  int32_t last = 0;
  runtime::Guard([&] { last = grid.Rows() - 1; });
  std::vector<int32_t> marked;
  for (int32_t i = 1; i <= last; ++i) {
    std::string quantity;
    runtime::Guard([&] { quantity = grid.TextMatrix(i, columns.quantity); });
    if (IsMarked(quantity)) marked.push_back(i);
  }
  // The sort removes at once where that is the same as one by one: with one header row, a row
  // left over (the last data row cannot be removed) and enough rows to be worth it.
  constexpr size_t kRemoveAtOnceFrom = 32;
  const bool atOnce = marked.size() >= kRemoveAtOnceFrom && grid.FixedRows() == 1 &&
                      static_cast<int32_t>(marked.size()) < last;
  if (atOnce) {
    // Every index it uses is inside the table, so no grid call fails here.
    RemoveAtOnce(grid, last, marked);
  } else {
    RemoveOneByOne(grid, marked);
  }
  return true;
}

}  // namespace velmora
