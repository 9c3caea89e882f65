// The list-file reader on any content: nothing fails, every line gives exactly the number of
// fields asked for and every field is valid UTF-8; the leader and attribute tools' readers on
// top of it hold the same. The first byte chooses the separator's length (its low two bits,
// 0 to 3) and the number of fields (the next two bits, 1 to 4); the separator follows, and the
// rest is the file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "detailing/atribut_list_file.h"
#include "fuzz_file.h"
#include "leaders/leader_lists.h"
#include "platform/runtime/text.h"
#include "settings/list_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input = velmora::fuzz::AsText(data, size);
  if (input.empty()) return 0;
  const auto choice = static_cast<uint8_t>(input[0]);
  const size_t separatorLength = std::min<size_t>(choice & 3u, input.size() - 1);
  const size_t fieldCount = ((choice >> 2) & 3u) + 1;
  const std::string_view separator = input.substr(1, separatorLength);
  const std::string_view bytes = input.substr(1 + separatorLength);

  for (const auto& line : velmora::ParseListFile(bytes, separator, fieldCount)) {
    if (line.size() != fieldCount) velmora::fuzz::Finding("a line gives another number of fields");
    for (const auto& field : line) {
      if (!runtime::IsValidUtf8(field)) velmora::fuzz::Finding("a field is not valid UTF-8");
    }
  }
  for (const auto& [first, second] : velmora::ParseLeaderList(bytes, separator)) {
    if (!runtime::IsValidUtf8(first) || !runtime::IsValidUtf8(second)) velmora::fuzz::Finding("a field is not valid UTF-8");
  }
  for (const auto& rule : velmora::ParseAtributList(bytes, separator, velmora::AtributListFields::kFindNewName)) {
    if (!runtime::IsValidUtf8(rule.FindValueAtribute) || !runtime::IsValidUtf8(rule.NameAtribute) ||
        !runtime::IsValidUtf8(rule.NewValue)) {
      velmora::fuzz::Finding("a field is not valid UTF-8");
    }
  }
  return 0;
}
