// The update window's language texts. Its caption is the program name followed directly by the
// text of "Me" (a text meant to follow the name brings its own separator, in quotation marks in
// the file); the label with the new version number has no key.
#include "ui/okno_obnovlenie.h"
#include "ui/window_texts.h"

namespace velmora {

namespace {

constexpr WindowText kTexts[] = {
    {"Me", "", -1, " - Check for updates", "Korvane - Проверка наличия обновлений", {},
     TextTarget::kAfterProgramName},
    {"TXTVnimanie", "TXT_Vnimanie", -1, "Attention ! There is a new version program:",
     "Внимание ! Доступна новая версия программы:"},
    {"TXTTextVersia", "TXT_TextVersia", -1, "Version:", "Версия :"},
    {"TXTOpen", "TXT_Open", -1, "Open website program?", "Открыть сайт программы ?"},
    {"CommandClose", "Command_Close", -1, "Close", "Закрыть"},
    {"CommandOpen", "Command_Open", -1, "Open", "Открыть"},
};

}  // namespace

constinit const WindowTexts kOknoObnovlenieTexts{"OknoObnovlenie", &WindowInstance<OknoObnovlenie>,
                                                 kTexts};

}  // namespace velmora
