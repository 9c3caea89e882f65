// Placeholders of the start-up steps whose subsystems are not built yet. When a subsystem
// defines its step in its own folder, its line here goes.
#include "host/startup_steps.h"

namespace velmora {

}  // namespace velmora
