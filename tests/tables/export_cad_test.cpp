// The CAD table export: the table it leaves in the drawing (cells, rows, styles, heights and
// line weights), also after the drawing is saved and read again; the model and paper spaces,
// the point prompt's failures, the cancel and a failing AddTable.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/cad/block.h"
#include "platform/cad/database.h"
#include "platform/cad/layout.h"
#include "platform/cad/table.h"
#include "platform/cad/text_style.h"
#include "platform/cad/types.h"
#include "platform/forms/runtime.h"
#include "platform/runtime/text.h"
#include "platform/simcad/world.h"
#include "tables/export_cad.h"
#include "tables/result_rows.h"

namespace velmora::testing {
namespace {

using C = ResultTableColumns;

// Runs ExportTableToCad on a filled result grid and compares the drawing with that grid. The
// fixture's Table fills the grid, Export queues the insertion point and runs the export, and
// Tables collects the table entities from a drawing space. ExpectTableOfGrid and ExpectKorvane
// hold the expected contents and formatting, so the same checks serve the live drawing and the one
// read back from a saved file. The remaining tests vary one condition at a time: empty rows, the
// active layout, an existing text style, a cancel, a failed prompt or a failed AddTable.
std::vector<cad::TablePtr> Tables(const cad::BlockPtr& space) {
  std::vector<cad::TablePtr> tables;
  for (const cad::EntityPtr& e : space->Items()) {
    if (auto table = std::dynamic_pointer_cast<cad::Table>(e)) tables.push_back(table);
  }
  return tables;
}

class CadExportTest : public ::testing::Test {
 protected:
  // Three data rows of the kind: a name or size in column 1, "***" in the position cells, a
  // number text with its format.
  void Table(PartKind kind, int rows = 3) {
    // The kind decides the number of columns, so the layout must come before the loop that reads
    // Cols().
    LayOut(tw.c, kind);
    // Grid row 0 is the header, hence one row more than the data.
    tw.table.SetRows(rows + 1);
    for (int32_t r = 1; r <= rows; ++r) {
      for (int32_t col = 0; col < tw.table.Cols(); ++col) {
        // Row 2, column 3 holds "23.50", so a cell that lands in the wrong row or column shows up
        // as a mismatch.
        tw.table.SetTextMatrix(r, col,
                               col == 1   ? "Деталь " + std::to_string(r)
                               : col >= 9 ? "***"
                                          : std::to_string(r * 10 + col) + ".50");
      }
    }
  }
  cad::TablePtr Export(const cad::Point3& point = {100, 50, 0}) {
    // The answer must be queued before the export starts, because the point is asked for during
    // the call.
    tw.w.cad.User().QueuePoint(point);
    ExportTableToCad(tw.c);
    auto tables = Tables(tw.w.Drawing().ModelSpace());
    // Null means no table or more than one; a test that expects success therefore also catches a
    // doubled table. Model space alone is searched, so an export to a paper layout needs its own
    // check.
    return tables.size() == 1 ? tables[0] : nullptr;
  }
  bool SaidCreated() const {
    for (const auto& box : tw.w.Boxes()) {
      // The first box with this text decides, and it counts only with the expected button value.
      if (box.text == tw.c.vars.MsgText0043) return box.buttons == 4096;
    }
    return false;
  }
  // Checks the table against the grid and the fixed formatting.
  void ExpectTableOfGrid(cad::Table& t) {
    // A failed ASSERT leaves this helper alone; the test that called it goes on. Here it keeps the
    // loops below from reading cells that do not exist.
    ASSERT_EQ(t.Rows(), tw.table.Rows());
    ASSERT_EQ(t.Columns(), tw.table.Cols() - 1);  // the object ids stay behind
    for (int32_t r = 0; r < t.Rows(); ++r) {
      EXPECT_EQ(t.GetRowType(r), r == 0 ? cad::kRowHeader : cad::kRowData) << r;
      EXPECT_EQ(t.GetRowHeight(r), r == 0 ? 15 : 8) << r;
      for (int32_t col = 0; col < t.Columns(); ++col) {
        EXPECT_EQ(t.GetText(r, col), tw.table.TextMatrix(r, col)) << r << "," << col;
        EXPECT_EQ(t.GetCellAlignment(r, col), cad::kAlignMiddleCenter) << r << "," << col;
      }
    }
    EXPECT_EQ(t.GetColumnWidth(0), 30);
    EXPECT_EQ(t.HorzCellMargin(), 1.5);
    EXPECT_EQ(t.VertCellMargin(), 1.5);
    for (int32_t type : {cad::kRowData, cad::kRowTitle, cad::kRowHeader}) {
      EXPECT_EQ(t.GetTextStyle(type), "Korvane");
    }
    EXPECT_EQ(t.GetTextHeight(cad::kRowTitle), 3.5);
    EXPECT_EQ(t.GetTextHeight(cad::kRowHeader), 2.5);
    EXPECT_EQ(t.GetTextHeight(cad::kRowData), 2.5);
    // 0.30 mm everywhere but the top lines of data rows (0.20) and of title rows (0).
    EXPECT_EQ(t.GetGridLineWeight(cad::kGridHorzTop, cad::kRowData), 20);
    EXPECT_EQ(t.GetGridLineWeight(cad::kGridHorzInside, cad::kRowData), 30);
    EXPECT_EQ(t.GetGridLineWeight(cad::kGridVertLeft, cad::kRowData), 30);
    EXPECT_EQ(t.GetGridLineWeight(cad::kGridHorzTop, cad::kRowTitle), 0);
    EXPECT_EQ(t.GetGridLineWeight(cad::kGridHorzBottom, cad::kRowHeader), 30);
    EXPECT_EQ(t.GetGridLineWeight(cad::kGridVertInside, cad::kRowHeader), 30);
    EXPECT_FALSE(t.GetGridVisibility(cad::kGridHorzTop, cad::kRowTitle));
    EXPECT_FALSE(t.GetGridVisibility(cad::kGridVertRight, cad::kRowTitle));
    EXPECT_TRUE(t.GetGridVisibility(cad::kGridHorzBottom, cad::kRowTitle));
    EXPECT_TRUE(t.GetGridVisibility(cad::kGridHorzTop, cad::kRowData));
    // Suppression left on would keep the table from being redrawn after later edits.
    EXPECT_FALSE(t.RegenerateTableSuppressed());
  }
  static void ExpectKorvane(cad::Document& doc) {
    // The styles are counted as well as looked up by name, because a lookup alone would not notice
    // a second style called the same.
    int named = 0;
    for (const cad::TextStylePtr& s : doc.TextStyles().Items()) named += s->Name() == "Korvane";
    EXPECT_EQ(named, 1);
    const cad::TextStylePtr style = doc.TextStyles().Item("Korvane");
    EXPECT_EQ(style->GetFont(), (cad::Font{"ISOCPEUR", false, false, 1, 0}));
    EXPECT_EQ(style->Height(), 2.5);
    EXPECT_EQ(style->Width(), 1);
    EXPECT_EQ(style->ObliqueAngle(), 0);
    EXPECT_EQ(doc.ActiveTextStyle()->Name(), "Korvane");
  }

