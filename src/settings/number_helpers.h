// Locale-safe number helpers: the user's decimal separator, text to number whatever separator
// the text carries, the key filter of numeric text boxes, and pi.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/component.h"

namespace velmora {

// Sets DecimalIsComma from the runtime's number text of 0.2.
void DetectDecimalSeparator(Component& c);

// Text to number, "." and "," both taken as the decimal separator. Empty text gives 0; a text
// that is no number (blanks alone included) throws runtime::Error 13, so that the caller's
// statement does not take effect.
double StrToDouble(Component& c, std::string_view text);

// The key code to use for a key typed into a numeric text box (0 = refused): digits, the
// backspace and one decimal separator (typed as "," or ".", entered as the user's).
// `focusedText` is the text of the control that has the focus, nullopt when no control has
// the focus or it has no text (then every key is refused).
int16_t FilterNumericKey(Component& c, int16_t KeyAscii,
                         const std::optional<std::string>& focusedText);

// 4 * atan(1).
double Pi(Component& c);

}  // namespace velmora
