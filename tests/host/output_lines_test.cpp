// The launcher stand-in's output lines say what happened: outside text on one line with its
// control characters escaped, a cell outside a grid is a bad line naming the grid's size, an
// open-file answer the dialog's filter does not show and a dialog nobody answered are said, a
// window a timer brings up is said, and a modal window keeps the others from a person's input.
#include <gtest/gtest.h>

#include "printable.h"
#include "ui/host_run.h"
#include "ui/site_server.h"

namespace velmora::testing {
namespace {

struct PrintableCase {
  const char* name;
  std::string text;
  std::string shown;
};

class PrintableText : public ::testing::TestWithParam<PrintableCase> {};

TEST_P(PrintableText, KeepsOneLineAndNoControlCharacter) {
  EXPECT_EQ(host::Printable(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintableText,
    ::testing::Values(PrintableCase{"PlainAndCyrillicStay", "Plates Пластины 40×40",
                                    "Plates Пластины 40×40"},
                      PrintableCase{"CrLfIsOneLineBreak", "Processing finished\r\nReplaced - 3",
                                    "Processing finished\\nReplaced - 3"},
                      PrintableCase{"LoneLfAndLoneCr", "a\nb\rc", "a\\nb\\rc"},
                      PrintableCase{"TabWouldSplitADumpedCell", "a\tb", "a\\tb"},
                      PrintableCase{"EscapeSequenceOfATerminal", "\x1b[2J\x1b]0;title\x07",
                                    "\\x1b[2J\\x1b]0;title\\x07"},
                      PrintableCase{"NulAndDelete", std::string("a\0b\x7f", 4), "a\\x00b\\x7f"},
                      // U+009B is the one-character CSI of a terminal.
                      PrintableCase{"C1ControlInUtf8",
                                    "a\xc2\x9b"
                                    "31m",
                                    "a\\u009b31m"},
                      PrintableCase{"ByteThatIsNoUtf8",
                                    "a\x9b"
                                    "31m\xff",
                                    "a\\x9b31m\\xff"},
                      PrintableCase{"BackslashKeepsTheFormReversible", "C:\\n", "C:\\\\n"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// No byte of the output may be a control character but the line ends and the tabs between
// dumped cells.
bool HasRawControl(const std::string& out) {
  for (unsigned char ch : out) {
    if ((ch < 0x20 && ch != '\n' && ch != '\t') || ch == 0x7f) return true;
  }
  return out.find("\xc2\x9b") != std::string::npos;
}

TEST(OutsideText, MessageTitlesAndTableCellsStayOnTheirLinesEscaped) {
  const std::string drawing =
      DrawingOf({R"({"type": "box", "layer": "A\u001b[31m\tB", "size": [10, 10, 10]})"},
                R"({"name": "A\u001b[31m\tB"})");
  HostRun run(drawing, "click OknoZolvex.Command_VibratVse\ndump OknoZolvex.Tablica",
              {"--name", "Vel\r\nmora\x1b[0m"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_FALSE(HasRawControl(run.out)) << run.out;
  EXPECT_EQ(run.Count("msgbox: Vel\\nmora\\x1b[0m | Processing finished | 4160"), 1u) << run.out;
  const auto grid = run.Grid(0);
  ASSERT_EQ(grid.size(), 2u) << run.out;
  // The layer column, one cell: the tab inside the name did not split it.
  EXPECT_EQ(grid[1][5], "A\\x1b[31m\\tB");
  EXPECT_EQ(grid[1].size(), grid[0].size());
}

// ---- cells outside a grid

struct CellCase {
  const char* name;
  const char* line;
  const char* message;
};

class CellOutside : public ::testing::TestWithParam<CellCase> {};

TEST_P(CellOutside, IsABadLineThatNamesTheGridsSize) {
  // One box: the table has its header row and one row, 19 columns.
  HostRun run(DrawingOf({BoxAt(0, 10, 10, 10)}),
              std::string("click OknoZolvex.Command_VibratVse\nselect OknoZolvex.Tablica 1 18\n") +
                  GetParam().line);
  EXPECT_EQ(run.status, host::kExitUsage);
  EXPECT_EQ(run.Count("(OknoZolvex.Tablica takes no input now)"), 0u) << run.out;
  EXPECT_NE(run.err.find(std::string("-e:3: ") + GetParam().message +
                         " is out of range: OknoZolvex.Tablica has 2 rows (0 to 1) and 19 "
                         "columns (0 to 18)"),
            std::string::npos)
      << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CellOutside,
    ::testing::Values(CellCase{"SelectedRow", "select OknoZolvex.Tablica 2", "row 2"},
                      CellCase{"SelectedColumn", "select OknoZolvex.Tablica 1 19", "column 19"},
                      CellCase{"DoubleClickedRow", "dblclick OknoZolvex.Tablica 38 1", "row 38"},
                      CellCase{"HeaderColumn", "header OknoZolvex.Tablica 99", "column 99"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// ---- the open-file dialog

TEST(Dialog, AnAnswerTheFilterDoesNotShowAndADialogNobodyAnsweredAreSaid) {
  testsupport::ScratchFolder dir;
  const std::string csv = (dir / "rules.csv").string();
  const std::string xlsx = (dir / "rules.xlsx").string();
  HostRun run("",
              "click OknoZolvex.mnuFunctionLeaderAtribut\n"
              "open-file " +
                  csv +
                  "\nclick OknoFuncLeaderAtribut.Command_OpenFileExcel\n"
                  "click OknoFuncLeaderAtribut.Command_OpenFileExcel\n"
                  "open-file " +
                  xlsx +
                  "\nclick OknoFuncLeaderAtribut.Command_OpenFileExcel\n"
                  "cancel-file\nclick OknoFuncLeaderAtribut.Command_OpenFileExcel");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(
      run.LinesStartingWith("dialog: "),
      (std::vector<std::string>{"dialog: open-file " + csv +
                                    " is not shown by the filter \"Excel Files(*.xls)\" (*.xls*)",
                                "dialog: open-file cancelled (no open-file answer queued)"}))
      << run.out;
  // The workbook the filter shows was taken: its read failed (no such file) and said so.
  EXPECT_EQ(run.Count("msgbox: Velmora | Error import | 16"), 1u) << run.out;
}

// ---- windows that come up by themselves, and modal windows

TEST(Windows, ATimersWindowIsSaidAndAModalOneKeepsTheOthersFromInputUntilItGoes) {
  SiteServer site;
  site.Serve("/korvane/download/version.txt", "1.4");
  site.Serve("/news/news.txt", "Version 1.4\r\n\x1b[1mout now\x1b[0m");
  HostRun run(DrawingOf({BoxAt(0, 10, 10, 10)}),
              "advance 5\ndump Okno_News.Text_News\nclick OknoZolvex.Command_VibratVse\n"
              "click OknoZolvex.mnuAbout\nclick Okno_News.Command_Ok\n"
              "click OknoZolvex.Command_VibratVse\nadvance 5",
              {"--site-ru", site.Base(), "--site-intl", site.Base()});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = run.Lines();
  auto after = [&](const std::string& command) {
    const auto at = std::find(lines.begin(), lines.end(), "> " + command);
    return at == lines.end() || at + 1 == lines.end() ? std::string("(none)") : *(at + 1);
  };
  EXPECT_EQ(after("advance 5"), "window: Okno_News \"News\" shown modal");
  EXPECT_EQ(after("dump Okno_News.Text_News"), "Version 1.4\\n\\x1b[1mout now\\x1b[0m");
  // While the news is up the main window takes no click, and the line names the news window.
  EXPECT_EQ(
      run.Count("(OknoZolvex.Command_VibratVse takes no input now: Okno_News is shown modal)"), 1u)
      << run.out;
  EXPECT_EQ(run.Count("(OknoZolvex.mnuAbout takes no input now: Okno_News is shown modal)"), 1u);
  // Once it is closed the selection runs; the update window then comes up modeless.
  EXPECT_EQ(run.Count(kProcessingFinished), 1u) << run.out;
  EXPECT_EQ(run.Count("window: OknoObnovlenie \"Velmora - Check for updates\" shown"), 1u)
      << run.out;
  EXPECT_EQ(run.LinesStartingWith("window: ").size(), 2u) << run.out;
}

TEST(Windows, AWindowACommandOpensIsThatCommandsDoingAndNotSaid) {
  HostRun run("", "click OknoZolvex.mnuLeader\nclick OknoZolvex.mnuLang\ndump OknoLang");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.LinesStartingWith("window: ").empty()) << run.out;
  // The language window is modal: the leader window takes no click meanwhile.
  HostRun blocked(
      "", "click OknoZolvex.mnuLeader\nclick OknoZolvex.mnuLang\nclick OknoLeader.Command_Save");
  EXPECT_EQ(blocked.Count("(OknoLeader.Command_Save takes no input now: OknoLang is shown modal)"),
            1u)
      << blocked.out;
}

}  // namespace
}  // namespace velmora::testing