  TableWorld tw;
};

class CadExportKindTest : public CadExportTest, public ::testing::WithParamInterface<PartKind> {};

TEST_P(CadExportKindTest, TableOfTheGridSavedWithTheDrawing) {
  Table(GetParam());
  const cad::TablePtr table = Export();
  ASSERT_NE(table, nullptr);
  ExpectTableOfGrid(*table);
  EXPECT_EQ(table->InsertionPoint(), (cad::Point3{100, 50, 0}));
  ExpectKorvane(tw.w.Drawing());
  ASSERT_GE(tw.w.Boxes().size(), 3u);
  const auto& boxes = tw.w.Boxes();
  // Counted from the end, so boxes shown before the export do not matter: first the hint before
  // the point prompt, then "Ok", then the completion message.
  EXPECT_EQ(boxes[boxes.size() - 3],
            (win::MessageBoxCall{tw.c.vars.MsgText0040, 4144, tw.c.vars.NameProgram}));
  EXPECT_EQ(boxes[boxes.size() - 2], (win::MessageBoxCall{"Ok", 4160, tw.c.vars.NameProgram}));
  EXPECT_EQ(boxes.back(),
            (win::MessageBoxCall{tw.c.vars.MsgText0043, 4096, tw.c.vars.NameProgram}));
  EXPECT_EQ(tw.w.cad.User().Prompts().back().prompt, "\r\nInsert point: ");
  EXPECT_FALSE(tw.process.Visible());
  EXPECT_TRUE(tw.main.Enabled());

  const std::filesystem::path file = tw.w.componentFolder / "saved.json";
  tw.w.Drawing().Save(file);
  // A separate world shares no objects with the first, so what is checked here can come from the
  // file alone.
  simcad::World reader;
  const auto program = reader.LoadDrawing(file);
  cad::Document& saved = *program->ActiveDrawing();
  const auto tables = Tables(saved.ModelSpace());
  ASSERT_EQ(tables.size(), 1u);
  ExpectTableOfGrid(*tables[0]);
  ExpectKorvane(saved);
}

INSTANTIATE_TEST_SUITE_P(Kinds, CadExportKindTest,
                         ::testing::Values(PartKind::Vse, PartKind::Cylindr, PartKind::List,
                                           PartKind::Kvadrat, PartKind::User, PartKind::U3ser,
                                           PartKind::Obiem));

TEST_F(CadExportTest, EmptyLayoutGivesTheHeaderAlone) {
  LayOut(tw.c, PartKind::Vse);
  const cad::TablePtr table = Export();
  ASSERT_NE(table, nullptr);
  // The Excel export frames an empty row under the header of an unfilled layout; here the header
  // is the whole table.
  EXPECT_EQ(table->Rows(), 1);
  EXPECT_EQ(table->GetText(0, 1), tw.table.TextMatrix(0, 1));
  EXPECT_TRUE(SaidCreated());
}

TEST_F(CadExportTest, SpacerRowsStayAndEmptyRowsAtTheBottomGo) {
  Table(PartKind::Cylindr, 5);
  // Rows 4 and 5 have nothing filled below them and are dropped; row 2 stays as a spacer because
  // row 3 follows it. The header and three rows make 4.
  for (int32_t r : {2, 4, 5}) {
    for (int32_t col = 0; col < tw.table.Cols(); ++col) tw.table.SetTextMatrix(r, col, "");
  }
  const cad::TablePtr table = Export();
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->Rows(), 4);
  EXPECT_EQ(table->GetText(1, 1), "Деталь 1");
  EXPECT_EQ(table->GetText(2, 1), "");
  EXPECT_EQ(table->GetText(3, 1), "Деталь 3");
}

TEST_F(CadExportTest, PaperLayoutTakesTheTableIntoItsPaperSpace) {
  Table(PartKind::Vse);
  // The active layout decides which space receives the table.
  tw.w.Drawing().SetActiveLayoutName("Layout1");
  tw.w.cad.User().QueuePoint({5, 5, 0});
  ExportTableToCad(tw.c);
  EXPECT_TRUE(Tables(tw.w.Drawing().ModelSpace()).empty());
  ASSERT_EQ(Tables(tw.w.Drawing().PaperSpace()).size(), 1u);
}

TEST_F(CadExportTest, ExistingKorvaneIsRedefinedNotDoubled) {
  // The name differs in case and the font, height and width differ from what the export sets, so
  // the checks below prove both a lookup that ignores case and a fresh write of those values. They
  // read through the old pointer, which shows that the same style object was changed.
  const cad::TextStylePtr old = tw.w.Drawing().TextStyles().Add("KORVANE");
  old->SetFont("Arial", true, false, 0, 34);
  old->SetHeight(5);
  old->SetWidth(0.8);
  Table(PartKind::Vse);
  ASSERT_NE(Export(), nullptr);
  int named = 0;
  for (const cad::TextStylePtr& s : tw.w.Drawing().TextStyles().Items()) {
    // Compared without case, since the style may keep its spelling "KORVANE".
    named += runtime::EqualsNoCase(s->Name(), "Korvane");
  }
  EXPECT_EQ(named, 1);
  EXPECT_EQ(old->GetFont().typeface, "ISOCPEUR");
  EXPECT_EQ(old->Height(), 2.5);
  EXPECT_EQ(old->Width(), 1);
}

TEST_F(CadExportTest, StaleCancelDoesNotStopTheExport) {
  Table(PartKind::Vse);
  // A flag left from an earlier action has to be cleared when the export starts; otherwise it
  // would stop at once.
  tw.c.vars.CancelProcess = true;
  const cad::TablePtr table = Export();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->Rows(), 4);
  EXPECT_TRUE(SaidCreated());
}

