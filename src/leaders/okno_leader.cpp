// OknoLeader: the window and its close rule.
#include "leaders/okno_leader.h"

#include "host/window_close.h"

namespace velmora {

OknoLeader::OknoLeader(Component& c) : forms::Form(*c.platform.forms, "OknoLeader"), c_(c) {}

void OknoLeader::Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) {
  // The save of the dialog's settings when Check_AutoSave is ticked comes first here; it
  // arrives with the dialog's settings section.
  HideInsteadOfClosing(c_, *this, Cancel, UnloadMode);
}

}  // namespace velmora
