// The list files of the attribute tools: UTF-16 (or 8-bit) texts read by the one list-file
// reader, one rule a line (lines end at CR LF), the fields of a line split at the
// window's separator box.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "host/atribut_zamena_rec.h"
#include "host/component.h"
#include "settings/list_file.h"

namespace velmora {

// Only the first kAtributListLinesRead lines of a list fill their entries; a list with more
// lines ends with one empty entry for all of them (settings/list_file.h).
inline constexpr size_t kAtributListLinesRead = kListFileLinesRead;

// Where the second and third field of a line go: the block-attribute list reads
// "Attribute 1;New Value;Attribute 2", the multileader list "Find Value;Name;New Value".
enum class AtributListFields {
  kFindNewName,  // FindValueAtribute, NewValue, NameAtribute
  kFindNameNew,  // FindValueAtribute, NameAtribute, NewValue
};

// `text` split at every occurrence of `separator`, compared without regard to case. An empty
// text gives no pieces and an empty separator the whole text, as the runtime's Split does.
std::vector<std::string> SplitAtSeparator(std::string_view text, std::string_view separator);

// The rules of a list file's content: `bytes` is the whole file, read by ParseListFile
// (settings/list_file.h: any of the user's encodings, the byte-order mark dropped only when it
// is one). One entry per line, up to the bound above; fields after the third are ignored, a
// missing field is empty.
std::vector<AtributZamenaRec> ParseAtributList(std::string_view bytes, std::string_view separator,
                                               AtributListFields fields);

// Reads the list file at `path` into `list` with the separator given. A missing file shows
// MsgText0030, " - " and the path (buttons 16, title NameProgram), leaves `list` one empty
// entry and gives false.
bool ReadAtributListFile(Component& c, const std::string& path, std::string_view separator,
                         AtributListFields fields, std::vector<AtributZamenaRec>& list);


}  // namespace velmora
