// The automation objects of the stand-in Excel. Each object is a view (world, application,
// workbook, sheet, block of cells) made fresh on every access, as automation hands out new
// references; every member first takes a failure asked for it, then checks that its
// application still runs and its workbook is still open.
//
// Index: shared helpers (Ctx, edges), ApplicationImpl, WindowImpl, WorkbooksImpl,
// WorkbookImpl, SheetsImpl, WorksheetImpl, RangeImpl, BordersImpl, BorderImpl, InteriorImpl.
#include "platform/simexcel/objects.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <new>
#include <string_view>

#include "platform/excel/excel.h"
#include "platform/runtime/text.h"
#include "platform/simexcel/cell_address.h"
#include "platform/simexcel/xlsx_reader.h"
#include "platform/simexcel/xlsx_writer.h"

namespace simexcel {

namespace {

using runtime::Error;
using runtime::Variant;

// The longest text a cell holds, in UTF-16 units.
constexpr int32_t kMaxCellText = 32767;

// The objects here hold no cell data themselves: they carry shared pointers to the state, so two
// ranges over the same cells see each other's changes. A changing member typically validates its
// arguments before it writes, so a refused call leaves the sheet as it was. An application lists
// its workbooks twice, in books by order of opening and in zOrder with the active one first.
// Border changes run through EdgesOf, which lists the cell edges meant, and ChangeEdges, which
// alters them and the facing edges of neighbouring cells. Sheet cells are stored sparsely, so
// writers call Tidy once a cell may have become blank.
[[noreturn]] void Refuse(const std::string& what) { throw Error(excel::kErrApplication, what); }

// Every member turns an allocation failure into the object model's error, so that a call too
// large for the memory fails as a call, not the program.
constexpr int32_t kErrOutOfMemory = 7;
// Being noreturn, it lets the handlers of members that return a value end without a return
// statement.
[[noreturn]] void OutOfMemory() { throw Error(kErrOutOfMemory, "Out of memory"); }

// Copied into each object by value; the shared pointers keep the world and the application's state
// alive for as long as a caller holds any object made from them.
struct Ctx {
  WorldPtr world;
  AppStatePtr app;

  void Enter(const char* member) const {
    world->Enter(member);
    if (!app->running) {
      throw Error(excel::kErrDisconnected, "The object invoked has disconnected from its clients");
    }
  }
};

// Adds the workbook to the context. Slicing it back to a Ctx, as the Application members do, gives
// an object that no longer depends on the workbook being open.
struct BookCtx : Ctx {
  BookStatePtr book;

