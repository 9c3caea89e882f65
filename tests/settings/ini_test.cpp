// The settings folder and file, and INI round trips through WriteIniString / ReadIniString.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "host/component.h"
#include "platform/win/services.h"
#include "settings/ini.h"
#include "support/scratch_folder.h"

namespace {

// Works for a case type with a name member. GoogleTest needs these names to be unique within a
// suite and made of letters and digits.
template <class Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

// The platform keeps a bare pointer, so the services must outlive each component built from it.
velmora::Platform PlatformWith(win::Services& services) {
  velmora::Platform platform;
  platform.win = &services;
  return platform;
}

namespace fs = std::filesystem;
using runtime::Variant;

// Binary mode keeps CR LF and the byte order mark as they are on disk. A file that cannot be
// opened gives an empty string.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class SettingsTest : public testing::Test {
 protected:
  SettingsTest() { services_.SetEnvironmentVariable("APPDATA", folder_.Path().string()); }
  // The order of these members matters: c_ is built last because it takes a pointer to services_,
  // and it is destroyed first.
  testsupport::ScratchFolder folder_;
  win::Services services_;
  velmora::Component c_{PlatformWith(services_)};
};

TEST_F(SettingsTest, FirstRunCreatesFolderAndEmptyUtf16File) {
  velmora::InitSettingsPath(c_);
  EXPECT_EQ(c_.vars.SettingsFolder, (folder_ / "Korvane").string());
  EXPECT_EQ(c_.vars.SettingsIniPath, (folder_ / "Korvane" / "UniZolvex.ini").string());
  // The new file holds just the UTF-16 little-endian byte order mark, two bytes and no sections.
  EXPECT_EQ(ReadBytes(c_.vars.SettingsIniPath), "\xFF\xFE");
  EXPECT_TRUE(services_.MessageBoxes().empty());
}

TEST_F(SettingsTest, LaterRunLeavesTheFileAlone) {
  velmora::InitSettingsPath(c_);
  // A named variable is needed because WriteIniString may change the string it is given.
  std::string value = "7850";
  ASSERT_TRUE(velmora::WriteIniString(c_, c_.vars.SettingsIniPath, "OknoOption", "TextPlotnost", value));
  const std::string before = ReadBytes(c_.vars.SettingsIniPath);
  // A second component over the same services acts as the next run: same APPDATA, but its own
  // vars, still to be filled.
  velmora::Component again{PlatformWith(services_)};
  velmora::InitSettingsPath(again);
  EXPECT_EQ(ReadBytes(again.vars.SettingsIniPath), before);
}

TEST_F(SettingsTest, FolderThatCannotBeMadeStillSetsThePaths) {
  // Two levels of the path are absent, so making the last folder alone must fail, and the check
  // below shows that no parents are made.
  services_.SetEnvironmentVariable("APPDATA", (folder_ / "no" / "such").string());
  velmora::InitSettingsPath(c_);
  EXPECT_EQ(c_.vars.SettingsIniPath, (folder_ / "no" / "such" / "Korvane" / "UniZolvex.ini").string());
  EXPECT_FALSE(fs::exists(folder_ / "no"));
  EXPECT_TRUE(services_.MessageBoxes().empty());
}

TEST_F(SettingsTest, LineBreaksBecomeBlanksInTheCallersValue) {
  const std::string file = (folder_ / "x.ini").string();
  // CR and LF are replaced one by one, so this pair turns into two blanks and the length stays 4.
  std::string value = "a\r\nb";
  EXPECT_TRUE(velmora::WriteIniString(c_, file, "S", "K", value));
  EXPECT_EQ(value, "a  b");
  EXPECT_EQ(velmora::ReadIniString(c_, file, "S", "K", ""), Variant("a  b"));
}

TEST_F(SettingsTest, FailedWriteIsReported) {
  const std::string file = (folder_ / "missing" / "x.ini").string();
  std::string value = "1\n2";
  EXPECT_FALSE(velmora::WriteIniString(c_, file, "S", "K", value));
  // The line break is replaced even though the write failed, so a caller cannot count on its
  // original text after a false result.
  EXPECT_EQ(value, "1 2");
}

