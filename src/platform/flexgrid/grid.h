// Grid: the hierarchical flex grid. Rows and columns count from 0, fixed ones included; every
// cell holds a text and a format (alignment, back colour). The selection runs from (Row, Col)
// to (RowSel, ColSel); the cell formats and Sort work on it.
//
// Index of the members: shape (Rows, Cols, FixedRows, FixedCols, AddItem, RemoveItem, Clear),
// texts (TextMatrix, Text), cursor and selection (Row, Col, RowSel, ColSel), formats
// (CellAlignment, CellBackColor, ColAlignment, ColWidth), order (Sort, RowPosition), view
// (TopRow, CellLeft, CellTop, CellWidth, MouseRow, MousePointer), a person's mouse actions.
// ReorderRows applies an order found elsewhere to many rows at once.
//
// Order of events: setting Row or Col to another cell, or a person clicking another cell,
// raises LeaveCell before the cell changes. A person's click: the grid takes the focus
// (GotFocus), LeaveCell, the cell becomes current, Click. A double click: the click, then
// DblClick. Moving the mouse sets MouseRow and MouseCol, then MouseMove.
//
// Sort 1 (ascending) and 2 (descending) order the non-fixed rows by the columns Col..ColSel,
// left to right, and are stable. Per key: an empty text ranks first, then the texts that read
// as numbers (the locale's number conversion) by value, then the other texts without regard to
// case; descending is the exact reverse of that order (see docs/forms.md).
//
// Errors: a row outside 0..Rows - 1 raises 30009, a column outside 0..Cols - 1 raises 30010,
// a TextMatrix or ColWidth index outside raises 381, removing the last non-fixed row 30015.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/control.h"

namespace flexgrid {

inline constexpr int32_t kErrSubscript = 381;
inline constexpr int32_t kErrInvalidRow = 30009;
inline constexpr int32_t kErrInvalidCol = 30010;
inline constexpr int32_t kErrCannotRemoveLastRow = 30015;

// Alignments (CellAlignment, ColAlignment).
inline constexpr int16_t kAlignLeftTop = 0;
inline constexpr int16_t kAlignLeftCenter = 1;
inline constexpr int16_t kAlignLeftBottom = 2;
inline constexpr int16_t kAlignCenterTop = 3;
inline constexpr int16_t kAlignCenterCenter = 4;
inline constexpr int16_t kAlignCenterBottom = 5;
inline constexpr int16_t kAlignRightTop = 6;
inline constexpr int16_t kAlignRightCenter = 7;
inline constexpr int16_t kAlignRightBottom = 8;
inline constexpr int16_t kAlignGeneral = 9;  // texts left, numbers right

// Sort settings.
inline constexpr int16_t kSortNone = 0;
inline constexpr int16_t kSortGenericAscending = 1;
inline constexpr int16_t kSortGenericDescending = 2;

inline constexpr int32_t kDefaultColWidth = 960;  // twips
inline constexpr int32_t kRowHeight = 240;        // twips

class Grid : public forms::Control {
 public:
  Grid(forms::Form& form, std::string name, forms::Control* container = nullptr,
       int16_t index = -1);

  // ---- shape
  int32_t Rows() const { return static_cast<int32_t>(rows_.size()); }
  void SetRows(int32_t rows);  // below FixedRows: 30009
  int32_t Cols() const { return cols_; }
  void SetCols(int32_t cols);  // below FixedCols: 30010
  int32_t FixedRows() const { return fixedRows_; }
  void SetFixedRows(int32_t fixedRows);  // 0..Rows: else 30009
  int32_t FixedCols() const { return fixedCols_; }
  void SetFixedCols(int32_t fixedCols);  // 0..Cols: else 30010
  // Inserts an empty row at index (0..Rows), the rows from there moving down, or appends one;
  // text goes into its first cell.
  void AddItem(std::string_view text, std::optional<int32_t> index = std::nullopt);
  void RemoveItem(int32_t index);
  // Empties every cell: texts and cell formats. The counts and column formats stay.
  void Clear();

  // ---- texts
  const std::string& TextMatrix(int32_t row, int32_t col) const;
  void SetTextMatrix(int32_t row, int32_t col, std::string_view text);
  const std::string& Text() const { return TextMatrix(row_, col_); }  // the current cell
  void SetText(std::string_view text) { SetTextMatrix(row_, col_, text); }

