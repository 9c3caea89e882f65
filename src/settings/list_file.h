// The one reader of the list files that the leader and attribute tools read: the file's
// encoding recognised, its byte-order mark dropped only when it is one, the text cut into lines
// as it is read, and the fields of each line cut at the window's separator. The reader holds
// the lines it keeps, never the whole file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Only the first kListFileLinesRead lines of a list file fill their fields.
inline constexpr size_t kListFileLinesRead = 1001;

// The fields of the lines of a list file. `bytes` is the whole file in any encoding that
// runtime::DetectTextForm knows (UTF-16 LE or BE, UTF-8, Windows-1251, with or without a mark).
// Lines end at CR LF only (a lone CR or LF stays in the line); an empty file has no lines and
// text after a final CR LF forms one more, empty line. Each line gives exactly `fieldCount`
// texts: its pieces between occurrences of `separator`, found without regard to case, from the
// first on (an empty separator leaves the line whole in the first field); missing pieces are
// empty and pieces past `fieldCount` are ignored. Invalid sequences read as U+FFFD.
// The first kListFileLinesRead lines give one entry each. The lines after them would give empty
// entries only, which match nothing that one empty entry does not: a file that has more lines
// ends with one empty entry for all of them, so that a file of millions of lines costs what
// 1002 lines cost.
std::vector<std::vector<std::string>> ParseListFile(std::string_view bytes,
                                                    std::string_view separator, size_t fieldCount);

// ParseListFile on the file at `path` (a UTF-8 path), read block by block: no lines when it
// cannot be read or is no regular file (a pipe in its place is never waited on).
std::vector<std::vector<std::string>> ReadListFile(const std::string& path,
                                                   std::string_view separator, size_t fieldCount);

// The whole content of the file at `path`; empty when it cannot be read.
std::string ReadListFileBytes(const std::string& path);

}  // namespace velmora