// Cancel while grid row 5 is announced: the header and rows 1 to 4 stay, with the rows still
// empty below them and the CAD program's own formatting; the drawing saves and opens again.
TEST_F(CadExportTest, CancelKeepsTheTableWithTheRowsWrittenSoFar) {
  Table(PartKind::Vse, 8);
  // Which pump falls into row 5 is not fixed, so the action is placed on pumps 1 to 99 and does
  // nothing until the progress window shows "5". The CancelProcess test keeps later pumps from
  // clicking again.
  for (int n = 1; n < 100; ++n) {
    tw.c.platform.forms->AtPump(n, [this] {
      if (tw.process.Visible() && tw.process.TXT_KolVoObrabotano.Caption() == "5" &&
          !tw.c.vars.CancelProcess) {
        tw.process.Command_Cancel.Click();
      }
    });
  }
  const cad::TablePtr table = Export();
  ASSERT_NE(table, nullptr);
  // The flag stays set after the export returns, which is why the next export has to clear it.
  EXPECT_TRUE(tw.c.vars.CancelProcess);
  EXPECT_FALSE(SaidCreated());
  EXPECT_FALSE(tw.process.Visible());
  EXPECT_TRUE(tw.main.Enabled());

  auto expectPartialTable = [this](cad::Table& t) {
    // 20 rows made, the title row deleted, two rows inserted after the header and one after
    // each of the four rows: 19 + 2 + 4.
    ASSERT_EQ(t.Rows(), 25);
    for (int32_t r = 0; r < t.Rows(); ++r) {
      for (int32_t col = 0; col < t.Columns(); ++col) {
        // Table rows 0 to 4 match the grid, the header included; rows 5 to 24 are blank.
        EXPECT_EQ(t.GetText(r, col), r <= 4 ? tw.table.TextMatrix(r, col) : "") << r << "," << col;
      }
    }
    EXPECT_FALSE(t.RegenerateTableSuppressed());
    EXPECT_EQ(t.HorzCellMargin(), 1.0);  // the CAD program's default, not 1.5
    EXPECT_NE(t.GetTextStyle(cad::kRowData), "Korvane");
  };
  expectPartialTable(*table);
  // The one style left is the drawing's own, so a cancel during the rows ends the export before
  // the text style is made.
  EXPECT_EQ(tw.w.Drawing().TextStyles().Count(), 1);  // no "Korvane"

  const std::filesystem::path file = tw.w.componentFolder / "saved.json";
  tw.w.Drawing().Save(file);
  simcad::World reader;
  const auto program = reader.LoadDrawing(file);
  const auto tables = Tables(program->ActiveDrawing()->ModelSpace());
  ASSERT_EQ(tables.size(), 1u);
  expectPartialTable(*tables[0]);
}

