// The Windows services model: the profile functions' rules on UTF-16 files, the environment
// with per-object overrides, and the recorded, scripted message box, shell and dialog.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/text.h"
#include "platform/runtime/text_encoding.h"
#include "platform/win/services.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Checks the Windows services model by calling it as a program would and then looking at files on
// disk, returned values or recorded calls. The profile tests write exact bytes into a scratch
// folder, read or write settings through a Services object, and compare the file byte for byte;
// this helper builds UTF-16 little-endian content with its mark for them. A Services object keeps
// the parsed profile between calls, so several tests read the same file through a second, fresh
// object to prove that the kept copy and the file agree. The remaining tests queue answers or set
// state first, make the call, then inspect the result and the record.
std::string Utf16Bytes(std::string_view text) {
  std::string bytes = "\xFF\xFE";
  for (const char16_t unit : runtime::Utf8ToUtf16(text)) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  // Binary mode keeps line ends and zero bytes as given; the tests compare exact bytes.
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Gives each parameterized case its readable name. GoogleTest requires these names to be unique
// within a suite and made of ASCII letters, digits and underscores.
template <class Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

// ---- Reading ----

constexpr const char* kProfile =
    "[OknoZolvex]\r\n"
    "CheckTolkoVSloe=1\r\n"
    "  Padded  =   some value   \r\n"
    "Quoted=\"  inner  \"\r\n"
    "Single='x'\r\n"
    "Mismatched=\"x'\r\n"
    "LoneQuote=\"\r\n"
    "Empty=\r\n"
    "Equals=a=b\r\n"
    "\r\n"
    "[Другой]\n"            // a lone LF ends a line too
    "Имя=Значение\r"        // and a lone CR
    "CheckTolkoVSloe=2\r\n";

// One lookup in kProfile and the value it must give; the expected length is worked out from the
// expected text.
struct ReadCase {
  const char* name;
  const char* section;
  const char* key;
  const char* defaultValue;
  const char* expected;
};

// Writes kProfile anew for each case. The folder must stay declared before the path, because
// members are initialized in order and the path is built from the folder.
class ProfileReadTest : public testing::TestWithParam<ReadCase> {
 protected:
  void SetUp() override { WriteBytes(file_, Utf16Bytes(kProfile)); }
  testsupport::ScratchFolder folder_;
  fs::path file_ = folder_ / "UniZolvex.ini";
  win::Services services_;
};

TEST_P(ProfileReadTest, FollowsTheProfileRules) {
  // The old content must be replaced even when the result is empty, as in the
  // PresentEmptyIsNotDefault case.
  std::string buffer = "stale";
  const int32_t n = services_.GetPrivateProfileString(GetParam().section, GetParam().key,
                                                      GetParam().defaultValue, buffer, 512, file_);
  EXPECT_EQ(buffer, GetParam().expected);
  // The count is in UTF-16 units without the closing NUL: Значение gives 8, although it takes 16
  // bytes in UTF-8.
  EXPECT_EQ(n, runtime::Len(GetParam().expected));
}

// Quotes are removed after the outer blanks, one matching pair at most, so the blanks inside
// Quoted survive. A key that is present but empty gives an empty value; the default is for a
// missing key or section and loses its trailing blanks but not its leading ones.
INSTANTIATE_TEST_SUITE_P(
    Rules, ProfileReadTest,
    testing::Values(
        ReadCase{"Plain", "OknoZolvex", "CheckTolkoVSloe", "d", "1"},
        ReadCase{"NamesIgnoreCase", "OKNOZOLVEX", "checktolkovsloe", "d", "1"},
        ReadCase{"BlanksDropped", "OknoZolvex", "Padded", "d", "some value"},
        ReadCase{"OnePairOfQuotesRemoved", "OknoZolvex", "Quoted", "d", "  inner  "},
        ReadCase{"SingleQuotesRemoved", "OknoZolvex", "Single", "d", "x"},
        ReadCase{"MismatchedQuotesKept", "OknoZolvex", "Mismatched", "d", "\"x'"},
        ReadCase{"LoneQuoteKept", "OknoZolvex", "LoneQuote", "d", "\""},
        ReadCase{"PresentEmptyIsNotDefault", "OknoZolvex", "Empty", "dflt", ""},
        ReadCase{"ValueKeepsLaterEquals", "OknoZolvex", "Equals", "d", "a=b"},
        ReadCase{"MissingKeyGivesDefault", "OknoZolvex", "Nope", "dflt", "dflt"},
        ReadCase{"DefaultLosesTrailingBlanks", "OknoZolvex", "Nope", "  dflt  ", "  dflt"},
        ReadCase{"MissingSectionGivesDefault", "OknoOption", "CheckTolkoVSloe", "dflt", "dflt"},
        ReadCase{"CyrillicNamesIgnoreCase", "другой", "ИМЯ", "d", "Значение"},
        ReadCase{"SameKeyOtherSection", "Другой", "CheckTolkoVSloe", "d", "2"},
        ReadCase{"KeyOfOtherSectionNotSeen", "OknoZolvex", "Имя", "d", "d"}),
    CaseName<ReadCase>);

TEST(ProfileTest, MissingFileGivesTheDefault) {
  testsupport::ScratchFolder folder;
  win::Services services;
  std::string buffer;
  // A default is counted like a stored value, so dflt returns 4.
  EXPECT_EQ(services.GetPrivateProfileString("S", "K", "dflt", buffer, 512, folder / "absent.ini"), 4);
  EXPECT_EQ(buffer, "dflt");
}

TEST(ProfileTest, APipeInTheFilesPlaceGivesTheDefaultAndIsNotWritten) {
  testsupport::ScratchFolder folder;
  const fs::path pipe = folder / "Lang.ini";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  win::Services services;
  std::string buffer;
  // Opening a pipe for reading would block until a writer came.
  EXPECT_EQ(services.GetPrivateProfileString("Lang", "Lang", "0", buffer, 512, pipe), 1);
  EXPECT_EQ(buffer, "0");
  // The write must fail without opening the pipe or putting a regular file in its place, which the
  // next check confirms.
  EXPECT_FALSE(services.WritePrivateProfileString("Lang", "Lang", "English", pipe));
  EXPECT_FALSE(fs::is_regular_file(pipe));
}

TEST(ProfileTest, LongValuesAreCutAtTheBuffer) {
  testsupport::ScratchFolder folder;
  const fs::path file = folder / "long.ini";
  std::string cyrillic;
  for (int i = 0; i < 600; ++i) cyrillic += "ж";
  WriteBytes(file, Utf16Bytes("[S]\r\nLatin=" + std::string(600, 'a') + "\r\nCyrillic=" + cyrillic + "\r\n"));
  win::Services services;
  std::string buffer;
  // A size of 512 includes the closing NUL, which leaves 511 units for the value.
  EXPECT_EQ(services.GetPrivateProfileString("S", "Latin", "", buffer, 512, file), 511);
  EXPECT_EQ(buffer, std::string(511, 'a'));
  // 511 UTF-16 units, whatever their UTF-8 length.
  EXPECT_EQ(services.GetPrivateProfileString("S", "Cyrillic", "", buffer, 512, file), 511);
  EXPECT_EQ(runtime::Len(buffer), 511);
  // Each ж takes two bytes in UTF-8, so the buffer holds 1022 bytes here; a cut by bytes would
  // stop at half the letters.
  EXPECT_EQ(buffer, runtime::Left(cyrillic, 511));
}

TEST(ProfileTest, ReadsUtf8FilesWithoutByteOrderMark) {
  testsupport::ScratchFolder folder;
  const fs::path file = folder / "lang.ini";
  WriteBytes(file, "[MSG]\r\nMSG0001=Подключиться?\r\n");
  win::Services services;
  std::string buffer;
  // With no mark to go by, the encoding has to be found from the bytes themselves.
  services.GetPrivateProfileString("MSG", "MSG0001", "", buffer, 512, file);
  EXPECT_EQ(buffer, "Подключиться?");
}

// ---- Writing ----

TEST(ProfileWriteTest, CreatesAUtf16FileWithByteOrderMark) {
  testsupport::ScratchFolder folder;
  const fs::path file = folder / "new.ini";
  win::Services services;
  EXPECT_TRUE(services.WritePrivateProfileString("OknoOption", "TextPlotnost", "7850", file));
  EXPECT_EQ(ReadBytes(file), Utf16Bytes("[OknoOption]\r\nTextPlotnost=7850\r\n"));
}

TEST(ProfileWriteTest, ReplacesAddsAndAppendsInPlace) {
  testsupport::ScratchFolder folder;
  const fs::path file = folder / "UniZolvex.ini";
  WriteBytes(file, Utf16Bytes("[A]\r\nOne=1\r\nTwo=2\r\n\r\n[B]\r\nx=y\r\n"));
  win::Services services;
  // The section and key are matched without regard to case, but the file keeps its own spelling,
  // One, and just the value changes.
  EXPECT_TRUE(services.WritePrivateProfileString("a", "ONE", "один", file));  // key kept as spelled
  // The new key goes right behind Two and before the blank line, so the gap between the sections
  // stays where it was.
  EXPECT_TRUE(services.WritePrivateProfileString("A", "Three", "3", file));   // after the last key
  EXPECT_TRUE(services.WritePrivateProfileString("C", "z", "  padded  ", file));  // new section
  EXPECT_EQ(ReadBytes(file), Utf16Bytes("[A]\r\nOne=один\r\nTwo=2\r\nThree=3\r\n\r\n[B]\r\nx=y\r\n"
                                        "[C]\r\nz=  padded  \r\n"));
  std::string buffer;
  // The file keeps the blanks around the value as written; they are dropped when it is read.
  services.GetPrivateProfileString("c", "Z", "", buffer, 512, file);
  EXPECT_EQ(buffer, "padded");
}

TEST(ProfileWriteTest, WritesIntoAFileHoldingOnlyTheByteOrderMark) {
  testsupport::ScratchFolder folder;
  const fs::path file = folder / "UniZolvex.ini";
  WriteBytes(file, "\xFF\xFE");
  win::Services services;
  EXPECT_TRUE(services.WritePrivateProfileString("S", "K", "V", file));
  // The mark already in the file is reused: a second one would end up inside the text, in front of
  // the section header.
  EXPECT_EQ(ReadBytes(file), Utf16Bytes("[S]\r\nK=V\r\n"));
}

TEST(ProfileWriteTest, ReportsAFailedWrite) {
  testsupport::ScratchFolder folder;
  const fs::path file = folder / "missing-folder" / "x.ini";
  win::Services services;
  // The write creates a missing file but not a missing folder, and reports that as false.
  EXPECT_FALSE(services.WritePrivateProfileString("S", "K", "V", file));
  EXPECT_FALSE(fs::exists(file));
}

// ---- Encodings ----

// Every form a user's editor saves: each is read, and a write changes only the lines it
// touches, in the file's own encoding, keeping every other line's bytes and line end.
struct FormCase {
  const char* name;
  runtime::TextForm form;
};

// Runs one read and write scenario per encoding; the expected bytes are built by the same helper
// as the starting file, so the two differ just in the lines written.
class ProfileFormTest : public testing::TestWithParam<FormCase> {
 protected:
  // Encodes the text in the form under test and puts that form's mark, if it has one, in front.
  // The text must consist of characters the encoding can hold, or the expectation fails.
  std::string Bytes(const std::string& text) const {
    const auto encoded = runtime::EncodeText(text, GetParam().form.encoding);
    EXPECT_TRUE(encoded.has_value());
    return std::string(runtime::MarkBytes(GetParam().form)) + encoded.value_or("");
  }
};

TEST_P(ProfileFormTest, ReadsAndWritesBackInItsOwnForm) {
  testsupport::ScratchFolder folder;
  const fs::path file = folder / "UniZolvex.ini";
  // Mixed line ends and no line end at the very end, as hand-edited files have.
  WriteBytes(file, Bytes("[OknoZolvex]\r\nTextUser=Болт\nCheck=1\r\n[Другой]\rИмя=Значение"));
  win::Services services;
  std::string buffer;
  services.GetPrivateProfileString("oknozolvex", "TEXTUSER", "", buffer, 512, file);
  EXPECT_EQ(buffer, "Болт");
  services.GetPrivateProfileString("ДРУГОЙ", "имя", "", buffer, 512, file);
  EXPECT_EQ(buffer, "Значение");

  EXPECT_TRUE(services.WritePrivateProfileString("OknoZolvex", "Check", "Шайба", file));
  // The last line has no line end, so one must be added before the new key, or Новый would be
  // glued to the value of Имя.
  EXPECT_TRUE(services.WritePrivateProfileString("Другой", "Новый", "Гайка", file));
  // The lone LF after Болт and the lone CR after the second header are still there; just the added
  // line ends are CR LF.
  EXPECT_EQ(ReadBytes(file),
            Bytes("[OknoZolvex]\r\nTextUser=Болт\nCheck=Шайба\r\n[Другой]\rИмя=Значение\r\nНовый=Гайка\r\n"));
  win::Services fresh;  // read back from the file alone
  fresh.GetPrivateProfileString("OknoZolvex", "Check", "", buffer, 512, file);
  EXPECT_EQ(buffer, "Шайба");
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ProfileFormTest,
    testing::Values(FormCase{"Utf16LeWithMark", {runtime::Encoding::kUtf16Le, true}},
                    FormCase{"Utf16LeWithoutMark", {runtime::Encoding::kUtf16Le, false}},
                    FormCase{"Utf16BeWithMark", {runtime::Encoding::kUtf16Be, true}},
                    FormCase{"Utf16BeWithoutMark", {runtime::Encoding::kUtf16Be, false}},
                    FormCase{"Utf8WithMark", {runtime::Encoding::kUtf8, true}},
                    FormCase{"Utf8WithoutMark", {runtime::Encoding::kUtf8, false}},
                    FormCase{"Windows1251", {runtime::Encoding::kWindows1251, false}}),
    CaseName<FormCase>);

TEST(ProfileEncodingTest, Utf16WithoutMarkKeepsItsLineEnds) {
  testsupport::ScratchFolder folder;
  const fs::path file = folder / "UniZolvex.ini";
  // The length is passed because a string built from the literal alone would stop at the first
  // zero byte. The literal is split before the 1 because \0 followed by 1 would be read as a
  // single octal escape.
  WriteBytes(file, std::string("[\0S\0]\0\r\0\n\0K\0=\0" "1\0\r\0\n\0", 20));
  win::Services services;
  std::string buffer;
  services.GetPrivateProfileString("S", "K", "d", buffer, 512, file);
  EXPECT_EQ(buffer, "1");
  EXPECT_TRUE(services.WritePrivateProfileString("S", "L", "2", file));
  // The five added units, L=2 and CR LF, take ten bytes, from 20 to 30. No mark is added, and each
  // line end is still two whole units.
  EXPECT_EQ(ReadBytes(file), std::string("[\0S\0]\0\r\0\n\0K\0=\0" "1\0\r\0\n\0L\0=\0" "2\0\r\0\n\0", 30));
}

TEST(ProfileEncodingTest, BigEndianWithMarkStaysBigEndian) {
  testsupport::ScratchFolder folder;
  const fs::path file = folder / "UniZolvex.ini";
  // Ж is U+0416, stored high byte first as 04 16.
  WriteBytes(file, std::string("\xFE\xFF\0[\0S\0]\0\r\0\n\0K\0=\x04\x16\0\r\0\n", 20));
  win::Services services;
  std::string buffer;
  services.GetPrivateProfileString("S", "K", "d", buffer, 512, file);
  EXPECT_EQ(buffer, "Ж");
  EXPECT_TRUE(services.WritePrivateProfileString("S", "K", "Я", file));
  // Я is U+042F, so the write changes a single byte, 16 to 2F, and the high byte still comes
  // first.
  EXPECT_EQ(ReadBytes(file), std::string("\xFE\xFF\0[\0S\0]\0\r\0\n\0K\0=\x04\x2F\0\r\0\n", 20));
}

TEST(ProfileEncodingTest, Windows1251FileGetsWindows1251AndRefusesWhatItCannotHold) {
  testsupport::ScratchFolder folder;
  const fs::path file = folder / "Lang.ini";
  // "[Lang]" / "Lang=Русский" as Notepad saves "ANSI" on a Russian system.
  const std::string ansi = "[Lang]\r\nLang=\xD0\xF3\xF1\xF1\xEA\xE8\xE9\r\n";
  WriteBytes(file, ansi);
  win::Services services;
  std::string buffer;
  services.GetPrivateProfileString("Lang", "Lang", "0", buffer, 512, file);
  EXPECT_EQ(buffer, "Русский");
  EXPECT_TRUE(services.WritePrivateProfileString("Lang", "Lang", "Жёлтый", file));
  // One byte per letter: the write went out in the file's code page, not in UTF-8 or UTF-16.
  EXPECT_EQ(ReadBytes(file), "[Lang]\r\nLang=\xC6\xB8\xEB\xF2\xFB\xE9\r\n");
  // No code for these characters in the file's code page: nothing is written, not "?".
  EXPECT_FALSE(services.WritePrivateProfileString("Lang", "Lang", "日本語", file));
  EXPECT_EQ(ReadBytes(file), "[Lang]\r\nLang=\xC6\xB8\xEB\xF2\xFB\xE9\r\n");
  // The refused value must not stay in the object's kept copy either; the read still gives the
  // last value that reached the file.
  services.GetPrivateProfileString("Lang", "Lang", "0", buffer, 512, file);
  EXPECT_EQ(buffer, "Жёлтый");
}

TEST(ProfileEncodingTest, InvalidBytesReadAsReplacementAndStayInLinesNotWritten) {
  testsupport::ScratchFolder folder;
  const fs::path file = folder / "UniZolvex.ini";
  // UTF-8 with its mark, one value holding the bytes FF FE.
  WriteBytes(file, "\xEF\xBB\xBF[S]\r\nBad=a\xFF\xFE" "b\r\nK=1\r\n");
  win::Services services;
  std::string buffer;
  services.GetPrivateProfileString("S", "Bad", "", buffer, 512, file);
  // Each invalid byte becomes one replacement character, EF BF BD, so FF FE reads as two of them.
  EXPECT_EQ(buffer, "a\xEF\xBF\xBD\xEF\xBF\xBD" "b");
  EXPECT_TRUE(services.WritePrivateProfileString("S", "K", "2", file));
  // The original FF FE is still in the file. If the write had rebuilt the untouched lines from the
  // decoded text, the replacement characters would have gone to disk and the bytes would be lost.
  EXPECT_EQ(ReadBytes(file), "\xEF\xBB\xBF[S]\r\nBad=a\xFF\xFE" "b\r\nK=2\r\n");
}

TEST(ProfileEncodingTest, AddedLinesNeverChangeWhatTheFileReadsAs) {
  testsupport::ScratchFolder folder;
  const fs::path file = folder / "UniZolvex.ini";
  // Bytes that are no text at all, with a zero byte at the odd end: whatever they are read
  // as, the lines a write adds must read back the same way.
  for (const std::string& bytes : {std::string("\x80\xBF\0", 3), std::string("K\0\0", 3)}) {
    WriteBytes(file, bytes);
    win::Services services;
    EXPECT_TRUE(services.WritePrivateProfileString("T", "K", "v1", file));
    // The first object could answer from what it kept of its own write; a new one has to work out
    // the encoding from the file again.
    win::Services fresh;
    std::string buffer;
    fresh.GetPrivateProfileString("T", "K", "d", buffer, 512, file);
    EXPECT_EQ(buffer, "v1");
  }
}

TEST(ProfileEncodingTest, AWriteThatWouldMakeTheFileReadOtherwiseIsRefused) {
  testsupport::ScratchFolder folder;
  const fs::path file = folder / "UniZolvex.ini";
  // 8-bit text with stray zero bytes at even and odd places, as many of each: it reads as
  // 8-bit text. Replacing Key's value moves the zeros after it by one byte, so the file would
  // read as UTF-16 afterwards and lose every setting: the write is refused instead.
  const std::string bytes("[Main]\rKey=\0\x14\r\0\n\nSec", 20);
  WriteBytes(file, bytes);
  win::Services services;
  EXPECT_FALSE(services.WritePrivateProfileString("Main", "Key", "value", file));
  EXPECT_EQ(ReadBytes(file), bytes);
  std::string buffer;
  // A refused write must leave the kept copy unchanged as well, so the object that tried it and a
  // new one have to give the same answer.
  services.GetPrivateProfileString("Main", "Key", "d", buffer, 512, file);
  win::Services fresh;
  std::string freshBuffer;
  fresh.GetPrivateProfileString("Main", "Key", "d", freshBuffer, 512, file);
  EXPECT_EQ(buffer, freshBuffer);
}

// ---- Parsed once ----

TEST(ProfileCacheTest, ParsesOnceUntilTheFileChanges) {
  testsupport::ScratchFolder folder;
  const fs::path file = folder / "UniZolvex.ini";
  WriteBytes(file, Utf16Bytes("[S]\r\nA=1\r\nB=2\r\n"));
  win::Services services;
  std::string buffer;
  // A hundred lookups that switch between two keys: the file is parsed at the first and not again.
  // The last index, 99, is odd, so the buffer ends with A's value.
  for (int i = 0; i < 100; ++i) {
    services.GetPrivateProfileString("S", i % 2 ? "A" : "B", "", buffer, 512, file);
  }
  EXPECT_EQ(buffer, "1");
  EXPECT_EQ(services.ProfileParses(), 1u);

  // Its own writes are seen without parsing the file again.
  EXPECT_TRUE(services.WritePrivateProfileString("S", "A", "3", file));
  services.GetPrivateProfileString("S", "A", "", buffer, 512, file);
  EXPECT_EQ(buffer, "3");
  EXPECT_EQ(services.ProfileParses(), 1u);

  // Another program rewrites it at once, with the same size: the change is seen all the same.
  WriteBytes(file, Utf16Bytes("[S]\r\nA=4\r\nB=2\r\n"));
  // Neither the size nor, within a coarse clock step, the time need differ after such a quick
  // rewrite, so those two alone could not reveal the change.
  services.GetPrivateProfileString("S", "A", "", buffer, 512, file);
  EXPECT_EQ(buffer, "4");
  // Deleted: the default.
  fs::remove(file);
  // The kept copy must not outlive the file: the old 4 would be wrong here.
  services.GetPrivateProfileString("S", "A", "gone", buffer, 512, file);
  EXPECT_EQ(buffer, "gone");
}

TEST(ProfileCacheTest, WhatAWriteKeepsReadsAsTheFileDoes) {
  testsupport::ScratchFolder folder;
  const fs::path file = folder / "UniZolvex.ini";
  win::Services services;
  // A value with a line break (the INI primitive blanks them, a direct call need not) and a
  // key that reads as a section header: what is read next is what the file now says.
  EXPECT_TRUE(services.WritePrivateProfileString("S", "K", "a\r\nL=b", file));
  // This line starts with a bracket, so a parser may take it for a header; the kept copy has to
  // follow whatever the parser makes of it.
  EXPECT_TRUE(services.WritePrivateProfileString("S", "[T]", "x", file));
  win::Services fresh;
  // Compares the two objects without fixing the values: the rule under test is that they agree.
  for (const char* key : {"K", "L", "[T]"}) {
    std::string kept;
    std::string parsed;
    services.GetPrivateProfileString("S", key, "d", kept, 512, file);
    fresh.GetPrivateProfileString("S", key, "d", parsed, 512, file);
    EXPECT_EQ(kept, parsed) << key;
  }
}

// Writes that lengthen, shorten and add lines before others move what the object keeps of
// the later lines: after each, every key reads as a fresh parse of the file reads it, and the
// file holds exactly the lines written. A second section of a name is never written.
TEST(ProfileCacheTest, WritesKeepEveryLaterLineWhereTheFileHasIt) {
  testsupport::ScratchFolder folder;
  const fs::path file = folder / "UniZolvex.ini";
  // The section A appears twice, the second time as [a], and the last line has no line end; both
  // matter to where the writes below go.
  WriteBytes(file, Utf16Bytes("; comment\r\n[A]\r\na=1\r\n\r\n[B]\r\nb=2\r\n  \r\n[a]\r\nc=3\r\n[D]\r\nd=4"));
  win::Services services;
  // The order matters: values grow, shrink and become empty, and keys are added to sections that
  // have others behind them, so positions kept for later lines have to move both ways.
  const std::vector<std::array<const char*, 3>> writes{
      {"A", "a", "a much longer value"}, {"B", "b", ""},     {"A", "new", "n"}, {"D", "d", "44"},
      {"B", "b2", "x"},                  {"E", "e", "5"},    {"D", "d2", "z"},  {"A", "a", "s"},
      {"E", "e", "a value longer still"}, {"a", "c", "first A"}};
  for (const auto& [section, key, value] : writes) {
    // Stops at a failed write, since the comparisons after it would no longer test the sequence.
    ASSERT_TRUE(services.WritePrivateProfileString(section, key, value, file));
    win::Services fresh;
    for (const char* s : {"A", "B", "D", "E"}) {
      // Looks up each key in each section, including pairs that do not exist, so a key that turned
      // up under the wrong section would show as something other than none.
      for (const char* k : {"a", "b", "c", "d", "new", "b2", "e", "d2"}) {
        std::string kept;
        std::string parsed;
        services.GetPrivateProfileString(s, k, "none", kept, 512, file);
        fresh.GetPrivateProfileString(s, k, "none", parsed, 512, file);
        EXPECT_EQ(kept, parsed) << "[" << s << "] " << k << " after " << section << "." << key;
      }
    }
  }
  // The write of c went into the first A even though the second section already had a c, which
  // still reads 3. New keys stand before the blank lines, and the emptied b keeps its line.
  EXPECT_EQ(ReadBytes(file), Utf16Bytes("; comment\r\n[A]\r\na=s\r\nnew=n\r\nc=first A\r\n\r\n"
                                        "[B]\r\nb=\r\nb2=x\r\n  \r\n[a]\r\nc=3\r\n"
                                        "[D]\r\nd=44\r\nd2=z\r\n[E]\r\ne=a value longer still\r\n"));
  // Ten writes and all the reads between them needed one parse, so each write must have updated
  // the kept copy itself.
  EXPECT_EQ(services.ProfileParses(), 1u);
}

TEST(ProfileCacheTest, AnOldFileIsTrustedByItsSizeAndTimes) {
  testsupport::ScratchFolder folder;
  const fs::path file = folder / "UniZolvex.ini";
  WriteBytes(file, Utf16Bytes("[S]\r\nA=1\r\n"));
  // Moves the write time an hour back, because a file written a moment ago could change again
  // without its time showing it, while an old one can be judged by size and times.
  fs::last_write_time(file, fs::last_write_time(file) - std::chrono::hours(1));
  win::Services services;
  std::string buffer;
  services.GetPrivateProfileString("S", "A", "", buffer, 512, file);
  services.GetPrivateProfileString("S", "A", "", buffer, 512, file);
  // The second read found the same size and times and did not parse again.
  EXPECT_EQ(services.ProfileParses(), 1u);
  // A rewrite changes the times (and here the size): read afresh.
  WriteBytes(file, Utf16Bytes("[S]\r\nA=22\r\n"));
  services.GetPrivateProfileString("S", "A", "", buffer, 512, file);
  EXPECT_EQ(buffer, "22");
  // The count rises by exactly one: the rewrite is noticed and costs a single new parse.
  EXPECT_EQ(services.ProfileParses(), 2u);
}

// The refusal is kept where the caller can report it; as root, too, the file's bits refuse.
TEST(ProfileWriteTest, LeavesAReadOnlyFileUntouchedAndSaysWhy) {
  testsupport::ScratchFolder folder;
  const fs::path file = folder / "UniZolvex.ini";
  const std::string before = Utf16Bytes("[S]\r\nK=1\r\n");
  WriteBytes(file, before);
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  win::Services services;
  EXPECT_FALSE(services.WritePrivateProfileString("S", "K", "2", file));
  EXPECT_FALSE(services.WritePrivateProfileString("S", "L", "3", file));
  EXPECT_EQ(ReadBytes(file), before);
  // Two writes were refused for the same reason, yet the list holds one entry, so a repeated
  // message is not added again.
  EXPECT_EQ(services.ProfileWriteErrors(), std::vector<std::string>{file.string() + ": the file is read-only"});
  std::string buffer;
  services.GetPrivateProfileString("S", "K", "", buffer, 512, file);
  // Reading still works, and neither refused value stayed in the object.
  EXPECT_EQ(buffer, "1");
}

TEST(ProfileWriteTest, WritesThroughALinkToTheSettingsFile) {
  testsupport::ScratchFolder folder;
  fs::create_directories(folder / "synced");
  WriteBytes(folder / "synced" / "UniZolvex.ini", Utf16Bytes("[S]\r\nK=1\r\n"));
  // The target is relative, so it is resolved from the link's folder, not from the working
  // directory of the test.
  fs::create_symlink("synced/UniZolvex.ini", folder / "UniZolvex.ini");
  win::Services services;
  EXPECT_TRUE(services.WritePrivateProfileString("S", "K", "2", folder / "UniZolvex.ini"));
  // A save that put a new file at the path given would replace the link, and the synced file would
  // keep the old value. Reading the link fails if it is no longer one.
  EXPECT_EQ(fs::read_symlink(folder / "UniZolvex.ini"), "synced/UniZolvex.ini");
  EXPECT_EQ(ReadBytes(folder / "synced" / "UniZolvex.ini"), Utf16Bytes("[S]\r\nK=2\r\n"));
  EXPECT_TRUE(services.ProfileWriteErrors().empty());
}

// ---- Environment ----

TEST(EnvironmentTest, OverridesHideTheProcessEnvironment) {
  win::Services services;
  const char* path = std::getenv("PATH");
  // The comparison below would build a string from this pointer, so a missing PATH has to stop the
  // test here.
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(services.GetEnvironmentVariable("PATH"), path);
  services.SetEnvironmentVariable("Path", "/only/here");  // names ignore case
  EXPECT_EQ(services.GetEnvironmentVariable("PATH"), "/only/here");
  services.ClearEnvironmentVariable("path");
  // Clearing hides the process's value too, rather than dropping the override and letting the real
  // PATH show again.
  EXPECT_EQ(services.GetEnvironmentVariable("PATH"), "");
  // Overrides belong to the Services object; the real environment of the process is unchanged.
  EXPECT_EQ(std::getenv("PATH"), path);
}

TEST(EnvironmentTest, AppDataFallsBackToThePlatformFolder) {
  win::Services services;
  services.SetEnvironmentVariable("APPDATA", "/users/a/AppData/Roaming");
  EXPECT_EQ(services.GetEnvironmentVariable("APPDATA"), "/users/a/AppData/Roaming");
  // Each step clears the variable that answered, so the next source shows: APPDATA, then
  // XDG_CONFIG_HOME, then .config under HOME, and at last an empty string. Clearing also hides
  // values the test process itself may have.
  services.ClearEnvironmentVariable("APPDATA");
  services.SetEnvironmentVariable("XDG_CONFIG_HOME", "/xdg");
  services.SetEnvironmentVariable("HOME", "/home/a");
  EXPECT_EQ(services.GetEnvironmentVariable("appdata"), "/xdg");
  services.ClearEnvironmentVariable("XDG_CONFIG_HOME");
  EXPECT_EQ(services.GetEnvironmentVariable("APPDATA"), "/home/a/.config");
  services.ClearEnvironmentVariable("HOME");
  EXPECT_EQ(services.GetEnvironmentVariable("APPDATA"), "");
}

// ---- Message box ----

TEST(MessageBoxTest, RecordsBoxesAndAnswersFromTheScript) {
  win::Services services;
  services.QueueMessageBoxAnswer(win::kIdNo);
  EXPECT_EQ(services.MessageBox("Подключиться?", 36, "Velmora"), win::kIdNo);
  EXPECT_EQ(services.MessageBox("Готово", 4160, "Velmora"), win::kIdOk);  // queue empty: default
  ASSERT_EQ(services.MessageBoxes().size(), 2u);
  // The record keeps the calls in order with their arguments as passed, whether the answer came
  // from the script or was the default.
  EXPECT_EQ(services.MessageBoxes()[0], (win::MessageBoxCall{"Подключиться?", 36, "Velmora"}));
  EXPECT_EQ(services.MessageBoxes()[1], (win::MessageBoxCall{"Готово", 4160, "Velmora"}));
}

TEST(MessageBoxTest, AnswerThatIsNoButtonIsAScriptFault) {
  win::Services services;
  services.QueueMessageBoxAnswer(win::kIdYes);
  // Type 0 has an OK button alone, so a queued Yes cannot have been clicked; throwing shows the
  // mistake in the test's script at the call that met it.
  EXPECT_THROW(services.MessageBox("Error159753", 0, "Velmora"), std::logic_error);
}

TEST(MessageBoxTest, DefaultButtonFollowsTypeAndDefaultBits) {
  // As in Win32, the low four bits choose the buttons and steps of 256 the default one: 4132 has 4
  // in its low bits, so Yes comes first, and 4 + 256 moves to No. In 2 + 768 the fourth button is
  // asked for but there are three, so the first is taken.
  const std::pair<int32_t, int32_t> cases[] = {
      {0, win::kIdOk},      {16, win::kIdOk},    {4112, win::kIdOk},      {4160, win::kIdOk},
      {36, win::kIdYes},    {4132, win::kIdYes}, {4 + 256, win::kIdNo},   {65, win::kIdOk},
      {1 + 256, win::kIdCancel}, {3 + 512, win::kIdCancel}, {2 + 768, win::kIdAbort}};
  for (const auto& [buttons, answer] : cases) {
    EXPECT_EQ(win::Services::DefaultButton(buttons), answer) << buttons;
  }
}

// ---- Shell open, the open-file dialog, key state ----

TEST(ShellExecuteTest, RecordsCallsAndReturnsTheSetResult) {
  win::Services services;
  // ShellExecute reports success with a value above 32; 32 and below are errors.
  EXPECT_GT(services.ShellExecute("open", "/c/List/User1.ini", "", "/c", 1), 32);
  services.SetShellExecuteResult(win::kShellNoAssociation);
  EXPECT_EQ(services.ShellExecute("open", "https://example.org/", "", "", 5), 31);
  // The failed call is recorded as well.
  ASSERT_EQ(services.ShellExecutes().size(), 2u);
  EXPECT_EQ(services.ShellExecutes()[0], (win::ShellExecuteCall{"open", "/c/List/User1.ini", "", "/c", 1}));
}

TEST(OpenFileDialogTest, AnswersFromTheScriptAndRecordsTheRequest) {
  win::Services services;
  services.QueueOpenFileChoice("/d/Книга.xlsx");
  services.QueueOpenFileCancel();
  win::OpenFileName ofn;
  ofn.structSize = 88;
  // The filter is a list separated by NULs and ended by two, so its length of 9 is given to keep
  // the inner ones.
  ofn.filter = std::string("All\0*.*\0\0", 9);
  ofn.file.assign(255, '\0');
  ofn.maxFile = 255;
  EXPECT_EQ(services.GetOpenFileName(ofn), 1);
  // The path is written into the buffer the caller provided and ends at the first NUL; the buffer
  // keeps its 255 characters.
  EXPECT_EQ(ofn.file.substr(0, ofn.file.find('\0')), "/d/Книга.xlsx");
  EXPECT_EQ(ofn.file.size(), 255u);
  EXPECT_EQ(services.GetOpenFileName(ofn), 0);  // cancel
  EXPECT_EQ(services.GetOpenFileName(ofn), 0);  // nothing scripted: cancel
  ASSERT_EQ(services.OpenFileDialogs().size(), 3u);
  EXPECT_EQ(services.OpenFileDialogs()[0].filter, std::string("All\0*.*\0\0", 9));
  // The record shows the request as it was before the answer was filled in, so the buffer is still
  // all NULs here although the call put a path into it.
  EXPECT_EQ(services.OpenFileDialogs()[0].file, std::string(255, '\0'));
}

TEST(OpenFileDialogTest, PathMustLeaveRoomForItsNul) {
  win::Services services;
  // 254 characters and the NUL fill the 255 places exactly; the next choice is one too long.
  services.QueueOpenFileChoice(std::string(254, 'p'));
  services.QueueOpenFileChoice(std::string(255, 'p'));
  win::OpenFileName ofn;
  ofn.file.assign(255, '\0');
  ofn.maxFile = 255;
  EXPECT_EQ(services.GetOpenFileName(ofn), 1);
  // Clears the first path so that the second call starts with the same empty buffer.
  ofn.file.assign(255, '\0');
  // A path that does not fit gives 0, the same result as a cancel, not a shortened path.
  EXPECT_EQ(services.GetOpenFileName(ofn), 0);
}

TEST(KeyStateTest, ReportsDownAndToggledKeys) {
  constexpr int32_t kShift = 0x10;
  constexpr int32_t kCapital = 0x14;
  win::Services services;
  EXPECT_EQ(services.GetKeyState(kShift), 0);
  services.SetKeyDown(kShift, true);
  services.SetKeyToggled(kCapital, true);
  // A key that is down sets the top bit of the 16-bit state, which makes the value negative.
  EXPECT_LT(services.GetKeyState(kShift), 0);
  EXPECT_LT(services.GetAsyncKeyState(kShift), 0);
  // A toggled key sets the lowest bit; it is not held down, so the value is exactly 1.
  EXPECT_EQ(services.GetKeyState(kCapital), 1);
  services.SetKeyDown(kShift, false);
  EXPECT_EQ(services.GetKeyState(kShift), 0);
}

}  // namespace
