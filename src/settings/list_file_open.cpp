// Opening a list file in its associated program.
#include "settings/list_file_open.h"

#include "platform/runtime/error.h"
#include "platform/win/services.h"
#include "settings/unicode_files.h"

namespace velmora {

namespace {
constexpr int32_t kBoxCritical = 16;
constexpr int32_t kShowNormal = 1;
}  // namespace

void OpenListFile(Component& c, const std::string& path) {
  win::Services& win = *c.platform.win;
  const SharedState& v = c.vars;
  if (!UnicodeFileExists(c, path)) {
    runtime::Guard(
        [&] { win.MessageBox(v.MsgText0030 + " - " + path, kBoxCritical, v.NameProgram); });
    return;
  }
  int32_t answer = 0;
  runtime::Guard([&] {
    answer = win.ShellExecute("open", path, "", c.platform.componentFolder.string(), kShowNormal);
  });
  if (answer == win::kShellNoAssociation) {
    runtime::Guard([&] { win.MessageBox(v.MsgText0030, kBoxCritical, v.NameProgram); });
  }
}

}  // namespace velmora