struct PointFailure {
  const char* name;
  int32_t error;
  bool message;  // MsgText0041
};

class CadPointTest : public CadExportTest, public ::testing::WithParamInterface<PointFailure> {};

TEST_P(CadPointTest, NothingIsCreated) {
  Table(PartKind::Vse);
  // Takes the place of a queued point, so the prompt itself fails and the export never has a
  // position.
  tw.w.cad.User().QueueError(GetParam().error);
  ExportTableToCad(tw.c);
  EXPECT_TRUE(Tables(tw.w.Drawing().ModelSpace()).empty());
  const auto& last = tw.w.Boxes().back();
  if (GetParam().message) {
    EXPECT_EQ(last, (win::MessageBoxCall{tw.c.vars.MsgText0041, 4112, tw.c.vars.NameProgram}));
  } else {
    EXPECT_EQ(last.text, tw.c.vars.MsgText0040);  // only the hint
  }
}

// An unexpected error is told to the user, while Esc is the user's own choice and ends quietly. In
// both cases the drawing gets no table.
INSTANTIATE_TEST_SUITE_P(Failures, CadPointTest,
                         ::testing::Values(PointFailure{"Unexpected", runtime::kErrUnexpected,
                                                        true},
                                           PointFailure{"Esc", runtime::kErrUserCancelled, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(CadExportTest, FailedAddTableIsNotReportedAsCreated) {
  Table(PartKind::Vse);
  // The point prompt still succeeds; the failure comes one step later, when the table is to be
  // made.
  tw.w.cad.Failures().Fail("Block.AddTable", cad::kErrInvalidArgument);
  EXPECT_EQ(Export(), nullptr);
  EXPECT_FALSE(SaidCreated());
  // The progress window must be closed on the failure path too.
  EXPECT_FALSE(tw.process.Visible());
}

}  // namespace
}  // namespace velmora::testing
