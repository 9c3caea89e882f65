// The settings folder and file, and the two INI primitives every settings, language and list
// reader and writer uses.
#pragma once

#include <string>

#include "host/component.h"
#include "platform/runtime/variant.h"

namespace velmora {

// Sets SettingsFolder (APPDATA/Korvane) and SettingsIniPath (.../UniZolvex.ini) and makes sure
// the folder and the file exist; an existing file is never rewritten.
void InitSettingsPath(Component& c);

// Writes Value under Section/Key of FileName. Carriage returns and line feeds of the caller's
// Value become blanks first (in the caller's own string). True when the value was written.
bool WriteIniString(Component& c, const std::string& FileName, const std::string& Section,
                    const std::string& Key, std::string& Value);

// The value under Section/Key of FileName (at most 511 UTF-16 units), Default unchanged (cut to
// 511 UTF-16 units, its blanks kept) when the file, section or key is missing. An empty result is
// the Empty variant (it reads as "", 0 and false without a conversion failure), otherwise a String.
runtime::Variant ReadIniString(Component& c, const std::string& FileName,
                               const std::string& Section, const std::string& Key,
                               const std::string& Default);

}  // namespace velmora
