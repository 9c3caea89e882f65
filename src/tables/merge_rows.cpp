// Merging equal rows of the result table. Every row i from the top that is not merged away is
// compared with every later row j; an equal row j gives row i its sums and ids and is marked
// with "7777777" in its quantity cell; the marked rows are removed at the end.
//
// The comparisons grow with the square of the row count, so the cells are read and parsed once
// per run into a cache: while the merge runs, the only cell of a later row that changes is the
// quantity cell that takes the mark, and the cache follows that write. Reading a row from the
// cache keeps the semantics of reading it from the grid, including that a cell which does not
// convert leaves the working value of the previous read. Texts compare through class numbers:
// two texts have the same class when they are equal without regard to case.
#include "tables/merge_rows.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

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

struct CachedRow {
  std::vector<CachedCell> keyTexts;
  std::vector<std::optional<double>> keyNumbers;
  std::optional<double> length, totalLength, volume, area, mass;
  std::optional<int32_t> quantity;
  CachedCell layer, color, ids;
};

// Gives each distinct text a class number; texts equal without regard to case share one.
class TextClasses {
 public:
  void Add(const std::string& text) { exact_.emplace(text, 0); }

  void Build() {
    std::vector<const std::string*> texts;
    texts.reserve(exact_.size());
    for (auto& [text, cls] : exact_) texts.push_back(&text);
    std::sort(texts.begin(), texts.end(), [](const std::string* a, const std::string* b) {
      return runtime::CompareNoCase(*a, *b) < 0;
    });
    int32_t cls = 0;
    for (size_t k = 0; k < texts.size(); ++k) {
      if (k > 0 && runtime::CompareNoCase(*texts[k - 1], *texts[k]) != 0) ++cls;
      exact_[*texts[k]] = cls;
    }
  }

  // The class of a text given to Add, and the stored copy of it.
  std::pair<int32_t, const std::string*> Of(const std::string& text) const {
    const auto it = exact_.find(text);
    VELMORA_CHECK(it != exact_.end());
    return {it->second, &it->first};
  }

 private:
  std::unordered_map<std::string, int32_t> exact_;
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
        bool merged = false;
        if (!cols_.length) {
          MergeQuantity(i, j, rowI, rowJ);
          merged = true;
        } else if (summaDlina_.Value() == 0) {
          if (rowI.length == rowJ.length) {
            MergeQuantity(i, j, rowI, rowJ);
            merged = true;
          }
        } else {
          rowI.length += rowJ.length;
          SetCell(i, *cols_.length, runtime::NumberText(rowI.length));
          SetCell(i, cols_.quantity, "1");
          Mark(j);
          merged = true;
        }
        if (!merged) continue;
        rowI.totalLength += rowJ.totalLength;
        rowI.volume += rowJ.volume;
        rowI.area += rowJ.area;
        rowI.mass += rowJ.mass;
        idsI += ':';
        idsI += *rowJ.ids;
        WriteMergedRow(i, rowI, idsI);
      }
    }
  }

 private:
  RowValues Fresh() const {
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
  std::optional<double> Number(int32_t row, std::optional<int32_t> col) const {
    std::optional<double> value;
    if (!col) return value;
    runtime::Guard([&] { value = StrToDouble(c_, grid_.TextMatrix(row, *col)); });
    return value;
  }
  // A whole number, as the runtime's conversion to a 32-bit integer reads a text: halves to
  // even, a text that is no number or out of range fails.
  std::optional<int32_t> Whole(int32_t row, int32_t col) const {
    std::optional<int32_t> value;
    runtime::Guard([&] { value = runtime::Variant(grid_.TextMatrix(row, col)).AsLong(); });
    return value;
  }

  // Reads every row once. Texts first, so that every text has its class before it is looked up.
  void ReadCache(int32_t last) {
    classes_.Add(kEmpty);
    classes_.Add(kNotConsidered);
    std::vector<std::vector<std::optional<std::string>>> texts(static_cast<size_t>(last) + 1);
    auto textColumns = cols_.keyTexts;
    textColumns.push_back(cols_.layer);
    textColumns.push_back(cols_.color);
    textColumns.push_back(cols_.ids);
    for (int32_t r = 1; r <= last; ++r) {
      auto& row = texts[static_cast<size_t>(r)];
      for (int32_t col : textColumns) {
        row.push_back(Text(r, col));
        if (row.back()) classes_.Add(*row.back());
      }
    }
    classes_.Build();

    rows_.resize(static_cast<size_t>(last) + 1);
    for (int32_t r = 1; r <= last; ++r) {
      CachedRow& row = rows_[static_cast<size_t>(r)];
      const auto& rowTexts = texts[static_cast<size_t>(r)];
      auto cell = [&](size_t k) {
        CachedCell out;
        if (rowTexts[k]) {
          out.textOk = true;
          std::tie(out.textClass, out.text) = classes_.Of(*rowTexts[k]);
        }
        return out;
      };
      const size_t n = cols_.keyTexts.size();
      for (size_t k = 0; k < n; ++k) row.keyTexts.push_back(cell(k));
      row.layer = cell(n);
      row.color = cell(n + 1);
      row.ids = cell(n + 2);
      for (int32_t col : cols_.keyNumbers) row.keyNumbers.push_back(Number(r, col));
      row.length = Number(r, cols_.length);
      row.quantity = Whole(r, cols_.quantity);
      row.totalLength = Number(r, cols_.totalLength);
      row.volume = Number(r, cols_.volume);
      row.area = Number(r, cols_.area);
      row.mass = Number(r, cols_.mass);
    }
  }

  // Reads row r into v, as the statements that read it from the grid would.
  void Read(int32_t r, RowValues& v) const {
    const CachedRow& row = rows_[static_cast<size_t>(r)];
    for (size_t k = 0; k < row.keyTexts.size(); ++k) {
      if (row.keyTexts[k].textOk) v.keyTexts[k] = row.keyTexts[k].textClass;
    }
    for (size_t k = 0; k < row.keyNumbers.size(); ++k) {
      if (row.keyNumbers[k]) v.keyNumbers[k] = *row.keyNumbers[k];
    }
    if (row.length) v.length = *row.length;
    if (row.quantity) v.quantity = *row.quantity;
    if (row.totalLength) v.totalLength = *row.totalLength;
    if (row.volume) v.volume = *row.volume;
    if (row.area) v.area = *row.area;
    if (row.mass) v.mass = *row.mass;
    if (row.ids.textOk) v.ids = row.ids.text;
    // Layer and colour count only when their option is 1; otherwise every row shows "***".
    ReadKey(summaLayer_.Value() == 1, row.layer, v.layerKey, v.layerText);
    ReadKey(summaColor_.Value() == 1, row.color, v.colorKey, v.colorText);
  }

  void ReadKey(bool considered, const CachedCell& cell, int32_t& key,
               const std::string*& text) const {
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
  std::vector<CachedRow> rows_;  // index = grid row; row 0 unused
};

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
  for (int32_t i = last; i >= 1; --i) {
    std::string quantity;
    runtime::Guard([&] { quantity = grid.TextMatrix(i, columns.quantity); });
    if (runtime::EqualsNoCase(quantity, kMergedAwayMark)) {
      runtime::Guard([&] { grid.RemoveItem(i); });
    }
  }
  return true;
}

}  // namespace velmora
