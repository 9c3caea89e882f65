// Grid: storage (one row object per row, moved as a whole), cursor, formats and the sort.
#include "platform/flexgrid/grid.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

#include "platform/forms/errors.h"
#include "platform/runtime/number.h"
#include "platform/runtime/text.h"

namespace flexgrid {

namespace {
// Keeps a grid's rows as self-contained objects of texts and optional cell formats, so inserting,
// sorting and moving rows carries both together. Column widths and alignments sit in separate
// vectors that must stay as long as the column count. Public calls check their indices first and
// raise through one helper that pairs each number with its message. The cursor and selection are
// plain indices, not tied to row contents: shape changes clamp them back into range, and
// reordering leaves them where they are. Formatting and sorting then read that selection to decide
// which cells they touch.
[[noreturn]] void Fail(int32_t number) {
  switch (number) {
    case kErrInvalidRow:
      throw runtime::Error(number, "Invalid Row value");
    case kErrInvalidCol:
      throw runtime::Error(number, "Invalid Column value");
    case kErrCannotRemoveLastRow:
      throw runtime::Error(number, "Cannot remove last non-fixed row");
    default:
      throw runtime::Error(number, "Subscript out of range");
  }
}
}  // namespace

Grid::Grid(forms::Form& form, std::string name, forms::Control* container, int16_t index)
    : forms::Control(form, std::move(name), container, index) {
  // The column vectors are sized from cols_, and two rows are made, so the cursor's starting cell
  // (1, 1) exists behind one fixed row and one fixed column.
  colWidth_.assign(static_cast<size_t>(cols_), -1);
  colAlignment_.assign(static_cast<size_t>(cols_), kAlignGeneral);
  rows_.assign(2, NewRow());
}

// Leaves format empty, which the readers take as "no cell format set"; only text must have one
// entry per column.
Grid::RowData Grid::NewRow() const {
  RowData row;
  row.text.resize(static_cast<size_t>(cols_));
  return row;
}

void Grid::CheckRow(int32_t row) const {
  if (row < 0 || row >= Rows()) Fail(kErrInvalidRow);
}

void Grid::CheckCol(int32_t col) const {
  if (col < 0 || col >= cols_) Fail(kErrInvalidCol);
}

// Raises the subscript error for either index, unlike CheckRow and CheckCol, which report their
// own row and column numbers.
void Grid::CheckCell(int32_t row, int32_t col) const {
  if (row < 0 || row >= Rows() || col < 0 || col >= cols_) Fail(kErrSubscript);
}

// ---- shape

void Grid::SetRows(int32_t rows) {
  // A count equal to the fixed rows passes, leaving a grid with no scrollable row. As fixedRows_
  // is never negative, this also rejects negative counts.
  if (rows < fixedRows_) Fail(kErrInvalidRow);
  if (rows < Rows()) {
    rows_.erase(rows_.begin() + rows, rows_.end());
  } else {
    rows_.reserve(static_cast<size_t>(rows));
    while (Rows() < rows) rows_.push_back(NewRow());
  }
  ClampCursor();
}

void Grid::SetCols(int32_t cols) {
  if (cols < fixedCols_) Fail(kErrInvalidCol);
  cols_ = cols;
  for (RowData& row : rows_) {
    row.text.resize(static_cast<size_t>(cols));
    // Only rows that already hold formats are resized; an empty vector has to stay empty to keep
    // meaning "none set".
    if (!row.format.empty()) row.format.resize(static_cast<size_t>(cols));
  }
  colWidth_.resize(static_cast<size_t>(cols), -1);
  colAlignment_.resize(static_cast<size_t>(cols), kAlignGeneral);
  ClampCursor();
}

void Grid::SetFixedRows(int32_t fixedRows) {
  if (fixedRows < 0 || fixedRows > Rows()) Fail(kErrInvalidRow);
  fixedRows_ = fixedRows;
  // The cursor and the top row leave the fixed rows when the grid has others.
  if (fixedRows_ < Rows()) {
    // Goes through MoveCursor, so LeaveCell is raised and the selection shrinks to one cell,
    // unlike the silent clamping below.
    if (row_ < fixedRows_) MoveCursor(fixedRows_, col_);
    topRow_ = std::max(topRow_, fixedRows_);
  }
  ClampCursor();
}

void Grid::SetFixedCols(int32_t fixedCols) {
  if (fixedCols < 0 || fixedCols > cols_) Fail(kErrInvalidCol);
  fixedCols_ = fixedCols;
  if (fixedCols_ < cols_ && col_ < fixedCols_) MoveCursor(row_, fixedCols_);
  ClampCursor();
}

// Pulls cursor, selection and top row back inside the grid after a shape change, without raising
// LeaveCell. With no rows or columns the indices become 0, so they name no existing cell.
void Grid::ClampCursor() {
  int32_t lastRow = std::max(Rows() - 1, 0);
  int32_t lastCol = std::max(cols_ - 1, 0);
  row_ = std::clamp(row_, 0, lastRow);
  col_ = std::clamp(col_, 0, lastCol);
  rowSel_ = std::clamp(rowSel_, 0, lastRow);
  colSel_ = std::clamp(colSel_, 0, lastCol);
  // The lower bound is capped at lastRow because std::clamp needs low <= high: with 3 rows, all
  // fixed, the range is 2..2 rather than 3..2.
  topRow_ = std::clamp(topRow_, std::min(fixedRows_, lastRow), lastRow);
}

// The fixed row count does not change, so a row inserted among the fixed ones becomes fixed and
// pushes the last fixed row into the scrollable part. The cursor keeps its index and may therefore
// stand on different contents afterwards.
void Grid::AddItem(std::string_view text, std::optional<int32_t> index) {
  int32_t at = index.value_or(Rows());
  if (at < 0 || at > Rows()) Fail(kErrInvalidRow);
  RowData row = NewRow();
  if (cols_ > 0) row.text[0] = std::string(text);
  rows_.insert(rows_.begin() + at, std::move(row));
}

void Grid::RemoveItem(int32_t index) {
  CheckRow(index);
  // Only scrollable rows are protected: with 3 rows and 1 fixed, one removal succeeds and the next
  // raises. A fixed row may go even when one scrollable row remains.
  if (index >= fixedRows_ && Rows() - fixedRows_ <= 1) Fail(kErrCannotRemoveLastRow);
  rows_.erase(rows_.begin() + index);
  // Without this the first scrollable row would slide into the fixed area.
  if (index < fixedRows_) --fixedRows_;
  ClampCursor();
}

void Grid::Clear() {
  for (RowData& row : rows_) {
    for (std::string& text : row.text) text.clear();
    // Dropping the formats makes the cells follow their column's alignment and the default back
    // colour again.
    row.format.clear();
  }
}

// ---- texts

const std::string& Grid::TextMatrix(int32_t row, int32_t col) const {
  CheckCell(row, col);
  return rows_[static_cast<size_t>(row)].text[static_cast<size_t>(col)];
}

void Grid::SetTextMatrix(int32_t row, int32_t col, std::string_view text) {
  CheckCell(row, col);
  rows_[static_cast<size_t>(row)].text[static_cast<size_t>(col)].assign(text);
}

// ---- cursor and selection

void Grid::MoveCursor(int32_t row, int32_t col) {
  // Raised while row_ and col_ still name the old cell, so a handler can read or store what is
  // being left. Moving to the same cell raises nothing but still collapses the selection.
  if ((row != row_ || col != col_) && onLeaveCell) onLeaveCell();
  row_ = row;
  col_ = col;
  rowSel_ = row;
  colSel_ = col;
}

void Grid::SetRow(int32_t row) {
  CheckRow(row);
  MoveCursor(row, col_);
}

void Grid::SetCol(int32_t col) {
  CheckCol(col);
  MoveCursor(row_, col);
}

void Grid::SetRowSel(int32_t rowSel) {
  CheckRow(rowSel);
  rowSel_ = rowSel;
}

void Grid::SetColSel(int32_t colSel) {
  CheckCol(colSel);
  colSel_ = colSel;
}

// ---- formats

Grid::CellFormat& Grid::FormatAt(int32_t row, int32_t col) {
  // Creates formats for the whole row on first use. Does no index check, so callers must pass a
  // cell inside the grid; the reference lasts only until the row's formats are resized or cleared.
  RowData& data = rows_[static_cast<size_t>(row)];
  if (data.format.empty()) data.format.resize(static_cast<size_t>(cols_));
  return data.format[static_cast<size_t>(col)];
}

int16_t Grid::CellAlignmentAt(int32_t row, int32_t col) const {
  CheckCell(row, col);
  const RowData& data = rows_[static_cast<size_t>(row)];
  // -1 stands for "not set" both for a row without formats and for a single cell, and falls
  // through to the column's alignment.
  int16_t own = data.format.empty() ? -1 : data.format[static_cast<size_t>(col)].alignment;
  return own >= 0 ? own : colAlignment_[static_cast<size_t>(col)];
}

int32_t Grid::CellBackColorAt(int32_t row, int32_t col) const {
  CheckCell(row, col);
  const RowData& data = rows_[static_cast<size_t>(row)];
  return data.format.empty() ? 0 : data.format[static_cast<size_t>(col)].backColor;
}

int16_t Grid::CellAlignment() const { return CellAlignmentAt(row_, col_); }
int32_t Grid::CellBackColor() const { return CellBackColorAt(row_, col_); }

void Grid::SetCellAlignment(int16_t alignment) {
  if (alignment < kAlignLeftTop || alignment > kAlignGeneral) {
    forms::Raise(forms::kErrInvalidPropertyValue);
  }
  // The selection may run backwards, so both ends are ordered first: Row 3 with RowSel 1 covers
  // rows 1 to 3.
  for (int32_t r = std::min(row_, rowSel_); r <= std::max(row_, rowSel_); ++r) {
    for (int32_t c = std::min(col_, colSel_); c <= std::max(col_, colSel_); ++c) {
      FormatAt(r, c).alignment = alignment;
    }
  }
}

void Grid::SetCellBackColor(int32_t color) {
  for (int32_t r = std::min(row_, rowSel_); r <= std::max(row_, rowSel_); ++r) {
    for (int32_t c = std::min(col_, colSel_); c <= std::max(col_, colSel_); ++c) {
      FormatAt(r, c).backColor = color;
    }
  }
}

int16_t Grid::ColAlignment(int32_t col) const {
  if (col < 0 || col >= cols_) Fail(kErrSubscript);
  return colAlignment_[static_cast<size_t>(col)];
}

void Grid::SetColAlignment(int32_t col, int16_t alignment) {
  if (col < 0 || col >= cols_) Fail(kErrSubscript);
  if (alignment < kAlignLeftTop || alignment > kAlignGeneral) {
    forms::Raise(forms::kErrInvalidPropertyValue);
  }
  colAlignment_[static_cast<size_t>(col)] = alignment;
}

int32_t Grid::ColWidth(int32_t col) const {
  if (col < 0 || col >= cols_) Fail(kErrSubscript);
  int32_t width = colWidth_[static_cast<size_t>(col)];
  return width < 0 ? kDefaultColWidth : width;
}

void Grid::SetColWidth(int32_t col, int32_t width) {
  if (col < 0 || col >= cols_) Fail(kErrSubscript);
  // Every negative width is stored as -1, which ColWidth turns into the default; 0 is kept, as it
  // hides the column.
  colWidth_[static_cast<size_t>(col)] = width < 0 ? -1 : width;
}

// ---- order

void Grid::SetSort(int16_t sort) {
  switch (sort) {
    case kSortNone:
      return;
    case kSortGenericAscending:
      SortRows(false);
      return;
    case kSortGenericDescending:
      SortRows(true);
      return;
    default:
      forms::Raise(forms::kErrInvalidPropertyValue);
  }
}

namespace {

// One key of one row, ready to compare: the class decides first (empty, number, text), then
// the value within the class.
struct SortKey {
  // The numeric order of these values is the sort order, since CompareKeys compares kinds with <:
  // "" comes before "10", and "10" before "abc".
  enum Kind : uint8_t { kEmpty = 0, kNumber = 1, kText = 2 };
  uint8_t kind = kEmpty;
  double number = 0;   // kNumber
  uint32_t rank = 0;   // kText: the text's place among the key texts
};

int CompareKeys(const SortKey& a, const SortKey& b) {
  if (a.kind != b.kind) return a.kind < b.kind ? -1 : 1;
  switch (a.kind) {
    case SortKey::kNumber:
      return a.number < b.number ? -1 : (b.number < a.number ? 1 : 0);
    case SortKey::kText:
      return a.rank < b.rank ? -1 : (b.rank < a.rank ? 1 : 0);
    default:
      return 0;
  }
}

}  // namespace

// Sorts by computing keys, then an order of row offsets, and moves the rows only at the end. That
// sequence matters because the collected text pointers and views refer to strings inside rows_.
void Grid::SortRows(bool descending) {
  // The rows: the selected ones, or every non-fixed row when the selection is one row.
  int32_t first = fixedRows_;
  int32_t last = Rows() - 1;
  if (rowSel_ != row_) {
    // Fixed rows are cut out of the selection: with 1 fixed row, Row 4 and RowSel 0 sort rows 1 to
    // 4.
    first = std::max(first, std::min(row_, rowSel_));
    last = std::min(last, std::max(row_, rowSel_));
  }
  int32_t count = last - first + 1;
  // The column test is needed because the clamped cursor column is 0 even without columns, and the
  // key loop would then read a missing text.
  if (count < 2 || cols_ == 0) return;
  int32_t keyFirst = std::min(col_, colSel_);
  int32_t keyCount = std::max(col_, colSel_) - keyFirst + 1;

  // Classify every key cell once; texts are ranked once by the case-blind comparison, so the
  // sort itself compares only numbers.
  std::vector<SortKey> keys(static_cast<size_t>(count) * static_cast<size_t>(keyCount));
  std::vector<const std::string*> texts;
  std::vector<size_t> textSlots;
  for (int32_t i = 0; i < count; ++i) {
    const RowData& row = rows_[static_cast<size_t>(first + i)];
    for (int32_t k = 0; k < keyCount; ++k) {
      const std::string& text = row.text[static_cast<size_t>(keyFirst + k)];
      // Keys lie row by row in one vector: with 2 key columns, row offset 3 and key 1 use slot 3 *
      // 2 + 1 = 7.
      SortKey& key = keys[static_cast<size_t>(i) * static_cast<size_t>(keyCount) +
                          static_cast<size_t>(k)];
      if (text.empty()) continue;
      if (std::optional<double> number = runtime::TryParseNumber(text)) {
        key.kind = SortKey::kNumber;
        key.number = *number;
      } else {
        key.kind = SortKey::kText;
        texts.push_back(&text);
        textSlots.push_back(static_cast<size_t>(i) * static_cast<size_t>(keyCount) +
                            static_cast<size_t>(k));
      }
    }
  }
  if (!texts.empty()) {
    std::unordered_map<std::string_view, uint32_t> distinctIndex;
    std::vector<std::string_view> distinct;
    for (const std::string* t : texts) {
      // Each exact text is kept once, at its first occurrence, so repeated values add nothing to
      // the costly comparisons.
      if (distinctIndex.emplace(*t, static_cast<uint32_t>(distinct.size())).second) {
        distinct.emplace_back(*t);
      }
    }
    std::vector<uint32_t> order(distinct.size());
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
      return runtime::CompareNoCase(distinct[a], distinct[b]) < 0;
    });
    // Texts equal but for case share a rank, which makes them tie in the row sort: "b", "A", "a"
    // get ranks 1, 0, 0.
    std::vector<uint32_t> rankOf(distinct.size());
    uint32_t rank = 0;
    for (size_t i = 0; i < order.size(); ++i) {
      if (i > 0 && runtime::CompareNoCase(distinct[order[i - 1]], distinct[order[i]]) != 0) {
        ++rank;
      }
      rankOf[order[i]] = rank;
    }
    for (size_t i = 0; i < texts.size(); ++i) {
      keys[textSlots[i]].rank = rankOf[distinctIndex[*texts[i]]];
    }
  }

  std::vector<int32_t> order(static_cast<size_t>(count));
  std::iota(order.begin(), order.end(), 0);
  auto k = static_cast<size_t>(keyCount);
  std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
    const SortKey* ka = &keys[static_cast<size_t>(a) * k];
    const SortKey* kb = &keys[static_cast<size_t>(b) * k];
    for (size_t j = 0; j < k; ++j) {
      int c = CompareKeys(ka[j], kb[j]);
      // Descending flips the test instead of reversing the result, so rows with equal keys keep
      // their earlier order in both directions.
      if (c != 0) return descending ? c > 0 : c < 0;
    }
    return false;
  });
  // Rows are first moved out to a separate vector, since writing them straight to their new places
  // would overwrite rows not yet moved.
  std::vector<RowData> sorted;
  sorted.reserve(static_cast<size_t>(count));
  for (int32_t i : order) sorted.push_back(std::move(rows_[static_cast<size_t>(first + i)]));
  std::move(sorted.begin(), sorted.end(), rows_.begin() + first);
}

