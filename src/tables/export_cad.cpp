// ExportTableToCad: the table is made with 20 rows, its title row deleted, and grown one row
// ahead of the writing (height 8); the rows left over at the bottom go at the end. Graphics
// are not rebuilt from just after the table is made until it is formatted.
#include "tables/export_cad.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "cad/cad_connection.h"
#include "platform/cad/block.h"
#include "platform/cad/database.h"
#include "platform/cad/layout.h"
#include "platform/cad/table.h"
#include "platform/cad/text_style.h"
#include "platform/cad/types.h"
#include "platform/cad/utility.h"
#include "platform/flexgrid/grid.h"
#include "platform/forms/runtime.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"
#include "platform/win/services.h"
#include "ui/okno_process.h"
#include "ui/okno_zolvex.h"

namespace velmora {

namespace {

constexpr int32_t kErrObjectNotSet = 91;

constexpr int32_t kHintButtons = 4144;        // exclamation icon, system-modal
constexpr int32_t kPointErrorButtons = 4112;  // critical icon, system-modal
constexpr int32_t kOkButtons = 4160;          // information icon, system-modal
constexpr int32_t kCompletionButtons = 4096;  // no icon, system-modal

constexpr int32_t kNewTableRows = 20;
constexpr double kNewRowHeight = 15;
constexpr double kNewColumnWidth = 30;
constexpr double kInsertedRowHeight = 8;
constexpr double kCellMargin = 1.5;

constexpr const char* kStyleName = "Korvane";
constexpr const char* kStyleFont = "ISOCPEUR";
constexpr int32_t kAllRowTypes = cad::kRowData | cad::kRowTitle | cad::kRowHeader;  // 7
constexpr int32_t kAllGridLines = 63;
constexpr int32_t kTopLeftRight = cad::kGridHorzTop | cad::kGridVertLeft | cad::kGridVertRight;

template <class T>
T& Must(const std::shared_ptr<T>& object) {
  if (!object) throw runtime::Error(kErrObjectNotSet, "Object variable not set");
  return *object;
}

class CadTableExport {
 public:
  explicit CadTableExport(Component& c)
      : c_(c),
        v_(c.vars),
        okno_(c.Window<OknoZolvex>()),
        grid_(okno_.Tablica),
        process_(c.Window<OknoProcess>()),
        forms_(*c.platform.forms) {}

  void Run() {
    // A cancel left from an earlier action must not cut this export short.
    v_.CancelProcess = false;
    ConnectToCad(c_);
    if (!v_.CadConnected) return;

    int32_t r = 0;
    Message(v_.MsgText0040, kHintButtons);
    Pump(2);
    BringCadToFront();
    Pump(2);

    cad::Point3 point{};
    const int32_t error = runtime::GuardNumber(
        [&] { point = Must(v_.CadDoc).Utility().GetPoint(std::nullopt, "\r\nInsert point: "); });
    if (error == runtime::kErrUnexpected) {
      Message(v_.MsgText0041, kPointErrorButtons);
      return;
    }
    if (error != 0) return;  // the user cancelled the prompt, or it failed otherwise
    Message("Ok", kOkButtons);

    std::string layoutName;
    runtime::Guard([&] { layoutName = Must(Must(v_.CadDoc).ActiveLayout()).Name(); });
    bool complete = runtime::Guard([&] {
      cad::Document& doc = Must(v_.CadDoc);
      const cad::BlockPtr space =
          runtime::EqualsNoCase(layoutName, "Model") ? doc.ModelSpace() : doc.PaperSpace();
      table_ = Must(space).AddTable(point, kNewTableRows, grid_.Cols() - 1, kNewRowHeight,
                                    kNewColumnWidth);
    });
    TableCall([&](cad::Table& t) { t.SetRegenerateTableSuppressed(true); });
    TableCall([&](cad::Table& t) { t.DeleteRows(0, 1); });  // the title row

    // The header, then one row ahead of each grid row.
    complete = CopyRow(0, r) && complete;
    TableCall([&](cad::Table& t) { t.InsertRows(r + 1, kInsertedRowHeight, 2); });
    ++r;
    int32_t gridRows = 0;
    runtime::Guard([&] { gridRows = grid_.Rows(); });
    for (int32_t i = 1; i <= gridRows - 1; ++i) {
      int32_t total = 0;
      runtime::Guard([&] { total = grid_.Rows() - 1; });
      process_.SubStartProcess(v_.MsgText0042, total, i);
      if (v_.CancelProcess) {
        Cancelled();
        return;
      }
      complete = CopyRow(i, r) && complete;
      ++r;
      TableCall([&](cad::Table& t) { t.InsertRows(r + 1, kInsertedRowHeight, 1); });
    }

    RemoveEmptyRowsAtBottom();
    TableCall([&](cad::Table& t) { t.SetHorzCellMargin(kCellMargin); });
    TableCall([&](cad::Table& t) { t.SetVertCellMargin(kCellMargin); });
    MakeTextStyle();
    TableCall([&](cad::Table& t) { t.SetTextStyle(kAllRowTypes, kStyleName); });
    TableCall([&](cad::Table& t) { t.SetTextHeight(cad::kRowTitle, 3.5); });
    TableCall([&](cad::Table& t) { t.SetTextHeight(cad::kRowHeader, 2.5); });
    TableCall([&](cad::Table& t) { t.SetTextHeight(cad::kRowData, 2.5); });
    // Each call overrides the earlier ones where they meet.
    TableCall([&](cad::Table& t) { t.SetGridLineWeight(kAllGridLines, kAllRowTypes, 30); });
    TableCall([&](cad::Table& t) { t.SetGridLineWeight(cad::kGridHorzTop, cad::kRowData, 20); });
    TableCall([&](cad::Table& t) { t.SetGridLineWeight(cad::kGridHorzTop, cad::kRowTitle, 0); });
    TableCall(
        [&](cad::Table& t) { t.SetGridLineWeight(cad::kGridHorzBottom, cad::kRowHeader, 30); });
    TableCall([&](cad::Table& t) { t.SetGridVisibility(kTopLeftRight, cad::kRowTitle, false); });
    TableCall([&](cad::Table& t) { t.SetRegenerateTableSuppressed(false); });

    Pump(2);
    process_.SubEndProcess();
    Pump(2);
    runtime::Guard([&] { okno_.SetEnabled(true); });
    // Only a table that was made and took every cell is reported as created.
    if (complete) Message(v_.MsgText0043, kCompletionButtons);
    Pump(2);
    BringCadToFront();
    Pump(2);
  }

