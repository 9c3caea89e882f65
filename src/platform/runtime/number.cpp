// Number text, pattern formats, half-even rounding, the locale's decimal separator and the
// locale-aware text-to-number conversion. The 15-digit decimal form of a double (14 decimals
// in scientific form, correctly rounded) is the one place where digits and halves are decided.
#include "platform/runtime/number.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "platform/runtime/error.h"

namespace runtime {
namespace {

char SeparatorOfEnvironment() {
  // POSIX precedence: LC_ALL overrides LC_NUMERIC, which overrides LANG.
  for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return DecimalSeparatorOfLocale(value);
  }
  return '.';
}

std::atomic<char>& Separator() {
  static std::atomic<char> separator{SeparatorOfEnvironment()};
  return separator;
}

// A finite, nonzero |value| as 15 significant digits and the decimal exponent of the first:
// |value| = d.dddddddddddddd x 10^exponent.
struct Digits15 {
  std::string digits;  // exactly 15 characters '0'..'9', the first nonzero
  int exponent = 0;
};

// Adds one unit at the last of `count` digits; false when the carry runs out of the front
// (all nines, which become zeros).
bool IncrementDigitArray(char* digits, size_t count) {
  for (size_t k = count; k-- > 0;) {
    if (digits[k] != '9') {
      ++digits[k];
      return true;
    }
    digits[k] = '0';
  }
  return false;
}

// The 15 significant digits of a finite, nonzero |value| into `digits`; returns the decimal
// exponent of the first. These are the digits of printf's "%.14e" (correctly rounded).
//
// The shortest text that reads back as the value (std::to_chars, quick) decides where it can:
// for a normal number it lies within half an ulp of the value, which is less than 0.112 of a
// unit in the 15th digit. So a shortest text of at most 15 digits is the 15-digit form itself,
// and one of 16 or 17 digits rounds to it unless its digits after the 15th lie near a half
// (between 0.38 and 0.62 of a unit). Those, and the numbers below the normal range, take the
// slower fixed-precision conversion.
int ScientificDigits(double value, char (&digits)[15]) {
  const double magnitude = std::fabs(value);
  char text[40];  // "d.dddde+XX" or "de+XX"
  auto result = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific);
  VELMORA_CHECK(result.ec == std::errc());
  const char* mark = std::find(text, result.ptr, 'e');
  char shortest[17];
  size_t count = 0;
  for (const char* p = text; p != mark && count < sizeof shortest; ++p) {
    if (*p != '.') shortest[count++] = *p;
  }
  int exponent = 0;
  auto readExponent = [&](const char* at, const char* end) {
    if (*at == '+') ++at;
    std::from_chars(at, end, exponent);
  };
  if (magnitude >= std::numeric_limits<double>::min()) {
    if (count <= 15) {
      std::copy(shortest, shortest + count, digits);
      std::fill(digits + count, digits + 15, '0');
      readExponent(mark + 1, result.ptr);
      return exponent;
    }
    // Hundredths of a unit in the 15th digit after it.
    const int tail = (shortest[15] - '0') * 10 + (count > 16 ? shortest[16] - '0' : 0);
    if (tail < 38 || tail > 62) {
      std::copy(shortest, shortest + 15, digits);
      readExponent(mark + 1, result.ptr);
      if (tail > 62 && !IncrementDigitArray(digits, 15)) {
        digits[0] = '1';  // 9.99...9 became 10.00...0
        ++exponent;
      }
      return exponent;
    }
  }
  result = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 14);
  VELMORA_CHECK(result.ec == std::errc() && text[16] == 'e');
  digits[0] = text[0];
  std::memcpy(digits + 1, text + 2, 14);
  readExponent(text + 17, result.ptr);
  return exponent;
}

Digits15 DecimalForm(double value) {
  char digits[15];
  Digits15 form;
  form.exponent = ScientificDigits(value, digits);
  form.digits.assign(digits, sizeof digits);
  return form;
}

// Adds one unit at the last digit of a digit string; may make it one digit longer.
void IncrementDigits(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

// The integer digits (no leading zeros, "0" for zero) of round(|value| * 10^decimals), halves
// rounded away from zero on the 15-digit form.
std::string ScaledRoundedAwayFromZero(double value, int decimals) {
  if (value == 0) return "0";
  const Digits15 form = DecimalForm(value);
  const int kept = form.exponent + 1 + decimals;  // digits left of the cut
  if (kept < 0) return "0";
  if (kept >= 15) return form.digits + std::string(static_cast<size_t>(kept - 15), '0');
  std::string digits = form.digits.substr(0, static_cast<size_t>(kept));
  if (form.digits[static_cast<size_t>(kept)] >= '5') IncrementDigits(digits);
  if (digits.empty()) return "0";
  return digits;
}

}  // namespace

