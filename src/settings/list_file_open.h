// Opening one of the component's list files in the program associated with it, as the list
// buttons of the main window and the tool windows do.
#pragma once

#include <string>

#include "host/component.h"

namespace velmora {

// Opens the file at path with the shell's "open" (working folder: the component's folder).
// A missing file shows MsgText0030 & " - " & path, a file without an associated program
// MsgText0030, both critical under NameProgram. The file is never written.
void OpenListFile(Component& c, const std::string& path);

}  // namespace velmora
