// The one reader of the list files that the leader and attribute tools read: the file's
// encoding recognised, its byte-order mark dropped only when it is one, the text decoded and
// split into lines once, and the fields of each line cut at the window's separator.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Only the first kListFileLinesRead lines of a list file fill their fields; the later lines
// still count, one empty entry each.
inline constexpr size_t kListFileLinesRead = 1001;

// The fields of every line of a list file. `bytes` is the whole file in any encoding that
// runtime::DetectTextForm knows (UTF-16 LE or BE, UTF-8, Windows-1251, with or without a mark).
// Lines end at CR LF only (a lone CR or LF stays in the line); an empty file has no lines and
// text after a final CR LF forms one more, empty line. Each line gives exactly `fieldCount`
// texts: its pieces between occurrences of `separator`, found without regard to case, from the
// first on (an empty separator leaves the line whole in the first field); missing pieces are
// empty and pieces past `fieldCount` are ignored. Invalid sequences read as U+FFFD.
std::vector<std::vector<std::string>> ParseListFile(std::string_view bytes,
                                                    std::string_view separator,
                                                    size_t fieldCount);

// The whole content of the file at `path` (a UTF-8 path); empty when it cannot be read.
std::string ReadListFileBytes(const std::string& path);

}  // namespace velmora
