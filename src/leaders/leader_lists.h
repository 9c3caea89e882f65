// The two leader list files (tag -> text, name fragment -> text), their loaders, and two small
// services of the leader run: the position number of an object in the result table, and
// bringing the program's window back to the front after work in the CAD window.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/component.h"
#include "settings/list_file.h"

namespace velmora {

// The first two fields of every line of a list file's content. `bytes` is the whole file, read
// by ParseListFile (settings/list_file.h): any of the user's encodings, the byte-order mark
// dropped only when it is one, lines ending at CR LF only, fields split at `separator` without
// regard to case (an empty separator leaves a line whole). Only the first kListLinesRead lines
// give entries with their fields; a file with more lines ends with one empty entry for the rest.
inline constexpr size_t kListLinesRead = kListFileLinesRead;
std::vector<std::pair<std::string, std::string>> ParseLeaderList(std::string_view bytes,
                                                                 std::string_view separator);

// Fill LeaderAtributList / LeaderNameBlockList of the leader window from their files with the
// window's separator. A missing file shows MsgText0030, " - " and its path and leaves one
// cleared entry; false then.
bool LoadListLeaderAtribut(Component& c);
bool LoadListLeaderNameBlock(Component& c);

// The number (column 0) of the first result-table row whose object ids (the last column,
// joined by ":") hold ObjectId, compared without regard to case; "" when none does.
std::string FindNumberInTablica(Component& c, const std::string& ObjectId);

// Pumps four times, brings the window titled NameProgram to the front, pumps four more times.
void ActivateProgramWindow(Component& c);


}  // namespace velmora
