// The one list-file reader: every encoding a user's editor saves, the mark dropped only when it
// is one, invalid bytes as U+FFFD, and files read block by block, keeping only their first lines.
#include "settings/list_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "platform/runtime/file_read.h"
#include "platform/runtime/text.h"
#include "platform/runtime/text_encoding.h"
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

TEST(ReadListFile, ReadsAFileAndNeverWaitsOnAPipe) {
  testsupport::ScratchFolder folder;
  const std::string file = (folder / "RAtribut.ini").string();
  std::ofstream(file, std::ios::binary) << "\xFF\xFE" + Utf16("a;b", false);
  EXPECT_EQ(ReadListFile(file, ";", 2), (Lines{{"a", "b"}}));
  EXPECT_EQ(ReadListFileBytes(file), "\xFF\xFE" + Utf16("a;b", false));
  EXPECT_EQ(ReadListFile((folder / "absent.ini").string(), ";", 2), Lines{});
  EXPECT_EQ(ReadListFileBytes((folder / "absent.ini").string()), "");
  const std::string pipe = (folder / "pipe.ini").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // Opening it for reading would block for ever.
  EXPECT_EQ(ReadListFile(pipe, ";", 2), Lines{});
  EXPECT_EQ(ReadListFileBytes(pipe), "");
}

// The file read block by block gives what the whole gives, in every form: a file of long
// Cyrillic lines, so that block borders fall inside characters, inside CR LF and inside the
// separator, and the lines kept span many blocks.
TEST_P(ListFileEncodings, ReadFromDiskBlockByBlockAsWhole) {
  std::string text;
  for (int i = 0; i < 1200; ++i) {
    text += "Позиция " + std::to_string(i) + std::string(static_cast<size_t>(40 + i % 97), 'x') +
            ";Текст " + std::to_string(i) + "\r\n";
  }
  // The same form as the case's own bytes: its encoding and its mark.
  const runtime::TextForm form = runtime::DetectTextForm(GetParam().bytes);
  const std::string bytes = std::string(runtime::MarkBytes(form)) + *runtime::EncodeText(text, form.encoding);
  ASSERT_GT(bytes.size(), 2 * runtime::FileReader::kBlockSize);
  testsupport::ScratchFolder folder;
  const std::string file = (folder / "List.ini").string();
  std::ofstream(file, std::ios::binary) << bytes;
  const Lines lines = ReadListFile(file, ";", 2);
  EXPECT_EQ(lines, ParseListFile(bytes, ";", 2));
  ASSERT_EQ(lines.size(), 1002u);
  EXPECT_EQ(lines[1000], (std::vector<std::string>{"Позиция 1000" + std::string(40 + 1000 % 97, 'x'), "Текст 1000"}));
  EXPECT_EQ(lines[1001], (std::vector<std::string>{"", ""}));
}

struct LengthCase {
  const char* name;
  int lines;
  bool finalBreak;
  size_t entries;
};

class ListFileLengths : public ::testing::TestWithParam<LengthCase> {};

// The first 1001 lines give their entries; all lines after them give one empty entry, which
// matches nothing more than the many it stands for. Text after a final CR LF is one more line.
TEST_P(ListFileLengths, GiveTheEntriesOfTheLinesKept) {
  std::string text;
  for (int i = 0; i < GetParam().lines; ++i) text += (i ? "\r\n" : "") + std::to_string(i) + ";v";
  if (GetParam().finalBreak) text += "\r\n";
  const Lines lines = ParseListFile("\xFF\xFE" + Utf16(text, false), ";", 2);
  ASSERT_EQ(lines.size(), GetParam().entries);
  const size_t filled = std::min<size_t>(static_cast<size_t>(GetParam().lines), kListFileLinesRead);
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i], i < filled ? (std::vector<std::string>{std::to_string(i), "v"})
                                   : (std::vector<std::string>{"", ""}))
        << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, ListFileLengths,
    ::testing::Values(LengthCase{"AllLinesKept", 1001, false, 1001},
                      LengthCase{"AFinalBreakAddsTheEmptyLine1001", 1001, true, 1002},
                      LengthCase{"Line1001IsEmptyAsEveryLaterOne", 1002, false, 1002},
                      LengthCase{"FortyThousandLinesCostWhat1002Cost", 40000, true, 1002}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace velmora
