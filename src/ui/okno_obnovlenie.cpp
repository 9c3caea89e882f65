// OknoObnovlenie: design of the update window.
#include "ui/okno_obnovlenie.h"

namespace velmora {

OknoObnovlenie::OknoObnovlenie(Component& c)
    : forms::Form(*c.platform.forms, "OknoObnovlenie"), c_(c) {
  SetCaption("Korvane - Проверка наличия обновлений");
}

// The timer and its check come with the update-check work.
void OknoObnovlenie::SubFormStart() {}

}  // namespace velmora
