// File helpers that keep UTF-16 names and texts: each makes its own file-system object and
// absorbs every failure (false, an empty text or nothing made).
#pragma once

#include <string>

#include "host/component.h"

namespace velmora {

bool UnicodeFolderExists(Component& c, const std::string& path);
bool UnicodeFileExists(Component& c, const std::string& path);
// Makes the last level of the path only; nothing when it exists or its parent is missing.
void UnicodeCreateFolder(Component& c, const std::string& path);
// An empty UTF-16 file (only the byte-order mark FF FE), replacing an existing one.
void UnicodeCreateTextFile(Component& c, const std::string& path);
// The file holds the byte-order mark and the text in UTF-16LE, nothing else.
void UnicodeWriteTextFile(Component& c, const std::string& path, const std::string& text);
// The text of a UTF-16 file without its byte-order mark; empty for a missing or empty file.
std::string UnicodeReadTextFile(Component& c, const std::string& path);

}  // namespace velmora
