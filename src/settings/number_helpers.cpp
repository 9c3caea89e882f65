// The user's decimal separator, text to number with either separator, the numeric key filter.
#include "settings/number_helpers.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/error.h"
#include "platform/runtime/number.h"

namespace velmora {
namespace {

constexpr int16_t kKeyBackspace = 8;
constexpr int16_t kKeyComma = 44;
constexpr int16_t kKeyPoint = 46;
constexpr int16_t kKeyZero = 48;
constexpr int16_t kKeyNine = 57;

}  // namespace

void DetectDecimalSeparator(Component& c) {
  const std::string text = runtime::NumberText(0.2);
  if (text.size() < 2) return;
  if (text[1] == ',') c.vars.DecimalIsComma = true;
  if (text[1] == '.') c.vars.DecimalIsComma = false;
}

double StrToDouble(Component& c, std::string_view text) {
  if (text.empty()) return 0;
  std::string normalized(text);
  if (c.vars.DecimalIsComma) {
    std::replace(normalized.begin(), normalized.end(), '.', ',');
  } else {
    std::replace(normalized.begin(), normalized.end(), ',', '.');
  }
  const auto number = runtime::TryParseNumber(normalized);
  if (!number) throw runtime::Error(runtime::kErrTypeMismatch, "Type mismatch");
  return *number;
}

int16_t FilterNumericKey(Component& c, int16_t KeyAscii,
                         const std::optional<std::string>& focusedText) {
  if (!focusedText) return 0;
  const int16_t separator = c.vars.DecimalIsComma ? kKeyComma : kKeyPoint;
  const int16_t other = c.vars.DecimalIsComma ? kKeyPoint : kKeyComma;
  if (KeyAscii == other) KeyAscii = separator;
  if (KeyAscii == separator && focusedText->find(static_cast<char>(separator)) != std::string::npos) {
    return 0;
  }
  if (KeyAscii != kKeyBackspace && KeyAscii != separator &&
      (KeyAscii < kKeyZero || KeyAscii > kKeyNine)) {
    return 0;
  }
  return KeyAscii;
}

double Pi(Component&) { return 4 * std::atan(1.0); }

}  // namespace velmora
