// The about box's language texts; its name, version, web-site and e-mail labels have no key.
#include "ui/okno_o_programme.h"
#include "ui/window_texts.h"

namespace velmora {

namespace {

constexpr WindowText kTexts[] = {
    {"Me", "", -1, "About", "О программе"},
    {"CommandClose", "Command_Close", -1, "Close", "Закрыть"},
};

}  // namespace

constinit const WindowTexts kOknoOProgrammeTexts{"OknoOProgramme", &WindowInstance<OknoOProgramme>,
                                                 kTexts};

}  // namespace velmora
