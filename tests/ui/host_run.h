// Runs the launcher stand-in on a small drawing and a script, in a scratch folder, and reads
// its output back: the lines, the message boxes, and the grids that `dump` printed.
//
//   HostRun run(kFiveSolids, "click OknoZolvex.Command_VibratVse\ndump OknoZolvex.Tablica");
//   EXPECT_EQ(run.status, 0);
//   EXPECT_EQ(run.Grid(0)[1][2], "9");
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host.h"
#include "support/scratch_folder.h"

namespace velmora::testing {

// The cells of one line of a grid dump, which separates them by tabs.
inline std::vector<std::string> DumpCells(const std::string& line) {
  std::vector<std::string> cells;
  std::string cell;
  for (char ch : line) {
    if (ch == '\t') {
      cells.push_back(cell);
      cell.clear();
    } else {
      cell += ch;
    }
  }
  cells.push_back(cell);
  return cells;
}

class HostRun {
 public:
  // A file written into the scratch folder before the run: its path there and its text.
  struct File {
    std::string path;
    std::string text;
  };

  // drawingJson empty: the option --no-cad. extra: more options before the script.
  HostRun(const std::string& drawingJson, const std::string& script,
          std::vector<std::string> extra = {}, const std::vector<File>& files = {}) {
    // The sample component folder's languages, with English chosen: the texts read as the
    // tests expect them.
    std::filesystem::create_directories(dir / "component" / "List");
    std::filesystem::copy(std::filesystem::path(VELMORA_SOURCE_DIR) / "examples" / "component" /
                              "Languages",
                          dir / "component" / "Languages", std::filesystem::copy_options::recursive);
    for (const File& f : files) std::ofstream(dir / f.path) << f.text;
    std::vector<std::string> args;
    if (drawingJson.empty()) {
      args = {"--no-cad"};
    } else {
      std::ofstream(dir / "drawing.json") << drawingJson;
      args = {"--drawing", (dir / "drawing.json").string()};
    }
    for (const std::string& a :
         {std::string("--component-dir"), (dir / "component").string(), std::string("--appdata"),
          (dir / "appdata").string(), std::string("--out"), (dir / "out").string(),
          std::string("--locale"), std::string("point")}) {
      args.push_back(a);
    }
    for (std::string& a : extra) args.push_back(std::move(a));
    args.push_back("-e");
    args.push_back(script);
    std::ostringstream outStream, errStream;
    status = host::RunHost(args, outStream, errStream);
    out = outStream.str();
    err = errStream.str();
  }

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // The lines that start with prefix ("msgbox: ", "shell: ", "cad: ").
  std::vector<std::string> LinesStartingWith(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& line : Lines()) {
      if (line.rfind(prefix, 0) == 0) found.push_back(line);
    }
    return found;
  }
  // The lines printed by the n-th dump (from 0), up to the next echoed command.
  std::vector<std::string> Dump(size_t n) const {
    std::vector<std::string> lines = Lines(), found;
    size_t seen = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].rfind("> dump ", 0) != 0) continue;
      if (seen++ != n) continue;
      for (size_t k = i + 1; k < lines.size() && lines[k].rfind("> ", 0) != 0 &&
                             lines[k].rfind("drawing: ", 0) != 0 &&
                             lines[k].rfind("excel: ", 0) != 0 &&
                             lines[k].rfind("msgbox: ", 0) != 0;
           ++k) {
        found.push_back(lines[k]);
      }
    }
    return found;
  }
  // The n-th dump as a grid of cells, the fixed row first.
  std::vector<std::vector<std::string>> Grid(size_t n) const {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : Dump(n)) rows.push_back(DumpCells(line));
    return rows;
  }
  // One column of the n-th grid dump, data rows only.
  std::vector<std::string> Column(size_t n, size_t col) const {
    std::vector<std::string> values;
    std::vector<std::vector<std::string>> rows = Grid(n);
    for (size_t r = 1; r < rows.size(); ++r) values.push_back(col < rows[r].size() ? rows[r][col] : "");
    return values;
  }
  size_t Count(const std::string& line) const {
    size_t n = 0;
    for (const std::string& l : Lines()) n += l == line ? 1 : 0;
    return n;
  }

  testsupport::ScratchFolder dir;
  int status = -1;
  std::string out;
  std::string err;
};

// A drawing of the given model-space objects (JSON objects), on layer "A" of colour 1.
inline std::string DrawingOf(const std::vector<std::string>& objects,
                             const std::string& layers = R"({"name": "A", "color": 1})") {
  std::string json = "{\"layers\": [" + layers + "], \"model\": [";
  for (size_t i = 0; i < objects.size(); ++i) json += (i ? ", " : "") + objects[i];
  return json + "]}";
}

// A box of that size on layer "A", placed at x along the X axis.
inline std::string BoxAt(double x, double sx, double sy, double sz) {
  std::ostringstream s;
  s << R"({"type": "box", "layer": "A", "size": [)" << sx << ", " << sy << ", " << sz
    << R"(], "placement": {"translate": [)" << x << ", 0, 0]}}";
  return s.str();
}

inline constexpr const char* kProcessingFinished = "msgbox: Velmora | Processing finished | 4160";

}  // namespace velmora::testing
