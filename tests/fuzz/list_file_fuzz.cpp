// The list-file readers on any content: nothing fails and every field is valid UTF-8. The
// first byte chooses the separator's length (0 to 3), the next bytes are the separator and
// the rest is the file.
#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "detailing/atribut_list_file.h"
#include "fuzz_file.h"
#include "platform/runtime/text.h"
#include "leaders/leader_lists.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input = velmora::fuzz::AsText(data, size);
  if (input.empty()) return 0;
  const size_t separatorLength = std::min<size_t>(static_cast<uint8_t>(input[0]) % 4, input.size() - 1);
  const std::string_view separator = input.substr(1, separatorLength);
  const std::string_view bytes = input.substr(1 + separatorLength);

  for (const auto& [first, second] : velmora::ParseLeaderList(bytes, separator)) {
    if (!runtime::IsValidUtf8(first) || !runtime::IsValidUtf8(second)) __builtin_trap();
  }
  for (const auto& rule : velmora::ParseAtributList(bytes, separator, velmora::AtributListFields::kFindNewName)) {
    if (!runtime::IsValidUtf8(rule.FindValueAtribute) || !runtime::IsValidUtf8(rule.NameAtribute) ||
        !runtime::IsValidUtf8(rule.NewValue)) {
      __builtin_trap();
    }
  }
  return 0;
}
