// The language tables of the two attribute windows (see ui/window_texts.h).
#pragma once

#include "ui/window_texts.h"

namespace velmora {

extern const WindowTexts kOknoFuncAtributTexts;
extern const WindowTexts kOknoFuncLeaderAtributTexts;

}  // namespace velmora
