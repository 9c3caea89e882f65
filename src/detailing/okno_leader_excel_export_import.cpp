// OknoLeaderExcelExportImport: the window and its close rule.
#include "detailing/okno_leader_excel_export_import.h"

#include "host/window_close.h"

namespace velmora {

OknoLeaderExcelExportImport::OknoLeaderExcelExportImport(Component& c) : forms::Form(*c.platform.forms, "OknoLeaderExcelExportImport"), c_(c) {}

void OknoLeaderExcelExportImport::Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) {
  HideInsteadOfClosing(c_, *this, Cancel, UnloadMode);
}

}  // namespace velmora