void Grid::SetRowPosition(int32_t row, int32_t position) {
  CheckRow(row);
  CheckRow(position);
  auto from = rows_.begin() + row;
  auto to = rows_.begin() + position;
  if (row < position) {
    // Row 1 to position 3 turns A B C D into A C D B; the other branch, row 3 to position 1, gives
    // A D B C.
    std::rotate(from, from + 1, to + 1);
  } else if (row > position) {
    std::rotate(to, from, from + 1);
  }
}

void Grid::ReorderRows(int32_t first, std::span<const int32_t> rows) {
  const auto count = static_cast<int64_t>(rows.size());
  if (count == 0) return;
  // count is 64 bits wide, so first + count cannot overflow before it is compared.
  if (first < 0 || first + count > Rows()) Fail(kErrInvalidRow);
  // As many entries as rows, all in range and none repeated, make a permutation. The check
  // finishes before the first move, so a refused order leaves the grid untouched.
  std::vector<bool> seen(rows.size(), false);
  for (const int32_t r : rows) {
    if (r < 0 || r >= count || seen[static_cast<size_t>(r)]) {
      forms::Raise(forms::kErrInvalidPropertyValue);
    }
    seen[static_cast<size_t>(r)] = true;
  }
  std::vector<RowData> moved;
  moved.reserve(rows.size());
  // With first 2 and rows {2, 0, 1}, row 4 goes to 2, row 2 to 3 and row 3 to 4.
  for (const int32_t r : rows) moved.push_back(std::move(rows_[static_cast<size_t>(first + r)]));
  std::move(moved.begin(), moved.end(), rows_.begin() + first);
}

