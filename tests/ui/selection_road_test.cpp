// The selection road and the refill: a selection measures and fills, a change of kind or of a
// summation switch refills from the solids already measured, a cancel leaves nothing behind
// and no "Processing finished", a command given while an action runs is refused, and the row
// tools act on the objects of the selected row.
#include <gtest/gtest.h>

#include "host_run.h"
#include "platform/simcad/drawing.h"
#include "support/test_world.h"
#include "tables/table_dispatch.h"
#include "ui/okno_option.h"
#include "ui/okno_process.h"
#include "ui/okno_zolvex.h"

namespace velmora::testing {
namespace {

// Five solids: three thin boxes (Vector 2 of 10, 9 and 100), a round bar and a plate.
std::string FiveSolids() {
  return DrawingOf({BoxAt(0, 200, 10, 5), BoxAt(300, 200, 9, 5), BoxAt(600, 200, 100, 5),
                    R"({"type": "cylinder", "layer": "A", "radius": 10, "height": 300,
                        "placement": {"translate": [1000, 0, 0]}})",
                    BoxAt(1200, 400, 300, 8)});
}

TEST(SelectionRoad, SelectsMeasuresAndReportsTheEnd) {
  HostRun run(FiveSolids(), "click OknoZolvex.Command_VibratVse\ndump OknoZolvex.Tablica");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.LinesStartingWith("msgbox: "), std::vector<std::string>{kProcessingFinished});
  // Box kind, every solid a row, numbered from 1; the largest size first.
  EXPECT_EQ(run.Column(0, 0), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(run.Column(0, 1), (std::vector<std::string>{"20", "200", "200", "200", "400"}));
}

TEST(SelectionRoad, NothingSelectedSaysSoAndReportsNoEnd) {
  HostRun run(DrawingOf({R"({"type": "line", "start": [0, 0, 0], "end": [10, 0, 0]})"}),
              "click OknoZolvex.Command_VibratVse\ndump OknoZolvex.Tablica");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.LinesStartingWith("msgbox: "),
            std::vector<std::string>{"msgbox: Velmora | There are no items to process! | 4112"});
  EXPECT_EQ(run.Grid(0).size(), 2u);  // the header and one empty row
  EXPECT_EQ(run.Column(0, 1), std::vector<std::string>{""});
}

TEST(SelectionRoad, RefillsFromTheMeasuredSolidsWithoutAskingTheDrawing) {
  TestWorld w;
  const cad::ObjectId a = w.AddBox({100, 50, 10}, {0, 0, 0});
  const cad::ObjectId b = w.AddBox({100, 50, 10}, {200, 0, 0});
  w.Start();
  w.dll.ZbxShow("", "");
  OknoZolvex& z = w.component.Window<OknoZolvex>();
  ASSERT_TRUE(z.Command_VibratVse.Click());
  ASSERT_EQ(z.Tablica.Rows(), 3);

  // The solids leave the drawing; merging still works on what was measured.
  w.Drawing().FindEntity(a)->Self()->Delete();
  w.Drawing().FindEntity(b)->Self()->Delete();
  const size_t boxesBefore = w.Boxes().size();
  ASSERT_TRUE(z.Check_SummStroki.Click());
  ASSERT_EQ(z.Tablica.Rows(), 2);
  EXPECT_EQ(z.Tablica.TextMatrix(1, w.component.vars.columns.VseColKolvo), "2");
  ASSERT_EQ(w.Boxes().size(), boxesBefore + 1);
  EXPECT_EQ(w.Boxes().back().text, w.component.vars.MsgText0050);
  EXPECT_TRUE(z.Enabled());
}

TEST(SelectionRoad, WithoutACadProgramTheTableIsEmptied) {
  TestWorld w;
  w.AddBox({100, 50, 10});
  w.Start();
  w.dll.ZbxShow("", "");
  OknoZolvex& z = w.component.Window<OknoZolvex>();
  ASSERT_TRUE(z.Command_VibratVse.Click());
  ASSERT_EQ(z.Tablica.TextMatrix(1, 1), "100");

  w.program->SetState(simcad::ProgramState::kNotRunning);
  w.win.QueueMessageBoxAnswer(win::kIdNo);  // do not start the CAD program
  const size_t boxesBefore = w.Boxes().size();
  ASSERT_TRUE(z.Command_Vibrat.Click());
  ASSERT_GT(w.Boxes().size(), boxesBefore);
  EXPECT_EQ(w.Boxes()[boxesBefore].text, w.component.vars.MsgText0001);
  for (size_t i = boxesBefore; i < w.Boxes().size(); ++i) {
    EXPECT_NE(w.Boxes()[i].text, w.component.vars.MsgText0050);
  }
  EXPECT_EQ(z.Tablica.Rows(), 2);
  EXPECT_EQ(z.Tablica.TextMatrix(1, 1), "");
}

