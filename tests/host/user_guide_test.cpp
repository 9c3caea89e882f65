// The user's guide runs as shown: every console block of docs/user-guide.md is run, command by
// command, in a scratch copy of examples/, and what each command prints must be what the guide
// shows under it. Every script the guide shows is the file it names, every script in
// examples/guide is run by some block, and no block writes into examples/.
//
// In a block, "$ " starts a command (a line ending in " \" goes on on the next line) and the
// lines up to the next command are its output. Blanks and tabs compare as one blank, so the
// guide may align columns, and "…" in a shown line stands for any text. Commands run through
// /bin/sh with the built velmora-host first on PATH; a command ending in "&" runs in the
// background until "kill %1" or the block's end, and the port 8000 of the guide's web server
// is a free port of the test's.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "support/scratch_folder.h"

namespace velmora::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = VELMORA_SOURCE_DIR;
const fs::path kGuide = kSource / "docs" / "user-guide.md";

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

struct Command {
  std::string text;
  std::vector<std::string> output;
};

struct ConsoleBlock {
  std::string name;  // from the heading above it
  size_t line = 0;   // where it starts in the guide, from 1
  std::vector<Command> commands;
};
void PrintTo(const ConsoleBlock& block, std::ostream* os) {
  *os << "docs/user-guide.md:" << block.line;
}

struct ShownScript {
  std::string path;  // relative to the repository
  std::string text;
  size_t line = 0;
};

struct Guide {
  std::vector<ConsoleBlock> blocks;
  std::vector<ShownScript> scripts;
};

std::string TestName(const std::string& heading) {
  std::string name;
  bool upper = true;
  for (char ch : heading) {
    if (std::isalnum(static_cast<unsigned char>(ch))) {
      name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
      upper = false;
    } else {
      upper = true;
    }
  }
  return name.empty() ? "Block" : name;
}

Guide ReadGuide() {
  Guide guide;
  const std::vector<std::string> lines = SplitLines(ReadAll(kGuide));
  std::string heading = "Top";
  std::map<std::string, int> seen;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.rfind("#", 0) == 0) {
      heading = line.substr(line.find_first_not_of("# "));
      continue;
    }
    if (line == "```console") {
      ConsoleBlock block;
      block.line = i + 1;
      const std::string base = TestName(heading);
      const int count = ++seen[base];
      block.name = count == 1 ? base : base + std::to_string(count);
      for (++i; i < lines.size() && lines[i] != "```"; ++i) {
        std::string text = lines[i];
        if (text.rfind("$ ", 0) == 0) {
          std::string command = text.substr(2);
          while (command.size() >= 2 && command.compare(command.size() - 2, 2, " \\") == 0 &&
                 i + 1 < lines.size()) {
            command.resize(command.size() - 1);
            const std::string next = lines[++i];
            command += next.substr(std::min(next.find_first_not_of(' '), next.size()));
          }
          block.commands.push_back({command, {}});
        } else if (!block.commands.empty()) {
          block.commands.back().output.push_back(text);
        }
      }
      guide.blocks.push_back(std::move(block));
    } else if (line.rfind("```script ", 0) == 0) {
      ShownScript script{line.substr(10), {}, i + 1};
      for (++i; i < lines.size() && lines[i] != "```"; ++i) script.text += lines[i] + "\n";
      guide.scripts.push_back(std::move(script));
    }
  }
  return guide;
}

// Blanks and tabs as one blank, none at the ends.
std::string Normalised(const std::string& line) {
  std::string out;
  for (char ch : line) {
    if (ch == ' ' || ch == '\t') {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += ch;
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The shown line against the printed one: "…" stands for any text.
bool Matches(const std::string& shown, const std::string& printed) {
  const std::string ellipsis = "…";
  const std::string s = Normalised(shown), p = Normalised(printed);
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t at = s.find(ellipsis); at != std::string::npos; at = s.find(ellipsis, start)) {
    pieces.push_back(s.substr(start, at - start));
    start = at + ellipsis.size();
  }
  pieces.push_back(s.substr(start));
  if (pieces.size() == 1) return s == p;
  if (p.compare(0, pieces.front().size(), pieces.front()) != 0) return false;
  size_t from = pieces.front().size();
  for (size_t k = 1; k + 1 < pieces.size(); ++k) {
    const size_t at = p.find(pieces[k], from);
    if (at == std::string::npos) return false;
    from = at + pieces[k].size();
  }
  const std::string& last = pieces.back();
  return p.size() >= from + last.size() &&
         p.compare(p.size() - last.size(), last.size(), last) == 0;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

int FreePort() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
  getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
  const int port = ntohs(address.sin_port);
  close(s);
  return port;
}

bool Accepts(int port) {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool ok = connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(s);
  return ok;
}

// Every file under a folder with its content, by its path relative to the folder.
std::map<std::string, std::string> Contents(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file())
      files[fs::relative(entry.path(), folder).string()] = ReadAll(entry.path());
  }
  return files;
}

