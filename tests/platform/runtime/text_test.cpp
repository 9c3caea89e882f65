// Text comparison without regard to case, the pattern operator, the natural comparison and
// the UTF-16-counted string functions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/error.h"
#include "platform/runtime/text.h"

namespace {

// Names each parameterised case after its `name` field, so a failure reads as
// Pairs/CompareNoCaseTest.IgnoresCaseInAnyScript/Cyrillic rather than ending in an index. It works
// for each case struct here because they all have that field. The names go into gtest's test
// names, so they must be unique within a table and free of spaces and punctuation.
template <class Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

struct CompareCase {
  const char* name;
  const char* a;
  const char* b;
  // Exactly -1, 0 or 1: the test compares the result itself, not just its sign, and negates it for
  // the swapped call.
  int expected;
};

class CompareNoCaseTest : public testing::TestWithParam<CompareCase> {};

TEST_P(CompareNoCaseTest, IgnoresCaseInAnyScript) {
  EXPECT_EQ(runtime::CompareNoCase(GetParam().a, GetParam().b), GetParam().expected);
  // Swapping the arguments must flip the sign, so a comparison that favours its first argument
  // fails here; 0 stays 0, so equal pairs must be equal both ways.
  EXPECT_EQ(runtime::CompareNoCase(GetParam().b, GetParam().a), -GetParam().expected);
  EXPECT_EQ(runtime::EqualsNoCase(GetParam().a, GetParam().b), GetParam().expected == 0);
}

// "straße" has one letter fewer than "STRASSE" yet equals it, because full case folding turns ß
// into ss; comparing letter by letter would fail. "a" sorts before "B" although its byte value is
// higher.
INSTANTIATE_TEST_SUITE_P(
    Pairs, CompareNoCaseTest,
    testing::Values(CompareCase{"Latin", "Layer1", "LAYER1", 0},
                    CompareCase{"Cyrillic", "Привет", "пРИВЕТ", 0},
                    CompareCase{"CyrillicYo", "Ёлка", "ёЛКА", 0},
                    CompareCase{"FullFolding", "straße", "STRASSE", 0},
                    CompareCase{"Ordered", "a", "B", -1},
                    CompareCase{"PrefixFirst", "", "a", -1},
                    CompareCase{"CyrillicOrdered", "абв", "АБГ", -1}),
    CaseName<CompareCase>);

TEST(CaseMappingTest, MapsEveryScript) {
  EXPECT_EQ(runtime::UCase("деталь 5a"), "ДЕТАЛЬ 5A");
  EXPECT_EQ(runtime::LCase("ДЕТАЛЬ 5A"), "деталь 5a");
}

TEST(Utf16Test, ConvertsBothWaysAndCountsUnits) {
  const std::string text = "Лист x 😀";
  const std::u16string units = runtime::Utf8ToUtf16(text);
  // Seven characters of one unit each plus two units for the emoji give 9, while the same text is
  // 15 bytes of UTF-8.
  EXPECT_EQ(units.size(), 9u);  // the emoji is a surrogate pair
  EXPECT_EQ(runtime::Utf16ToUtf8(units), text);
  EXPECT_EQ(runtime::Len(text), 9);
  // Ill-formed input does not fail in either direction: a byte that cannot occur in UTF-8, or a
  // surrogate without its partner, becomes U+FFFD.
  EXPECT_EQ(runtime::Utf8ToUtf16("a\xFF"), u"a\uFFFD");
  EXPECT_EQ(runtime::Utf16ToUtf8(std::u16string(1, u'\xD800')), "\uFFFD");
}

TEST(StringFunctionsTest, CountInUtf16Units) {
  // The emoji uses two of the three units, so only "x" fits after it. Asking for more units than
  // there are gives the whole text.
  EXPECT_EQ(runtime::Left("😀xy", 3), "😀x");
  EXPECT_EQ(runtime::Left("abc", 10), "abc");
  // Positions start at 1, so 2 with length 3 takes the second to fourth letters. Without a length,
  // the rest of the text is taken.
  EXPECT_EQ(runtime::Mid("абвгде", 2, 3), "бвг");
  EXPECT_EQ(runtime::Mid("абвгде", 5), "де");
  // The result is a position counted from 1: six letters and a space come before the match, hence
  // 8. With case respected nothing matches, and 0 means not found.
  EXPECT_EQ(runtime::InStr(1, "Привет мир", "МИР", true), 8);
  EXPECT_EQ(runtime::InStr(1, "Привет мир", "МИР", false), 0);
  // The search starts at the third unit, but the result still counts from the beginning of the
  // text: 4, not 2.
  EXPECT_EQ(runtime::InStr(3, "abcabc", "a", false), 4);
  // Explicit lengths keep the zero bytes in both strings; a search that stopped at the first zero
  // would see an empty string to look for.
  EXPECT_EQ(runtime::InStr(1, std::string("ab\0\0c", 5), std::string("\0\0", 2), true), 3);
  // An empty string is found at the start position itself.
  EXPECT_EQ(runtime::InStr(2, "abc", "", false), 2);
  EXPECT_EQ(runtime::Trim("  a b  "), "a b");
  EXPECT_EQ(runtime::Trim("   "), "");
  EXPECT_EQ(runtime::Replace("a;:;b;:;", ";:;", "|"), "a|b|");
}

struct LikeCase {
  const char* name;
  const char* text;
  const char* pattern;
  bool ignoreCase;
  bool matches;
};

class LikeTest : public testing::TestWithParam<LikeCase> {};

TEST_P(LikeTest, MatchesAsThePatternOperator) {
  // The argument order is text, then pattern; swapping them would still compile, as both are
  // strings.
  EXPECT_EQ(runtime::Like(GetParam().text, GetParam().pattern, GetParam().ignoreCase),
            GetParam().matches);
}

// StarBacktracks needs a retry: with "*" taking nothing, "abc" matches the first three letters but
// leaves three over, so "*" must grow to three. "д" is two bytes in UTF-8 yet one "?". Inside
// brackets "*" and "[" stand for themselves, and an empty list matches no character at all, so
// "a[]b" matches "ab".
INSTANTIATE_TEST_SUITE_P(
    Patterns, LikeTest,
    testing::Values(
        LikeCase{"StarTail", "abc", "a*", false, true},
        LikeCase{"StarMatchesNothing", "", "*", false, true},
        LikeCase{"StarsInTheMiddle", "aXbXc", "a*b*c", false, true},
        LikeCase{"StarBacktracks", "abcabc", "*abc", false, true},
        LikeCase{"StarNeedsTail", "abcab", "*abc", false, false},
        LikeCase{"QuestionOne", "abc", "a?c", false, true},
        LikeCase{"QuestionNotZero", "", "?", false, false},
        LikeCase{"QuestionCountsCodePoints", "д", "?", false, true},
        LikeCase{"DigitRun", "Block12", "Block##", false, true},
        LikeCase{"DigitTooFew", "Block1", "Block##", false, false},
        LikeCase{"DigitNotLetter", "abc", "a#c", false, false},
        LikeCase{"Range", "b", "[a-c]", false, true},
        LikeCase{"OutOfRange", "d", "[a-c]", false, false},
        LikeCase{"NegatedRange", "d", "[!a-c]", false, true},
        LikeCase{"NegatedRangeInside", "b", "[!a-c]", false, false},
        LikeCase{"ListOfChars", "x", "[xyz]", false, true},
        LikeCase{"DashAtEndIsItself", "-", "[a-]", false, true},
        LikeCase{"DashAtStartIsItself", "-", "[-a]", false, true},
        LikeCase{"BracketedStarIsLiteral", "a*b", "a[*]b", false, true},
        LikeCase{"BracketedStarNotWild", "axb", "a[*]b", false, false},
        LikeCase{"OpenBracketLiteral", "[", "[[]", false, true},
        LikeCase{"EmptyListIsZeroLength", "ab", "a[]b", false, true},
        LikeCase{"CaseMatters", "ABC", "abc", false, false},
        LikeCase{"CaseIgnored", "ABC", "abc", true, true},
        LikeCase{"CyrillicCaseIgnored", "ПРИВЕТ мир", "при*МИР", true, true},
        LikeCase{"CyrillicRangeIgnoringCase", "Ж", "[а-я]", true, true},
        LikeCase{"CyrillicRangeCaseMatters", "Ж", "[а-я]", false, false}),
    CaseName<LikeCase>);

// An unclosed list and a descending range raise an error instead of merely not matching. In
// "a[z-a]" the text is used up before the list is reached, so the pattern has to be checked even
// where there is nothing left to match.
TEST(LikeTest, BadPatternsAreErrors) {
  for (const char* pattern : {"[abc", "a[z-a]"}) {
    try {
      runtime::Like("a", pattern, false);
      // Without this line a call that returns normally would let the test pass.
      FAIL() << pattern;
    } catch (const runtime::Error& e) {
      EXPECT_EQ(e.Number(), runtime::kErrInvalidPatternString) << pattern;
    }
  }
}

struct NaturalCase {
  const char* name;
  const char* a;
  const char* b;
  int expected;
};

class NaturalCompareTest : public testing::TestWithParam<NaturalCase> {};

// std::string::compare promises only the sign of its result, so it is reduced to -1, 0 or 1 before
// being matched with NaturalCompare.
int Sign(int v) { return (v > 0) - (v < 0); }

// The sort key orders as the comparison does.
int KeyOrder(const char* a, const char* b) {
  return Sign(runtime::NaturalSortKey(a).compare(runtime::NaturalSortKey(b)));
}

TEST_P(NaturalCompareTest, ComparesDigitRunsByValue) {
  EXPECT_EQ(runtime::NaturalCompare(GetParam().a, GetParam().b), GetParam().expected);
  EXPECT_EQ(runtime::NaturalCompare(GetParam().b, GetParam().a), -GetParam().expected);
  // An expected 0 means the two keys must be identical byte for byte, so "007" and "7" need the
  // same key.
  EXPECT_EQ(KeyOrder(GetParam().a, GetParam().b), GetParam().expected);
  EXPECT_EQ(KeyOrder(GetParam().b, GetParam().a), -GetParam().expected);
}

// Every pair of texts built from digit runs (with leading zeros), letters of both cases,
// characters on either side of the digits and a Cyrillic letter: the keys order as the
// comparison does.
TEST(NaturalSortKey, OrdersEveryPairAsTheComparisonDoes) {
  // The last piece is too large for a 64-bit integer. Pieces also join into longer runs: "7", "10"
  // and "1" make 7101.
  const std::vector<std::string> pieces = {"",  "0", "007", "7", "10", "a", "B",
                                           " ", "/", ":",   "~", "я",  "Я", "99999999999999999999"};
  // 14 × 14 × 3 = 588 texts, so the loops below compare 345,744 ordered pairs, including each text
  // with itself.
  std::vector<std::string> texts;
  for (const std::string& a : pieces) {
    for (const std::string& b : pieces) {
      for (const std::string& c : {std::string(), std::string("x"), std::string("1")}) {
        texts.push_back(a + b + c);
      }
    }
  }
  for (const std::string& a : texts) {
    for (const std::string& b : texts) {
      // ASSERT ends the test at the first mismatch, so one broken rule does not print thousands of
      // failures.
      ASSERT_EQ(KeyOrder(a.c_str(), b.c_str()), runtime::NaturalCompare(a, b))
          << "\"" << a << "\" \"" << b << "\"";
    }
  }
}

// "a2" precedes "a10" because 2 is less than 10, although the character "2" sorts after "1". The
// twenty-digit and twenty-one-digit runs must be compared without being read into an integer.
INSTANTIATE_TEST_SUITE_P(
    Pairs, NaturalCompareTest,
    testing::Values(NaturalCase{"TwoBeforeTen", "a2", "a10", -1},
                    NaturalCase{"InnerRuns", "x9y", "x10y", -1},
                    NaturalCase{"CaseIgnored", "File1", "fILE1", 0},
                    NaturalCase{"LeadingZerosIgnored", "007", "7", 0},
                    NaturalCase{"PlainNumbers", "10", "9", 1},
                    NaturalCase{"Letters", "abc", "abd", -1},
                    NaturalCase{"PrefixFirst", "a", "a1", -1},
                    NaturalCase{"EmptyFirst", "", "a", -1},
                    NaturalCase{"DigitsBeforeLetters", "1", "a", -1},
                    NaturalCase{"RunsLongerThanAnyInteger", "99999999999999999999",
                                "100000000000000000000", -1},
                    NaturalCase{"Cyrillic", "Деталь 2", "деталь 10", -1},
                    NaturalCase{"LaterRunDecides", "a1b2", "a1b10", -1}),
    CaseName<NaturalCase>);

}  // namespace