// ---- view

void Grid::SetTopRow(int32_t row) {
  CheckRow(row);
  // If all rows are fixed, the last row serves as the lower limit, keeping topRow_ inside the
  // grid.
  topRow_ = std::max(row, std::min(fixedRows_, Rows() - 1));
}

int32_t Grid::RowTopOf(int32_t row) const {
  if (row < fixedRows_) return row * kRowHeight;
  // Scrollable rows are stacked below the fixed ones, counted from topRow_: with 1 fixed row and
  // top row 5, row 7 lies at (1 + 7 - 5) * 240 = 720.
  return (fixedRows_ + row - topRow_) * kRowHeight;
}

int32_t Grid::CellLeft() const {
  int32_t left = 0;
  // Summing through ColWidth resolves default widths: stored widths -1 and 500 place column 2 at
  // 960 + 500 = 1460.
  for (int32_t c = 0; c < col_; ++c) left += ColWidth(c);
  return left;
}

int32_t Grid::CellTop() const { return RowTopOf(row_); }

int32_t Grid::CellWidth() const { return cols_ == 0 ? 0 : ColWidth(col_); }

// ---- a person's mouse actions

bool Grid::ClickCell(int32_t row, int32_t col) {
  if (!TakesInput() || row < 0 || row >= Rows() || col < 0 || col >= cols_) return false;
  FocusByPerson();
  // Set before any cell event, so LeaveCell and Click handlers can see which cell was hit. A click
  // where fixed rows and columns cross moves no cursor, so this is its only trace besides Click.
  mouseRow_ = row;
  mouseCol_ = col;
  bool fixedRow = row < fixedRows_;
  bool fixedCol = col < fixedCols_;
  if (fixedRow && !fixedCol) {
    // A header cell selects its whole column.
    MoveCursor(fixedRows_ < Rows() ? fixedRows_ : row_, col);
    // Has to follow MoveCursor, which resets the selection to a single cell. A sort started from
    // onClick then covers all scrollable rows by this column.
    rowSel_ = Rows() - 1;
  } else if (!fixedRow && fixedCol) {
    // A row header selects the whole row.
    MoveCursor(row, fixedCols_ < cols_ ? fixedCols_ : col_);
    colSel_ = cols_ - 1;
  } else if (!fixedRow) {
    MoveCursor(row, col);
  }
  if (onClick) onClick();
  return true;
}

bool Grid::DblClickCell(int32_t row, int32_t col) {
  if (!ClickCell(row, col)) return false;
  if (onDblClick) onDblClick();
  return true;
}

bool Grid::MouseMoveOver(int32_t row, int32_t col, int16_t button, int16_t shift) {
  if (!TakesInput() || row < 0 || row >= Rows() || col < 0 || col >= cols_) return false;
  mouseRow_ = row;
  mouseCol_ = col;
  // Reports a point 15 twips inside the cell's left and top edges. Neither the focus nor the
  // cursor changes.
  int32_t x = 0;
  for (int32_t c = 0; c < col; ++c) x += ColWidth(c);
  if (onMouseMove) {
    onMouseMove(button, shift, static_cast<float>(x + 15), static_cast<float>(RowTopOf(row) + 15));
  }
  return true;
}

}  // namespace flexgrid
