// The launcher stand-in as a tool: usage and version, the controls listing and the nearest
// names, the prompts nobody answered, the effect lines, the progress lines, numbers out of
// range, and the SVG picture of the CAD window.
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "ui/host_run.h"

namespace velmora::testing {
namespace {

// ---- the program as a process

struct ProcessRun {
  int status = -1;
  std::string out;
  std::string err;
};

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs the built program in `folder` with these arguments, its streams into files there.
ProcessRun RunProgram(const std::filesystem::path& folder, const std::vector<std::string>& args) {
  auto quoted = [](const std::string& text) {
    std::string q = "'";
    for (char ch : text) q += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return q + "'";
  };
  std::string command = "cd " + quoted(folder.string()) + " && " + quoted(VELMORA_HOST_PROGRAM);
  for (const std::string& a : args) command += " " + quoted(a);
  command += " >" + quoted((folder / "stdout.txt").string()) + " 2>" +
             quoted((folder / "stderr.txt").string());
  ProcessRun run;
  const int raw = std::system(command.c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = ReadAll(folder / "stdout.txt");
  run.err = ReadAll(folder / "stderr.txt");
  return run;
}

struct ProcessCase {
  const char* name;
  std::vector<std::string> args;  // "{dir}" stands for the scratch folder
  int status;
  const char* out;  // a part of the output stream ("" for none)
  const char* err;  // a part of the error stream ("" for none)
};

class Program : public ::testing::TestWithParam<ProcessCase> {};

TEST_P(Program, EndsWithItsStatusAndSaysWhatItShould) {
  testsupport::ScratchFolder dir;
  std::vector<std::string> args;
  for (std::string a : GetParam().args) {
    if (const size_t at = a.find("{dir}"); at != std::string::npos) a.replace(at, 5, dir.Path().string());
    args.push_back(a);
  }
  const ProcessRun run = RunProgram(dir.Path(), args);
  EXPECT_EQ(run.status, GetParam().status) << run.err;
  EXPECT_NE(run.out.find(GetParam().out), std::string::npos) << run.out;
  EXPECT_NE(run.err.find(GetParam().err), std::string::npos) << run.err;
  // Help, version and a bare call write nothing into the current folder.
  if (args.size() <= 1) {
    EXPECT_FALSE(std::filesystem::exists(dir / "drawing.json"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Program,
    ::testing::Values(
        ProcessCase{"Help", {"--help"}, 0, "Usage: velmora-host [OPTIONS] [script-file]", ""},
        ProcessCase{"ShortHelpNamesTheScriptCommands", {"-h"}, 0, "docs/host.md", ""},
        ProcessCase{"Version", {"--version"}, 0, "velmora-host 1.3\n", ""},
        ProcessCase{"NoArgumentsPrintsTheUsage", {}, 2, "", "Usage: velmora-host"},
        ProcessCase{"AdvanceOutOfRange",
                    {"--no-cad", "--appdata", "{dir}/a", "--out", "{dir}/o", "-e", "advance 1e17"},
                    2,
                    "",
                    "-e:1: advance: 1e17 seconds is out of range"},
        // A settings folder that cannot be made is a bad option, not an abort.
        ProcessCase{"AppDataThatCannotBeMade",
                    {"--no-cad", "--appdata", "/dev/null/a", "-e", "stop"},
                    2,
                    "",
                    "option --appdata: /dev/null/a"},
        ProcessCase{
            "ViewSizeOutOfRange",
            {"--no-cad", "--view-size", "50", "-e", "stop"},
            2,
            "",
            "option --view-size: expected a whole number of pixels from 100 to 20000, not \"50\""},
        // What was printed before the error got through the pipe, then the error.
        ProcessCase{"OutputBeforeAnErrorIsKept",
                    {"--no-cad", "--appdata", "{dir}/a", "--out", "{dir}/o", "-e",
                     "dump OknoZolvex.Command_Vibrat; click OknoZolvex.Nothing"},
                    2,
                    "> dump OknoZolvex.Command_Vibrat\n",
                    "-e:2: no control Nothing"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// ---- options

TEST(Options, ScriptTextsKeepTheirOrderAndAnOptionGivenTwiceTakesTheLast) {
  testsupport::ScratchFolder dir;
  std::ofstream(dir / "s.txt") << "stop\n";
  const host::Options o = host::ParseOptions(
      {"--name", "a", "-e", "dump X", (dir / "s.txt").string(), "--name", "b", "-e", "dump Y;dump Z"});
  EXPECT_EQ(o.name, "b");
  std::vector<std::string> lines;
  for (const host::ScriptLine& l : o.lines) lines.push_back(l.where.substr(l.where.rfind('/') + 1) + " " + l.text);
  EXPECT_EQ(lines, (std::vector<std::string>{"-e:1 dump X", "s.txt:1 stop", "-e:2 dump Y", "-e:3 dump Z"}));
}

// The program's streams reach their target at the end of each line, not at the end of the run.
TEST(Output, EachLineIsFlushedAsItEnds) {
  // A target that keeps what it had been given at each flush.
  class Target : public std::stringbuf {
   public:
    std::vector<std::string> flushed;

   protected:
    int sync() override {
      flushed.push_back(str());
      return 0;
    }
  } target;
  host::LineFlushingBuffer buffer(&target);
  std::ostream out(&buffer);
  out << "> click OknoZolvex.Command_VibratVse\nmsgbox: ";
  EXPECT_EQ(target.flushed, std::vector<std::string>{"> click OknoZolvex.Command_VibratVse\n"});
  out << "Velmora\n";
  EXPECT_EQ(target.flushed.back(), "> click OknoZolvex.Command_VibratVse\nmsgbox: Velmora\n");
  EXPECT_EQ(target.flushed.size(), 2u);
}

// ---- script lines refused before the run

struct Refused {
  const char* name;
  const char* script;
  const char* message;  // a part of the error
};

class ScriptRefuses : public ::testing::TestWithParam<Refused> {};

TEST_P(ScriptRefuses, WithStatusTwoNamingTheLine) {
  HostRun run(DrawingOf({BoxAt(0, 10, 10, 10)}), GetParam().script);
  EXPECT_EQ(run.status, host::kExitUsage);
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptRefuses,
    ::testing::Values(
        Refused{"AdvanceBeyondADay", "advance 1e17", "-e:1: advance: 1e17 seconds is out of range"},
        Refused{"AdvanceBeyondADouble", "advance 1e400", "-e:1: advance: 1e400 seconds is out of range"},
        Refused{"PointBeyondADouble", "point 1e400 0 0", "-e:1: the number 1e400 is out of range"},
        Refused{"PointNotANumber", "point nan 0 0", "-e:1: expected a number, not \"nan\""},
        Refused{"PumpsTooFarAhead", "after 99999999999999999999 stop", "-e:1: after: N 99999999999999999999 is out of range"},
        Refused{"RowBeyondAWholeNumber", "select OknoZolvex.Tablica 99999999999",
                "-e:1: row or column 99999999999 is out of range"},
        Refused{"IndexBeyondAnArray", "click OknoZolvex.Option_TipObject(99999)",
                "-e:1: index 99999 is out of range"},
        Refused{"ControlsOfAControl", "controls OknoZolvex.Tablica", "-e:1: expected controls WINDOW"},
        Refused{"MisspeltControl", "click OknoZolvex.Command_ExportCad",
                "no control Command_ExportCad on OknoZolvex; nearest: Command_ExportCAD"},
        Refused{"MisspeltWindow", "controls OknoZolvx", "no window OknoZolvx; nearest: OknoZolvex"},
        Refused{"LayoutThatIsNotThere", "layout Layuot1", "no layout Layuot1; nearest: Layout1"},
        Refused{"SpaceOfNoKind", "space sheet", "-e:1: expected space model|paper"},
        Refused{"ObjectOfALayoutThatIsNotThere", "entity @Sheet9/1", "-e:1: no layout Sheet9"},
        Refused{"ObjectBeyondALayout", "entity @Layout1/5", "-e:1: layout Layout1 holds 0 objects"},
        Refused{"ViewThatCannotBeWritten", "save-view /nonexistent/folder/v.svg", "-e:1: "}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// ---- the controls listing

TEST(Controls, ListsEachControlWithItsKindTextAndWhetherItTakesInput) {
  HostRun run("", "controls OknoZolvex");
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* line : {"Command_ExportCAD\tbutton\t\"Create a table in CAD\"\tready",
                           "Option_TipObject(1)\toption\t\"Cylinder\"\tready",
                           "Check_SummStroki\tcheck box\t\"Summarize Rows\"\tready",
                           "Tablica\tgrid\t\"2 rows, 19 columns\"\tready",
                           "Combo_NameSloi\tcombo box\t\"\"\tno input",
                           "mnuLeader\tmenu item\t\"Leaders\"\tready"}) {
    EXPECT_EQ(run.Count(line), 1u) << line << "\n" << run.out;
  }
}

// ---- prompts nobody answered

TEST(Prompts, AnUnansweredPromptSaysItWasCancelledAndAnAnsweredOneDoesNot) {
  const std::string drawing = DrawingOf({BoxAt(0, 10, 10, 10), BoxAt(50, 20, 10, 10)});
  HostRun unanswered(drawing, "click OknoZolvex.Command_VibratVse\nclick OknoZolvex.Command_ExportCAD");
  ASSERT_EQ(unanswered.status, 0) << unanswered.err;
  EXPECT_EQ(unanswered.Count("cad: prompt \"Insert point:\" cancelled"), 1u) << unanswered.out;
  EXPECT_EQ(ReadAll(unanswered.dir / "out" / "drawing.json").find("\"table\""), std::string::npos);

  testsupport::ScratchFolder pictures;
  HostRun answered(drawing, "click OknoZolvex.Command_VibratVse\npoint 0 0 0\nclick OknoZolvex.Command_ExportCAD",
                   {"--view", (pictures / "table.svg").string()});
  ASSERT_EQ(answered.status, 0) << answered.err;
  EXPECT_TRUE(answered.LinesStartingWith("cad: prompt ").empty()) << answered.out;
  EXPECT_NE(ReadAll(answered.dir / "out" / "drawing.json").find("\"table\""), std::string::npos);
  // The picture shows the CAD table with its texts.
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file((pictures / "table.svg").c_str()));
  std::set<std::string> texts;
  for (const pugi::xpath_node& n : doc.select_nodes("//g[@class='table']/text")) texts.insert(n.node().text().get());
  EXPECT_TRUE(texts.count("Vector 1")) << answered.out;
  EXPECT_TRUE(texts.count("20")) << answered.out;
}

// ---- effect lines

TEST(Effects, HighlightZoomAndSpaceSwitchesAreSaidAsTheyHappen) {
  std::string drawing = DrawingOf({BoxAt(0, 10, 10, 10), BoxAt(50, 20, 10, 10)});
  drawing.back() = ',';
  drawing += R"("layouts": [{"name": "Layout1", "paper": [
      {"type": "viewport", "center": [150, 100, 0], "width": 200, "height": 100}]}]})";
  HostRun run(drawing,
              "click OknoZolvex.Command_VibratVse\ndump OknoZolvex.Tablica\nselect OknoZolvex.Tablica 1\n"
              "click OknoZolvex.Command_PokazatBlok\nlayout Layout1\nspace model\nspace paper\n"
              "layout Layout1\nlayout Model");
  ASSERT_EQ(run.status, 0) << run.err;
  // Row 1 is the smaller box.
  const std::string id = run.Grid(0).at(1).back();
  const std::vector<std::string> cad = run.LinesStartingWith("cad: ");
  ASSERT_EQ(cad.size(), 6u) << run.out;
  // The row's box runs from (0, 0, 0) to (10, 10, 10).
  EXPECT_EQ(cad[0], "cad: zoom window (0, 0, 0) (10, 10, 10)");
  EXPECT_EQ(cad[1], "cad: highlight " + id);
  EXPECT_EQ(cad[2], "cad: layout Layout1, paper space");
  EXPECT_EQ(cad[3].rfind("cad: layout Layout1, model space in viewport ", 0), 0u) << cad[3];
  EXPECT_EQ(cad[4], "cad: layout Layout1, paper space");
  // Switching to the layout already active says nothing.
  EXPECT_EQ(cad[5], "cad: layout Model");
}

// ---- progress lines

std::vector<std::string> LinesOf(const std::string& text, const std::string& prefix) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(prefix, 0) == 0) lines.push_back(line);
  }
  return lines;
}

TEST(Progress, OneLineATenthOfEachLoopOnTheErrorStreamOnlyWhenAsked) {
  std::vector<std::string> boxes;
  for (int i = 0; i < 25; ++i) boxes.push_back(BoxAt(100.0 * i, 10, 10, 1 + i));
  HostRun run(DrawingOf(boxes), "click OknoZolvex.Command_VibratVse", {"--progress"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(LinesOf(run.out, "progress: ").empty());
  // Each loop: its caption and the counts 3, 5, 8, ... 25 of 25, ten lines.
  std::map<std::string, std::vector<int>> counts;
  for (const std::string& line : LinesOf(run.err, "progress: ")) {
    const size_t of = line.rfind(" of 25");
    ASSERT_NE(of, std::string::npos) << line;
    const size_t number = line.rfind(' ', of - 1);
    counts[line.substr(10, number - 10)].push_back(std::stoi(line.substr(number + 1, of - number - 1)));
  }
  ASSERT_FALSE(counts.empty()) << run.err;
  for (const auto& [caption, seen] : counts) {
    EXPECT_EQ(seen, (std::vector<int>{3, 5, 8, 10, 13, 15, 18, 20, 23, 25})) << caption;
  }

  HostRun quiet(DrawingOf(boxes), "click OknoZolvex.Command_VibratVse");
  EXPECT_TRUE(LinesOf(quiet.err, "progress: ").empty()) << quiet.err;
}

// ---- the picture

// The viewBox of a picture: x, y (down), width, height.
std::array<double, 4> ViewBox(const pugi::xml_document& doc) {
  std::istringstream in(doc.child("svg").attribute("viewBox").value());
  std::array<double, 4> box{};
  for (double& v : box) in >> v;
  return box;
}

// The picture follows the CAD window's view: the whole drawing until something zooms, the
// zoom window after HighLight, the whole drawing again after a zoom to the extents.
TEST(Picture, FramesTheWholeDrawingOrTheWindowTheViewWasZoomedTo) {
  // Rows by size: 1 the 10-long box at x = 0, 2 the 20-long one at x = 100 (10 deep).
  const std::string drawing = DrawingOf({BoxAt(0, 10, 10, 10), BoxAt(100, 20, 10, 10)});
  testsupport::ScratchFolder pictures;
  HostRun run(
      drawing,
      "save-view " + (pictures / "before.svg").string() +
          "\nclick OknoZolvex.Command_VibratVse\nselect OknoZolvex.Tablica 2\n"
          "click OknoZolvex.Command_PokazatBlok\nsave-view " +
          (pictures / "zoomed.svg").string() +
          "\nclick OknoZolvex.mnuDetailing\nclick OknoDetailing.Command_Start\nlayout Model\n"
          "save-view " +
          (pictures / "extents.svg").string(),
      {"--view-size", "640"});
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.Count("cad: zoom window (100, 0, 0) (120, 10, 10)"), 1u) << run.out;
  ASSERT_EQ(run.Count("cad: zoom extents"), 1u) << run.out;
  // The drawing spans 0..120 by 0..10; the margin is 2 % of the larger side (2.4).
  const std::array<double, 4> whole{-2.4, -12.4, 124.8, 14.8};
  // The zoom window is 20 by 10; its margin is the least one, 1.
  const std::array<double, 4> zoomed{99, -11, 22, 12};
  for (const auto& [file, frame] : {std::pair{"before.svg", whole}, std::pair{"zoomed.svg", zoomed},
                                    std::pair{"extents.svg", whole}}) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((pictures / file).c_str())) << file;
    const std::array<double, 4> box = ViewBox(doc);
    for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(box[k], frame[k], 1e-6) << file << " viewBox " << k;
    EXPECT_STREQ(doc.child("svg").attribute("width").value(), "640") << file;
  }
}

