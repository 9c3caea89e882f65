// The settings folder and file, and the INI primitives on the profile functions.
#include "settings/ini.h"

#include <filesystem>

#include "platform/runtime/error.h"
#include "platform/runtime/text.h"
#include "platform/win/services.h"
#include "settings/unicode_files.h"

namespace velmora {
namespace {

// The component's own title, used where no program name is known yet.
constexpr const char* kComponentTitle = "Velmora";
// The profile functions' read buffer, in UTF-16 units with the terminating NUL.
constexpr int32_t kReadBufferSize = 512;
// A default no stored value can be: a value is one line of its file. The profile function
// copies it only when the key is missing.
constexpr const char* kMissingKeyProbe = "\n";

}  // namespace

void InitSettingsPath(Component& c) {
  win::Services& services = *c.platform.win;
  bool failed = false;
  const auto step = [&failed](auto&& statement) {
    if (!runtime::Guard(statement)) failed = true;
  };
  step([&] {
    // Without APPDATA the folder sits at the root, as "\Korvane" does on the current drive.
    const std::string appData = services.GetEnvironmentVariable("APPDATA");
    c.vars.SettingsFolder =
        appData.empty() ? "/Korvane" : (std::filesystem::path(appData) / "Korvane").string();
  });
  step([&] {
    if (!UnicodeFolderExists(c, c.vars.SettingsFolder)) UnicodeCreateFolder(c, c.vars.SettingsFolder);
  });
  step([&] {
    c.vars.SettingsIniPath = (std::filesystem::path(c.vars.SettingsFolder) / "UniZolvex.ini").string();
  });
  step([&] {
    if (!UnicodeFileExists(c, c.vars.SettingsIniPath)) UnicodeCreateTextFile(c, c.vars.SettingsIniPath);
  });
  if (failed) services.MessageBox("Error159753", 0, kComponentTitle);
}

bool WriteIniString(Component& c, const std::string& FileName, const std::string& Section,
                    const std::string& Key, std::string& Value) {
  for (char& ch : Value) {
    if (ch == '\r' || ch == '\n') ch = ' ';
  }
  return c.platform.win->WritePrivateProfileString(Section, Key, Value, FileName);
}

runtime::Variant ReadIniString(Component& c, const std::string& FileName,
                               const std::string& Section, const std::string& Key,
                               const std::string& Default) {
  win::Services& services = *c.platform.win;
  // One read with the probe as its default tells a missing key; the default then comes back
  // from here, cut to what the buffer holds and with its trailing blanks (which the profile
  // function would drop).
  std::string buffer;
  int32_t n = services.GetPrivateProfileString(Section, Key, kMissingKeyProbe, buffer,
                                               kReadBufferSize, FileName);
  if (buffer == kMissingKeyProbe) {
    buffer = runtime::Left(Default, kReadBufferSize - 1);
    n = runtime::Len(buffer);
  }
  if (n > 0) return runtime::Variant(std::move(buffer));
  return runtime::Variant();
}

}  // namespace velmora
