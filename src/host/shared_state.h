// The component's shared variables: the public-variables module, with its names. One instance
// lives in the Component for the component's whole life; every procedure reads and writes it
// through the Component it is given. Later subsystems add their fields here.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

struct SharedState {
  // Paths, names and version set at start-up.
  std::string NameProgram;
  std::string LangPrograma;
  std::string VersionNumber;
  std::string VersionCaption;
  std::string LanguagesPath;
  std::string LangIniPath;

  // The settings folder and file.
  std::string SettingsFolder;
  std::string SettingsIniPath;

  // The user's decimal separator is a comma.
  bool DecimalIsComma = false;

  // Flags.
  bool ProgramStopping = false;
  bool CancelProcess = false;
};

}  // namespace velmora
