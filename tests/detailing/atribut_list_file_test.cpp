// The attribute tools' list files: how the bytes of a file become rules (byte-order mark, line
// breaks, separator, field order, the 1001-line limit).
#include "detailing/atribut_list_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/text.h"

namespace velmora {
namespace {

// The UTF-16LE bytes of `text`, after the byte-order mark when `mark` is set.
std::string Utf16Bytes(const std::string& text, bool mark = true) {
  std::string bytes = mark ? std::string("\xFF\xFE", 2) : std::string();
  // Each UTF-16 unit becomes two bytes, low byte first, like the mark: "P" (U+0050) gives 50 00
  // and "П" (U+041F) gives 1F 04.
  for (char16_t unit : runtime::Utf8ToUtf16(text)) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

// `bytes` is a std::string because Latin text in UTF-16 has a zero byte in each character, which
// would cut a C string short. `name` becomes part of the test's name, so it must be unique and
// free of blanks and punctuation.
struct ParseCase {
  const char* name;
  std::string bytes;
  const char* separator;
  AtributListFields fields;
  std::vector<AtributZamenaRec> expected;
};

// The new value comes second and the attribute name last: "POS;12;QTY" gives {"POS", "QTY", "12"}.
constexpr auto kBlock = AtributListFields::kFindNewName;
// The fields stand in the record's own order: the same line gives {"POS", "12", "QTY"}.
constexpr auto kLeader = AtributListFields::kFindNameNew;

class ParseAtributListCases : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseAtributListCases, GiveTheseRules) {
  const ParseCase& p = GetParam();
  // Whole lists are compared, so a missing or extra entry fails a case too, such as the empty one
  // after a final line break.
  EXPECT_EQ(ParseAtributList(p.bytes, p.separator, p.fields), p.expected);
}

// AtributZamenaRec is {FindValueAtribute, NameAtribute, NewValue}.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParseAtributListCases,
    ::testing::Values(
        ParseCase{"BlockListReadsAttributeOneNewValueAttributeTwo", Utf16Bytes("POS;12;QTY"),
                  ";", kBlock, {{"POS", "QTY", "12"}}},
        ParseCase{"LeaderListReadsFindNameNew", Utf16Bytes("POS;12;QTY"), ";", kLeader,
                  {{"POS", "12", "QTY"}}},
        ParseCase{"AFinalLineBreakGivesAnEmptyLastEntry", Utf16Bytes("a;b;c\r\n"), ";", kLeader,
                  {{"a", "b", "c"}, {}}},
        ParseCase{"WithoutAMarkTheFirstCharacterIsKept", Utf16Bytes("POS;1;QTY", false), ";",
                  kBlock, {{"POS", "QTY", "1"}}},
        ParseCase{"TheSeparatorIsMatchedWithoutRegardToCase", Utf16Bytes("TypxAxB"), "X",
                  kLeader, {{"Typ", "A", "B"}}},
        ParseCase{"ASeparatorOfBlanksDoesNotSplitBareSemicolons", Utf16Bytes("a;b;c"), " ; ",
                  kLeader, {{"a;b;c", "", ""}}},
        ParseCase{"AnEmptySeparatorLeavesTheLineWhole", Utf16Bytes("a;b;c"), "", kLeader,
                  {{"a;b;c", "", ""}}},
        ParseCase{"MissingFieldsAreEmptyAndExtraOnesIgnored",
                  Utf16Bytes("2;POS\r\n1;TYPE;A;extra"), ";", kLeader,
                  {{"2", "POS", ""}, {"1", "TYPE", "A"}}},
        ParseCase{"BlanksAndCyrillicAreKept", Utf16Bytes(" Поз ; Кол ;x"), ";", kLeader,
                  {{" Поз ", " Кол ", "x"}}},
        ParseCase{"OnlyCarriageReturnLineFeedEndsALine", Utf16Bytes("a;b\nc;d"), ";", kLeader,
                  {{"a", "b\nc", "d"}}},
        ParseCase{"AnEmptyFileHasNoLines", Utf16Bytes(""), ";", kLeader, {}},
        ParseCase{"ALoneLastByteIsDropped", Utf16Bytes("a;b;c") + "\x41", ";", kLeader,
                  {{"a", "b", "c"}}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(ParseAtributList, OnlyTheFirst1001LinesFillTheirEntriesAndOneEmptyEntryStandsForTheRest) {
  std::string text;
  // The break goes before each line but the first, so there are exactly 1500 lines, each starting
  // with its own number, 0 to 1499.
  for (int i = 0; i < 1500; ++i) text += (i ? "\r\n" : "") + std::to_string(i) + ";n;v";
  const std::vector<AtributZamenaRec> list =
      ParseAtributList(Utf16Bytes(text), ";", AtributListFields::kFindNameNew);
  // An ASSERT, because the checks below index up to 1001 and would read past the end of a shorter
  // list.
  ASSERT_EQ(list.size(), 1002u);
  EXPECT_EQ(list[1000], (AtributZamenaRec{"1000", "n", "v"}));
  // The text of this line was "1001;n;v", and none of it may show up here.
  EXPECT_EQ(list[1001], AtributZamenaRec{});
}

}  // namespace
}  // namespace velmora
