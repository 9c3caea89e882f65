// The stand-in Excel's objects in memory: cell values, border lines, the log of calls, and
// the errors its members raise.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "platform/excel/excel.h"
#include "platform/simexcel/excel.h"
#include "support/scratch_folder.h"

namespace {

using runtime::Variant;
using testsupport::ScratchFolder;

// Runs a simulated Excel through the same excel:: interfaces a caller would use and checks what
// its objects hold in memory. The fixture tests start from NewSheet, which also fills app_, so
// nothing may touch app_ before that call. The error cases at the end do not share this fixture:
// each one gets its own scratch folder and Excel, runs one lambda from the table and compares the
// number of the runtime::Error it raises.
class SimExcelObjects : public ::testing::Test {
 protected:
  SimExcelObjects() : excel_(folder_ / "out") {}

  // Leaves the new application in app_ so that a test can reach it as well as the sheet; a second
  // call would replace it.
  excel::WorksheetPtr NewSheet() {
    app_ = excel_.CreateObject("Excel.Application");
    // The workbook has to come first, since an application without one has no active sheet to
    // return.
    app_->Workbooks()->Add();
    return app_->ActiveSheet();
  }

  // Declaration order matters here: excel_ is built from folder_, and on destruction it saves
  // workbooks still open, so the folder must outlive it.
  ScratchFolder folder_;
  simexcel::Excel excel_;
  excel::ApplicationPtr app_;
};

TEST_F(SimExcelObjects, CellsKeepTheTypeTheyWereGiven) {
  excel::WorksheetPtr sheet = NewSheet();
  sheet->Range("A1")->SetValue("1.5");
  // Numbers are held as doubles, so the int16_t 7 is expected back as 7.0.
  sheet->Range("B1")->SetValue(int16_t{7});
  sheet->Range("A2")->SetValue(true);
  sheet->Range("B2")->SetValue("");
  EXPECT_EQ(sheet->Range("A1")->Value(), Variant("1.5")) << "a text is never read as a number";
  EXPECT_EQ(sheet->Range("B1")->Value(), Variant(7.0));
  EXPECT_EQ(sheet->Range("A2")->Value(), Variant(true));
  EXPECT_TRUE(sheet->Range("B2")->Value().IsEmpty()) << "the empty text leaves the cell empty";

  // A block reads as a two-dimensional array with bounds from 1, row by row.
  const Variant block = sheet->Range("$a$1:B2")->Value();
  const runtime::VariantArray& array = block.AsArray();
  // An ASSERT, because the two-index lookups below make sense only if the array has two
  // dimensions, each running from 1 to 2.
  ASSERT_EQ(array.dims, (std::vector<runtime::VariantArray::Bounds>{{1, 2}, {1, 2}}));
  // Indices are {row, column}: {1, 2} is B1 and {2, 1} is A2.
  EXPECT_EQ(array.At({1, 2}), Variant(7.0));
  EXPECT_EQ(array.At({2, 1}), Variant(true));

  // Setting a block sets every cell; the last used cell follows values and formats only.
  sheet->Range("C3:D4")->SetValue(0.5);
  EXPECT_EQ(sheet->Cells(4, 4)->Value(), Variant(0.5));
  // The answer concerns the whole sheet and not the cell it is asked from: A1 is asked and D4
  // comes back.
  EXPECT_EQ(sheet->Cells(1, 1)->SpecialCells(excel::kCellTypeLastCell)->Address(), "$D$4");
  sheet->Range("C3:D4")->SetValue(Variant());
  // B2 itself is empty. The last cell pairs the last used row (2, from A2) with the last used
  // column (2, from B1), so it need not hold anything. Clearing C3:D4 must also shrink the result
  // from D4.
  EXPECT_EQ(sheet->Cells(1, 1)->SpecialCells(excel::kCellTypeLastCell)->Address(), "$B$2");
  sheet->Cells(9, 1)->SetNumberFormat("@");
  // The format on A9 moves the last row to 9 while B1 still gives the column, hence B9. Passing
  // false for the first argument drops the $ before the row only.
  EXPECT_EQ(sheet->Cells(1, 1)->SpecialCells(excel::kCellTypeLastCell)->Address(false), "$B9");
  EXPECT_EQ(sheet->UsedRange()->Address(), "$A$1:$B$9");
}

TEST_F(SimExcelObjects, ALineBetweenTwoCellsReadsTheSameFromBothSides) {
  excel::WorksheetPtr sheet = NewSheet();
  sheet->Range("A1:B2")->Borders()->SetLineStyle(excel::kContinuous);
  EXPECT_EQ(sheet->Range("A1:B2")->Borders()->LineStyle(), excel::kContinuous);
  // No weight was set, so this is the one a line gets from its style alone.
  EXPECT_EQ(sheet->Range("A1:B2")->Borders()->Weight(), excel::kThin);

  // The bottom edge of A1 is the top edge of A2.
  sheet->Range("A1")->Borders()->Item(excel::kEdgeBottom)->SetWeight(3);
  // Set as a plain 3 from A1's side, the weight is expected as kMedium when read from A2's side.
  EXPECT_EQ(sheet->Range("A2")->Borders()->Item(excel::kEdgeTop)->Weight(), excel::kMedium);
  // A weight on an edge without a line draws a continuous one (C1 had none, nor had D1).
  sheet->Range("C1")->Borders()->Item(excel::kEdgeRight)->SetWeight(excel::kThick);
  EXPECT_EQ(sheet->Range("D1")->Borders()->Item(excel::kEdgeLeft)->LineStyle(), excel::kContinuous);
  EXPECT_EQ(sheet->Range("D1")->Borders()->Item(excel::kEdgeLeft)->Weight(), excel::kThick);
  // Removing a line removes it from both cells.
  sheet->Range("B1")->Borders()->Item(excel::kEdgeLeft)->SetLineStyle(excel::kLineStyleNone);
  EXPECT_EQ(sheet->Range("A1")->Borders()->Item(excel::kEdgeRight)->LineStyle(),
            excel::kLineStyleNone);
  // A block reports a style only when its lines agree. One missing inner edge is enough to turn
  // the answer into kLineStyleNone, although the outer lines are still there.
  EXPECT_EQ(sheet->Range("A1:B2")->Borders()->LineStyle(), excel::kLineStyleNone)
      << "the lines now differ";
  // Inside lines of a block are the edges between its cells.
  sheet->Range("A4:C4")->Borders()->Item(excel::kInsideVertical)->SetLineStyle(excel::kDash);
  // A4:C4 has two inside vertical edges, A4|B4 and B4|C4, so B4 shows a dash on both sides while
  // the outer left edge of A4 stays without a line.
  EXPECT_EQ(sheet->Range("B4")->Borders()->Item(excel::kEdgeLeft)->LineStyle(), excel::kDash);
  EXPECT_EQ(sheet->Range("B4")->Borders()->Item(excel::kEdgeRight)->LineStyle(), excel::kDash);
  EXPECT_EQ(sheet->Range("A4")->Borders()->Item(excel::kEdgeLeft)->LineStyle(),
            excel::kLineStyleNone);
}

TEST_F(SimExcelObjects, RecordsWhatHappensToTheApplication) {
  excel::WorksheetPtr sheet = NewSheet();
  // Goes through the collection's Application() to check that it leads back to the same
  // application: the entry must be logged under app1.
  app_->Workbooks()->Application()->SetVisible(false);
  sheet->Cells(1, 1)->SetValue("not logged");
  app_->Windows(1)->SetVisible(true);
  app_->SetWindowState(excel::kMaximized);
  app_->SetVisible(true);
  app_->ActiveWindow()->Close();
  app_->Quit();
  // The whole log is compared, so an extra entry fails as surely as a missing or reordered one.
  // Setting a cell and fetching windows or sheets must therefore add nothing.
  EXPECT_EQ(excel_.Calls(),
            (std::vector<std::string>{"app1 CreateObject", "app1 Workbooks.Add Book1",
                                      "app1 Visible=False", "app1 Window.Visible=True Book1",
                                      "app1 WindowState=-4137", "app1 Visible=True",
                                      "app1 Window.Close Book1", "app1 Quit"}));
  // An application stays listed after Quit.
  ASSERT_EQ(excel_.Applications().size(), 1u);
}

// One row of the table below. The name becomes part of the test's name, so it must be unique and
// made of letters and digits.
struct ErrorCase {
  const char* name;
  int32_t number;
  std::function<void(simexcel::Excel&, const std::filesystem::path& folder)> call;
};

class SimExcelErrors : public ::testing::TestWithParam<ErrorCase> {};

// The local application pointer goes away on return, yet the sheet must keep working: the cases
// using it expect errors of their own and not kErrDisconnected.
excel::WorksheetPtr Sheet(simexcel::Excel& excel) {
  excel::ApplicationPtr app = excel.CreateObject("Excel.Application");
  app->Workbooks()->Add();
  return app->ActiveSheet();
}

TEST_P(SimExcelErrors, RaisesTheAutomationError) {
  ScratchFolder folder;
  // The temporary stream closes at the end of this statement, so the file is complete on disk
  // before a case opens it.
  std::ofstream(folder / "notes.xlsx") << "not a zip";
  simexcel::Excel excel(folder.Path());
  try {
    GetParam().call(excel, folder.Path());
    // FAIL records the failure and returns without throwing under default settings, so the handler
    // below does not hide it.
    FAIL() << "no error raised";
  } catch (const runtime::Error& e) {
    EXPECT_EQ(e.Number(), GetParam().number) << e.Description();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Members, SimExcelErrors,
    ::testing::Values(
        ErrorCase{"NotInstalled", runtime::kErrCannotCreateObject,
                  [](simexcel::Excel& x, const std::filesystem::path&) {
                    x.SetInstalled(false);
                    x.CreateObject("Excel.Application");
                  }},
        ErrorCase{"OtherProgId", runtime::kErrCannotCreateObject,
                  [](simexcel::Excel& x, const std::filesystem::path&) {
                    x.CreateObject("Word.Application");
                  }},
        ErrorCase{"AddFailsWhenAsked", excel::kErrApplication,
                  [](simexcel::Excel& x, const std::filesystem::path&) {
                    // The member is named as it appears in the call log.
                    x.FailMember("Workbooks.Add");
                    x.CreateObject("Excel.Application")->Workbooks()->Add();
                  }},
        ErrorCase{"OpenMissingFile", excel::kErrApplication,
                  [](simexcel::Excel& x, const std::filesystem::path&) {
                    x.CreateObject("Excel.Application")->Workbooks()->Open("/no/such.xlsx", false);
                  }},
        ErrorCase{"OpenNotAWorkbook", excel::kErrApplication,
                  [](simexcel::Excel& x, const std::filesystem::path& folder) {
                    x.CreateObject("Excel.Application")
                        ->Workbooks()
                        ->Open((folder / "notes.xlsx").string(), false);
                  }},
        ErrorCase{"SaveAsUnwritablePath", excel::kErrApplication,
                  [](simexcel::Excel& x, const std::filesystem::path& folder) {
                    // The parent folder does not exist, so the file cannot be created.
                    x.CreateObject("Excel.Application")
                        ->Workbooks()
                        ->Add()
                        ->SaveAs((folder / "no-such-folder" / "x.xlsx").string());
                  }},
        ErrorCase{"NoWorkbookOpen", runtime::kErrObjectRequired,
                  [](simexcel::Excel& x, const std::filesystem::path&) {
                    x.CreateObject("Excel.Application")->Sheets();
                  }},
        ErrorCase{"SheetIndexOutside", runtime::kErrSubscriptOutOfRange,
                  [](simexcel::Excel& x, const std::filesystem::path&) {
                    // A new workbook has one sheet, which makes 2 the first index outside.
                    Sheet(x)->Parent()->Sheets()->Item(2);
                  }},
        ErrorCase{"RowZero", excel::kErrApplication,
                  [](simexcel::Excel& x, const std::filesystem::path&) { Sheet(x)->Range("A0"); }},
        ErrorCase{
            "ColumnPastXfd", excel::kErrApplication,
            [](simexcel::Excel& x, const std::filesystem::path&) { Sheet(x)->Range("XFE1"); }},
        ErrorCase{"CellOutsideSheet", excel::kErrApplication,
                  [](simexcel::Excel& x, const std::filesystem::path&) { Sheet(x)->Cells(0, 1); }},
        ErrorCase{"UnknownWeight", excel::kErrApplication,
                  [](simexcel::Excel& x, const std::filesystem::path&) {
                    Sheet(x)->Range("A1")->Borders()->SetWeight(7);
                  }},
        ErrorCase{"UnknownLineStyle", excel::kErrApplication,
                  [](simexcel::Excel& x, const std::filesystem::path&) {
                    // 3 is accepted as a weight in the border test above, but it is no line style.
                    Sheet(x)->Range("A1")->Borders()->SetLineStyle(3);
                  }},
        ErrorCase{"UnknownBorderIndex", excel::kErrApplication,
                  [](simexcel::Excel& x, const std::filesystem::path&) {
                    Sheet(x)->Range("A1")->Borders()->Item(4);
                  }},
        ErrorCase{"ColorIndexPastPalette", excel::kErrApplication,
                  [](simexcel::Excel& x, const std::filesystem::path&) {
                    // Excel's palette has 56 colours, so 57 is the first index past it.
                    Sheet(x)->Range("A1")->Interior()->SetColorIndex(57);
                  }},
        ErrorCase{"ArrayValue", excel::kErrApplication,
                  [](simexcel::Excel& x, const std::filesystem::path&) {
                    Sheet(x)->Range("A1")->SetValue(Variant::Array({Variant(1.0)}));
                  }},
        ErrorCase{"TextPastCellLimit", excel::kErrApplication,
                  [](simexcel::Excel& x, const std::filesystem::path&) {
                    // One character over Excel's limit of 32767 for a cell.
                    Sheet(x)->Range("A1")->SetValue(std::string(32768, 'x'));
                  }},
        ErrorCase{"ValueOfWholeColumn", excel::kErrApplication,
                  [](simexcel::Excel& x, const std::filesystem::path&) {
                    // A single value may fill a block such as C3:D4, but not a whole column.
                    Sheet(x)->Columns(1)->SetValue(1.0);
                  }},
        ErrorCase{"WindowStateNotAConstant", excel::kErrApplication,
                  [](simexcel::Excel& x, const std::filesystem::path&) {
                    x.CreateObject("Excel.Application")->SetWindowState(2);
                  }},
        ErrorCase{"AfterQuit", excel::kErrDisconnected,
                  [](simexcel::Excel& x, const std::filesystem::path&) {
                    const auto app = x.CreateObject("Excel.Application");
                    app->Quit();
                    // Even reading a property must fail once the application has quit.
                    app->Visible();
                  }},
        ErrorCase{"CellOfClosedWorkbook", excel::kErrDisconnected,
                  [](simexcel::Excel& x, const std::filesystem::path&) {
                    const auto app = x.CreateObject("Excel.Application");
                    const auto cell = app->Workbooks()->Add()->ActiveSheet()->Cells(1, 1);
                    // Only the workbook closes and the application keeps running, so the error
                    // must come from the cell pointer still held.
                    app->ActiveWorkbook()->Close();
                    cell->Value();
                  }}),
    [](const ::testing::TestParamInfo<ErrorCase>& param) { return std::string(param.param.name); });

}  // namespace
