// OknoLang: design of the language window and its two handlers.
#include "ui/okno_lang.h"

#include "platform/runtime/error.h"
#include "platform/win/services.h"
#include "ui/language.h"
#include "ui/settings_store.h"

namespace velmora {

namespace {
// OK only, with the exclamation icon.
constexpr int32_t kRestartButtons = 48;
}  // namespace

OknoLang::OknoLang(Component& c) : forms::Form(*c.platform.forms, "OknoLang"), c_(c) {
  SetCaption("Select Languages");
  Label1.SetCaption("Select Languages :");
  Command_Ok.SetCaption("OK");
  Command_Ok.onClick = [this] { Command_Ok_Click(); };
}

void OknoLang::Form_Load() { FillLangList(c_); }

void OknoLang::Command_Ok_Click() {
  // The restart is asked for only when the choice was stored; otherwise the user learns that
  // it was lost.
  if (SaveLangChoice(c_)) {
    runtime::Guard([&] {
      c_.platform.win->MessageBox(kRestartProgramText, kRestartButtons, c_.vars.NameProgram);
    });
  } else {
    ReportNotSaved(c_, c_.vars.LangIniPath);
  }
  runtime::Guard([&] { Unload(); });
}

}  // namespace velmora
