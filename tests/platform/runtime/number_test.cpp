// Number text, pattern formats, half-even rounding and the text-to-number conversion, each run
// in a point and a comma locale.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "platform/runtime/error.h"
#include "platform/runtime/number.h"

namespace {

using runtime::ScopedDecimalSeparator;

// The expected text is written with '.'; in the comma locale every '.' becomes ','.
std::string InLocale(std::string text, char separator) {
  // Works on its own copy of the text and changes every point, so "1.2.3" becomes "1,2,3" and
  // stays malformed in the comma locale too. With '.' as the separator the text comes back
  // unchanged.
  for (char& ch : text) {
    if (ch == '.') ch = separator;
  }
  return text;
}

// gtest builds the test's name from this, so each case name must be unique in its table and hold
// only letters, digits and underscores.
template <class Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

struct TextCase {
  const char* name;
  double value;
  const char* text;
};

// The digits of the general form are those of printf's "%.14e" (the correctly rounded 15-digit
// form) without trailing zeros, and the exponent matches, over doubles of every magnitude and
// over the halfway cases of short decimals.
TEST(NumberTextDigitsTest, MatchPrintfFifteenDigitForm) {
  // The check below looks for '.' in the text, so the point locale has to be in force for the
  // whole test.
  ScopedDecimalSeparator locale('.');
  // The fixed seed gives the same numbers on every run, so a failure can be repeated.
  std::mt19937_64 rng(19);
  // Brings printf's text and NumberText's text to one common form, the significant digits without
  // trailing zeros and the decimal exponent of the first digit, and compares those. Zero,
  // infinities and NaN must be kept out by the caller, since they have no first significant digit.
  auto check = [](double value) {
    char reference[40];
    // The sign is left out of the reference and checked separately at the end. For -0.2 the
    // reference is "2.00000000000000e-01", giving the digits "2" and the exponent -1.
    std::snprintf(reference, sizeof reference, "%.14e", std::fabs(value));
    std::string digits;
    const char* p = reference;
    for (; *p != 'e'; ++p) {
      if (*p != '.') digits += *p;
    }
    // The loop stops with p on the 'e', so the exponent begins one character later.
    const int exponent = std::atoi(p + 1);
    digits.erase(digits.find_last_not_of('0') + 1);
    // Back from the text: its significant digits and the exponent of the first one.
    const std::string text = runtime::NumberText(value);
    // A text without an exponent gives npos here, and the substr below then takes the whole text
    // as the mantissa.
    const size_t mark = text.find('E');
    std::string shown;
    // -1000 means that no significant digit has been seen yet; it lies well below any exponent a
    // double can have.
    int firstAt = -1000;
    int position = 0;  // decimal position of the next digit, relative to the separator
    const std::string mantissa = text.substr(0, mark);
    const size_t point = mantissa.find('.');
    const auto integerLength = static_cast<int>(
        (point == std::string::npos ? mantissa.size() : point) - (mantissa[0] == '-' ? 1 : 0));
    // The first integer digit stands at the number of integer digits less one: "1234.5678" starts
    // at 3, and "-3.25" at 0 because the sign is not counted.
    position = integerLength - 1;
    for (char ch : mantissa) {
      if (ch < '0' || ch > '9') continue;
      // Leading zeros move the position but are not significant digits. For "0.0001" the position
      // goes from 0 down to -4 over the four zeros, so the 1 is found at -4, matching printf's
      // e-04.
      if (shown.empty() && ch == '0' && firstAt == -1000) {
        --position;
        continue;
      }
      if (firstAt == -1000) firstAt = position;
      shown += ch;
      --position;
    }
    // With an exponent in the text, the mantissa has one digit before the separator, so the
    // written exponent is already the position of the first digit and replaces the counted one.
    if (mark != std::string::npos) firstAt = std::atoi(text.c_str() + mark + 1);
    // Zeros that only fill places, as in "100", are dropped just as they were from the reference,
    // leaving "1" on both sides.
    shown.erase(shown.find_last_not_of('0') + 1);
    EXPECT_EQ(shown, digits) << reference << " shown as " << text;
    EXPECT_EQ(firstAt, exponent) << reference << " shown as " << text;
    EXPECT_EQ(text[0] == '-', value < 0) << text;
  };
  for (int k = 0; k < 100000; ++k) {
    // Random bits taken as a double spread the values over the whole exponent range, which a
    // uniform range of numbers would not do. Some patterns are NaN or infinite and are skipped.
    const double value = std::bit_cast<double>(rng());
    if (std::isfinite(value) && value != 0) check(value);
  }
  for (int k = 0; k < 50000; ++k) {
    // Near a half in the 16th digit: 15 digits, a 5 and a small rest, read as a double.
    const std::string text = std::to_string(100000000000000 + rng() % 900000000000000) + "5" +
                             std::to_string(rng() % 100) + "e" +
                             std::to_string(static_cast<int>(rng() % 400) - 220);
    // The nearest double may fall on either side of the decimal half, and printf rounds by the
    // double's exact binary value. NumberText must make the same choice.
    const double value = std::strtod(text.c_str(), nullptr);
    if (std::isfinite(value) && value != 0) check(value);
  }
  // The smallest numbers, whose shortest texts are short but whose 15 digits are not.
  check(std::numeric_limits<double>::denorm_min());
  check(std::numeric_limits<double>::denorm_min() * 3);
  check(std::numeric_limits<double>::min());
  // At 15 digits the largest double rounds up to 1.79769313486232E+308, which is more than a
  // double can hold. The check therefore compares digits and never reads the text back as a
  // number.
  check(std::numeric_limits<double>::max());
  for (int k = 0; k < 20000; ++k) {
    // Decimals of up to 15 digits, which the shortest form gives directly.
    const double decimal = static_cast<double>(rng() % 1000000000000000) /
                           std::pow(10.0, static_cast<double>(rng() % 30)) *
                           std::pow(10.0, static_cast<double>(rng() % 20));
    if (decimal != 0) check(decimal);
  }
  for (int k = 0; k < 20000; ++k) {
    // Short decimals and their neighbours, where a wrong rounding of the 15th digit shows.
    const double value = static_cast<double>(rng() % 2000000) / 8000.0 + 0.0000000000000005;
    if (value != 0) check(value);
    check(std::nextafter(value, 0.0) + 1e-300);
  }
}

class NumberTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(NumberTextTest, WritesGeneralFormAndReadsItBack) {
  for (const char separator : {'.', ','}) {
    // Created anew on each pass, so the separator in force before the loop is restored between the
    // two locales and after a failed assertion.
    ScopedDecimalSeparator locale(separator);
    const std::string text = runtime::NumberText(GetParam().value);
    EXPECT_EQ(text, InLocale(GetParam().text, separator)) << "separator " << separator;
    // The text reads back as the value at 15 significant digits.
    const auto back = runtime::TryParseNumber(text);
    ASSERT_TRUE(back.has_value()) << text;
    // Texts are compared, not values: "0.333333333333333" reads back as a double other than 1.0 /
    // 3, but writing that double must give the same 15 digits again.
    EXPECT_EQ(runtime::NumberText(*back), text);
  }
}

// The cases mark the borders between fixed and exponent form. Fixed form lasts up to 15 integer
// digits and down to 0.0001; 1E+15 and 1E-05 lie just outside it. The form is chosen after
// rounding: 999999999999999.9 becomes 1E+15. The exponent has a sign and at least two digits, and
// negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Values, NumberTextTest,
    testing::Values(TextCase{"Zero", 0.0, "0"}, TextCase{"NegativeZero", -0.0, "0"},
                    TextCase{"Fifth", 0.2, "0.2"}, TextCase{"Integer", 100, "100"},
                    TextCase{"Negative", -3.25, "-3.25"},
                    TextCase{"ThirdHasFifteenDigits", 1.0 / 3, "0.333333333333333"},
                    TextCase{"TwoThirdsRoundsLastDigit", 2.0 / 3, "0.666666666666667"},
                    TextCase{"BinaryNoiseHidden", 0.1 + 0.2, "0.3"},
                    TextCase{"FifteenIntegerDigits", 123456789012345.0, "123456789012345"},
                    TextCase{"OneE15NeedsExponent", 1e15, "1E+15"},
                    TextCase{"RoundsUpIntoExponent", 999999999999999.9, "1E+15"},
                    TextCase{"HugeWithFraction", 1.5e15, "1.5E+15"},
                    TextCase{"VeryHuge", 1e100, "1E+100"},
                    TextCase{"SmallestFixed", 0.0001, "0.0001"},
                    TextCase{"TinyNeedsExponent", 0.00001, "1E-05"},
                    TextCase{"TinyNegative", -1.5e-10, "-1.5E-10"},
                    TextCase{"Volume", 1234.5678, "1234.5678"}),
    CaseName<TextCase>);

