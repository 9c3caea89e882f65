// The README's sample output is what the launcher stand-in prints for the sample drawing and
// script (as `./dev run` runs them): the host's output, its grid dumps cut after the mass
// column and set in columns as the README shows them, against the README's block. A mismatch
// leaves the block as it should read in readme_sample.out.txt in the test's working folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host.h"
#include "host_run.h"
#include "platform/runtime/text.h"
#include "support/scratch_folder.h"

namespace velmora::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = VELMORA_SOURCE_DIR;

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The fenced block that follows the README's words on the sample output.
std::vector<std::string> ReadmeSampleBlock() {
  std::ifstream in(kSource / "README.md");
  std::stringstream text;
  text << in.rdbuf();
  const std::vector<std::string> lines = LinesOf(text.str());
  std::vector<std::string> block;
  bool after = false;
  bool inside = false;
  for (const std::string& line : lines) {
    if (!after) {
      after = line.starts_with("The output, with the tables cut after the mass column");
    } else if (!inside) {
      inside = line.starts_with("```");
    } else if (line.starts_with("```")) {
      break;
    } else {
      block.push_back(line);
    }
  }
  return block;
}

// One grid dump as the README sets it: the columns up to "Mass", each padded to its widest
// text and two blanks, then "…".
std::vector<std::string> InColumns(const std::vector<std::vector<std::string>>& rows) {
  size_t kept = rows.empty() ? 0 : rows[0].size();
  for (size_t c = 0; !rows.empty() && c < rows[0].size(); ++c) {
    if (rows[0][c] == "Mass") kept = c + 1;
  }
  std::vector<int32_t> width(kept, 0);
  for (const auto& row : rows) {
    for (size_t c = 0; c < kept && c < row.size(); ++c) {
      width[c] = std::max(width[c], runtime::Len(row[c]));
    }
  }
  std::vector<std::string> lines;
  for (const auto& row : rows) {
    std::string line;
    for (size_t c = 0; c < kept; ++c) {
      const std::string cell = c < row.size() ? row[c] : "";
      line += cell + std::string(static_cast<size_t>(width[c] - runtime::Len(cell) + 2), ' ');
    }
    lines.push_back(line + "…");
  }
  return lines;
}

// The host's output with every dump set in columns.
std::vector<std::string> AsInTheReadme(const std::string& out) {
  std::vector<std::string> lines;
  std::vector<std::vector<std::string>> dump;
  bool inDump = false;
  for (const std::string& line : LinesOf(out)) {
    const bool command = line.starts_with("> ");
    const bool report = line.starts_with("msgbox: ") || line.starts_with("cad: ") ||
                        line.starts_with("excel: ") || line.starts_with("drawing: ") ||
                        line.starts_with("view: ");
    if (inDump && !command && !report) {
      dump.push_back(DumpCells(line));
      continue;
    }
    if (inDump) {
      for (std::string& l : InColumns(dump)) lines.push_back(std::move(l));
      dump.clear();
      inDump = false;
    }
    lines.push_back(line);
    inDump = line.starts_with("> dump ");
  }
  for (std::string& l : InColumns(dump)) lines.push_back(std::move(l));
  return lines;
}

TEST(ReadmeSample, IsWhatTheHostPrintsForTheSampleDrawingAndScript) {
  const std::vector<std::string> readme = ReadmeSampleBlock();
  ASSERT_GT(readme.size(), 10u) << "the README's sample block was not found";

  // As ./dev run runs it, on a copy of the sample component folder.
  testsupport::ScratchFolder dir;
  fs::copy(kSource / "examples" / "component", dir / "component", fs::copy_options::recursive);
  fs::create_directories(dir / "out");
  std::ostringstream out, err;
  const int status = host::RunHost(
      {"--drawing", (kSource / "examples" / "sample-drawing.json").string(), "--component-dir",
       (dir / "component").string(), "--appdata", (dir / "appdata").string(), "--out",
       (dir / "out").string(), "--view", (dir / "out" / "view.svg").string(), "--locale", "point",
       (kSource / "examples" / "sample-script.txt").string()},
      out, err);
  ASSERT_EQ(status, 0) << err.str();

  const std::vector<std::string> printed = AsInTheReadme(out.str());
  if (printed != readme) {
    const fs::path written = fs::current_path() / "readme_sample.out.txt";
    std::ofstream expected(written);
    for (const std::string& line : printed) expected << line << "\n";
    ADD_FAILURE() << "the README's sample output differs from the host's; the host's is in "
                  << written;
  }
  EXPECT_EQ(printed, readme);
}

}  // namespace
}  // namespace velmora::testing
