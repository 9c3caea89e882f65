// The close rule of the secondary windows: while the component runs, a close that does not come
// from Windows ending the session only hides the window, so its state survives until ZbxStop.
#pragma once

#include <cstdint>

#include "host/component.h"
#include "platform/forms/form.h"
#include "platform/runtime/error.h"

namespace velmora {

// For a window's Form_QueryUnload: cancels the unload and hides the window unless UnloadMode is
// Windows shutting down or logging off, or the component is stopping.
inline void HideInsteadOfClosing(Component& c, forms::Form& window, int16_t& Cancel,
                                 int16_t UnloadMode) {
  if (UnloadMode == forms::kUnloadAppWindows || c.vars.ProgramStopping) return;
  Cancel = 1;
  runtime::Guard([&] { window.Hide(); });
}

}  // namespace velmora