struct FormatCase {
  const char* name;
  double value;
  const char* pattern;
  const char* text;
};

class FormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, RoundsHalvesAwayFromZeroOnFifteenDigits) {
  for (const char separator : {'.', ','}) {
    ScopedDecimalSeparator locale(separator);
    // The pattern is passed with '.' in both locales; only the expected result goes through
    // InLocale. The point in a pattern is thus a fixed symbol that comes out as the locale's
    // separator.
    EXPECT_EQ(runtime::Format(GetParam().value, GetParam().pattern),
              InLocale(GetParam().text, separator));
  }
}

// The zeros after the pattern's point set the number of decimals, and rounding starts from the
// 15-digit form. 9.999995 with five decimals is a half, and its carry runs through all the nines
// to 10.00000. 123456789012345678 is first cut to 123456789012346, and zeros fill the remaining
// places. The sign is decided after rounding, so -0.00004 gives 0.0000.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatTest,
    testing::Values(
        FormatCase{"FourDecimals", 12.34567, "0.0000", "12.3457"},
        // 2.675 is 2.67499999999999982236431605997495353221893310546875 in binary; its
        // 15-digit form 2.67500000000000 is a half, which goes up.
        FormatCase{"BinaryBelowHalfStillHalf", 2.675, "0.00", "2.68"},
        FormatCase{"NegativeHalfAwayFromZero", -2.675, "0.00", "-2.68"},
        FormatCase{"OnePointZeroZeroFive", 1.005, "0.00", "1.01"},
        FormatCase{"TinyIsZero", 0.00004, "0.0000", "0.0000"},
        FormatCase{"TinyHalfGoesUp", 0.00005, "0.0000", "0.0001"},
        FormatCase{"NegativeToZeroHasNoSign", -0.00004, "0.0000", "0.0000"},
        FormatCase{"HalfToOne", 0.5, "0", "1"}, FormatCase{"TwoAndHalfToThree", 2.5, "0", "3"},
        FormatCase{"NegativeHalf", -0.5, "0", "-1"},
        FormatCase{"ZeroPadded", 0, "0.00000", "0.00000"},
        FormatCase{"CarryIntoNewDigit", 9.999995, "0.00000", "10.00000"},
        FormatCase{"Volume", 0.123456, "0.00000", "0.12346"},
        FormatCase{"IntegerPattern", 123.456, "0", "123"},
        FormatCase{"HugeKeepsFifteenDigits", 123456789012345678.0, "0.00",
                   "123456789012346000.00"}),
    CaseName<FormatCase>);

