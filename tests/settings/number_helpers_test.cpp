// The decimal separator, text to number with either separator, and the numeric key filter, in
// a comma and a point locale.
#include <gtest/gtest.h>

#include <optional>

#include "host/component.h"
#include "platform/runtime/error.h"
#include "platform/runtime/number.h"
#include "settings/number_helpers.h"

namespace {

// Checks how a component reads numbers under a comma and a point locale. Started pins the
// separator for its lifetime and runs DetectDecimalSeparator on a fresh component, so
// vars.DecimalIsComma is set before StrToDouble or FilterNumericKey uses that component. Two case
// tables drive the parameterized tests: texts are converted under both separators, keys are
// filtered under the one their row names. CaseName turns a row's name into the gtest suffix, so
// names must be unique within a table and hold letters, digits or underscores.
template <class Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

using runtime::ScopedDecimalSeparator;

// A component started in a locale: DetectDecimalSeparator has run, as at start-up.
struct Started {
  // The body runs after both members are built, so detection sees the scoped separator and writes
  // its answer into this component.
  explicit Started(char separator) : locale(separator) { velmora::DetectDecimalSeparator(c); }
  ScopedDecimalSeparator locale;
  velmora::Component c{velmora::Platform{}};
};

TEST(DecimalSeparatorTest, FollowsTheLocale) {
  EXPECT_TRUE(Started(',').c.vars.DecimalIsComma);
  EXPECT_FALSE(Started('.').c.vars.DecimalIsComma);
  Started point('.');
  // A wrong value is planted first, so the check proves that detection also writes false and does
  // not merely set true for a comma.
  point.c.vars.DecimalIsComma = true;
  velmora::DetectDecimalSeparator(point.c);
  EXPECT_FALSE(point.c.vars.DecimalIsComma);
}

struct ConversionCase {
  const char* name;
  const char* text;
  std::optional<double> value;  // nullopt: a conversion failure
};

class StrToDoubleTest : public testing::TestWithParam<ConversionCase> {};

TEST_P(StrToDoubleTest, TakesEitherSeparatorInEitherLocale) {
  for (const char separator : {',', '.'}) {
    Started s(separator);
    // 7 is no expected value in the table, so a target still at 7 shows that the assignment never
    // ran.
    double target = 7;
    // The assignment sits inside the guarded lambda: a conversion that raises leaves it before
    // target is written, and GuardNumber hands back the error number, 0 when nothing was raised.
    const int32_t error = runtime::GuardNumber([&] { target = velmora::StrToDouble(s.c, GetParam().text); });
    if (GetParam().value) {
      EXPECT_EQ(error, 0) << separator;
      EXPECT_EQ(target, *GetParam().value) << separator;
    } else {
      // The failure reaches the caller: its statement does not take effect.
      EXPECT_EQ(error, runtime::kErrTypeMismatch) << separator;
      EXPECT_EQ(target, 7) << separator;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StrToDoubleTest,
    testing::Values(ConversionCase{"Point", "12.5", 12.5}, ConversionCase{"Comma", "12,5", 12.5},
                    ConversionCase{"TrailingZero", "12,50", 12.5},
                    ConversionCase{"Negative", "-0.5", -0.5}, ConversionCase{"Integer", "7850", 7850.0},
                    ConversionCase{"NumberTextExponent", "1,5E+15", 1.5e15},
                    ConversionCase{"TinyExponent", "1E-05", 1e-5},
                    ConversionCase{"EmptyIsZero", "", 0.0},
                    ConversionCase{"BlanksAloneFail", "   ", std::nullopt},
                    ConversionCase{"WordFails", "abc", std::nullopt},
                    ConversionCase{"TwoSeparatorsFail", "1.234,5", std::nullopt}),
    CaseName<ConversionCase>);

struct KeyCase {
  const char* name;
  char separator;
  // nullopt means that no text field has the focus, which refuses even a digit; an empty string is
  // a focused, empty field and accepts one.
  std::optional<std::string> focusedText;
  int16_t key;
  // The key code to pass on, possibly the other separator; 0 swallows the key.
  int16_t result;
};

class FilterNumericKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(FilterNumericKeyTest, LetsDigitsBackspaceAndOneSeparatorThrough) {
  Started s(GetParam().separator);
  EXPECT_EQ(velmora::FilterNumericKey(s.c, GetParam().key, GetParam().focusedText), GetParam().result);
}

constexpr int16_t kComma = 44;
constexpr int16_t kPoint = 46;

// With a comma locale, key 46 in an empty field comes back as 44; in "1,5" the same key gives 0,
// because a separator is already there. ':' is 58, one above '9' at 57, and so tests the upper
// edge of the digit range.
INSTANTIATE_TEST_SUITE_P(
    Keys, FilterNumericKeyTest,
    testing::Values(KeyCase{"CommaLocalePointBecomesComma", ',', "", kPoint, kComma},
                    KeyCase{"CommaLocaleCommaEntered", ',', "12", kComma, kComma},
                    KeyCase{"CommaLocaleSecondCommaRefused", ',', "1,5", kComma, 0},
                    KeyCase{"CommaLocaleSecondPointRefused", ',', "1,5", kPoint, 0},
                    KeyCase{"CommaLocaleLetterRefused", ',', "", 'a', 0},
                    KeyCase{"CommaLocaleBackspace", ',', "1,5", 8, 8},
                    KeyCase{"CommaLocaleDigit", ',', "1,5", '7', '7'},
                    KeyCase{"PointLocaleCommaBecomesPoint", '.', "", kComma, kPoint},
                    KeyCase{"PointLocaleSecondPointRefused", '.', "1.5", kPoint, 0},
                    KeyCase{"PointLocaleSecondCommaRefused", '.', "1.5", kComma, 0},
                    KeyCase{"PointLocaleMinusRefused", '.', "", '-', 0},
                    KeyCase{"PointLocaleLetterAboveNineRefused", '.', "", ':', 0},
                    KeyCase{"NoFocusedTextRefusesEvenDigits", ',', std::nullopt, '5', 0}),
    CaseName<KeyCase>);

TEST(PiTest, IsTheDoubleNearestToPi) {
  velmora::Component c{velmora::Platform{}};
  EXPECT_EQ(velmora::Pi(c), 3.141592653589793);
}

}  // namespace