// A detail sheet shows each row's dimension: its extension and dimension lines with the
// arrowheads, and the length on the sheet as its text.
TEST(Picture, ADetailSheetShowsItsDimensionsWithTheirLengths) {
  // Two plates, wider than deep; the default scale 1 : 20 puts 400 and 300 at 20 and 15.
  const std::string drawing = DrawingOf({BoxAt(0, 400, 200, 10), BoxAt(1000, 300, 100, 10)});
  testsupport::ScratchFolder pictures;
  HostRun run(drawing,
              "click OknoZolvex.Command_VibratVse\nclick OknoZolvex.mnuDetailing\n"
              "set OknoDetailing.Check_SozdatRazmer 1\nclick OknoDetailing.Command_Start",
              {"--view", (pictures / "sheet.svg").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file((pictures / "sheet.svg").c_str()));
  EXPECT_STREQ(doc.child("svg").child("title").text().get(), "Detailing");
  EXPECT_EQ(doc.select_nodes("//g[@class='viewport']").size(), 2u);
  std::multiset<std::string> lengths;
  for (const pugi::xpath_node& n : doc.select_nodes("//g[@class='dimension']")) {
    EXPECT_STREQ(n.node().attribute("data-layer").value(), "D_DIM");
    // Two extension lines, the dimension line, two arrowheads.
    EXPECT_EQ(n.node().select_nodes("polyline").size(), 5u);
    lengths.insert(n.node().child("text").text().get());
  }
  EXPECT_EQ(lengths, (std::multiset<std::string>{"15", "20"})) << run.out;
}

// The solid groups of a picture by their ids, with their classes and points.
struct Picture {
  bool parsed = false;
  std::map<std::string, std::string> solidClass;
  std::map<std::string, std::vector<std::array<double, 2>>> solidPoints;
  std::vector<std::pair<std::string, std::array<double, 2>>> leaders;  // text, arrow point
  size_t viewports = 0;
  size_t solidsInViewports = 0;
};

std::vector<std::array<double, 2>> PointsOf(const pugi::xml_node& polyline) {
  std::vector<std::array<double, 2>> points;
  std::istringstream in(polyline.attribute("points").value());
  for (std::string pair; in >> pair;) {
    const size_t comma = pair.find(',');
    // The picture's y runs down: turned back to the drawing's.
    points.push_back({std::stod(pair.substr(0, comma)), -std::stod(pair.substr(comma + 1))});
  }
  return points;
}

Picture ReadPicture(const std::filesystem::path& path) {
  Picture p;
  pugi::xml_document doc;
  p.parsed = doc.load_file(path.c_str());
  for (const pugi::xpath_node& n : doc.select_nodes("//g[starts-with(@class, 'solid')]")) {
    const std::string id = n.node().attribute("data-id").value();
    p.solidClass[id] = n.node().attribute("class").value();
    for (const pugi::xml_node& line : n.node().children("polyline")) {
      for (const auto& point : PointsOf(line)) p.solidPoints[id].push_back(point);
    }
  }
  for (const pugi::xpath_node& n : doc.select_nodes("//g[@class='mleader']")) {
    const auto points = PointsOf(n.node().child("polyline"));
    if (!points.empty()) p.leaders.emplace_back(n.node().child("text").text().get(), points.front());
  }
  p.viewports = doc.select_nodes("//g[@class='viewport']").size();
  p.solidsInViewports = doc.select_nodes("//g[@class='viewport']//g[starts-with(@class, 'solid')]").size();
  return p;
}

TEST(Picture, OneGroupPerShownSolidWithItsEdgesTheHiddenLeftOutTheHighlightedMarked) {
  const std::string drawing = DrawingOf(
      {BoxAt(0, 20, 10, 5), BoxAt(100, 30, 10, 5), BoxAt(200, 40, 10, 5),
       R"({"type": "box", "layer": "Off", "size": [5, 5, 5]})"},
      R"({"name": "A", "color": 1}, {"name": "Off", "on": false})");
  // Rows by size: 1 the 20-long box, 2 the 30-long, 3 the 40-long.
  testsupport::ScratchFolder pictures;
  HostRun run(drawing,
              "click OknoZolvex.Command_VibratVse\ndump OknoZolvex.Tablica\n"
              "select OknoZolvex.Tablica 1\nclick OknoZolvex.Command_Skrit\n"
              "select OknoZolvex.Tablica 3\nclick OknoZolvex.Command_PokazatBlok\n"
              "save-view " + (pictures / "picture.svg").string(),
              {"--view", (pictures / "end.svg").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.Count("view: saved end.svg"), 1u);
  const auto grid = run.Grid(0);
  ASSERT_EQ(grid.size(), 4u);
  const std::string hidden = grid[1].back(), shown = grid[2].back(), lit = grid[3].back();

  for (const char* file : {"picture.svg", "end.svg"}) {
    const Picture p = ReadPicture(pictures / file);
    ASSERT_TRUE(p.parsed) << file;
    // The hidden box and the box on the layer that is off are absent.
    EXPECT_EQ(p.solidClass, (std::map<std::string, std::string>{{shown, "solid"}, {lit, "solid highlighted"}}))
        << file;
    // Seen from above, the 30-long box at x = 100 is its outline, 100..130 by 0..10.
    ASSERT_FALSE(p.solidPoints.at(shown).empty());
    std::set<std::array<double, 2>> corners(p.solidPoints.at(shown).begin(), p.solidPoints.at(shown).end());
    EXPECT_EQ(corners, (std::set<std::array<double, 2>>{{100, 0}, {130, 0}, {100, 10}, {130, 10}})) << file;
  }
}

// A box seen along (1, 1, 1) through a viewport: the kernel's hidden-line removal leaves the
// nine edges a viewer sees of its twelve.
TEST(Picture, ASolidSeenAtAnAngleShowsOnlyItsVisibleEdges) {
  const std::string drawing = R"({"layers": [{"name": "A"}], "model": [)" + BoxAt(0, 20, 20, 20) +
                              R"(], "layouts": [{"name": "Layout1", "paper": [
      {"type": "viewport", "center": [100, 100, 0], "width": 100, "height": 100, "direction": [1, 1, 1],
       "target": [10, 10, 10]}]}], "activeLayout": "Layout1"})";
  testsupport::ScratchFolder pictures;
  HostRun run(drawing, "save-view " + (pictures / "iso.svg").string());
  ASSERT_EQ(run.status, 0) << run.err;
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file((pictures / "iso.svg").c_str()));
  const pugi::xpath_node_set solids = doc.select_nodes("//g[@class='viewport']//g[@class='solid']");
  ASSERT_EQ(solids.size(), 1u);
  size_t edges = 0;
  for (const pugi::xml_node& line : solids.first().node().children("polyline")) {
    EXPECT_EQ(PointsOf(line).size(), 2u);  // straight edges stay two points
    ++edges;
  }
  EXPECT_EQ(edges, 9u);
}