char DecimalSeparator() { return Separator().load(); }

char DecimalSeparatorOfLocale(std::string_view localeName) {
  std::string name(localeName.substr(0, localeName.find_first_of(".@")));
  if (name.empty() || name == "C" || name == "POSIX") return '.';
  UErrorCode status = U_ZERO_ERROR;
  icu::DecimalFormatSymbols symbols(icu::Locale::createCanonical(name.c_str()), status);
  if (U_FAILURE(status)) return '.';
  const icu::UnicodeString& symbol =
      symbols.getConstSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol);
  // Separators other than the comma and the point (the Arabic one) are written as the point.
  return symbol.length() == 1 && symbol[0] == u',' ? ',' : '.';
}

ScopedDecimalSeparator::ScopedDecimalSeparator(char separator)
    : previous_(Separator().exchange(separator)) {}

ScopedDecimalSeparator::~ScopedDecimalSeparator() { Separator().store(previous_); }

std::string NumberText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";
  if (value == 0) return "0";
  char digits[15];
  const int e = ScientificDigits(value, digits);
  size_t count = sizeof digits;  // significant digits without the trailing zeros
  while (count > 1 && digits[count - 1] == '0') --count;
  const char separator = DecimalSeparator();
  // At most: sign, "0.", four zeros, 15 digits; or 15 digits, 14 zeros of the integer part;
  // or sign, digit, separator, 14 digits, "E+308".
  char text[48];
  size_t length = 0;
  auto put = [&](char ch) { text[length++] = ch; };
  auto putDigits = [&](size_t from, size_t to) {
    for (size_t k = from; k < to; ++k) put(digits[k]);
  };
  if (value < 0) put('-');
  if (e >= 15 || e < -4) {
    put(digits[0]);
    if (count > 1) {
      put(separator);
      putDigits(1, count);
    }
    const int magnitude = std::abs(e);
    put('E');
    put(e < 0 ? '-' : '+');
    if (magnitude >= 100) put(static_cast<char>('0' + magnitude / 100));
    put(static_cast<char>('0' + magnitude / 10 % 10));
    put(static_cast<char>('0' + magnitude % 10));
  } else if (e < 0) {
    put('0');
    put(separator);
    for (int k = 0; k < -e - 1; ++k) put('0');
    putDigits(0, count);
  } else {
    const auto integerDigits = static_cast<size_t>(e + 1);
    if (count <= integerDigits) {
      putDigits(0, count);
      for (size_t k = count; k < integerDigits; ++k) put('0');
    } else {
      putDigits(0, integerDigits);
      put(separator);
      putDigits(integerDigits, count);
    }
  }
  return std::string(text, length);
}

std::string Format(double value, std::string_view pattern) {
  const size_t point = pattern.find('.');
  const std::string_view integerPart = pattern.substr(0, point);
  const std::string_view fractionPart =
      point == std::string_view::npos ? std::string_view() : pattern.substr(point + 1);
  VELMORA_CHECK(!integerPart.empty() &&
                integerPart.find_first_not_of('0') == std::string_view::npos &&
                fractionPart.find_first_not_of('0') == std::string_view::npos);
  if (!std::isfinite(value)) return NumberText(value);
  const int decimals = static_cast<int>(fractionPart.size());
  std::string digits = ScaledRoundedAwayFromZero(value, decimals);
  const size_t minimum = integerPart.size() + static_cast<size_t>(decimals);
  if (digits.size() < minimum) digits.insert(0, minimum - digits.size(), '0');
  std::string text = value < 0 && digits.find_first_not_of('0') != std::string::npos ? "-" : "";
  const size_t integerDigits = digits.size() - static_cast<size_t>(decimals);
  text.append(digits, 0, integerDigits);
  if (decimals > 0) {
    text += DecimalSeparator();
    text.append(digits, integerDigits);
  }
  return text;
}