// A cancel during the measurement (pump 3 of solids 1 to 5) or during the work-table fill
// (pump 7: the second of its five rows) leaves both tables empty and reports no end; a later
// change of kind finds no solid and reports nothing either; a new selection works again.
class CancelledSelection : public ::testing::TestWithParam<int> {};

TEST_P(CancelledSelection, LeavesNoSolidsAndNoEndMessage) {
  const std::string pump = std::to_string(GetParam());
  HostRun run(FiveSolids(),
              "after " + pump + " click OknoProcess.Command_Cancel\n"
              "click OknoZolvex.Command_VibratVse\n"
              "dump OknoProcess.TXT_KolVoObrabotano\ndump OknoProcess.TXT_KolVoVsego\n"
              "dump OknoProcess\n"
              "dump OknoZolvex.Tablica\ndump OknoZolvex.Tablica_Temp\n"
              "click OknoZolvex.Option_TipObject(1)\nclick OknoZolvex.Option_TipObject(0)\n"
              "dump OknoZolvex.Tablica\n"
              "click OknoZolvex.Command_VibratVse\ndump OknoZolvex.Tablica\n");
  ASSERT_EQ(run.status, 0) << run.err;
  // The counts of the step the cancel came in: the third solid measured, or the second row
  // written; the window is hidden again.
  EXPECT_EQ(run.Dump(0), std::vector<std::string>{GetParam() == 3 ? "3" : "2"});
  EXPECT_EQ(run.Dump(1), std::vector<std::string>{"5"});
  EXPECT_NE(run.Dump(2)[0].find("[hidden]"), std::string::npos);
  EXPECT_EQ(run.Column(3, 1), std::vector<std::string>{""});
  EXPECT_EQ(run.Column(4, 0), std::vector<std::string>{""});  // the work table: no solid
  EXPECT_EQ(run.Column(5, 1), std::vector<std::string>{""});
  // Only the last selection reports its end.
  EXPECT_EQ(run.LinesStartingWith("msgbox: "), std::vector<std::string>{kProcessingFinished});
  EXPECT_EQ(run.Column(6, 0).size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(Pumps, CancelledSelection, ::testing::Values(3, 7),
                         [](const auto& testCase) {
                           return testCase.param == 3 ? std::string("InTheMeasurement")
                                                  : std::string("InTheWorkTableFill");
                         });

TEST(Refill, ACancelledRefillReportsNoEndAndTheNextRefillIsNotStoppedByIt) {
  HostRun run(FiveSolids(), "click OknoZolvex.Command_VibratVse\n"
                            "after 2 click OknoProcess.Command_Cancel\n"
                            "click OknoZolvex.Option_TipObject(2)\ndump OknoZolvex.Tablica\n"
                            "click OknoZolvex.Option_TipObject(0)\ndump OknoZolvex.Tablica\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.Column(0, 1), std::vector<std::string>{""});
  EXPECT_EQ(run.Column(1, 0).size(), 5u);
  // The selection and the last refill report their end; the cancelled refill does not.
  EXPECT_EQ(run.Count(kProcessingFinished), 2u);
}

TEST(BusyGuard, RefusesOtherCommandsWhileASelectionRunsAndKeepsTheOptions) {
  HostRun run(FiveSolids(), "after 2 click OknoZolvex.Option_TipObject(1)\n"
                            "after 3 click OknoZolvex.Command_ExportExcel\n"
                            "after 4 click OknoZolvex.Check_SummStroki\n"
                            "after 5 click OknoZolvex.Command_VibratVse\n"
                            "click OknoZolvex.Command_VibratVse\n"
                            "dump OknoZolvex.Option_TipObject(0)\ndump OknoZolvex.Check_SummStroki\n"
                            "dump OknoZolvex.Tablica\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.Count("(refused: another action is running)"), 4u);
  // The refused option and check box are put back; the table is the box table of one run.
  EXPECT_EQ(run.Dump(0), std::vector<std::string>{"True"});
  EXPECT_EQ(run.Dump(1), std::vector<std::string>{"0"});
  EXPECT_EQ(run.Column(2, 0).size(), 5u);
  EXPECT_EQ(run.Grid(2)[0][1], "Vector 1");
  EXPECT_EQ(run.LinesStartingWith("msgbox: "), std::vector<std::string>{kProcessingFinished});
  EXPECT_TRUE(run.LinesStartingWith("excel: ").empty());
}

TEST(BusyGuard, ARefusedClickIsPutBackAndCountedOnceAndTheMenuOpensNothing) {
  TestWorld w;
  w.Start();
  w.dll.ZbxShow("", "");
  OknoZolvex& z = w.component.Window<OknoZolvex>();
  BusyGuard::Action running = w.component.busy.Begin();
  ASSERT_TRUE(running);
  ASSERT_TRUE(z.Check_SummStroki.Click());
  EXPECT_EQ(z.Check_SummStroki.Value(), 0);
  EXPECT_EQ(w.component.busy.Refused(), 1);
  ASSERT_TRUE(z.mnuOption.Click());
  EXPECT_FALSE(w.component.Window<OknoOption>().Visible());
  EXPECT_TRUE(z.Enabled());
  EXPECT_EQ(w.component.busy.Refused(), 2);
}

TEST(BusyGuard, TheCancelOfTheProgressWindowStaysLive) {
  TestWorld w;
  w.Start();
  BusyGuard::Action action = w.component.busy.Begin();
  ASSERT_TRUE(action);
  EXPECT_FALSE(w.component.busy.Begin());
  w.component.Window<OknoProcess>().SubStartProcess("x", 2, 1);
  ASSERT_TRUE(w.component.Window<OknoProcess>().Command_Cancel.Click());
  EXPECT_TRUE(w.component.vars.CancelProcess);
}

TEST(RowTools, HideIsolateAndShowTheObjectsOfTheSelectedRow) {
  HostRun run(FiveSolids(), "click OknoZolvex.Command_VibratVse\ndump OknoZolvex.Tablica\n"
                            "select OknoZolvex.Tablica 5\nclick OknoZolvex.Command_Skrit\n"
                            "click OknoZolvex.Command_Isolirovat\nclick OknoZolvex.Command_Pokazat\n");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.Grid(0).size(), 6u);
  const std::string id = run.Grid(0)[5].back();
  // Each command line is followed by what it did to the display.
  EXPECT_EQ(run.LinesStartingWith("cad: "),
            (std::vector<std::string>{"cad: _HideObjects _g 7777777", "cad: hide " + id,
                                      "cad: _UnIsolateObjects", "cad: show all",
                                      "cad: _IsolateObjects _g 88888888", "cad: isolate " + id,
                                      "cad: _UnIsolateObjects", "cad: show all", "cad: regen"}));
}

// With the custom kind, the row tools read the ids from the id column of the chosen group.
struct CustomColumn {
  int16_t userSolid;
  int32_t column;
};

class RowToolsOfTheCustomKind : public ::testing::TestWithParam<CustomColumn> {};

TEST_P(RowToolsOfTheCustomKind, ReadTheIdsOfTheChosenGroupsColumn) {
  TestWorld w;
  const cad::ObjectId id = w.AddBox({10, 10, 10});
  w.Start();
  w.dll.ZbxShow("", "");
  OknoZolvex& z = w.component.Window<OknoZolvex>();
  ASSERT_TRUE(z.Option_TipObject(4).Click());
  ASSERT_TRUE(z.Option_UserSolid(GetParam().userSolid).Click());
  // A row as a fill writes it: something in column 1, the ids in the id column.
  z.Tablica.SetTextMatrix(1, 1, "x");
  z.Tablica.SetTextMatrix(1, GetParam().column, std::to_string(id));
  z.Tablica.SetRow(1);
  ASSERT_TRUE(z.Command_Skrit.Click());
  EXPECT_FALSE(w.Drawing().FindEntity(id)->Displayed());

  // A row whose column 1 is empty is left alone.
  ASSERT_TRUE(z.Command_Pokazat.Click());
  z.Tablica.SetTextMatrix(1, 1, "");
  const size_t sent = w.Drawing().Commands().size();
  ASSERT_TRUE(z.Command_Skrit.Click());
  EXPECT_EQ(w.Drawing().Commands().size(), sent);
  EXPECT_TRUE(w.Drawing().FindEntity(id)->Displayed());
}

INSTANTIATE_TEST_SUITE_P(Groups, RowToolsOfTheCustomKind,
                         ::testing::Values(CustomColumn{1, 20}, CustomColumn{4, 19},
                                           CustomColumn{7, 19}));

}  // namespace
}  // namespace velmora::testing
