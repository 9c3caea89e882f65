// OknoFuncLeaderAtribut: the window and its close rule.
#include "detailing/okno_func_leader_atribut.h"

#include "host/window_close.h"

namespace velmora {

OknoFuncLeaderAtribut::OknoFuncLeaderAtribut(Component& c) : forms::Form(*c.platform.forms, "OknoFuncLeaderAtribut"), c_(c) {}

void OknoFuncLeaderAtribut::Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) {
  HideInsteadOfClosing(c_, *this, Cancel, UnloadMode);
}

}  // namespace velmora