  // Hides the base function and does not override it, so the declared type of a context decides
  // whether the workbook is checked too.
  void Enter(const char* member) const {
    Ctx::Enter(member);
    if (!book->open) {
      throw Error(excel::kErrDisconnected, "The object invoked has disconnected from its clients");
    }
  }
};

void CloseBook(AppState& app, const BookStatePtr& book) {
  // Objects that callers still hold share this state, so the flag is what makes their next call
  // fail.
  book->open = false;
  std::erase(app.books, book);
  std::erase(app.zOrder, book);
}

void ActivateBook(AppState& app, const BookStatePtr& book) {
  // Removing the book first prevents a second entry when it is already listed; for a book just
  // opened this finds nothing and the insertion alone counts.
  std::erase(app.zOrder, book);
  app.zOrder.insert(app.zOrder.begin(), book);
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// The classes below create each other in circles, a workbook giving sheets and a sheet giving its
// workbook, so the factories are declared before any of them.
excel::WorkbookPtr MakeWorkbook(const BookCtx& ctx);
excel::WindowPtr MakeWindow(const BookCtx& ctx);
excel::SheetsPtr MakeSheets(const BookCtx& ctx);
excel::WorksheetPtr MakeWorksheet(const BookCtx& ctx, std::shared_ptr<Sheet> sheet);
excel::RangePtr MakeRange(const BookCtx& ctx, std::shared_ptr<Sheet> sheet, Block block);

// ---- edges -------------------------------------------------------------------------------

Side Opposite(Side side) {
  switch (side) {
    case Side::Left:
      return Side::Right;
    case Side::Top:
      return Side::Bottom;
    case Side::Bottom:
      return Side::Top;
    case Side::Right:
      return Side::Left;
  }
  VELMORA_CHECK(!"unknown side");
}

// The cell across the given edge, if the sheet has one.
std::optional<CellKey> Neighbour(int32_t row, int32_t column, Side side) {
  // Cells on the rim of the sheet have no neighbour outwards: the left edge of a cell in column 1
  // gives nullopt, while that of column 3 leads to column 2 in the same row.
  switch (side) {
    case Side::Left:
      return column > 1 ? std::optional<CellKey>({row, column - 1}) : std::nullopt;
    case Side::Right:
      return column < excel::kMaxColumns ? std::optional<CellKey>({row, column + 1}) : std::nullopt;
    case Side::Top:
      return row > 1 ? std::optional<CellKey>({row - 1, column}) : std::nullopt;
    case Side::Bottom:
      return row < excel::kMaxRows ? std::optional<CellKey>({row + 1, column}) : std::nullopt;
  }
  VELMORA_CHECK(!"unknown side");
}

// Names an edge from the side of one cell. The line between B2 and C2 therefore has two names, the
// right edge of B2 and the left edge of C2, and each cell stores its own.
struct EdgeRef {
  int32_t row;
  int32_t column;
  Side side;
};

// The cell edges that a border index covers in a block; index 0 stands for all of them.
std::vector<EdgeRef> EdgesOf(const Block& b, int32_t index) {
  // The order matters to the callers: the getters of a single border read just the first edge, and
  // ChangeEdges saves lookups when edges of one cell follow each other.
  std::vector<EdgeRef> edges;
  auto along = [&](int32_t row, Side side) {
    for (int32_t c = b.column1; c <= b.column2; ++c) edges.push_back({row, c, side});
  };
  auto down = [&](int32_t column, Side side) {
    for (int32_t r = b.row1; r <= b.row2; ++r) edges.push_back({r, column, side});
  };
  switch (index) {
    // Four edges for each cell, so a block of 2 rows and 3 columns gives 24, the lines between its
    // cells being listed from both sides.
    case 0:
      for (int32_t r = b.row1; r <= b.row2; ++r) {
        for (int32_t c = b.column1; c <= b.column2; ++c) {
          for (Side s : {Side::Left, Side::Top, Side::Bottom, Side::Right}) {
            edges.push_back({r, c, s});
          }
        }
      }
      break;
    case excel::kEdgeTop:
      along(b.row1, Side::Top);
      break;
    case excel::kEdgeBottom:
      along(b.row2, Side::Bottom);
      break;
    case excel::kEdgeLeft:
      down(b.column1, Side::Left);
      break;
    case excel::kEdgeRight:
      down(b.column2, Side::Right);
      break;
    // Each inner line is listed from the cell above and the cell below: rows 2 to 4 give the
    // bottoms of 2 and 3 and the tops of 3 and 4. A block of one row has no inner line and gives
    // an empty list, which the getters must handle.
    case excel::kInsideHorizontal:
      for (int32_t r = b.row1; r < b.row2; ++r) {
        along(r, Side::Bottom);
        along(r + 1, Side::Top);
      }
      break;
    // The same for the lines between columns; a block one column wide gives an empty list.
    case excel::kInsideVertical:
      for (int32_t c = b.column1; c < b.column2; ++c) {
        down(c, Side::Right);
        down(c + 1, Side::Left);
      }
      break;
    default:
      Refuse("Unable to get the Item property of the Borders class");
  }
  return edges;
}

// The line seen at a cell's edge: its own, else its neighbour's facing edge.
Line SeenLine(const Sheet& sheet, const EdgeRef& e) {
  if (const Cell* cell = sheet.Find(e.row, e.column)) {
    const Line& own = cell->edges[SideIndex(e.side)];
    // The cell's own line wins when both sides have one, and an unset own edge does not hide a
    // line stored by the neighbour.
    if (own.IsSet()) return own;
  }
  if (const auto n = Neighbour(e.row, e.column, e.side)) {
    if (const Cell* other = sheet.Find(n->first, n->second)) {
      return other->edges[SideIndex(Opposite(e.side))];
    }
  }
  return Line{};
}

// Changes each edge and keeps the neighbour's facing edge in step. A change applied twice
// gives the same line, so when every edge of the block changes, the neighbours inside the
// block need no update of their own.
void ChangeEdges(Sheet& sheet, const Block& block, bool allEdges, const std::vector<EdgeRef>& edges,
                 const std::function<void(Line&)>& change) {
  auto inside = [&](const CellKey& key) {
    return key.first >= block.row1 && key.first <= block.row2 && key.second >= block.column1 &&
           key.second <= block.column2;
  };
  Cell* cell = nullptr;
  CellKey cellKey{0, 0};
  for (const EdgeRef& e : edges) {
    // Consecutive edges of one cell reuse the pointer instead of looking the cell up again.
    if (cell == nullptr || cellKey != CellKey{e.row, e.column}) {
      cellKey = {e.row, e.column};
      cell = &sheet.At(e.row, e.column);
    }
    Line& own = cell->edges[SideIndex(e.side)];
    change(own);
    // Copied because tidying further down may remove the cell, and the reference to its edge with
    // it.
    const Line result = own;
    // The skip is valid only when every edge of the block is in the list. For B2:C2 with all
    // edges, the left edge of C2 has its own entry; with a single border index it may have none,
    // so the neighbour is updated here even inside the block.
    if (const auto n = Neighbour(e.row, e.column, e.side); n && !(allEdges && inside(*n))) {
      const auto it = sheet.cells.find(*n);
      // The neighbour is looked up without being created, so drawing a border does not store empty
      // cells around the block.
      if (it != sheet.cells.end()) {
        Line& facing = it->second.edges[SideIndex(Opposite(e.side))];
        // An unset facing edge can stay unset, because SeenLine falls back to this cell's line.
        // One that is set must follow, or clearing this edge would let the neighbour's old line
        // show through.
        if (facing.IsSet()) facing = result;
        if (!result.IsSet()) sheet.Tidy(n->first, n->second);
      }
    }
    if (!result.IsSet()) {
      sheet.Tidy(e.row, e.column);
      cell = nullptr;  // the cell may be gone
    }
  }
}

// Called before any edge is touched, so an unknown style changes nothing.
void CheckLineStyle(int32_t style) {
  switch (style) {
    case excel::kLineStyleNone:
    case excel::kContinuous:
    case excel::kDash:
    case excel::kDot:
    case excel::kDashDot:
    case excel::kDashDotDot:
    case excel::kSlantDashDot:
    case excel::kDouble:
      return;
    default:
      Refuse("Unable to set the LineStyle property of the Border class");
  }
}

int32_t CheckedWeight(int32_t weight) {
  switch (weight) {
    case excel::kHairline:
    case excel::kThin:
    case excel::kMedium:
    case excel::kThick:
      return weight;
    // The alternative code is stored as the plain medium weight, so reading the weight back gives
    // kMedium whichever of the two was set.
    case excel::kMediumAlt:
      return excel::kMedium;
    default:
      Refuse("Unable to set the Weight property of the Border class");
  }
}

void ApplyLineStyle(Line& line, int32_t style) {
  if (style == excel::kLineStyleNone) {
    // Removing the line resets the weight as well, so a style set afterwards starts from the
    // default weight. Any other style keeps the weight the edge already has.
    line = Line{};
  } else {
    line.style = style;
  }
}

void ApplyWeight(Line& line, int32_t weight) {
  line.weight = weight;
  // A weight alone is enough to draw a line: an edge without one becomes continuous, while an
  // existing style such as a dash is kept.
  if (!line.IsSet()) line.style = excel::kContinuous;
}

// ---- Application --------------------------------------------------------------------------

class ApplicationImpl : public excel::Application {
 public:
  explicit ApplicationImpl(Ctx ctx) : ctx_(std::move(ctx)) {}

  bool Visible() override try {
    ctx_.Enter("Application.Visible");
    return ctx_.app->visible;
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  void SetVisible(bool visible) override try {
    ctx_.Enter("Application.SetVisible");
    ctx_.app->visible = visible;
    ctx_.world->Log(*ctx_.app, std::string("Visible=") + TrueFalse(visible));
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  int32_t WindowState() override try {
    ctx_.Enter("Application.WindowState");
    return ctx_.app->windowState;
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  void SetWindowState(int32_t state) override try {
    ctx_.Enter("Application.SetWindowState");
    // Tested before the assignment, so a refused value leaves the window state as it was and
    // writes no log line.
    if (state != excel::kMaximized && state != excel::kMinimized && state != excel::kNormal) {
      Refuse("Unable to set the WindowState property of the Application class");
    }
    ctx_.app->windowState = state;
    ctx_.world->Log(*ctx_.app, "WindowState=" + std::to_string(state));
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  std::string Caption() override try {
    ctx_.Enter("Application.Caption");
    // The title follows the active workbook, for example "Book1 - Excel", and falls back to the
    // bare program name when none is open.
    return ctx_.app->zOrder.empty() ? "Excel" : ctx_.app->zOrder.front()->name + " - Excel";
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  excel::WorkbooksPtr Workbooks() override;
  excel::WorkbookPtr ActiveWorkbook() override try {
    ctx_.Enter("Application.ActiveWorkbook");
    // Active throws when no workbook is open, so this returns no null pointer.
    return MakeWorkbook(Active());
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  excel::SheetsPtr Sheets() override try {
    ctx_.Enter("Application.Sheets");
    return MakeSheets(Active());
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  excel::SheetsPtr Worksheets() override try {
    ctx_.Enter("Application.Worksheets");
    return MakeSheets(Active());
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  excel::WorksheetPtr ActiveSheet() override try {
    ctx_.Enter("Application.ActiveSheet");
    return ActiveSheetOf(Active());
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  excel::RangePtr ActiveCell() override try {
    ctx_.Enter("Application.ActiveCell");
    return ActiveCellRange();
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  excel::RangePtr Range(const std::string& address) override try {
    ctx_.Enter("Application.Range");
    // Goes through the worksheet's own member, so a failure planned for Worksheet.Range stops this
    // call just as one for Application.Range does. Cells below works the same way.
    return ActiveSheetOf(Active())->Range(address);
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  excel::RangePtr Cells(int32_t row, int32_t column) override try {
    ctx_.Enter("Application.Cells");
    return ActiveSheetOf(Active())->Cells(row, column);
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  excel::WindowPtr Windows(int32_t index) override try {
    ctx_.Enter("Application.Windows");
    const auto& order = ctx_.app->zOrder;
    // Windows count from 1 in activation order, so index 1 is the active workbook and the
    // numbering shifts with each Activate. Workbooks.Item instead counts in order of opening.
    if (index < 1 || static_cast<size_t>(index) > order.size()) {
      throw Error(runtime::kErrSubscriptOutOfRange, "Subscript out of range");
    }
    return MakeWindow(BookCtx{ctx_, order[static_cast<size_t>(index - 1)]});
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  excel::WindowPtr ActiveWindow() override try {
    ctx_.Enter("Application.ActiveWindow");
    return MakeWindow(Active());
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  void Quit() override try {
    ctx_.Enter("Application.Quit");
    while (!ctx_.app->books.empty()) CloseBook(*ctx_.app, ctx_.app->books.front());
    ctx_.app->running = false;
    ctx_.world->Log(*ctx_.app, "Quit");
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }

 private:
  BookCtx Active() const {
    // Guards the front element used below; the members that need an active workbook rely on this
    // check and make none themselves.
    if (ctx_.app->zOrder.empty()) {
      throw Error(runtime::kErrObjectRequired, "Object required: no workbook is open");
    }
    return BookCtx{ctx_, ctx_.app->zOrder.front()};
  }
  static excel::WorksheetPtr ActiveSheetOf(const BookCtx& ctx) {
    const Book& book = ctx.book->book;
    // activeSheet counts from 0, unlike the indexes callers pass in, and must stay within the list
    // of sheets.
    return MakeWorksheet(ctx, book.sheets[book.activeSheet]);
  }
  excel::RangePtr ActiveCellRange() const {
    const BookCtx ctx = Active();
    // Copies the shared pointer, so the new range has its own hold on the sheet.
    const auto sheet = ctx.book->book.sheets[ctx.book->book.activeSheet];
    const auto [row, column] = sheet->activeCell;
    return MakeRange(ctx, sheet, Block{row, column, row, column});
  }

  Ctx ctx_;
};

// ---- Window -------------------------------------------------------------------------------

class WindowImpl : public excel::Window {
 public:
  explicit WindowImpl(BookCtx ctx) : ctx_(std::move(ctx)) {}

  bool Visible() override try {
    ctx_.Enter("Window.Visible");
    // Visibility is stored with the workbook, which has a single window here, so every window
    // object of that workbook reports the same value.
    return ctx_.book->windowVisible;
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  void SetVisible(bool visible) override try {
    ctx_.Enter("Window.SetVisible");
    ctx_.book->windowVisible = visible;
    ctx_.world->Log(*ctx_.app,
                    std::string("Window.Visible=") + TrueFalse(visible) + " " + ctx_.book->name);
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  void Close() override try {
    ctx_.Enter("Window.Close");
    // As the workbook has just this one window, closing it closes the workbook. Nothing is saved,
    // and Finish skips the book because it is no longer open.
    CloseBook(*ctx_.app, ctx_.book);
    // The name can still be read because this object's context holds the closed workbook.
    ctx_.world->Log(*ctx_.app, "Window.Close " + ctx_.book->name);
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }

 private:
  BookCtx ctx_;
};

// ---- Workbooks ----------------------------------------------------------------------------

class WorkbooksImpl : public excel::Workbooks {
 public:
  explicit WorkbooksImpl(Ctx ctx) : ctx_(std::move(ctx)) {}

  excel::WorkbookPtr Add() override try {
    ctx_.Enter("Workbooks.Add");
    auto book = std::make_shared<BookState>();
    book->app = ctx_.app->number;
    // The counter belongs to the world and not to the application, so two applications adding a
    // book each get Book1 and Book2. A call stopped by Enter uses up no number.
    book->name = "Book" + std::to_string(ctx_.world->nextBookNumber++);
    auto sheet = std::make_shared<Sheet>();
    sheet->name = "Sheet1";
    book->book.sheets.push_back(std::move(sheet));
    // Finish looks through this list. Workbooks read by Open are not put in it, so Finish does not
    // write them back.
    ctx_.world->newBooks.push_back(book);
    return Opened(book, "Workbooks.Add " + book->name);
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  excel::WorkbookPtr Open(const std::string& fileName, bool readOnly) override try {
    ctx_.Enter("Workbooks.Open");
    auto book = std::make_shared<BookState>();
    book->app = ctx_.app->number;
    // Reading comes before the book is listed, so a file that cannot be read leaves the
    // application's workbooks as they were.
    book->book = ReadXlsx(fileName);
    book->path = fileName;
    book->name = std::filesystem::path(fileName).filename().string();
    book->readOnly = readOnly;
    return Opened(book, "Workbooks.Open " + fileName);
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  int32_t Count() override try {
    ctx_.Enter("Workbooks.Count");
    return static_cast<int32_t>(ctx_.app->books.size());
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  excel::WorkbookPtr Item(int32_t index) override try {
    ctx_.Enter("Workbooks.Item");
    const auto& books = ctx_.app->books;
    // Indexes count from 1. The lower bound is tested first, because a negative index cast to
    // size_t would turn into a huge number.
    if (index < 1 || static_cast<size_t>(index) > books.size()) {
      throw Error(runtime::kErrSubscriptOutOfRange, "Subscript out of range");
    }
    return MakeWorkbook(BookCtx{ctx_, books[static_cast<size_t>(index - 1)]});
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  excel::ApplicationPtr Application() override try {
    ctx_.Enter("Workbooks.Application");
    return std::make_shared<ApplicationImpl>(ctx_);
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }

 private:
  // The last step shared by Add and Open: the book joins the opening order, becomes the active
  // one, and only then is the call logged.
  excel::WorkbookPtr Opened(const BookStatePtr& book, const std::string& log) {
    ctx_.app->books.push_back(book);
    ActivateBook(*ctx_.app, book);
    ctx_.world->Log(*ctx_.app, log);
    return MakeWorkbook(BookCtx{ctx_, book});
  }

  Ctx ctx_;
};

// Defined outside its class because it needs the complete WorkbooksImpl, which in turn creates
// ApplicationImpl objects.
excel::WorkbooksPtr ApplicationImpl::Workbooks() try {
  ctx_.Enter("Application.Workbooks");
  return std::make_shared<WorkbooksImpl>(ctx_);
} catch (const std::bad_alloc&) {
  OutOfMemory();
}

// ---- Workbook -----------------------------------------------------------------------------

class WorkbookImpl : public excel::Workbook {
 public:
  explicit WorkbookImpl(BookCtx ctx) : ctx_(std::move(ctx)) {}

  std::string Name() override try {
    ctx_.Enter("Workbook.Name");
    return ctx_.book->name;
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  std::string FullName() override try {
    ctx_.Enter("Workbook.FullName");
    // A workbook that was never saved has no path and reports just its name, such as Book1.
    return ctx_.book->path.empty() ? ctx_.book->name : ctx_.book->path.string();
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  excel::SheetsPtr Sheets() override try {
    ctx_.Enter("Workbook.Sheets");
    return MakeSheets(ctx_);
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  excel::SheetsPtr Worksheets() override try {
    ctx_.Enter("Workbook.Worksheets");
    return MakeSheets(ctx_);
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  excel::WorksheetPtr ActiveSheet() override try {
    ctx_.Enter("Workbook.ActiveSheet");
    const Book& book = ctx_.book->book;
    return MakeWorksheet(ctx_, book.sheets[book.activeSheet]);
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  void Activate() override try {
    ctx_.Enter("Workbook.Activate");
    // Only the activation order changes; the caption, the active workbook and the window numbers
    // follow it, while Workbooks.Item keeps its numbering.
    ActivateBook(*ctx_.app, ctx_.book);
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  void SaveAs(const std::string& fileName) override try {
    ctx_.Enter("Workbook.SaveAs");
    // The file is written first, so when that throws, the workbook keeps its old path, name and
    // read-only mark. Once the path is set, Finish regards the book as saved.
    WriteXlsx(ctx_.book->book, fileName);
    ctx_.book->path = fileName;
    ctx_.book->name = std::filesystem::path(fileName).filename().string();
    ctx_.book->readOnly = false;
    ctx_.world->Log(*ctx_.app, "Workbook.SaveAs " + fileName);
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  void Close() override try {
    ctx_.Enter("Workbook.Close");
    // Contents that were not saved are dropped without a question, and a new workbook closed this
    // way is not written by Finish.
    CloseBook(*ctx_.app, ctx_.book);
    ctx_.world->Log(*ctx_.app, "Workbook.Close " + ctx_.book->name);
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  excel::ApplicationPtr Application() override try {
    ctx_.Enter("Workbook.Application");
    // The context is cut down to its application part, so the object returned keeps working after
    // this workbook is closed.
    return std::make_shared<ApplicationImpl>(ctx_);
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }

 private:
  BookCtx ctx_;
};

// ---- Sheets -------------------------------------------------------------------------------

class SheetsImpl : public excel::Sheets {
 public:
  explicit SheetsImpl(BookCtx ctx) : ctx_(std::move(ctx)) {}

  int32_t Count() override try {
    ctx_.Enter("Sheets.Count");
    return static_cast<int32_t>(ctx_.book->book.sheets.size());
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  excel::WorksheetPtr Item(int32_t index) override try {
    ctx_.Enter("Sheets.Item");
    const auto& sheets = ctx_.book->book.sheets;
    if (index < 1 || static_cast<size_t>(index) > sheets.size()) {
      throw Error(runtime::kErrSubscriptOutOfRange, "Subscript out of range");
    }
    return MakeWorksheet(ctx_, sheets[static_cast<size_t>(index - 1)]);
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  excel::WorksheetPtr Item(const std::string& name) override try {
    ctx_.Enter("Sheets.Item");
    for (const auto& sheet : ctx_.book->book.sheets) {
      // The comparison ignores case, as do the uniqueness tests in Add and SetName, so those two
      // do not create names that this lookup could confuse.
      if (runtime::EqualsNoCase(sheet->name, name)) return MakeWorksheet(ctx_, sheet);
    }
    throw Error(runtime::kErrSubscriptOutOfRange, "Subscript out of range");
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  excel::WorksheetPtr Add() override try {
    ctx_.Enter("Sheets.Add");
    Book& book = ctx_.book->book;
    auto sheet = std::make_shared<Sheet>();
    // Counting starts one past the number of sheets and goes on until a name is free. With Sheet1
    // and Sheet3 present, Sheet3 is tried first and is taken, so the new sheet becomes Sheet4.
    for (size_t n = book.sheets.size() + 1;; ++n) {
      sheet->name = "Sheet" + std::to_string(n);
      if (std::none_of(book.sheets.begin(), book.sheets.end(), [&](const auto& s) {
            return runtime::EqualsNoCase(s->name, sheet->name);
          })) {
        break;
      }
    }
    book.sheets.push_back(sheet);
    // The new sheet goes to the end and becomes active, so unqualified calls such as
    // Application.Range now address it.
    book.activeSheet = book.sheets.size() - 1;
    return MakeWorksheet(ctx_, sheet);
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }

 private:
  BookCtx ctx_;
};

// ---- Worksheet ----------------------------------------------------------------------------

void CheckCell(int32_t row, int32_t column) {
  // Rows and columns count from 1 and both limits are themselves valid.
  if (row < 1 || row > excel::kMaxRows || column < 1 || column > excel::kMaxColumns) {
    Refuse("Application-defined or object-defined error: cell (" + std::to_string(row) + ", " +
           std::to_string(column) + ") is outside the sheet");
  }
}

class RangeImpl;

class WorksheetImpl : public excel::Worksheet {
 public:
  WorksheetImpl(BookCtx ctx, std::shared_ptr<Sheet> sheet)
      : ctx_(std::move(ctx)), sheet_(std::move(sheet)) {}

  std::string Name() override try {
    ctx_.Enter("Worksheet.Name");
    return sheet_->name;
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  void SetName(const std::string& name) override try {
    ctx_.Enter("Worksheet.SetName");
    const int32_t length = runtime::Len(name);
    const bool badChar = name.find_first_of(":\\/?*[]") != std::string::npos;
    // Apostrophes are refused just at the two ends, so one in the middle of a name passes.
    const bool quoted = !name.empty() && (name.front() == '\'' || name.back() == '\'');
    const auto& sheets = ctx_.book->book.sheets;
    const bool taken = std::any_of(sheets.begin(), sheets.end(), [&](const auto& s) {
      // The sheet itself is left out of the comparison, so changing only the case of its name is
      // allowed.
      return s != sheet_ && runtime::EqualsNoCase(s->name, name);
    });
    // All the conditions are gathered before the name is assigned, so a refused name leaves the
    // old one in place. The length must be between 1 and 31 as runtime::Len counts it.
    if (length < 1 || length > 31 || badChar || quoted || taken) {
      Refuse("Cannot rename a sheet to '" + name + "'");
    }
    sheet_->name = name;
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  int32_t Index() override try {
    ctx_.Enter("Worksheet.Index");
    return IndexOf() + 1;
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  void Activate() override try {
    ctx_.Enter("Worksheet.Activate");
    // IndexOf counts from 0, which is what activeSheet stores; Index adds 1 for callers.
    ctx_.book->book.activeSheet = static_cast<size_t>(IndexOf());
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  excel::RangePtr Cells(int32_t row, int32_t column) override try {
    ctx_.Enter("Worksheet.Cells");
    CheckCell(row, column);
    return MakeRange(ctx_, sheet_, Block{row, column, row, column});
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  excel::RangePtr Range(const std::string& address) override try {
    ctx_.Enter("Worksheet.Range");
    const auto block = ParseBlock(address);
    // Refuse throws, so the block is present below. Column addresses such as A:C fail here because
    // each part needs a row number; whole columns come from Columns.
    if (!block) Refuse("Method 'Range' failed: '" + address + "' is no address");
    return MakeRange(ctx_, sheet_, *block);
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  excel::RangePtr Range(const excel::RangePtr& cell1, const excel::RangePtr& cell2) override;
  excel::RangePtr Columns(int32_t column) override try {
    ctx_.Enter("Worksheet.Columns");
    CheckCell(1, column);
    // Spanning row 1 to the last row is what marks a block as whole columns: CheckCells and
    // Address test for exactly this.
    return MakeRange(ctx_, sheet_, Block{1, column, excel::kMaxRows, column});
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  excel::RangePtr UsedRange() override try {
    ctx_.Enter("Worksheet.UsedRange");
    // Starts inside out, with the lower bounds at their maximum and the upper ones at 1, so that
    // the first cell sets all four. Cells B2 and D5 give rows 2 to 5 and columns 2 to 4.
    Block used{excel::kMaxRows, excel::kMaxColumns, 1, 1};
    for (const auto& [key, cell] : sheet_->cells) {
      if (cell.IsBlank()) continue;
      used.row1 = std::min(used.row1, key.first);
      used.column1 = std::min(used.column1, key.second);
      used.row2 = std::max(used.row2, key.first);
      used.column2 = std::max(used.column2, key.second);
    }
    // Still inside out means that no cell counted, and the default block, A1, is returned.
    if (used.row1 > used.row2) used = Block{};
    return MakeRange(ctx_, sheet_, used);
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  excel::WorkbookPtr Parent() override try {
    ctx_.Enter("Worksheet.Parent");
    return MakeWorkbook(ctx_);
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }

 private:
  int32_t IndexOf() const {
    const auto& sheets = ctx_.book->book.sheets;
    // The sheet is found by identity and not by name, so renaming it does not matter.
    const auto it = std::find(sheets.begin(), sheets.end(), sheet_);
    VELMORA_CHECK(it != sheets.end());
    return static_cast<int32_t>(it - sheets.begin());
  }

  BookCtx ctx_;
  std::shared_ptr<Sheet> sheet_;
};

// ---- Range --------------------------------------------------------------------------------

class RangeImpl : public excel::Range {
 public:
  RangeImpl(BookCtx ctx, std::shared_ptr<Sheet> sheet, Block block)
      : ctx_(std::move(ctx)), sheet_(std::move(sheet)), block_(block) {}

  // These accessors run no Enter check; WorksheetImpl::Range uses them to inspect its arguments
  // after its own check.
  const std::shared_ptr<Sheet>& SheetOf() const { return sheet_; }
  const Block& BlockOf() const { return block_; }
  const BookCtx& CtxOf() const { return ctx_; }

  int32_t Row() override try {
    ctx_.Enter("Range.Row");
    return block_.row1;
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  int32_t Column() override try {
    ctx_.Enter("Range.Column");
    return block_.column1;
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  int32_t RowsCount() override try {
    ctx_.Enter("Range.RowsCount");
    // Both ends belong to the block, hence the 1 added: rows 2 to 5 are 4 rows.
    return block_.row2 - block_.row1 + 1;
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  int32_t ColumnsCount() override try {
    ctx_.Enter("Range.ColumnsCount");
    return block_.column2 - block_.column1 + 1;
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }

  Variant Value() override try {
    ctx_.Enter("Range.Value");
    CheckCells();
    auto valueAt = [&](int32_t r, int32_t c) {
      const Cell* cell = sheet_->Find(r, c);
      // A cell that is not stored reads as Empty, and reading does not create it.
      return cell == nullptr ? Variant() : cell->value;
    };
    // A single cell gives its bare value and not an array of one by one, so callers must expect
    // both shapes.
    if (block_.row1 == block_.row2 && block_.column1 == block_.column2) {
      return valueAt(block_.row1, block_.column1);
    }
    runtime::VariantArray array;
    const int32_t rows = block_.row2 - block_.row1 + 1;
    const int32_t columns = block_.column2 - block_.column1 + 1;
    // Both dimensions start at 1, rows first.
    array.dims = {{1, rows}, {1, columns}};
    // The counts are widened before they are multiplied, because the product for a large block can
    // exceed int32_t.
    array.items.reserve(static_cast<size_t>(rows) * static_cast<size_t>(columns));
    // Items are stored row by row: B2:C3 gives B2, C2, B3, C3.
    for (int32_t r = block_.row1; r <= block_.row2; ++r) {
      for (int32_t c = block_.column1; c <= block_.column2; ++c) {
        array.items.push_back(valueAt(r, c));
      }
    }
    return Variant(std::move(array));
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }

  void SetValue(const Variant& value) override try {
    ctx_.Enter("Range.SetValue");
    CheckCells();
    // The value is converted and checked once before any cell is written, so a refusal leaves the
    // whole block unchanged. When it stays Empty, the cells lose their value but keep format,
    // borders and colour.
    Variant stored;
    switch (value.Type()) {
      case runtime::VarType::Empty:
        break;
      case runtime::VarType::Boolean:
        stored = value.AsBool();
        break;
      case runtime::VarType::Integer:
      case runtime::VarType::Long:
      case runtime::VarType::Double:
        // Whole numbers are stored as doubles too, so a Long written as 5 reads back as a Double.
        // Infinities and NaN are refused.
        if (!std::isfinite(value.AsDouble())) Refuse("A cell cannot hold this number");
        stored = value.AsDouble();
        break;
      case runtime::VarType::String: {
        std::string text = value.AsString();
        if (runtime::Len(text) > kMaxCellText) Refuse("A cell holds at most 32767 characters");
        if (!text.empty()) stored = std::move(text);  // the empty text leaves the cell empty
        break;
      }
      // Value can return an array, but one cannot be written back: a block takes one plain value
      // for all its cells.
      case runtime::VarType::Array:
      case runtime::VarType::Object:
        Refuse("Type mismatch: a cell takes a number, a text or a logical value");
    }
    ForEachCell([&](int32_t r, int32_t c) {
      sheet_->At(r, c).value = stored;
      // Storing Empty can leave the cell with nothing in it, so each write is followed by tidying.
      sheet_->Tidy(r, c);
    });
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }

  std::string NumberFormat() override try {
    ctx_.Enter("Range.NumberFormat");
    // Only the top left cell is asked, so a block of mixed formats reports the format of its first
    // cell.
    const Cell* cell = sheet_->Find(block_.row1, block_.column1);
    return cell == nullptr || cell->numberFormat.empty() ? "General" : cell->numberFormat;
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  void SetNumberFormat(const std::string& format) override try {
    ctx_.Enter("Range.SetNumberFormat");
    CheckCells();
    // General in any spelling is stored as empty text, which the getter turns back into General.
    // That way the default format gives no reason to keep an otherwise blank cell.
    const std::string stored = runtime::EqualsNoCase(format, "General") ? "" : format;
    ForEachCell([&](int32_t r, int32_t c) {
      sheet_->At(r, c).numberFormat = stored;
      sheet_->Tidy(r, c);
    });
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }

  double ColumnWidth() override try {
    ctx_.Enter("Range.ColumnWidth");
    return sheet_->ColumnWidth(block_.column1);
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  void SetColumnWidth(double width) override try {
    ctx_.Enter("Range.SetColumnWidth");
    // Written as a negated range test so that NaN, for which every comparison is false, is refused
    // as well.
    if (!(width >= 0 && width <= 255)) Refuse("Unable to set the ColumnWidth property");
    // Widths are kept for each column apart from the cells, so this works on whole columns and has
    // no need of CheckCells. The getter reports the first column alone.
    for (int32_t c = block_.column1; c <= block_.column2; ++c) sheet_->columnWidths[c] = width;
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }

  excel::BordersPtr Borders() override;
  excel::InteriorPtr Interior() override;

  excel::RangePtr SpecialCells(int32_t type) override try {
    ctx_.Enter("Range.SpecialCells");
    // The last cell is the one kind supported; it is taken from the whole sheet, whatever block
    // this range covers.
    if (type != excel::kCellTypeLastCell) Refuse("No cells were found.");
    const auto [row, column] = sheet_->LastCell();
    return MakeRange(ctx_, sheet_, Block{row, column, row, column});
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }

  std::string Address(bool rowAbsolute, bool columnAbsolute) override try {
    ctx_.Enter("Range.Address");
    const std::string rowMark = rowAbsolute ? "$" : "";
    const std::string columnMark = columnAbsolute ? "$" : "";
    auto column = [&](int32_t c) { return columnMark + ColumnLetters(c); };
    // Whole columns are written without rows, such as $A:$C, and the row mark then has no effect.
    if (block_.row1 == 1 && block_.row2 == excel::kMaxRows) {
      return column(block_.column1) + ":" + column(block_.column2);
    }
    // The marks are independent: B2:C3 with only the column absolute gives $B2:$C3.
    auto cell = [&](int32_t r, int32_t c) { return column(c) + rowMark + std::to_string(r); };
    std::string address = cell(block_.row1, block_.column1);
    if (block_.row2 != block_.row1 || block_.column2 != block_.column1) {
      address += ":" + cell(block_.row2, block_.column2);
    }
    return address;
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }

  excel::WorksheetPtr Worksheet() override try {
    ctx_.Enter("Range.Worksheet");
    return MakeWorksheet(ctx_, sheet_);
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }

  // Refuses the members that work on every cell for whole columns.
  void CheckCells() const {
    // Walking every row of a column would visit and store a huge number of cells for a single
    // call.
    if (block_.row1 == 1 && block_.row2 == excel::kMaxRows) {
      Refuse("This operation is not done on whole columns");
    }
  }
  template <class F>
  void ForEachCell(F&& visit) const {
    // Goes by coordinates and not through the stored cells, because the visitors create cells and
    // may remove them through Tidy.
    for (int32_t r = block_.row1; r <= block_.row2; ++r) {
      for (int32_t c = block_.column1; c <= block_.column2; ++c) visit(r, c);
    }
  }

 private:
  BookCtx ctx_;
  std::shared_ptr<Sheet> sheet_;
  Block block_;
};

excel::RangePtr WorksheetImpl::Range(const excel::RangePtr& cell1, const excel::RangePtr& cell2) try {
  ctx_.Enter("Worksheet.Range");
  const auto* first = dynamic_cast<const RangeImpl*>(cell1.get());
  const auto* second = dynamic_cast<const RangeImpl*>(cell2.get());
  // The casts give null for a null argument or for a range of another implementation. Sheets are
  // compared by identity, so a sheet of the same name in another workbook is refused too.
  if (first == nullptr || second == nullptr || first->SheetOf() != sheet_ ||
      second->SheetOf() != sheet_) {
    Refuse("Method 'Range' failed: the cells are not of this sheet");
  }
  const Block& a = first->BlockOf();
  const Block& b = second->BlockOf();
  // The result is the smallest block around both ranges, whichever comes first: B2 and A5 give
  // A2:B5.
  return MakeRange(ctx_, sheet_,
                   Block{std::min(a.row1, b.row1), std::min(a.column1, b.column1),
                         std::max(a.row2, b.row2), std::max(a.column2, b.column2)});
} catch (const std::bad_alloc&) {
  OutOfMemory();
}

// ---- Borders, Border, Interior ------------------------------------------------------------

class BorderImpl : public excel::Border {
 public:
  BorderImpl(BookCtx ctx, std::shared_ptr<Sheet> sheet, Block block, int32_t index)
      : ctx_(std::move(ctx)), sheet_(std::move(sheet)), block_(block), index_(index) {}

  int32_t LineStyle() override try {
    ctx_.Enter("Border.LineStyle");
    const auto edges = EdgesOf(block_, index_);
    // The first edge speaks for the whole border, so a mixed border reports the style at its
    // start. An inside border of a single row or column has no edges and reports none.
    return edges.empty() ? excel::kLineStyleNone : SeenLine(*sheet_, edges.front()).style;
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  void SetLineStyle(int32_t style) override try {
    ctx_.Enter("Border.SetLineStyle");
    CheckLineStyle(style);
    // Passing false makes ChangeEdges update neighbours inside the block as well, which is needed
    // because one index lists only part of the edges.
    ChangeEdges(*sheet_, block_, false, EdgesOf(block_, index_),
                [&](Line& l) { ApplyLineStyle(l, style); });
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  int32_t Weight() override try {
    ctx_.Enter("Border.Weight");
    const auto edges = EdgesOf(block_, index_);
    // With no edges to read, as for an inside border of a single row, thin is the answer.
    return edges.empty() ? excel::kThin : SeenLine(*sheet_, edges.front()).weight;
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  void SetWeight(int32_t weight) override try {
    ctx_.Enter("Border.SetWeight");
    // Checked and normalised before the edges are listed, so an unknown weight changes nothing.
    const int32_t w = CheckedWeight(weight);
    ChangeEdges(*sheet_, block_, false, EdgesOf(block_, index_),
                [&](Line& l) { ApplyWeight(l, w); });
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }

 private:
  BookCtx ctx_;
  std::shared_ptr<Sheet> sheet_;
  Block block_;
  int32_t index_;
};

class BordersImpl : public excel::Borders {
 public:
  BordersImpl(BookCtx ctx, std::shared_ptr<Sheet> sheet, Block block)
      : ctx_(std::move(ctx)), sheet_(std::move(sheet)), block_(block) {}

  excel::BorderPtr Item(int32_t index) override try {
    ctx_.Enter("Borders.Item");
    // One cell is enough to test the index, whatever the size of the real block.
    EdgesOf(Block{}, index);  // refuses an unknown index now, as the real collection does
    return std::make_shared<BorderImpl>(ctx_, sheet_, block_, index);
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  int32_t LineStyle() override try {
    ctx_.Enter("Borders.LineStyle");
    std::optional<int32_t> common;
    for (const EdgeRef& e : EdgesOf(block_, 0)) {
      const int32_t style = SeenLine(*sheet_, e).style;
      // A style is reported only when all edges of all cells agree, the inner lines included. None
      // can thus mean either no lines or mixed ones.
      if (common && *common != style) return excel::kLineStyleNone;
      common = style;
    }
    return common.value_or(excel::kLineStyleNone);
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  void SetLineStyle(int32_t style) override try {
    ctx_.Enter("Borders.SetLineStyle");
    CheckLineStyle(style);
    // Index 0 lists all four sides of each cell, which is the condition for letting ChangeEdges
    // skip neighbours inside the block.
    ChangeEdges(*sheet_, block_, true, EdgesOf(block_, 0),
                [&](Line& l) { ApplyLineStyle(l, style); });
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  int32_t Weight() override try {
    ctx_.Enter("Borders.Weight");
    std::optional<int32_t> common;
    for (const EdgeRef& e : EdgesOf(block_, 0)) {
      const int32_t weight = SeenLine(*sheet_, e).weight;
      // Mixed weights answer thin, the same value as a block that is thin throughout.
      if (common && *common != weight) return excel::kThin;
      common = weight;
    }
    return common.value_or(excel::kThin);
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  void SetWeight(int32_t weight) override try {
    ctx_.Enter("Borders.SetWeight");
    const int32_t w = CheckedWeight(weight);
    ChangeEdges(*sheet_, block_, true, EdgesOf(block_, 0), [&](Line& l) { ApplyWeight(l, w); });
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }

 private:
  BookCtx ctx_;
  std::shared_ptr<Sheet> sheet_;
  Block block_;
};

class InteriorImpl : public excel::Interior {
 public:
  InteriorImpl(BookCtx ctx, std::shared_ptr<Sheet> sheet, Block block)
      : ctx_(std::move(ctx)), sheet_(std::move(sheet)), block_(block) {}

  int32_t ColorIndex() override try {
    ctx_.Enter("Interior.ColorIndex");
    // Only the top left cell is read; a cell that is not stored has no fill.
    const Cell* cell = sheet_->Find(block_.row1, block_.column1);
    return cell == nullptr ? excel::kColorIndexNone : cell->colorIndex;
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  void SetColorIndex(int32_t index) override try {
    ctx_.Enter("Interior.SetColorIndex");
    int32_t stored = index;
    // Automatic is stored as no fill, so it reads back as kColorIndexNone.
    if (index == excel::kColorIndexNone || index == excel::kColorIndexAutomatic) {
      stored = excel::kColorIndexNone;
    } else if (index < 1 || index > excel::kPaletteSize) {
      Refuse("Unable to set the ColorIndex property of the Interior class");
    }
    // The index is already checked, so either all cells of the block get the colour or the call
    // was refused before the first.
    for (int32_t r = block_.row1; r <= block_.row2; ++r) {
      for (int32_t c = block_.column1; c <= block_.column2; ++c) {
        sheet_->At(r, c).colorIndex = stored;
        // Removing the fill can leave a cell blank, and tidying then keeps the sheet free of it.
        sheet_->Tidy(r, c);
      }
    }
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }

 private:
  BookCtx ctx_;
  std::shared_ptr<Sheet> sheet_;
  Block block_;
};

// Defined down here because it needs BordersImpl complete. Whole columns are refused at this
// point, before EdgesOf could be asked to list four edges for every row.
excel::BordersPtr RangeImpl::Borders() try {
  ctx_.Enter("Range.Borders");
  CheckCells();
  return std::make_shared<BordersImpl>(ctx_, sheet_, block_);
} catch (const std::bad_alloc&) {
  OutOfMemory();
}

excel::InteriorPtr RangeImpl::Interior() try {
  ctx_.Enter("Range.Interior");
  // The fill is stored cell by cell, so whole columns are refused before an Interior for them
  // exists.
  CheckCells();
  return std::make_shared<InteriorImpl>(ctx_, sheet_, block_);
} catch (const std::bad_alloc&) {
  OutOfMemory();
}

// ---- factories ----------------------------------------------------------------------------

excel::WorkbookPtr MakeWorkbook(const BookCtx& ctx) { return std::make_shared<WorkbookImpl>(ctx); }
excel::WindowPtr MakeWindow(const BookCtx& ctx) { return std::make_shared<WindowImpl>(ctx); }
excel::SheetsPtr MakeSheets(const BookCtx& ctx) { return std::make_shared<SheetsImpl>(ctx); }
// Takes the sheet by value and moves it on, so the new object shares the sheet itself and not a
// copy of its cells.
excel::WorksheetPtr MakeWorksheet(const BookCtx& ctx, std::shared_ptr<Sheet> sheet) {
  return std::make_shared<WorksheetImpl>(ctx, std::move(sheet));
}
excel::RangePtr MakeRange(const BookCtx& ctx, std::shared_ptr<Sheet> sheet, Block block) {
  return std::make_shared<RangeImpl>(ctx, std::move(sheet), block);
}

}  // namespace

// The one way into these classes from outside. Calling it again with the same application state
// gives another object over that state, as Excel::Applications does.
excel::ApplicationPtr MakeApplication(WorldPtr world, AppStatePtr app) {
  return std::make_shared<ApplicationImpl>(Ctx{std::move(world), std::move(app)});
}

}  // namespace simexcel
