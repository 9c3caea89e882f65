// The host's script: one command a line, read and checked before the run, then carried out as
// the person at the screen would (docs/host.md lists the commands).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host.h"

namespace velmora::host {

class Session;

struct Command {
  enum class Verb {
    kClick, kSet, kDblClick, kSelect, kHeader, kAnswer, kPick, kPoint, kEntity, kCancel,
    kOpenFile, kCancelFile, kAfter, kAdvance, kDump, kControls, kLayout, kSpace, kSaveView,
    kSaveDrawing, kStop,
  };
  Verb verb = Verb::kStop;
  std::string where;  // "script.txt:12"
  std::string text;   // the line as written
  // WINDOW.CONTROL(INDEX): the window, the control (empty for the window itself), the index.
  std::string window;
  std::string control;
  int16_t index = -1;
  std::vector<std::string> args;  // the words after the target (or after the verb)
  std::string value;              // set: the rest of the line
  int64_t pumps = 0;              // after: the pump
  std::shared_ptr<Command> inner; // after: the command to run then
};

// Reads one line; nothing for an empty line or a comment. Throws UsageError naming the line.
std::optional<Command> ParseCommand(const ScriptLine& line);

class ScriptRunner {
 public:
  explicit ScriptRunner(Session& session) : session_(session) {}
  // Echoes the command, carries it out, then prints what the component showed. Throws
  // UsageError naming the line for a window or control that does not exist or does not take
  // the command.
  void Run(const Command& command);

 private:
  void Execute(const Command& command);

  Session& session_;
  // A fault of a command carried out inside a pump, raised once the pumping command is done.
  std::optional<std::string> deferredError_;
  // The guard's count of refused commands that the output has noted.
  int64_t refusalsNoted_ = 0;
};

}  // namespace velmora::host
