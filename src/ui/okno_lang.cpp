// OknoLang: design of the language window.
#include "ui/okno_lang.h"

namespace velmora {

OknoLang::OknoLang(Component& c) : forms::Form(*c.platform.forms, "OknoLang"), c_(c) {}

}  // namespace velmora
