// The built-in texts of a window, taken from its text table.
#include "ui/window_texts.h"

#include <string>

namespace velmora {

void SetBuiltInTexts(forms::Form& form, const WindowTexts& window) {
  for (const WindowText& text : window.texts) {
    // The built-in caption is the whole caption, also where a language text follows the
    // program name.
    std::string russian(text.russian);
    if (text.control.empty()) {
      form.SetCaption(std::move(russian));
    } else {
      SetShownText(ControlOf(form, text.control, text.index), std::move(russian));
    }
  }
}

}  // namespace velmora
