// How a run of the launcher stand-in ends: every file it writes has its line, saved or not, a
// failed save does not keep the others from being saved, a bad line still stops the component
// and saves what the run made, a settings folder that cannot be made is said at start and at
// stop, a settings file that cannot be written at stop, and --fresh starts from settings of its own that are gone afterwards.
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "ui/host_run.h"

namespace velmora::testing {
namespace {

namespace fs = std::filesystem;

const std::string kTwoBoxes = DrawingOf({BoxAt(0, 10, 10, 10), BoxAt(50, 20, 10, 10)});
const std::string kSelectAndExportTwice =
    "click OknoZolvex.Command_VibratVse\nclick OknoZolvex.Command_ExportExcel\n"
    "click OknoZolvex.Command_ExportExcel";

TEST(RunEnd, AFileThatCannotBeSavedIsSaidAndTheOthersAreStillSaved) {
  // A folder where the first workbook should go: that file cannot be written, whoever runs.
  testsupport::ScratchFolder out;
  fs::create_directories(out / "Book1.xlsx");
  HostRun run(kTwoBoxes, kSelectAndExportTwice,
              {"--out", out.Path().string(), "--view", (out / "view.svg").string()});
  EXPECT_EQ(run.status, host::kExitUsage);
  const std::vector<std::string> ends = run.LinesStartingWith("excel: ");
  ASSERT_EQ(ends.size(), 2u) << run.out;
  EXPECT_EQ(ends[0].rfind("excel: not saved Book1.xlsx: ", 0), 0u) << ends[0];
  EXPECT_EQ(ends[1], "excel: saved Book2.xlsx");
  EXPECT_EQ(run.Count("drawing: saved drawing.json"), 1u) << run.out;
  EXPECT_EQ(run.Count("view: saved view.svg"), 1u) << run.out;
  EXPECT_TRUE(fs::is_regular_file(out / "Book2.xlsx"));
  EXPECT_TRUE(fs::is_regular_file(out / "drawing.json"));
  EXPECT_TRUE(fs::is_directory(out / "Book1.xlsx"));
  EXPECT_NE(run.err.find("velmora-host: option --out: Book1.xlsx: "), std::string::npos) << run.err;
}

TEST(RunEnd, ALineThatStopsTheRunStillStopsTheComponentAndSavesWithLines) {
  HostRun run(kTwoBoxes,
              "click OknoZolvex.Command_VibratVse\nclick OknoZolvex.Option_TipObject(2)\n"
              "click OknoZolvex.Command_ExportExcel\nclick OknoZolvex.Command_ExportCad");
  EXPECT_EQ(run.status, host::kExitUsage);
  EXPECT_NE(run.err.find("-e:4: no control Command_ExportCad"), std::string::npos) << run.err;
  EXPECT_EQ(run.Count("excel: saved Book1.xlsx"), 1u) << run.out;
  EXPECT_EQ(run.Count("drawing: saved drawing.json"), 1u) << run.out;
  EXPECT_TRUE(fs::is_regular_file(run.dir / "out" / "Book1.xlsx"));
  // The stop wrote the settings: the kind chosen comes back at the next start.
  HostRun next(kTwoBoxes, "dump OknoZolvex.Option_TipObject(2)",
               {"--appdata", (run.dir / "appdata").string()});
  EXPECT_EQ(next.Dump(0), std::vector<std::string>{"True"});
}

TEST(RunEnd, ASettingsFolderThatCannotBeMadeIsSaidAtStartAndAtStop) {
  testsupport::ScratchFolder appData;
  std::ofstream(appData / "Korvane") << "a file where the settings folder goes";
  const std::string folder = (appData / "Korvane").string();
  HostRun run(kTwoBoxes, "click OknoZolvex.Check_SummStroki\nstop",
              {"--appdata", appData.Path().string()});
  ASSERT_EQ(run.status, host::kExitUsage) << run.err;
  EXPECT_EQ(run.err, "velmora-host: settings: not saved: " + folder +
                         " is not a folder (a file is in its place)\n");
  const std::vector<std::string> lines = run.Lines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.front(), "settings: " + folder +
                               " is not a folder (a file is in its place); the run starts from "
                               "the default settings and cannot save them");
  EXPECT_EQ(
      run.Count("settings: not saved: " + folder + " is not a folder (a file is in its place)"), 1u)
      << run.out;
  HostRun usable(kTwoBoxes, "stop");
  EXPECT_EQ(usable.status, 0) << usable.err;
  EXPECT_TRUE(usable.LinesStartingWith("settings: ").empty()) << usable.out;
}

TEST(RunEnd, ASettingsFileThatCannotBeWrittenIsSaidAtStop) {
  // A first run makes the settings file; made read-only, the next run's stop cannot write it.
  testsupport::ScratchFolder appData;
  HostRun(kTwoBoxes, "stop", {"--appdata", appData.Path().string()});
  const fs::path file = appData / "Korvane" / "UniZolvex.ini";
  ASSERT_TRUE(fs::is_regular_file(file));
  fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  HostRun run(kTwoBoxes, "click OknoZolvex.Option_TipObject(2)\nstop", {"--appdata", appData.Path().string()});
  ASSERT_EQ(run.status, host::kExitUsage) << run.err;
  EXPECT_EQ(run.err, "velmora-host: settings: not saved: " + file.string() + ": the file is read-only\n");
  EXPECT_EQ(run.LinesStartingWith("settings: "),
            std::vector<std::string>{"settings: not saved: " + file.string() + ": the file is read-only"})
      << run.out;
  fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
}

TEST(RunEnd, FreshSettingsAreTheDefaultsEveryTimeAndLeaveNothingBehind) {
  // The sheet kind is chosen and kept by the stop; a run on the same settings starts with it,
  // a fresh run with the box kind.
  const std::string choose = "click OknoZolvex.Option_TipObject(2)\nstop";
  const std::string look =
      "dump OknoZolvex.Option_TipObject(2)\ndump OknoZolvex.Option_TipObject(0)";
  testsupport::ScratchFolder appData, temporary;
  const std::string kept = appData.Path().string();
  HostRun(kTwoBoxes, choose, {"--appdata", kept});
  HostRun again(kTwoBoxes, look, {"--appdata", kept});
  EXPECT_EQ(again.Dump(0), std::vector<std::string>{"True"});

  // The fresh folder goes under TMPDIR: this test's own, so that what is left shows.
  setenv("TMPDIR", temporary.Path().c_str(), 1);
  auto freshRun = [&](const std::string& script) {
    std::ostringstream out, err;
    const int status = host::RunHost({"--fresh", "--no-cad", "--out", (temporary / "out").string(),
                                      "--locale", "point", "-e", script},
                                     out, err);
    EXPECT_EQ(status, 0) << err.str();
    return out.str();
  };
  freshRun(choose);
  const std::string fresh = freshRun(look);
  unsetenv("TMPDIR");
  EXPECT_NE(fresh.find("> dump OknoZolvex.Option_TipObject(2)\nFalse\n> dump "
                       "OknoZolvex.Option_TipObject(0)\nTrue\n"),
            std::string::npos)
      << fresh;
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(temporary.Path()))
    left.push_back(entry.path().filename());
  EXPECT_EQ(left, std::vector<std::string>{"out"});

  std::ostringstream out, err;
  EXPECT_EQ(host::RunHost({"--fresh", "--appdata", kept, "--no-cad", "-e", "stop"}, out, err),
            host::kExitUsage);
  EXPECT_NE(err.str().find("--fresh and --appdata exclude each other"), std::string::npos)
      << err.str();
}

}  // namespace
}  // namespace velmora::testing