namespace {

struct Utf8Case {
  const char* name;
  std::string in;
  std::string out;  // what ToValidUtf8 gives; equal to `in` when it is valid
};

class ValidUtf8Test : public testing::TestWithParam<Utf8Case> {};

TEST_P(ValidUtf8Test, ReplacesEachIllFormedSubsequenceOnce) {
  const Utf8Case& c = GetParam();
  EXPECT_EQ(runtime::IsValidUtf8(c.in), c.in == c.out);
  EXPECT_EQ(runtime::ToValidUtf8(c.in), c.out);
  EXPECT_TRUE(runtime::IsValidUtf8(runtime::ToValidUtf8(c.in)));
}

// U+FFFD as its three UTF-8 bytes.
const std::string kReplacement = "\xEF\xBF\xBD";

// The number of replacements depends on how far a sequence is valid. ED may not be followed by A0,
// nor F4 by 90, so each of those bytes counts alone, giving three and four replacements; C0 cannot
// start a sequence at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValidUtf8Test,
    testing::Values(Utf8Case{"Ascii", "Plate 10", "Plate 10"},
                    Utf8Case{"CyrillicAndAstral", "Лист \xF0\x9F\x98\x80", "Лист \xF0\x9F\x98\x80"},
                    // FF and FE never start a sequence: one replacement each.
                    Utf8Case{"ByteOrderMarkOfUtf16", "\xFF\xFEx", kReplacement + kReplacement + "x"},
                    // E2 82 is a valid prefix cut short: one replacement for both bytes.
                    Utf8Case{"TruncatedSequence", "a\xE2\x82", "a" + kReplacement},
                    Utf8Case{"OverlongSlash", "\xC0\xAF", kReplacement + kReplacement},
                    Utf8Case{"Surrogate", "\xED\xA0\x80", kReplacement + kReplacement + kReplacement},
                    Utf8Case{"PastMaximum", "\xF4\x90\x80\x80",
                             kReplacement + kReplacement + kReplacement + kReplacement},
                    Utf8Case{"LoneContinuation", "\x80z", kReplacement + "z"}),
    CaseName<Utf8Case>);

}  // namespace
