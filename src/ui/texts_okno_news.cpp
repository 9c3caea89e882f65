// The news window's language texts; its Ok button has no key.
#include "ui/okno_news.h"
#include "ui/window_texts.h"

namespace velmora {

namespace {

constexpr WindowText kTexts[] = {
    {"Me", "", -1, "News", "Новости"},
    {"CheckAplyNews", "Check_AplyNews", -1, "Read", "Прочитано"},
    {"CommandOpen", "Command_Open", -1, "Open site", "Открыть сайт"},
};

}  // namespace

constinit const WindowTexts kOknoNewsTexts{"OknoNews", &WindowInstance<Okno_News>, kTexts};

}  // namespace velmora
