// StartProgram: brings the component up inside ZbxStart: the shared names, version and paths,
// the decimal separator, the work table, every window loaded hidden, the language, the window
// settings, the result table's layout and the update and news timers.
#pragma once

#include <string>

#include "host/component.h"

namespace velmora {

void StartProgram(Component& c, const std::string& NameProgram, const std::string& LangPrograma);

// The component's version number.
inline constexpr const char* kVersionNumber = "1.3";

// The settings section and key that name the CAD program to bind to.
inline constexpr const char* kCadNameSection = "OknoZolvex";
inline constexpr const char* kCadNameKey = "CadName";

}  // namespace velmora
