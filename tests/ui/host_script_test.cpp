// The launcher stand-in's command line and script: bad options and bad lines end the run with
// status 2 and name the line; a script that ran ends with 0 and prints what the component
// showed.
#include <fstream>

#include <gtest/gtest.h>

#include "host_run.h"
#include "site_server.h"

namespace velmora::testing {
namespace {

struct BadInput {
  const char* name;
  std::vector<std::string> args;
  const char* message;  // a part of what the run says on its error stream
};

class HostRejects : public ::testing::TestWithParam<BadInput> {};

TEST_P(HostRejects, WithStatusTwoAndSaysWhere) {
  testsupport::ScratchFolder dir;
  std::vector<std::string> args = {"--appdata", (dir / "appdata").string(), "--out",
                                   (dir / "out").string()};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  std::ostringstream out, err;
  EXPECT_EQ(host::RunHost(args, out, err), host::kExitUsage);
  EXPECT_NE(err.str().find(GetParam().message), std::string::npos) << err.str();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostRejects,
    ::testing::Values(
        BadInput{"UnknownOption", {"--colour", "red"}, "unknown option --colour"},
        BadInput{"LocaleOfAnotherName", {"--locale", "dot"}, "--locale"},
        BadInput{"OptionWithoutValue", {"--drawing"}, "a value is missing"},
        BadInput{"NoCadWithADrawing", {"--no-cad", "--drawing", "x.json"}, "exclude"},
        BadInput{"UnreadableDrawing", {"--drawing", "/nonexistent/d.json"}, "--drawing"},
        BadInput{"UnknownCommand", {"--no-cad", "-e", "dump OknoZolvex.Tablica;clik x"},
                 "-e:2: unknown command \"clik\""},
        BadInput{"HeaderWithoutAColumn", {"--no-cad", "-e", "header OknoZolvex.Tablica"},
                 "-e:1: expected header WINDOW.GRID COL"},
        BadInput{"AfterZeroPumps", {"--no-cad", "-e", "after 0 stop"}, "-e:1"},
        BadInput{"UnknownAnswer", {"--no-cad", "-e", "answer Maybe"}, "unknown answer"},
        BadInput{"ControlThatIsNotThere", {"--no-cad", "-e", "click OknoZolvex.Nothing"},
                 "no control Nothing on OknoZolvex"},
        BadInput{"WindowThatIsNotThere", {"--no-cad", "-e", "dump Okno.X"}, "-e:1: no window Okno"},
        BadInput{"DrawingSavedWhereNoFolderIs", {"-e", "save-drawing /dev/null/d.json"},
                 "-e:1: /dev/null/d.json"},
        BadInput{"OutputFolderThatCannotBeMade", {"--out", "/dev/null/out", "-e", "stop"},
                 "option --out"},
        BadInput{"GridCommandOnAButton", {"--no-cad", "-e", "select OknoZolvex.Command_Vibrat 1"},
                 "is no grid"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Host, NamesTheLineOfABadScriptFileAndRunsNothingOfIt) {
  testsupport::ScratchFolder dir;
  const std::filesystem::path script = dir / "s.txt";
  std::ofstream(script) << "# a comment\n\nclick OknoZolvex.Command_VibratVse\npick 12 x\n";
  std::ostringstream out, err;
  EXPECT_EQ(host::RunHost({"--no-cad", "--out", (dir / "out").string(), script.string()}, out,
                          err),
            host::kExitUsage);
  EXPECT_NE(err.str().find(script.string() + ":4"), std::string::npos) << err.str();
  EXPECT_EQ(out.str(), "");
}

TEST(Host, RunsAScriptPrintsMessageBoxesAndSavesTheDrawing) {
  // No CAD program: the connection asks whether to start one; the script answers No.
  HostRun run("", "answer No\nclick OknoZolvex.Command_VibratVse  # all solids\n"
                  "dump OknoZolvex.Command_VibratVse\nstop\nclick OknoZolvex.Command_Vibrat");
  ASSERT_EQ(run.status, host::kExitOk) << run.err;
  ASSERT_FALSE(run.LinesStartingWith("msgbox: ").empty());
  EXPECT_EQ(run.LinesStartingWith("msgbox: ")[0],
            "msgbox: Select | CAD is not open! Open CAD? | 36");
  EXPECT_EQ(run.Dump(0), std::vector<std::string>{"Selection All"});
  // The run ends at stop: the line after it is not carried out.
  EXPECT_EQ(run.Count("> click OknoZolvex.Command_Vibrat"), 0u);
}

TEST(Host, CadNameChoosesTheProgramToConnectTo) {
  // AutoCAD runs with the drawing, but the launcher names nanoCAD: none of that runs, so the
  // connection asks whether to start it.
  HostRun run(DrawingOf({}), "answer No\nclick OknoZolvex.Command_VibratVse",
              {"--cad-name", "nanoCAD"});
  ASSERT_EQ(run.status, host::kExitOk) << run.err;
  ASSERT_FALSE(run.LinesStartingWith("msgbox: ").empty());
  EXPECT_EQ(run.LinesStartingWith("msgbox: ")[0],
            "msgbox: Select | CAD is not open! Open CAD? | 36");
}

TEST(Host, SiteOptionsPointTheUpdateCheckAtTheGivenServer) {
  SiteServer ru, intl;
  ru.Serve("/korvane/download/version.txt", "1.4");
  HostRun run("", "advance 10\nstop", {"--site-ru", ru.Base(), "--site-intl", intl.Base()});
  ASSERT_EQ(run.status, host::kExitOk) << run.err;
  // The version file always comes from the Russian-language site, on the tenth second.
  EXPECT_EQ(ru.Hits("/korvane/download/version.txt"), 1);
  EXPECT_EQ(intl.Hits("/korvane/download/version.txt"), 0);
}

}  // namespace
}  // namespace velmora::testing