struct RoundCase {
  const char* name;
  double value;
  int decimals;
  double expected;
};

class RoundTest : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundTest, RoundsHalvesToEven) {
  // The doubles are compared exactly, without a tolerance, so the result must be the very double
  // that the expected literal stands for.
  EXPECT_EQ(runtime::RoundHalfEven(GetParam().value, GetParam().decimals), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, RoundTest,
    testing::Values(RoundCase{"HalfDownToEven", 642.5, 0, 642},
                    RoundCase{"HalfUpToEven", 643.5, 0, 644},
                    RoundCase{"NegativeHalfToEven", -642.5, 0, -642},
                    RoundCase{"EighthToTwoPlaces", 0.125, 2, 0.12},
                    RoundCase{"OddLastDigitGoesUp", 0.135, 2, 0.14},
                    // Decided on the 15-digit form 2.67500000000000: a half, 7 is odd.
                    RoundCase{"HalfOnDecimalForm", 2.675, 2, 2.68},
                    RoundCase{"AboveHalf", 1.23456, 4, 1.2346},
                    RoundCase{"BelowHalf", 1.23454, 4, 1.2345},
                    RoundCase{"TinyToZero", 0.00004, 4, 0},
                    RoundCase{"TinyHalfToEvenZero", 0.00005, 4, 0},
                    RoundCase{"TinyHalfToEvenTwo", 0.00015, 4, 0.0002},
                    RoundCase{"FarBelowCut", 1.2345e-20, 2, 0},
                    RoundCase{"HugeUnchanged", 1e20, 2, 1e20},
                    RoundCase{"SixteenDigitsToInteger", 123456789012345.67, 0, 123456789012346.0},
                    RoundCase{"CutBeyondFifteenDigitsKeepsValue", 0.1234567890123456, 20,
                              0.1234567890123456}),
    CaseName<RoundCase>);

// The parameterised suite is registered under the prefix Values/, so this plain test can carry the
// same suite name without a clash.
TEST(RoundTest, NegativeDecimalsIsAnInvalidCall) {
  try {
    runtime::RoundHalfEven(1.5, -1);
    FAIL() << "no error";
  } catch (const runtime::Error& e) {
    EXPECT_EQ(e.Number(), runtime::kErrInvalidProcedureCall);
  }
}

struct ParseCase {
  const char* name;
  const char* text;  // written with '.', which becomes the locale's separator
  // nullopt means that the text must be refused as a number, which is different from being read as
  // 0.
  std::optional<double> value;
};

class ParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, ReadsLocaleNumbers) {
  for (const char separator : {'.', ','}) {
    ScopedDecimalSeparator locale(separator);
    EXPECT_EQ(runtime::TryParseNumber(InLocale(GetParam().text, separator)), GetParam().value)
        << "separator " << separator;
  }
}