// Leaders through a paper viewport with the result table's numbers: each leader names the row
// of the solid it points at, and the picture shows the sheet, the viewport and what it shows.
TEST(Picture, LeadersWithResultTableNumbersThroughAPaperViewport) {
  const std::string drawing = R"({"layers": [{"name": "A", "color": 1}],
    "model": [)" + BoxAt(0, 20, 10, 5) + ", " + BoxAt(60, 30, 10, 5) + ", " +
                              R"({"type": "box", "layer": "A", "size": [10, 10, 10], "placement": {"translate": [-100, 40, 0]}}],
    "layouts": [{"name": "Layout1", "paper": [
      {"type": "viewport", "center": [150, 100, 0], "width": 200, "height": 100, "scale": 0.5}]}]})";
  testsupport::ScratchFolder pictures;
  HostRun run(drawing,
              "click OknoZolvex.Command_VibratVse\ndump OknoZolvex.Tablica\nclick OknoZolvex.mnuLeader\n"
              "click OknoLeader.Option_SolidOrBlock(0)\nclick OknoLeader.Option_StringParam(3)\n"
              "set OknoLeader.Check_InsertPoint 0\nlayout Layout1\nentity @Layout1/1\n"
              "click OknoLeader.Command_GetAll",
              {"--view", (pictures / "leaders.svg").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const Picture p = ReadPicture(pictures / "leaders.svg");
  ASSERT_TRUE(p.parsed);
  EXPECT_EQ(p.viewports, 1u);
  EXPECT_EQ(p.solidsInViewports, 3u);
  ASSERT_EQ(p.leaders.size(), 3u) << run.out;
  // The row of each box by its lower-left corner (columns MinX and MinY).
  const auto grid = run.Grid(0);
  ASSERT_EQ(grid.size(), 4u);
  std::set<std::string> texts;
  for (const auto& [text, arrow] : p.leaders) {
    texts.insert(text);
    // The sheet shows the model at half size around (150, 100).
    const double x = (arrow[0] - 150) * 2, y = (arrow[1] - 100) * 2;
    std::string row;
    for (size_t r = 1; r < grid.size(); ++r) {
      const double minX = std::stod(grid[r][9]), minY = std::stod(grid[r][10]);
      const double maxX = std::stod(grid[r][12]), maxY = std::stod(grid[r][13]);
      if (x >= minX - 1e-6 && x <= maxX + 1e-6 && y >= minY - 1e-6 && y <= maxY + 1e-6) row = grid[r][0];
    }
    EXPECT_EQ(text, row) << "arrow at " << x << ", " << y;
  }
  EXPECT_EQ(texts, (std::set<std::string>{"1", "2", "3"}));
}

}  // namespace
}  // namespace velmora::testing
