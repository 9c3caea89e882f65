// OknoFuncAtribut: the window and its close rule.
#include "detailing/okno_func_atribut.h"

#include "host/window_close.h"

namespace velmora {

OknoFuncAtribut::OknoFuncAtribut(Component& c) : forms::Form(*c.platform.forms, "OknoFuncAtribut"), c_(c) {}

void OknoFuncAtribut::Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) {
  HideInsteadOfClosing(c_, *this, Cancel, UnloadMode);
}

}  // namespace velmora
