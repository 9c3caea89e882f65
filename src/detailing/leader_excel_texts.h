// The language table of the multileader Excel window (section "OknoLeaderExcelExportImport").
#pragma once

#include "ui/window_texts.h"

namespace velmora {

extern const WindowTexts kOknoLeaderExcelExportImportTexts;

}  // namespace velmora
