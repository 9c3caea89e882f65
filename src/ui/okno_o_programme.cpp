// OknoOProgramme: design of the about box and its load handler.
#include "ui/okno_o_programme.h"

#include "platform/runtime/error.h"

namespace velmora {

OknoOProgramme::OknoOProgramme(Component& c)
    : forms::Form(*c.platform.forms, "OknoOProgramme"), c_(c) {
  SetCaption("О программе");
  TXTName.SetCaption("Korvane");
  TXT_Version.SetCaption("Версия 1.0");
  Label1.SetCaption("E-mail:");
  Label4.SetCaption("E-mail:");
  Command_Close.SetCaption("Закрыть");
}

void OknoOProgramme::Form_Load() {
  runtime::Guard([&] { TXTName.SetCaption(c_.vars.NameProgram); });
  runtime::Guard([&] { TXT_Version.SetCaption(c_.vars.VersionCaption); });
}

}  // namespace velmora
