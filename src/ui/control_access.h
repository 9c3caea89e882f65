// Finds a window's single instance and a control by its name and array index, and reads or
// sets the one text a control shows (its Caption, or the Text of a Unicode text box): the language texts and the
// settings store name their controls in tables and reach them through these.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/component.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"

namespace velmora {

// The single instance of window class W, as a table names its window.
template <class W>
forms::Form& WindowInstance(Component& c) {
  return c.Window<W>();
}

// The control of `form` with that name and Index (-1 for a control that is no array element);
// nullptr when the window has none.
forms::Control* LookUpControl(forms::Form& form, std::string_view name, int16_t index);
// As LookUpControl, for a table's own rows: a name that the window does not have is a bug.
forms::Control& ControlOf(forms::Form& form, std::string_view name, int16_t index);

// The shown text of a label, frame, check box, option button, command button or menu item
// (Caption) or of a Unicode text box (Text). Any other kind of control is a bug.
std::string ShownText(forms::Control& control);
void SetShownText(forms::Control& control, std::string text);

}  // namespace velmora