  // ---- cursor and selection; setting Row or Col makes the selection that one cell
  int32_t Row() const { return row_; }
  void SetRow(int32_t row);
  int32_t Col() const { return col_; }
  void SetCol(int32_t col);
  int32_t RowSel() const { return rowSel_; }
  void SetRowSel(int32_t rowSel);
  int32_t ColSel() const { return colSel_; }
  void SetColSel(int32_t colSel);

  // ---- formats; the Cell setters apply to every cell of the selection, the getters read the
  // current cell
  int16_t CellAlignment() const;
  void SetCellAlignment(int16_t alignment);
  int32_t CellBackColor() const;  // 0: the grid's default
  void SetCellBackColor(int32_t color);
  int16_t CellAlignmentAt(int32_t row, int32_t col) const;
  int32_t CellBackColorAt(int32_t row, int32_t col) const;
  int16_t ColAlignment(int32_t col) const;
  void SetColAlignment(int32_t col, int16_t alignment);
  // Width in twips; 0 hides the column, a negative value gives the default width.
  int32_t ColWidth(int32_t col) const;
  void SetColWidth(int32_t col, int32_t width);

  // ---- order
  void SetSort(int16_t sort);  // 0 nothing, 1 or 2 as above; another value raises 380
  // Moves row to position; the rows between shift by one.
  void SetRowPosition(int32_t row, int32_t position);
  // Puts rows into a new order in one pass: the row at first + rows[k] goes to first + k, for
  // every k. `rows` is a permutation of 0 .. rows.size() - 1 (else 380, and nothing moves);
  // the rows it covers lie inside the grid (else 30009). Each row keeps its texts and formats;
  // the cursor, the selection and the top row stay where they are.
  void ReorderRows(int32_t first, std::span<const int32_t> rows);

  // ---- view
  // The first scrollable row shown; setting a row above the scrollable ones gives FixedRows,
  // a row outside 0..Rows - 1 raises 30009.
  int32_t TopRow() const { return topRow_; }
  void SetTopRow(int32_t row);
  // The current cell's place and size in twips within the grid (fixed rows and the rows from
  // TopRow on are shown; columns are not scrolled).
  int32_t CellLeft() const;
  int32_t CellTop() const;
  int32_t CellWidth() const;
  int32_t CellHeight() const { return kRowHeight; }
  int32_t MouseRow() const { return mouseRow_; }
  int32_t MouseCol() const { return mouseCol_; }
  int16_t MousePointer() const { return mousePointer_; }
  void SetMousePointer(int16_t pointer) { mousePointer_ = pointer; }
  const std::string& MouseIcon() const { return mouseIcon_; }
  void SetMouseIcon(std::string icon) { mouseIcon_ = std::move(icon); }

  // ---- events
  std::function<void()> onClick;
  std::function<void()> onDblClick;
  std::function<void(int16_t Button, int16_t Shift, float X, float Y)> onMouseMove;
  std::function<void()> onLeaveCell;

  // ---- what a person does (false when the grid cannot take input or the cell is outside)
  // Clicking a cell of a fixed row in a scrollable column makes that column current and
  // selects the whole column (Row = FixedRows, RowSel = Rows - 1).
  bool ClickCell(int32_t row, int32_t col);
  bool DblClickCell(int32_t row, int32_t col);
  bool MouseMoveOver(int32_t row, int32_t col, int16_t button = 0, int16_t shift = 0);

 private:
  struct CellFormat {
    int16_t alignment = -1;  // -1: the column's
    int32_t backColor = 0;
  };
  struct RowData {
    std::vector<std::string> text;
    std::vector<CellFormat> format;  // empty until a format is set on the row
  };

  void CheckRow(int32_t row) const;
  void CheckCol(int32_t col) const;
  void CheckCell(int32_t row, int32_t col) const;
  RowData NewRow() const;
  void MoveCursor(int32_t row, int32_t col);
  void ClampCursor();
  CellFormat& FormatAt(int32_t row, int32_t col);
  void SortRows(bool descending);
  int32_t RowTopOf(int32_t row) const;

  std::vector<RowData> rows_;
  std::vector<int32_t> colWidth_;
  std::vector<int16_t> colAlignment_;
  int32_t cols_ = 2;
  int32_t fixedRows_ = 1;
  int32_t fixedCols_ = 1;
  int32_t row_ = 1, col_ = 1, rowSel_ = 1, colSel_ = 1;
  int32_t topRow_ = 1;
  int32_t mouseRow_ = 0, mouseCol_ = 0;
  int16_t mousePointer_ = 0;
  std::string mouseIcon_;
};

}  // namespace flexgrid