// A block's shell: commands in the scratch folder, one background process at most.
class Shell {
 public:
  explicit Shell(const fs::path& folder) : folder_(folder), port_(FreePort()) {
    const std::string host = fs::path(VELMORA_HOST_PROGRAM).parent_path().string();
    const char* path = std::getenv("PATH");
    path_ = host + ":" + (path != nullptr ? path : "/usr/bin:/bin");
  }
  ~Shell() { StopBackground(); }

  std::string Prepared(const std::string& command) const {
    const std::string port = std::to_string(port_);
    return Replaced(Replaced(command, "127.0.0.1:8000", "127.0.0.1:" + port), "http.server 8000",
                    "http.server " + port);
  }

  // Runs a command; its status and what it printed on each stream.
  int Run(const std::string& command, std::string& out, std::string& err) {
    const std::string prepared = Prepared(command);
    if (prepared == "kill %1") {
      StopBackground();
      return 0;
    }
    if (prepared.size() > 2 && prepared.compare(prepared.size() - 2, 2, " &") == 0) {
      return StartBackground(prepared.substr(0, prepared.size() - 2), err);
    }
    const fs::path outFile = folder_ / ".out", errFile = folder_ / ".err";
    const std::string line = "cd '" + folder_.string() + "' && PATH='" + path_ +
                             "' && export PATH && (" + prepared + ") >'" + outFile.string() +
                             "' 2>'" + errFile.string() + "'";
    const int raw = std::system(line.c_str());
    out = ReadAll(outFile);
    err = ReadAll(errFile);
    fs::remove(outFile);
    fs::remove(errFile);
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }

 private:
  int StartBackground(const std::string& command, std::string& err) {
    StopBackground();
    background_ = fork();
    if (background_ == 0) {
      setpgid(0, 0);
      if (chdir(folder_.c_str()) != 0) _exit(127);
      setenv("PATH", path_.c_str(), 1);
      const int null = open("/dev/null", 0);
      dup2(null, 1);
      dup2(null, 2);
      execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    // The guide's background command is its web server: the block goes on once it listens.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!Accepts(port_)) {
      int status = 0;
      if (waitpid(background_, &status, WNOHANG) == background_) {
        background_ = -1;
        err = "the background command ended at once";
        return 1;
      }
      if (std::chrono::steady_clock::now() > deadline) {
        err = "the background command does not listen on port " + std::to_string(port_);
        return 1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return 0;
  }

  void StopBackground() {
    if (background_ <= 0) return;
    kill(-background_, SIGTERM);
    kill(background_, SIGTERM);
    waitpid(background_, nullptr, 0);
    background_ = -1;
  }

  fs::path folder_;
  int port_;
  std::string path_;
  pid_t background_ = -1;
};

class GuideBlock : public ::testing::TestWithParam<ConsoleBlock> {};

TEST_P(GuideBlock, PrintsWhatTheGuideShows) {
  const ConsoleBlock& block = GetParam();
  testsupport::ScratchFolder dir;
  fs::copy(kSource / "examples", dir / "examples", fs::copy_options::recursive);
  const std::map<std::string, std::string> examples = Contents(dir / "examples");
  Shell shell(dir.Path());
  for (const Command& command : block.commands) {
    SCOPED_TRACE("docs/user-guide.md:" + std::to_string(block.line) + ": $ " + command.text);
    std::string out, err;
    ASSERT_EQ(shell.Run(command.text, out, err), 0) << err;
    const std::vector<std::string> printed = SplitLines(out);
    const size_t lines = std::max(printed.size(), command.output.size());
    for (size_t k = 0; k < lines; ++k) {
      const std::string shown = k < command.output.size() ? command.output[k] : "(nothing)";
      const std::string got = k < printed.size() ? printed[k] : "(nothing)";
      EXPECT_TRUE(Matches(shown, got))
          << "line " << k + 1 << "\n  shown:   " << shown << "\n  printed: " << got;
    }
  }
  EXPECT_EQ(Contents(dir / "examples"), examples) << "the block wrote into examples/";
}

INSTANTIATE_TEST_SUITE_P(Guide, GuideBlock, ::testing::ValuesIn(ReadGuide().blocks),
                         [](const auto& testCase) { return testCase.param.name; });

TEST(UserGuide, ShowsEachScriptAsItIsAndRunsEveryScriptOfTheExamples) {
  const Guide guide = ReadGuide();
  ASSERT_FALSE(guide.blocks.empty());
  std::set<std::string> shown;
  for (const ShownScript& script : guide.scripts) {
    EXPECT_EQ(script.text, ReadAll(kSource / script.path))
        << "docs/user-guide.md:" << script.line << " shows " << script.path << " otherwise";
    shown.insert(script.path);
  }
  std::string commands;
  for (const ConsoleBlock& block : guide.blocks) {
    for (const Command& command : block.commands) commands += command.text + "\n";
  }
  for (const auto& entry : fs::directory_iterator(kSource / "examples" / "guide")) {
    const std::string path = "examples/guide/" + entry.path().filename().string();
    EXPECT_TRUE(shown.count(path)) << path << " is not shown in the guide";
    EXPECT_NE(commands.find(" " + path), std::string::npos) << path << " is run by no block";
  }
}

}  // namespace
}  // namespace velmora::testing