double RoundHalfEven(double value, int decimals) {
  if (decimals < 0) throw Error(kErrInvalidProcedureCall, "Invalid procedure call or argument");
  if (!std::isfinite(value) || value == 0) return value;
  const Digits15 form = DecimalForm(value);
  const int kept = form.exponent + 1 + decimals;
  if (kept >= 15) {
    // The cut lies beyond the 15-digit form: no half to decide there; round the exact value.
    if (decimals > 340) return value;
    std::string text(static_cast<size_t>((form.exponent > 0 ? form.exponent : 0) + decimals + 16), '\0');
    const int n = std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    return std::strtod(text.substr(0, static_cast<size_t>(n)).c_str(), nullptr);
  }
  if (kept < 0) return 0.0;
  std::string digits = form.digits.substr(0, static_cast<size_t>(kept));
  const std::string rest = form.digits.substr(static_cast<size_t>(kept));
  const bool aboveHalf =
      rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string::npos);
  const bool half = rest[0] == '5' && !aboveHalf;
  const bool lastOdd = !digits.empty() && (digits.back() - '0') % 2 == 1;
  if (aboveHalf || (half && lastOdd)) IncrementDigits(digits);
  if (digits.empty()) return 0.0;
  const std::string text = (value < 0 ? "-" : "") + digits + "e-" + std::to_string(decimals);
  return std::strtod(text.c_str(), nullptr);
}

std::optional<double> TryParseNumber(std::string_view text) {
  const auto isBlank = [](char ch) { return ch == ' ' || ch == '\t'; };
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && isBlank(text[begin])) ++begin;
  while (end > begin && isBlank(text[end - 1])) --end;
  const char separator = DecimalSeparator();
  // The number with '.' as its separator, for from_chars; a leading '+' is dropped. Short
  // texts (all the table's numbers) stay on the stack.
  char small[64];
  std::string large;
  char* plain = small;
  if (end - begin > sizeof small) {
    large.resize(end - begin);
    plain = large.data();
  }
  size_t length = 0;
  size_t i = begin;
  if (i < end && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') plain[length++] = '-';
    ++i;
  }
  int mantissaDigits = 0;
  for (; i < end && text[i] >= '0' && text[i] <= '9'; ++i, ++mantissaDigits) {
    plain[length++] = text[i];
  }
  if (i < end && text[i] == separator) {
    plain[length++] = '.';
    for (++i; i < end && text[i] >= '0' && text[i] <= '9'; ++i, ++mantissaDigits) {
      plain[length++] = text[i];
    }
  }
  if (mantissaDigits == 0) return std::nullopt;
  bool negativeExponent = false;
  if (i < end && (text[i] == 'E' || text[i] == 'e')) {
    plain[length++] = 'e';
    ++i;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
      negativeExponent = text[i] == '-';
      plain[length++] = text[i++];
    }
    int exponentDigits = 0;
    for (; i < end && text[i] >= '0' && text[i] <= '9'; ++i, ++exponentDigits) {
      plain[length++] = text[i];
    }
    if (exponentDigits == 0) return std::nullopt;
  }
  if (i != end) return std::nullopt;
  double value = 0;
  const auto [ptr, ec] = std::from_chars(plain, plain + length, value);
  if (ptr != plain + length) return std::nullopt;
  if (ec == std::errc::result_out_of_range) {
    // Underflow reads as zero; overflow is no number.
    if (negativeExponent) return plain[0] == '-' ? -0.0 : 0.0;
    return std::nullopt;
  }
  if (ec != std::errc()) return std::nullopt;
  return value;
}

std::optional<double> TryParseGroupedNumber(std::string_view text) {
  const bool commaDecimal = DecimalSeparator() == ',';
  // The length of a grouping separator at `at`, 0 when there is none.
  auto groupingAt = [&](size_t at) -> size_t {
    const std::string_view rest = text.substr(at);
    if (!commaDecimal) return rest.starts_with(',') ? 1 : 0;
    if (rest.starts_with(' ')) return 1;
    if (rest.starts_with("\xC2\xA0")) return 2;      // no-break space
    if (rest.starts_with("\xE2\x80\xAF")) return 3;  // narrow no-break space
    return 0;
  };
  size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return std::nullopt;
  const size_t end = text.find_last_not_of(" \t") + 1;
  size_t i = begin;
  if (text[i] == '+' || text[i] == '-') ++i;
  std::string plain(text.substr(begin, i - begin));
  size_t groupDigits = 0;
  bool grouped = false;
  for (; i < end; ++i) {
    if (text[i] >= '0' && text[i] <= '9') {
      plain += text[i];
      ++groupDigits;
      continue;
    }
    const size_t separator = groupingAt(i);
    if (separator == 0) break;
    // A group of three digits follows every separator; the first group has one to three.
    if (groupDigits == 0 || (grouped ? groupDigits != 3 : groupDigits > 3)) return std::nullopt;
    grouped = true;
    groupDigits = 0;
    i += separator - 1;
  }
  if (grouped && groupDigits != 3) return std::nullopt;
  plain.append(text.substr(i, end - i));
  return TryParseNumber(plain);
}

}  // namespace runtime