// Blanks are allowed around the number but not inside it, and digits may be missing on one side of
// the separator but not on both. The two ends of the range are treated differently: 1E-400 is too
// small and reads as 0, while 1E400 is too large and is no number.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseTest,
    testing::Values(ParseCase{"Plain", "12.5", 12.5}, ParseCase{"Blanks", "  12.5 ", 12.5},
                    ParseCase{"Negative", "-3", -3.0}, ParseCase{"Plus", "+4", 4.0},
                    ParseCase{"NoIntegerDigits", ".5", 0.5}, ParseCase{"NoFraction", "5.", 5.0},
                    ParseCase{"Exponent", "1E5", 1e5}, ParseCase{"SmallExponent", "1.5e-05", 1.5e-5},
                    ParseCase{"Underflow", "1E-400", 0.0},
                    ParseCase{"Empty", "", std::nullopt}, ParseCase{"BlanksAlone", "   ", std::nullopt},
                    ParseCase{"Word", "abc", std::nullopt}, ParseCase{"TwoSeparators", "1.2.3", std::nullopt},
                    ParseCase{"TrailingLetter", "12a", std::nullopt},
                    ParseCase{"ExponentWithoutDigits", "1E", std::nullopt},
                    ParseCase{"SeparatorAlone", ".", std::nullopt},
                    ParseCase{"InnerBlank", "1 2", std::nullopt},
                    ParseCase{"DoubleSign", "--1", std::nullopt},
                    ParseCase{"Overflow", "1E400", std::nullopt}),
    CaseName<ParseCase>);

// Each case names its own separator, and its text is used exactly as written, because the allowed
// grouping characters depend on the locale and cannot be swapped by InLocale.
struct GroupedCase {
  const char* name;
  char separator;
  const char* text;
  std::optional<double> value;
};

class GroupedParseTest : public testing::TestWithParam<GroupedCase> {};

TEST_P(GroupedParseTest, TakesTheLocalesGroupingSeparators) {
  ScopedDecimalSeparator locale(GetParam().separator);
  EXPECT_EQ(runtime::TryParseGroupedNumber(GetParam().text), GetParam().value);
}

