// Numbers as the language runtime shows and reads them: the general text form, pattern
// formats, half-even rounding, and the process-wide decimal separator of the locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace runtime {

// The decimal separator of the runtime's locale. It starts as the separator of the
// environment's locale (LC_ALL, else LC_NUMERIC, else LANG; '.' when unknown or "C").
char DecimalSeparator();

// The decimal separator that the locale named `localeName` (for example "ru_RU.UTF-8",
// "de_DE", "en_US") writes, '.' when the name is empty, "C", "POSIX" or unknown.
char DecimalSeparatorOfLocale(std::string_view localeName);

// Sets the process-wide separator for its lifetime and restores the previous one (tests use
// it to run in a comma or a point locale).
class ScopedDecimalSeparator {
 public:
  explicit ScopedDecimalSeparator(char separator);
  ~ScopedDecimalSeparator();
  ScopedDecimalSeparator(const ScopedDecimalSeparator&) = delete;
  ScopedDecimalSeparator& operator=(const ScopedDecimalSeparator&) = delete;

 private:
  char previous_;
};

// The general text form of a double: at most 15 significant digits, trailing zeros and a
// trailing separator dropped, the locale's separator, no grouping. Magnitudes of 1e15 and
// above or below 1e-4 are written with an exponent ("1.5E+15", "1E-05"), which
// TryParseNumber reads back. Non-finite values give "NaN", "Inf" or "-Inf".
std::string NumberText(double value);

// The value formatted with a pattern of the form "0", "0.0", "0.00", ... (a run of zeros
// after the point gives the number of decimals). Halves are rounded away from zero, decided
// on the value's 15-digit decimal form (2.675 gives "2.68"). A result that is all zeros
// carries no minus sign. Any other pattern is a bug of the caller (stops the program).
std::string Format(double value, std::string_view pattern);

// Rounds to `decimals` places (0 or more), halves to even, decided on the value's 15-digit
// decimal form (642.5 gives 642, 643.5 gives 644, 0.125 to 2 places gives 0.12). Negative
// decimals raise Error 5.
double RoundHalfEven(double value, int decimals);

// The locale-aware text-to-number conversion: blanks at both ends allowed, an optional sign,
// digits with at most one locale decimal separator, an optional exponent ("E5", "e-05").
// No grouping separators. Empty text, blanks alone, anything else or an overflow fail.
std::optional<double> TryParseNumber(std::string_view text);

// TryParseNumber that also takes the locale's grouping separators in the integer part, in
// groups of three digits ("1 234,5", "12 345 678"; "1,234.5" with the point): the comma where
// the decimal separator is the point, else the blank, the no-break space and the narrow
// no-break space. A separator elsewhere ("1 23", "1,2", a trailing one) is no number.
std::optional<double> TryParseGroupedNumber(std::string_view text);

}  // namespace runtime