TEST_F(SettingsTest, MissingFileReadsAsTheDefault) {
  const std::string file = (folder_ / "absent.ini").string();
  EXPECT_EQ(velmora::ReadIniString(c_, file, "S", "K", "True"), Variant("True"));
  EXPECT_EQ(velmora::ReadIniString(c_, file, "S", "K", ""), Variant());
}

struct RoundTrip {
  const char* name;
  std::string written;  // "\x01": the key is not written at all
  std::string defaultValue;
  Variant expected;
};

// WithParamInterface adds only the parameter; SettingsTest already brings the testing::Test base,
// which TestWithParam would bring a second time.
class IniRoundTripTest : public SettingsTest, public testing::WithParamInterface<RoundTrip> {};

TEST_P(IniRoundTripTest, ReadsBackWhatWasWritten) {
  const std::string file = (folder_ / "UniZolvex.ini").string();
  // Another key in the same section is written first, so the absent cases test a missing key and
  // not a missing file or section.
  std::string other = "x";
  velmora::WriteIniString(c_, file, "OknoZolvex", "Other", other);
  if (GetParam().written != "\x01") {
    std::string value = GetParam().written;
    ASSERT_TRUE(velmora::WriteIniString(c_, file, "OknoZolvex", "Key", value));
  }
  const Variant read = velmora::ReadIniString(c_, file, "OknoZolvex", "Key", GetParam().defaultValue);
  EXPECT_EQ(read, GetParam().expected);
  // The empty value reads as "", 0 and false without a conversion failure.
  if (GetParam().expected.IsEmpty()) {
    EXPECT_EQ(read.AsString(), "");
    EXPECT_EQ(read.AsInteger(), 0);
    EXPECT_FALSE(read.AsBool());
  }
}

// Needed because the string constructor repeats a single char, while "я" takes two bytes in UTF-8.
std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// Results are cut at 511 characters, not bytes: 511 of "я" are 1022 bytes. The cut applies to
// defaults too: 510 d's, two blanks and an x are 513 characters, so one blank survives at the end.
// Stored values lose outer blanks and one pair of quotes, while defaults keep their blanks. A key
// that is present but blank gives the empty value, never the default.
INSTANTIATE_TEST_SUITE_P(
    Values, IniRoundTripTest,
    testing::Values(
        RoundTrip{"Cyrillic", "Деталь №5, лист", "", Variant("Деталь №5, лист")},
        RoundTrip{"SixHundredCharacters", std::string(600, 'q'), "",
                  Variant(std::string(511, 'q'))},
        RoundTrip{"SixHundredCyrillic", Repeat("я", 600), "", Variant(Repeat("я", 511))},
        RoundTrip{"PresentButEmpty", "", "True", Variant()},
        RoundTrip{"AbsentGivesDefault", "\x01", "True", Variant("True")},
        RoundTrip{"AbsentEmptyDefault", "\x01", "", Variant()},
        RoundTrip{"LongDefaultIsCut", "\x01", std::string(600, 'd'),
                  Variant(std::string(511, 'd'))},
        RoundTrip{"DefaultKeepsItsBlanks", "\x01", " - ", Variant(" - ")},
        RoundTrip{"LongDefaultIsCutBeforeItsBlanks", "\x01", std::string(510, 'd') + "  x",
                  Variant(std::string(510, 'd') + " ")},
        RoundTrip{"StoredValueEqualToTheTrimmedDefault", "7850", "7850  ", Variant("7850")},
        RoundTrip{"DefaultOfBlanksAlone", "\x01", "  ", Variant("  ")},
        RoundTrip{"Quoted", "\"quoted text\"", "", Variant("quoted text")},
        RoundTrip{"QuotesKeepInnerBlanks", "\" a \"", "", Variant(" a ")},
        RoundTrip{"BlankPadded", "   padded   ", "", Variant("padded")},
        RoundTrip{"BlanksAloneAreEmpty", "   ", "dflt", Variant()}),
    CaseName<RoundTrip>);

}  // namespace
