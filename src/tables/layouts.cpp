// The seven result-table layouts as tables of columns (index variable, header, alignment,
// width), walked by one layout routine and one width routine.
#include "tables/layouts.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/flexgrid/grid.h"
#include "platform/forms/label.h"
#include "platform/runtime/error.h"
#include "platform/runtime/number.h"
#include "ui/okno_zolvex.h"

namespace velmora {

namespace {

using Var = int32_t ResultTableColumns::*;
using HeaderLabel = forms::Label OknoZolvex::*;

// Alignment codes of the grid; kNoAlignment leaves the column as the grid has it.
constexpr int16_t kCentred = flexgrid::kAlignCenterCenter;  // 4
constexpr int16_t kRight = flexgrid::kAlignRightCenter;     // 7
// A sentinel of this code, not a grid code: SetupTableOf tests for it and makes no alignment call
// for that column.
constexpr int16_t kNoAlignment = -1;

// One column of a layout. It stores no index of its own: its place in the kind's array is the
// index, so moving an entry moves the column on screen and the index the rest of the program
// reads.
struct LayoutColumn {
  // Points to a field of ResultTableColumns. The setup writes the column's index through it, and
  // the later steps read the index back through it.
  Var var;
  HeaderLabel label;         // the label whose caption heads the column, or
  // A view, not a copy, so the text must outlive the table; the string literals used here do.
  std::string_view literal;  // a fixed header (the bounding-box block), when label is null
  int16_t alignment;
};

// What the shared routines need to know of one kind. The three members after the divisor must also
// occur in `columns`, because walking that list is what gives them their index.
struct KindLayout {
  // Refers to one of the constexpr arrays above, which have static storage, so the view stays
  // valid for the whole run.
  std::span<const LayoutColumn> columns;  // in column order, from 0
  // Not the number of columns: a table is wider than PictureLeft. With divisor 8 and an inner
  // width of 9000, the 19 columns of kVse take 262 + 562 + 16 * 1125 + 0 = 18824.
  double divisor;                         // of the width unit
  Var nomer;                              // number column (u/2 - 300)
  Var kolvo;                              // quantity column (u/2)
  Var idObject;                           // object-id column (0, hidden)
};

// The empty literal is never read, because a label that is not null decides where the header comes
// from.
constexpr LayoutColumn Labelled(Var var, HeaderLabel label, int16_t alignment) {
  return {var, label, {}, alignment};
}
// The null label is what marks the header as fixed text; the column also gets no alignment call.
constexpr LayoutColumn Fixed(Var var, std::string_view header) {
  return {var, nullptr, header, kNoAlignment};
}

using C = ResultTableColumns;
using W = OknoZolvex;

// The nine bounding-box and centroid columns of a kind, whose headers are the same in every
// language.
#define VELMORA_BOX_BLOCK(K)                                                                       \
  Fixed(&C::K##ColMinX, "MinX"), Fixed(&C::K##ColMinY, "MinY"), Fixed(&C::K##ColMinZ, "MinZ"),     \
      Fixed(&C::K##ColMaxX, "MaxX"), Fixed(&C::K##ColMaxY, "MaxY"), Fixed(&C::K##ColMaxZ, "MaxZ"), \
      Fixed(&C::K##ColCentrMassX, "CentrMass X"), Fixed(&C::K##ColCentrMassY, "CentrMass Y"),      \
      Fixed(&C::K##ColCentrMassZ, "CentrMass Z")

// Two places matter beyond looks. The number column must stay at 0, where RemoveAtOnce borrows its
// cells for ranks, and column 1 must be one that is filled in a used table, because MergeEqualRows
// takes an empty cell at row 1, column 1 for an empty table. The declared size must equal the
// number of entries: a surplus entry does not compile, and a shortage leaves an entry with a null
// member pointer.
constexpr std::array<LayoutColumn, 19> kVse{{
    Labelled(&C::VseColNomer, &W::TablNameNomer, kCentred),
    Labelled(&C::VseColVector1, &W::TablNameVector1, kRight),
    Labelled(&C::VseColVector2, &W::TablNameVector2, kRight),
    Labelled(&C::VseColVector3, &W::TablNameVector3, kRight),
    Labelled(&C::VseColKolvo, &W::TablNameKolvo, kRight),
    Labelled(&C::VseColLayer, &W::TablNameLayer, kRight),
    Labelled(&C::VseColColor, &W::TablNameColor, kRight),
    Labelled(&C::VseColObiem, &W::TablNameObiem, kRight),
    Labelled(&C::VseColMassa, &W::TablNameMassa, kRight),
    VELMORA_BOX_BLOCK(Vse),
    Labelled(&C::VseColIDobject, &W::TablNameIDobject, kRight),
}};

// The area column pushes the box block to 10 to 18 and the object id to 19, one further than in
// kVse.
constexpr std::array<LayoutColumn, 20> kCylindr{{
    Labelled(&C::CylindrColNomer, &W::TablNameNomer, kCentred),
    Labelled(&C::CylindrColDiametr, &W::TablNameDiametr, kRight),
    Labelled(&C::CylindrColDlina, &W::TablNameDlina, kRight),
    Labelled(&C::CylindrColKolvo, &W::TablNameKolvo, kCentred),
    Labelled(&C::CylindrColSumma, &W::TablNameSumma, kRight),
    Labelled(&C::CylindrColLayer, &W::TablNameLayer, kRight),
    Labelled(&C::CylindrColColor, &W::TablNameColor, kRight),
    Labelled(&C::CylindrColObiem, &W::TablNameObiem, kRight),
    Labelled(&C::CylindrColMassa, &W::TablNameMassa, kRight),
    Labelled(&C::CylindrColPlosad, &W::TablNamePlosad, kRight),
    VELMORA_BOX_BLOCK(Cylindr),
    Labelled(&C::CylindrColIDobject, &W::TablNameIDobject, kRight),
}};

constexpr std::array<LayoutColumn, 20> kList{{
    Labelled(&C::ListColNomer, &W::TablNameNomer, kCentred),
    Labelled(&C::ListColTolsina, &W::TablNameTolsina, kRight),
    Labelled(&C::ListColRazmer1, &W::TablNameRazmer1, kRight),
    Labelled(&C::ListColRazmer2, &W::TablNameRazmer2, kRight),
    Labelled(&C::ListColKolvo, &W::TablNameKolvo, kCentred),
    Labelled(&C::ListColLayer, &W::TablNameLayer, kRight),
    Labelled(&C::ListColColor, &W::TablNameColor, kRight),
    Labelled(&C::ListColObiem, &W::TablNameObiem, kRight),
    Labelled(&C::ListColMassa, &W::TablNameMassa, kRight),
    Labelled(&C::ListColPlosadList, &W::TablNamePlosadList, kRight),
    VELMORA_BOX_BLOCK(List),
    Labelled(&C::ListColIDobject, &W::TablNameIDobject, kRight),
}};

// Indices follow from the order: quantity is 3, the box block runs from 9 to 17 and the object id
// is 18.
constexpr std::array<LayoutColumn, 19> kKvadrat{{
    Labelled(&C::KvadratColNomer, &W::TablNameNomer, kCentred),
    Labelled(&C::KvadratColOsnovanie, &W::TablNameOsnovanie, kRight),
    Labelled(&C::KvadratColDlina, &W::TablNameDlina, kRight),
    Labelled(&C::KvadratColKolvo, &W::TablNameKolvo, kCentred),
    Labelled(&C::KvadratColSumma, &W::TablNameSumma, kRight),
    Labelled(&C::KvadratColLayer, &W::TablNameLayer, kRight),
    Labelled(&C::KvadratColColor, &W::TablNameColor, kRight),
    Labelled(&C::KvadratColObiem, &W::TablNameObiem, kRight),
    Labelled(&C::KvadratColMassa, &W::TablNameMassa, kRight),
    VELMORA_BOX_BLOCK(Kvadrat),
    Labelled(&C::KvadratColIDobject, &W::TablNameIDobject, kRight),
}};

// The longest layout: two sizes stand between colour and volume, so the object id lands on 20.
constexpr std::array<LayoutColumn, 21> kUser{{
    Labelled(&C::UserColNomer, &W::TablNameNomer, kCentred),
    Labelled(&C::UserColName, &W::TablNameName, kRight),
    Labelled(&C::UserColDlina, &W::TablNameDlina, kRight),
    Labelled(&C::UserColKolvo, &W::TablNameKolvo, kCentred),
    Labelled(&C::UserColSumma, &W::TablNameSumma, kRight),
    Labelled(&C::UserColLayer, &W::TablNameLayer, kRight),
    Labelled(&C::UserColColor, &W::TablNameColor, kRight),
    Labelled(&C::UserColRazmer1, &W::TablNameRazmer1, kRight),
    Labelled(&C::UserColRazmer2, &W::TablNameRazmer2, kRight),
    Labelled(&C::UserColObiem, &W::TablNameObiem, kRight),
    Labelled(&C::UserColMassa, &W::TablNameMassa, kRight),
    VELMORA_BOX_BLOCK(User),
    Labelled(&C::UserColIDobject, &W::TablNameIDobject, kRight),
}};

constexpr std::array<LayoutColumn, 20> kU3ser{{
    Labelled(&C::U3serColNomer, &W::TablNameNomer, kCentred),
    Labelled(&C::U3serColName, &W::TablNameName, kRight),
    Labelled(&C::U3serColKolvo, &W::TablNameKolvo, kRight),
    Labelled(&C::U3serColLayer, &W::TablNameLayer, kRight),
    Labelled(&C::U3serColColor, &W::TablNameColor, kRight),
    Labelled(&C::U3serColRazmer1, &W::TablNameRazmer1, kRight),
    Labelled(&C::U3serColRazmer2, &W::TablNameRazmer2, kRight),
    Labelled(&C::U3serColRazmer3, &W::TablNameRazmer3, kRight),
    Labelled(&C::U3serColObiem, &W::TablNameObiem, kRight),
    Labelled(&C::U3serColMassa, &W::TablNameMassa, kRight),
    VELMORA_BOX_BLOCK(U3ser),
    Labelled(&C::U3serColIDobject, &W::TablNameIDobject, kRight),
}};

// Volume stands at column 1 + 1 = 2, before the quantity, unlike in the other kinds, where it
// follows the colour or the sizes.
constexpr std::array<LayoutColumn, 20> kObiem{{
    Labelled(&C::ObiemColNomer, &W::TablNameNomer, kCentred),
    Labelled(&C::ObiemColName, &W::TablNameName, kRight),
    Labelled(&C::ObiemColObiem, &W::TablNameObiem, kRight),
    Labelled(&C::ObiemColKolvo, &W::TablNameKolvo, kRight),
    Labelled(&C::ObiemColLayer, &W::TablNameLayer, kRight),
    Labelled(&C::ObiemColColor, &W::TablNameColor, kRight),
    Labelled(&C::ObiemColRazmer1, &W::TablNameRazmer1, kRight),
    Labelled(&C::ObiemColRazmer2, &W::TablNameRazmer2, kRight),
    Labelled(&C::ObiemColRazmer3, &W::TablNameRazmer3, kRight),
    Labelled(&C::ObiemColMassa, &W::TablNameMassa, kRight),
    VELMORA_BOX_BLOCK(Obiem),
    Labelled(&C::ObiemColIDobject, &W::TablNameIDobject, kRight),
}};

#undef VELMORA_BOX_BLOCK

// The three member pointers must belong to the same kind as the array. One of another kind would
// compile, but its index would come from that kind's last setup, or from none.
const KindLayout kLayoutVse{kVse, 8, &C::VseColNomer, &C::VseColKolvo, &C::VseColIDobject};
const KindLayout kLayoutCylindr{kCylindr, 9, &C::CylindrColNomer, &C::CylindrColKolvo,
                                &C::CylindrColIDobject};
const KindLayout kLayoutList{kList, 9, &C::ListColNomer, &C::ListColKolvo, &C::ListColIDobject};
const KindLayout kLayoutKvadrat{kKvadrat, 8, &C::KvadratColNomer, &C::KvadratColKolvo,
                                &C::KvadratColIDobject};
// The largest divisor gives the narrowest columns: an inner width of 9000 makes the unit 900, the
// number column 150 and the quantity column 450.
const KindLayout kLayoutUser{kUser, 10, &C::UserColNomer, &C::UserColKolvo, &C::UserColIDobject};
const KindLayout kLayoutU3ser{kU3ser, 9, &C::U3serColNomer, &C::U3serColKolvo,
                              &C::U3serColIDobject};
const KindLayout kLayoutObiem{kObiem, 9, &C::ObiemColNomer, &C::ObiemColKolvo,
                              &C::ObiemColIDobject};

// Nearest whole number, halves to even.
int32_t RoundWhole(double value) { return static_cast<int32_t>(runtime::RoundHalfEven(value, 0)); }

// Needs the kind's indices already set by its setup, since it finds the three special columns
// through them. It touches widths and nothing else, so the cells and the current cell stay as they
// are. Each grid call has its own guard, so a failing one does not stop the others.
void SetColumnWidths(Component& c, const KindLayout& layout) {
  OknoZolvex& w = c.Window<OknoZolvex>();
  flexgrid::Grid& grid = w.Tablica;
  const ResultTableColumns& cols = c.vars.columns;
  double width = 0;
  // The width is rounded before the division as well as after it, which can change the result:
  // 7604.4 becomes 7604, and 7604 / 8 = 950.5 gives 950, while 7604.4 / 8 = 950.55 would give 951.
  // A failed read leaves 0, and so a unit of 0.
  runtime::Guard([&] { width = RoundWhole(w.PictureLeft.ScaleWidth()); });
  int32_t unit = RoundWhole(width / layout.divisor);
  int32_t count = 0;
  runtime::Guard([&] { count = grid.Cols(); });
  // Starts at 1 because column 0 is the number column in these layouts and gets its own width
  // below.
  for (int32_t col = 1; col <= count - 1; ++col) {
    runtime::Guard([&] { grid.SetColWidth(col, unit); });
  }
  // The special widths must follow the loop, which has just given the object-id column the full
  // unit; in the other order it would show again.
  runtime::Guard([&] { grid.SetColWidth(cols.*layout.idObject, 0); });
  // Halves go to even here too: a unit of 1125 gives 262.5 and so 262, and for the quantity column
  // 562.5 and so 562.
  runtime::Guard([&] { grid.SetColWidth(cols.*layout.nomer, RoundWhole(unit / 2.0 - 300)); });
  runtime::Guard([&] { grid.SetColWidth(cols.*layout.kolvo, RoundWhole(unit / 2.0)); });
}

// Builds the empty table of one kind. The order matters: the grid gets its size first, then the
// indices are stored, and headers, alignments and widths are set through them. The indices of the
// other kinds are left alone.
void SetupTableOf(Component& c, const KindLayout& layout) {
  OknoZolvex& w = c.Window<OknoZolvex>();
  flexgrid::Grid& grid = w.Tablica;
  ResultTableColumns& cols = c.vars.columns;
  const auto count = static_cast<int32_t>(layout.columns.size());

  runtime::Guard([&] { grid.Clear(); });
  // Comes before the fixed row is set, because the grid must have more rows than fixed rows. The
  // second row is the empty data row.
  runtime::Guard([&] { grid.SetRows(2); });
  runtime::Guard([&] { grid.SetFixedRows(1); });
  runtime::Guard([&] { grid.SetCols(count); });
  // For kCylindr this sets CylindrColNomer to 0, CylindrColKolvo to 3 and CylindrColIDobject to
  // 19.
  for (int32_t i = 0; i < count; ++i) cols.*layout.columns[static_cast<size_t>(i)].var = i;

  // Headers: the labels' captions as they read now, then the fixed texts.
  for (const LayoutColumn& column : layout.columns) {
    if (column.label == nullptr) continue;
    // The caption is copied, not linked: a label changed later shows in the header after the next
    // setup.
    runtime::Guard([&] { grid.SetTextMatrix(0, cols.*column.var, (w.*column.label).Caption()); });
  }
  for (const LayoutColumn& column : layout.columns) {
    if (column.label != nullptr) continue;
    runtime::Guard([&] { grid.SetTextMatrix(0, cols.*column.var, column.literal); });
  }
  for (const LayoutColumn& column : layout.columns) {
    // Skips the nine box columns.
    if (column.alignment == kNoAlignment) continue;
    runtime::Guard([&] { grid.SetColAlignment(cols.*column.var, column.alignment); });
  }

  // Centre the whole header row through a selection of it.
  runtime::Guard([&] { grid.SetRow(0); });
  runtime::Guard([&] { grid.SetCol(0); });
  // The selection is stretched after the row and column are set, since setting either one shrinks
  // it back to the current cell.
  runtime::Guard([&] { grid.SetColSel(grid.Cols() - 1); });
  runtime::Guard([&] { grid.SetCellAlignment(kCentred); });

  // Must run after the column count and the indices are set, as it reads both.
  SetColumnWidths(c, layout);

  // Moving to the data row also drops the header selection, so later cell formatting does not land
  // on the header.
  runtime::Guard([&] { grid.SetRow(1); });
  runtime::Guard([&] { grid.SetCol(0); });
}

}  // namespace

// The setups share one grid, so running one discards the table another left there.
void SetupTableVse(Component& c) { SetupTableOf(c, kLayoutVse); }
void SetupTableCylindr(Component& c) { SetupTableOf(c, kLayoutCylindr); }
void SetupTableList(Component& c) { SetupTableOf(c, kLayoutList); }
void SetupTableKvadrat(Component& c) { SetupTableOf(c, kLayoutKvadrat); }
void SetupTableUser(Component& c) { SetupTableOf(c, kLayoutUser); }
void SetupTableU3ser(Component& c) { SetupTableOf(c, kLayoutU3ser); }
void SetupTableObiem(Component& c) { SetupTableOf(c, kLayoutObiem); }

// Can be run on a filled table, for instance to fit a new PictureLeft width, provided the table on
// show is of this kind.
void SetColumnWidthsVse(Component& c) { SetColumnWidths(c, kLayoutVse); }
void SetColumnWidthsCylindr(Component& c) { SetColumnWidths(c, kLayoutCylindr); }
void SetColumnWidthsList(Component& c) { SetColumnWidths(c, kLayoutList); }
void SetColumnWidthsKvadrat(Component& c) { SetColumnWidths(c, kLayoutKvadrat); }
void SetColumnWidthsUser(Component& c) { SetColumnWidths(c, kLayoutUser); }
void SetColumnWidthsU3ser(Component& c) { SetColumnWidths(c, kLayoutU3ser); }
void SetColumnWidthsObiem(Component& c) { SetColumnWidths(c, kLayoutObiem); }

}  // namespace velmora
