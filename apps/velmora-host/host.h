// The launcher stand-in: plays the product's launcher (the settings path, start, the main
// window's handle, show and size, stop) and the person at the screen, from a script, so that
// the component runs headless. docs/host.md describes the options and the commands.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

namespace velmora::host {

// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFault = 1;  // the run failed inside (out of memory, a fault)
inline constexpr int kExitUsage = 2;  // a bad option or a bad command

// One line of script, and where it came from ("script.txt:12", "-e:1").
struct ScriptLine {
  std::string where;
  std::string text;
};

struct Options {
  std::optional<std::filesystem::path> drawing;  // --drawing
  bool noCad = false;                             // --no-cad
  std::optional<std::filesystem::path> appData;   // --appdata
  bool fresh = false;                             // --fresh: a new, empty APPDATA for the run
  std::filesystem::path componentDir = ".";       // --component-dir
  std::string name = "Velmora";                   // --name
  std::string lang;                               // --lang
  std::optional<char> decimalSeparator;           // --locale comma|point
  std::filesystem::path out = ".";                // --out
  std::optional<std::string> cadName;             // --cad-name (the settings file may name another)
  std::optional<std::string> siteRussian;         // --site-ru
  std::optional<std::string> siteInternational;   // --site-intl
  std::optional<std::filesystem::path> view;      // --view: the picture written at the end
  int32_t viewSize = 1000;                        // --view-size: the picture's width, pixels
  bool progress = false;                          // --progress
  std::vector<ScriptLine> lines;                  // -e TEXT and the script file, in order
  // --help or --version: the text to print instead of a run.
  std::optional<std::string> info;
};

// The usage text: the options and where the script commands are described.
std::string UsageText();

// Thrown for a bad option or a bad script line; what() names the line.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Passes text on to another stream buffer and flushes it at the end of every line, so that
// output piped to another program is never held back, nor lost when the run ends abnormally.
class LineFlushingBuffer : public std::streambuf {
 public:
  explicit LineFlushingBuffer(std::streambuf* target) : target_(target) {}

 protected:
  int_type overflow(int_type ch) override;
  int sync() override;

 private:
  std::streambuf* target_;
};

// Reads the command line (without the program name); throws UsageError.
Options ParseOptions(const std::vector<std::string>& args);

// Runs the launcher: start, the script, stop, then the workbooks and the drawing saved into
// the output folder. Everything the component shows goes to out; a usage error, the progress
// lines and any fault to err. No exception leaves it: each ends the run with a message on err
// and a status that is not 0.
int RunHost(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace velmora::host
