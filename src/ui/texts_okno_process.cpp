// The progress window's language text: only its Cancel button has a key (the caption and the
// two counters are set while a loop runs).
#include "ui/okno_process.h"
#include "ui/window_texts.h"

namespace velmora {

namespace {

constexpr WindowText kTexts[] = {
    {"CommandCancel", "Command_Cancel", -1, "Cancel", "Отмена"},
};

}  // namespace

constinit const WindowTexts kOknoProcessTexts{"OknoProcess", &WindowInstance<OknoProcess>, kTexts};

}  // namespace velmora