 private:
  template <class F>
  bool TableCall(F&& call) {
    return runtime::Guard([&] { call(Must(table_)); });
  }

  // Grid row `gridRow` into table row `row`, every cell centred; false when a text was refused.
  bool CopyRow(int32_t gridRow, int32_t row) {
    bool ok = true;
    int32_t cols = 0;
    runtime::Guard([&] { cols = grid_.Cols(); });
    for (int32_t col = 0; col <= cols - 2; ++col) {
      runtime::Guard([&] { text_ = grid_.TextMatrix(gridRow, col); });
      ok = TableCall([&](cad::Table& t) { t.SetText(row, col, text_); }) && ok;
      TableCall([&](cad::Table& t) { t.SetCellAlignment(row, col, cad::kAlignMiddleCenter); });
    }
    return ok;
  }

  // From the bottom up, every wholly empty row goes until one with a text; row 0 always stays.
  void RemoveEmptyRowsAtBottom() {
    int32_t lastRow = 0;
    int32_t lastCol = 0;
    TableCall([&](cad::Table& t) { lastRow = t.Rows() - 1; });
    TableCall([&](cad::Table& t) { lastCol = t.Columns() - 1; });
    for (int32_t a = 0; a <= lastRow; ++a) {
      bool found = false;
      for (int32_t b = 0; b <= lastCol; ++b) {
        TableCall([&](cad::Table& t) { text_ = t.GetText(lastRow - a, lastCol - b); });
        if (!text_.empty()) {
          found = true;
          break;
        }
      }
      if (found) break;
      if (lastRow - a != 0) TableCall([&](cad::Table& t) { t.DeleteRows(lastRow - a, 1); });
    }
  }

  // "Korvane": made, or taken and redefined, and made the drawing's current text style.
  void MakeTextStyle() {
    cad::TextStylePtr style;
    runtime::Guard([&] { style = Must(v_.CadDoc).TextStyles().Add(kStyleName); });
    runtime::Guard([&] { Must(style).SetFont(kStyleFont, false, false, 1, 0); });
    runtime::Guard([&] { Must(style).SetHeight(2.5); });
    runtime::Guard([&] { Must(style).SetWidth(1); });
    runtime::Guard([&] { Must(style).SetObliqueAngle(0); });
    runtime::Guard([&] { Must(v_.CadDoc).SetActiveTextStyle(style); });
  }

  // Cancel in the progress window: the table stays with the header and the rows written so
  // far, followed by the rows still empty, without the clean-up and formatting.
  void Cancelled() {
    TableCall([&](cad::Table& t) { t.SetRegenerateTableSuppressed(false); });
    Pump(2);
    process_.SubEndProcess();
    Pump(2);
    runtime::Guard([&] { okno_.SetEnabled(true); });
    Pump(2);
    BringCadToFront();
    Pump(2);
  }

  void Message(const std::string& text, int32_t buttons) {
    c_.platform.win->MessageBox(text, buttons, v_.NameProgram);
  }
  void Pump(int times) {
    for (int n = 0; n < times; ++n) forms_.DoEvents();
  }
  void BringCadToFront() {
    runtime::Guard([&] { forms_.BringToFront(Must(v_.CadApp).Caption()); });
  }

  Component& c_;
  SharedState& v_;
  OknoZolvex& okno_;
  flexgrid::Grid& grid_;
  OknoProcess& process_;
  forms::Runtime& forms_;
  cad::TablePtr table_;
  std::string text_;  // the current cell's text; kept when a read fails
};

}  // namespace

void ExportTableToCad(Component& c) { CadTableExport(c).Run(); }

}  // namespace velmora