// In the comma locale groups are parted by a blank, a no-break space or a narrow no-break space;
// in the point locale by a comma. The first group has one to three digits and every later one
// exactly three, with a single separator between them and none in the fraction. So "1 23" and
// "1234,567" are refused, while "1,000E3" is 1000 times 1000. The split literals keep the digits
// after \xA0 and \xAF out of the hex escapes.
INSTANTIATE_TEST_SUITE_P(
    Texts, GroupedParseTest,
    testing::Values(GroupedCase{"BlankGroups", ',', "1 234,5", 1234.5},
                    GroupedCase{"NoBreakSpace", ',', "1\xC2\xA0" "234,5", 1234.5},
                    GroupedCase{"NarrowNoBreakSpace", ',', "12\xE2\x80\xAF" "345", 12345.0},
                    GroupedCase{"ManyGroupsSignAndBlanks", ',', " -12 345 678,25 ", -12345678.25},
                    GroupedCase{"CommaGroups", '.', "1,234.5", 1234.5},
                    GroupedCase{"UngroupedAsBefore", ',', "1234,5", 1234.5},
                    GroupedCase{"ExponentAfterGroups", '.', "1,000E3", 1e6},
                    GroupedCase{"ShortGroup", ',', "1 23", std::nullopt},
                    GroupedCase{"LongFirstGroup", '.', "1234,567", std::nullopt},
                    GroupedCase{"TwoSeparators", ',', "1  234", std::nullopt},
                    GroupedCase{"LeadingSeparator", '.', ",234", std::nullopt},
                    GroupedCase{"TrailingSeparator", '.', "1,", std::nullopt},
                    GroupedCase{"InFraction", ',', "1,234 5", std::nullopt},
                    GroupedCase{"CommaIsDecimalNotGrouping", ',', "12,50", 12.5},
                    GroupedCase{"PointIsNoGroupingWithComma", ',', "1.234", std::nullopt},
                    GroupedCase{"Word", ',', "1 234 mm", std::nullopt}),
    CaseName<GroupedCase>);

TEST(ParseTest, TheOtherSeparatorIsNoNumber) {
  ScopedDecimalSeparator comma(',');
  EXPECT_EQ(runtime::TryParseNumber("12,5"), 12.5);
  EXPECT_EQ(runtime::TryParseNumber("12.5"), std::nullopt);
  // Laid over the comma separator, which is still alive. The two are destroyed in reverse order,
  // so this one brings back ',' and the first then brings back the separator from before the test.
  ScopedDecimalSeparator point('.');
  EXPECT_EQ(runtime::TryParseNumber("12,5"), std::nullopt);
}

TEST(DecimalSeparatorTest, ComesFromTheLocaleName) {
  // A codeset such as .UTF-8 or a modifier such as @euro may follow the name without changing the
  // answer. The empty name, C and POSIX all give the point.
  const std::pair<const char*, char> cases[] = {
      {"ru_RU.UTF-8", ','}, {"de_DE", ','}, {"fr_FR@euro", ','}, {"en_US.UTF-8", '.'},
      {"en_GB", '.'},       {"C", '.'},     {"POSIX", '.'},      {"", '.'},
      {"C.UTF-8", '.'}};
  for (const auto& [name, separator] : cases) {
    EXPECT_EQ(runtime::DecimalSeparatorOfLocale(name), separator) << name;
  }
}

TEST(DecimalSeparatorTest, ScopedSeparatorRestoresThePrevious) {
  // The starting separator is read, not assumed, so the test holds whichever one the process began
  // with.
  const char before = runtime::DecimalSeparator();
  {
    ScopedDecimalSeparator comma(',');
    EXPECT_EQ(runtime::DecimalSeparator(), ',');
    {
      ScopedDecimalSeparator point('.');
      EXPECT_EQ(runtime::DecimalSeparator(), '.');
    }
    // Leaving the inner scope must bring back the comma of the outer one, not a fixed default;
    // this is what makes nesting work.
    EXPECT_EQ(runtime::DecimalSeparator(), ',');
  }
  EXPECT_EQ(runtime::DecimalSeparator(), before);
}

}  // namespace
