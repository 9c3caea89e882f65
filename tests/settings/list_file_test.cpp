// The one list-file reader: every encoding a user's editor saves, the mark dropped only when it
// is one, invalid bytes as U+FFFD, and long files read in one pass.
#include "settings/list_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/runtime/text.h"
#include "support/scratch_folder.h"

namespace velmora {
namespace {

using Lines = std::vector<std::vector<std::string>>;

std::string Utf16(const std::string& text, bool bigEndian) {
  std::string bytes;
  for (const char16_t unit : runtime::Utf8ToUtf16(text)) {
    const char lo = static_cast<char>(unit & 0xFF);
    const char hi = static_cast<char>(unit >> 8);
    bytes += bigEndian ? hi : lo;
    bytes += bigEndian ? lo : hi;
  }
  return bytes;
}

struct EncodingCase {
  const char* name;
  std::string bytes;
};

class ListFileEncodings : public ::testing::TestWithParam<EncodingCase> {};

// "Поз;Позиция" then "NUM;Номер": Cyrillic in the first character, so a dropped or misread
// first character shows in the first field.
TEST_P(ListFileEncodings, ReadTheSameEntries) {
  EXPECT_EQ(ParseListFile(GetParam().bytes, ";", 2),
            (Lines{{"Поз", "Позиция"}, {"NUM", "Номер"}}));
}

const std::string kText = "Поз;Позиция\r\nNUM;Номер";
// The same text in Windows-1251: П о з = CF EE E7, and so on.
const std::string kCp1251 =
    "\xCF\xEE\xE7;\xCF\xEE\xE7\xE8\xF6\xE8\xFF\r\nNUM;\xCD\xEE\xEC\xE5\xF0";

INSTANTIATE_TEST_SUITE_P(
    Forms, ListFileEncodings,
    ::testing::Values(EncodingCase{"Utf16LeWithMark", "\xFF\xFE" + Utf16(kText, false)},
                      EncodingCase{"Utf16LeWithoutMark", Utf16(kText, false)},
                      EncodingCase{"Utf16BeWithMark", "\xFE\xFF" + Utf16(kText, true)},
                      EncodingCase{"Utf16BeWithoutMark", Utf16(kText, true)},
                      EncodingCase{"Utf8WithMark", "\xEF\xBB\xBF" + kText},
                      EncodingCase{"Utf8WithoutMark", kText},
                      EncodingCase{"Windows1251", kCp1251}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ParseListFile, InvalidSequencesBecomeOneReplacementEach) {
  // A lone low surrogate in UTF-16, and a lone FF in text that is otherwise UTF-8 with its mark.
  std::string utf16 = "\xFF\xFE" + Utf16("a;", false) + std::string("\x00\xDC", 2) + Utf16("b", false);
  EXPECT_EQ(ParseListFile(utf16, ";", 2), (Lines{{"a", "\xEF\xBF\xBD" "b"}}));
  EXPECT_EQ(ParseListFile("\xEF\xBB\xBF" "a\xFF;b", ";", 2), (Lines{{"a\xEF\xBF\xBD", "b"}}));
  for (const auto& line : ParseListFile(utf16, ";", 2)) {
    for (const auto& field : line) EXPECT_TRUE(runtime::IsValidUtf8(field));
  }
}

TEST(ParseListFile, SeparatorIgnoresCaseInAnyScript) {
  EXPECT_EQ(ParseListFile("\xFF\xFE" + Utf16("одинЖдваждри", false), "ж", 3),
            (Lines{{"один", "два", "дри"}}));
}

TEST(ReadListFileBytes, ReadsAFileWholeAndNeverWaitsOnAPipe) {
  testsupport::ScratchFolder folder;
  const std::string file = (folder / "RAtribut.ini").string();
  std::ofstream(file, std::ios::binary) << std::string("\xFF\xFEx\0", 4);
  EXPECT_EQ(ReadListFileBytes(file), std::string("\xFF\xFEx\0", 4));
  EXPECT_EQ(ReadListFileBytes((folder / "absent.ini").string()), "");
  const std::string pipe = (folder / "pipe.ini").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EQ(ReadListFileBytes(pipe), "");  // opening it for reading would block for ever
}

// 40,000 lines, each with a separator: the file is decoded and split once, so this takes
// milliseconds where a reader that re-converts the rest of the text for every line took minutes.
TEST(ParseListFile, ReadsALongFileWholeAndFillsOnlyTheFirstLines) {
  std::string text;
  for (int i = 0; i < 40000; ++i) text += "Тег" + std::to_string(i) + ";Текст " + std::to_string(i) + "\r\n";
  const Lines lines = ParseListFile("\xFF\xFE" + Utf16(text, false), ";", 2);
  ASSERT_EQ(lines.size(), 40001u);  // the final CR LF adds one empty line
  EXPECT_EQ(lines[0], (std::vector<std::string>{"Тег0", "Текст 0"}));
  EXPECT_EQ(lines[1000], (std::vector<std::string>{"Тег1000", "Текст 1000"}));
  EXPECT_EQ(lines[1001], (std::vector<std::string>{"", ""}));
  EXPECT_EQ(lines[40000], (std::vector<std::string>{"", ""}));
}

}  // namespace
}  // namespace velmora
