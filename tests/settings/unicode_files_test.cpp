// The UTF-16 file helpers on a scratch folder: exact bytes, and failures that come back as
// false, an empty text or nothing made.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "host/component.h"
#include "settings/unicode_files.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Exercises the UTF-16 file helpers against real files in a scratch folder that belongs to the
// fixture. Texts are written through the component and then checked either as raw bytes with
// ReadBytes, which bypasses the helpers, or by reading them back with UnicodeReadTextFile. The
// failure tests look at the disk afterwards, since the calls that create or write give no result
// to check.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class UnicodeFilesTest : public testing::Test {
 protected:
  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }
  testsupport::ScratchFolder folder_;
  velmora::Component c_{velmora::Platform{}};
};

TEST_F(UnicodeFilesTest, WritesExactlyTheMarkAndTheText) {
  velmora::UnicodeWriteTextFile(c_, PathOf("x.txt"), "x");
  // The mark FF FE comes first, then 'x' as 78 00, low byte first. The explicit length keeps the
  // last zero byte in the comparison.
  EXPECT_EQ(ReadBytes(PathOf("x.txt")), std::string("\xFF\xFE\x78\x00", 4));
  EXPECT_EQ(velmora::UnicodeReadTextFile(c_, PathOf("x.txt")), "x");
}

TEST_F(UnicodeFilesTest, KeepsNamesAndTextsOfAnyScript) {
  const std::string file = PathOf("Новости.ini");
  velmora::UnicodeWriteTextFile(c_, file, "Новая версия 1.3\r\nСтрока 2");
  EXPECT_TRUE(velmora::UnicodeFileExists(c_, file));
  EXPECT_EQ(velmora::UnicodeReadTextFile(c_, file), "Новая версия 1.3\r\nСтрока 2");
  // Shorter than the first text, so any leftover tail would show up in the read below.
  velmora::UnicodeWriteTextFile(c_, file, "короче");  // the old content is dropped
  EXPECT_EQ(velmora::UnicodeReadTextFile(c_, file), "короче");
}

TEST_F(UnicodeFilesTest, CreateTextFileEmptiesAnExistingFile) {
  velmora::UnicodeWriteTextFile(c_, PathOf("list.ini"), "content");
  velmora::UnicodeCreateTextFile(c_, PathOf("list.ini"));
  // An emptied file still holds the two bytes of the mark; it is not zero bytes long.
  EXPECT_EQ(ReadBytes(PathOf("list.ini")), "\xFF\xFE");
}

TEST_F(UnicodeFilesTest, ReadingMissingOrEmptyGivesEmptyText) {
  velmora::UnicodeCreateTextFile(c_, PathOf("empty.ini"));
  EXPECT_EQ(velmora::UnicodeReadTextFile(c_, PathOf("empty.ini")), "");
  // A missing file reads the same as an empty one, so a caller that must know the difference has
  // to ask UnicodeFileExists.
  EXPECT_EQ(velmora::UnicodeReadTextFile(c_, PathOf("absent.ini")), "");
  EXPECT_FALSE(velmora::UnicodeFileExists(c_, PathOf("absent.ini")));
}

TEST_F(UnicodeFilesTest, FolderFailuresMakeNothingAndReportNothing) {
  velmora::UnicodeCreateFolder(c_, PathOf("Korvane"));
  EXPECT_TRUE(velmora::UnicodeFolderExists(c_, PathOf("Korvane")));
  velmora::UnicodeCreateFolder(c_, PathOf("Korvane"));  // exists: nothing happens
  // The parent does not exist, and creating a folder does not create the levels above it.
  velmora::UnicodeCreateFolder(c_, PathOf("missing/child"));
  EXPECT_FALSE(velmora::UnicodeFolderExists(c_, PathOf("missing")));
  velmora::UnicodeWriteTextFile(c_, PathOf("missing/x.txt"), "x");
  velmora::UnicodeCreateTextFile(c_, PathOf("missing/y.txt"));
  EXPECT_FALSE(fs::exists(PathOf("missing")));
  EXPECT_FALSE(velmora::UnicodeFolderExists(c_, PathOf("Korvane/absent")));
}

}  // namespace
