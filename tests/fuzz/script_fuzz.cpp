// The launcher's script on any file content: the options and every line are read without a
// fault; a line that is no command is a usage error naming it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_file.h"
#include "host.h"
#include "script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto file = velmora::fuzz::WriteScratch("script.txt", velmora::fuzz::AsText(data, size));
  velmora::host::Options options;
  try {
    options = velmora::host::ParseOptions({"--no-cad", file.string()});
  } catch (const velmora::host::UsageError&) {
    return 0;
  }
  for (const velmora::host::ScriptLine& line : options.lines) {
    try {
      const auto command = velmora::host::ParseCommand(line);
      if (command && command->where != line.where) velmora::fuzz::Finding("a command that does not name its line");
    } catch (const velmora::host::UsageError& error) {
      if (std::string(error.what()).find(line.where) == std::string::npos) {
        velmora::fuzz::Finding("a usage error that does not name the line");
      }
    }
  }
  return 0;
}
