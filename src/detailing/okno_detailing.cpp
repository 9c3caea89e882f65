// OknoDetailing: the window and its close rule.
#include "detailing/okno_detailing.h"

#include "host/window_close.h"

namespace velmora {

OknoDetailing::OknoDetailing(Component& c) : forms::Form(*c.platform.forms, "OknoDetailing"), c_(c) {}

void OknoDetailing::Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) {
  // The save of the dialog's settings when Check_AutoSave is ticked comes first here; it
  // arrives with the dialog's settings section.
  HideInsteadOfClosing(c_, *this, Cancel, UnloadMode);
}

}  // namespace velmora
