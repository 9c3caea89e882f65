// Okno_News: design of the news window and its close rule.
#include "ui/okno_news.h"

#include "host/window_close.h"

namespace velmora {

Okno_News::Okno_News(Component& c) : forms::Form(*c.platform.forms, "Okno_News"), c_(c) {
  SetCaption("Новости");
}

void Okno_News::Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) {
  HideInsteadOfClosing(c_, *this, Cancel, UnloadMode);
}

// The timer and its check come with the news work.
void Okno_News::SubFormStart() {}

}  // namespace velmora
