// OknoOProgramme: design of the about box, its load handler and its two actions.
#include "ui/okno_o_programme.h"

#include "platform/runtime/error.h"
#include "ui/okno_zolvex.h"
#include "ui/web_sites.h"
#include "ui/window_texts.h"

namespace velmora {

namespace {
// The contact addresses and notice lines the box shows (docs/web-sites.md).
constexpr const char* kContactAddress = "info@velmora.example";
constexpr const char* kSupportAddress = "support@velmora.example";
constexpr const char* kNoticeEnglish = "Part lists of 3D solids for CAD drawings.";
constexpr const char* kNoticeRussian = "Спецификации 3D тел для чертежей CAD.";
}  // namespace

OknoOProgramme::OknoOProgramme(Component& c)
    : forms::Form(*c.platform.forms, "OknoOProgramme"), c_(c) {
  SetBuiltInTexts(*this, kOknoOProgrammeTexts);
  // The labels without a language key.
  TXTName.SetCaption("Korvane");
  TXT_Version.SetCaption("Версия 1.0");
  TXT_Sait.SetCaption(StartPage(c.platform.siteRussian));
  Label1.SetCaption("E-mail:");
  Text3.SetText(kContactAddress);
  Label4.SetCaption("E-mail:");
  Text4.SetText(kSupportAddress);
  Label2.SetCaption(kNoticeEnglish);
  Label3.SetCaption(kNoticeRussian);

  TXT_Sait.onClick = [this] { TXT_Sait_Click(); };
  Command_Close.onClick = [this] { Command_Close_Click(); };
}

void OknoOProgramme::Form_Load() {
  runtime::Guard([&] { TXTName.SetCaption(c_.vars.NameProgram); });
  runtime::Guard([&] { TXT_Version.SetCaption(c_.vars.VersionCaption); });
}

void OknoOProgramme::Command_Close_Click() {
  runtime::Guard([&] { c_.Window<OknoZolvex>().SetEnabled(true); });
  runtime::Guard([&] { c_.Window<OknoZolvex>().Refresh(); });
  runtime::Guard([&] { Hide(); });
}

void OknoOProgramme::TXT_Sait_Click() { OpenWebsite(*this, TXT_Sait.Caption()); }

void OknoOProgramme::OpenWebsite(forms::Form& window, const std::string& address) {
  ShellOpenAddress(c_, window, address);
}

}  // namespace velmora
