// The file-system object on a real scratch folder: existence, folder creation, UTF-16 text
// files, and the error number of every failure.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/fso/file_system.h"
#include "platform/runtime/error.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using fso::IoMode;
using fso::Tristate;

// Reads the file in binary mode, so the bytes compared are exactly those on disk. A file that
// cannot be opened gives an empty string, not an exception, so a check for expected bytes then
// fails on the comparison.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Runs the statement through runtime::GuardNumber and hands back the number it gives. The tests
// read 0 as "finished without an error" and compare anything else with a runtime::kErr constant,
// so success and failure are checked the same way.
int32_t ErrorOf(const std::function<void()>& statement) {
  return runtime::GuardNumber(statement);
}

// gtest builds a new fixture object for every test, so each one has its own ScratchFolder and
// FileSystem and can reuse names such as News.ini.
class FileSystemTest : public testing::Test {
 protected:
  // Joins the name to the scratch folder and creates nothing. The name may have several levels,
  // such as "a/b", whose parent need not exist.
  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }
  testsupport::ScratchFolder folder_;
  fso::FileSystem fso_;
};

TEST_F(FileSystemTest, TellsFilesFromFolders) {
  std::ofstream(PathOf("file.txt")) << "x";
  fs::create_directory(PathOf("Папка"));
  EXPECT_TRUE(fso_.FileExists(PathOf("file.txt")));
  EXPECT_FALSE(fso_.FolderExists(PathOf("file.txt")));
  EXPECT_TRUE(fso_.FolderExists(PathOf("Папка")));
  EXPECT_FALSE(fso_.FileExists(PathOf("Папка")));
  EXPECT_FALSE(fso_.FileExists(PathOf("absent")));
  EXPECT_FALSE(fso_.FolderExists(PathOf("absent")));
  // An empty path is answered with false by both questions; it raises no error and does not stand
  // for the current folder.
  EXPECT_FALSE(fso_.FileExists(""));
  EXPECT_FALSE(fso_.FolderExists(""));
}

TEST_F(FileSystemTest, CreatesOnlyTheLastLevelOfAFolder) {
  EXPECT_EQ(ErrorOf([&] { fso_.CreateFolder(PathOf("Korvane")); }), 0);
  EXPECT_TRUE(fs::is_directory(PathOf("Korvane")));
  EXPECT_EQ(ErrorOf([&] { fso_.CreateFolder(PathOf("Korvane")); }), runtime::kErrFileAlreadyExists);
  // The parent "a" is absent, so the call must fail with path not found. The check after it makes
  // sure that the failed call did not leave the parent behind.
  EXPECT_EQ(ErrorOf([&] { fso_.CreateFolder(PathOf("a/b")); }), runtime::kErrPathNotFound);
  EXPECT_FALSE(fs::exists(PathOf("a")));
}

TEST_F(FileSystemTest, CreatesUnicodeTextFilesHoldingTheByteOrderMark) {
  std::ofstream(PathOf("old.txt")) << "old content";
  // The first flag lets an existing file be replaced, the second asks for UTF-16. Nothing is
  // written before Close, yet the old content is gone and the two mark bytes FF FE are there.
  fso_.CreateTextFile(PathOf("old.txt"), true, true).Close();
  EXPECT_EQ(ReadBytes(PathOf("old.txt")), "\xFF\xFE");
  // With the first flag false, the file that now exists is refused instead of being emptied.
  EXPECT_EQ(ErrorOf([&] { fso_.CreateTextFile(PathOf("old.txt"), false, true); }),
            runtime::kErrFileAlreadyExists);
  EXPECT_EQ(ErrorOf([&] { fso_.CreateTextFile(PathOf("missing/x.txt"), true, true); }),
            runtime::kErrPathNotFound);
}

TEST_F(FileSystemTest, WritesAndReadsUtf16Text) {
  fso::TextStream out = fso_.OpenTextFile(PathOf("x.txt"), IoMode::ForWriting, true, Tristate::Unicode);
  out.Write("x");
  out.Close();
  // The length 4 is spelled out because the text holds a zero byte: "x" is 78 00 in little-endian
  // UTF-16, and a string built from the bare literal would end before that zero.
  EXPECT_EQ(ReadBytes(PathOf("x.txt")), std::string("\xFF\xFEx\0", 4));

  // Writing drops the old content; appending adds to it without a second byte-order mark.
  fso::TextStream again = fso_.OpenTextFile(PathOf("x.txt"), IoMode::ForWriting, true, Tristate::Unicode);
  again.Write("Деталь");
  again.Close();
  fso::TextStream more = fso_.OpenTextFile(PathOf("x.txt"), IoMode::ForAppending, true, Tristate::Unicode);
  // The emoji, U+1F600, lies beyond the 16-bit range and takes the surrogate pair D83D DE00.
  // Getting it back whole from ReadAll shows that the pair is written and joined correctly.
  more.Write(" 😀");
  more.Close();
  fso::TextStream in = fso_.GetFile(PathOf("x.txt")).OpenAsTextStream(IoMode::ForReading, Tristate::Unicode);
  EXPECT_EQ(in.ReadAll(), "Деталь 😀");
  EXPECT_TRUE(in.AtEndOfStream());
  // At the end of the stream, ReadAll raises an error instead of giving an empty string, so
  // callers have to ask AtEndOfStream first.
  EXPECT_EQ(ErrorOf([&] { in.ReadAll(); }), runtime::kErrInputPastEnd);
}

TEST_F(FileSystemTest, ReadsOnlyValidText) {
  // A lone low surrogate in UTF-16, and the bytes FF FE in a single-byte file.
  std::ofstream(PathOf("u.txt"), std::ios::binary) << std::string("\xFF\xFE" "a\0\x00\xDC" "b\0", 8);
  // The literal is split before "b" because b is a hex digit and would otherwise be taken into the
  // \xFE escape.
  std::ofstream(PathOf("a.txt"), std::ios::binary) << "a\xFF\xFE" "b";
  // The eight bytes are the mark, "a", the lone unit DC00 and "b". The bad unit becomes one
  // U+FFFD, which is EF BF BD in UTF-8, and reading goes on after it.
  EXPECT_EQ(fso_.GetFile(PathOf("u.txt")).OpenAsTextStream(IoMode::ForReading, Tristate::Unicode).ReadAll(),
            "a\xEF\xBF\xBD" "b");
  // Here each bad byte gets its own U+FFFD, so FF FE gives two; in a file opened as Ascii the pair
  // is not treated as a byte-order mark.
  EXPECT_EQ(fso_.GetFile(PathOf("a.txt")).OpenAsTextStream(IoMode::ForReading, Tristate::Ascii).ReadAll(),
            "a\xEF\xBF\xBD\xEF\xBF\xBD" "b");
}

TEST_F(FileSystemTest, AFileBeingWrittenKeepsItsOldContentUntilClosed) {
  fso_.CreateTextFile(PathOf("News.ini"), true, true).Close();
  {
    fso::TextStream out = fso_.OpenTextFile(PathOf("News.ini"), IoMode::ForWriting, true, Tristate::Unicode);
    out.Write("old");
    out.Close();
  }
  fso::TextStream out = fso_.OpenTextFile(PathOf("News.ini"), IoMode::ForWriting, true, Tristate::Unicode);
  out.Write("new");
  // The second stream is still open and has been given "new", but the file must show all of "old":
  // two mark bytes and three two-byte letters, eight in total.
  EXPECT_EQ(ReadBytes(PathOf("News.ini")), std::string("\xFF\xFEo\0l\0d\0", 8));
  out.Close();
  EXPECT_EQ(ReadBytes(PathOf("News.ini")), std::string("\xFF\xFEn\0e\0w\0", 8));
}

// Refused at once, for writing and for appending alike, and left as it was; the error names
// the file. As root, too, the file's bits refuse it.
TEST_F(FileSystemTest, AReadOnlyFileIsNeverWritten) {
  const std::string before("\xFF\xFEn\0e\0w\0", 8);
  std::ofstream(PathOf("News.ini"), std::ios::binary) << before;
  fs::permissions(PathOf("News.ini"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // The first and third statements neither write text nor close the stream, so their error has to
  // come from the opening call itself.
  const std::vector<std::function<void()>> writes{
      [&] { fso_.OpenTextFile(PathOf("News.ini"), IoMode::ForWriting, true, Tristate::Unicode); },
      [&] { fso_.OpenTextFile(PathOf("News.ini"), IoMode::ForAppending, true, Tristate::Unicode).Write("more"); },
      [&] { fso_.CreateTextFile(PathOf("News.ini"), true, true); }};
  for (const auto& write : writes) {
    // ErrorOf would give only the number; catching the error here lets the description be checked
    // as well. ADD_FAILURE does not end the test, so the remaining ways of writing are still
    // tried.
    try {
      write();
      ADD_FAILURE() << "the write went through";
    } catch (const runtime::Error& e) {
      EXPECT_EQ(e.Number(), runtime::kErrPermissionDenied);
      EXPECT_EQ(e.Description(), "Permission denied: " + PathOf("News.ini") + ": the file is read-only");
    }
  }
  EXPECT_EQ(ReadBytes(PathOf("News.ini")), before);
}

TEST_F(FileSystemTest, ATextFileIsWrittenThroughALink) {
  fs::create_directory(PathOf("real"));
  std::ofstream(PathOf("real/News.ini")) << "old";
  // A relative link target is resolved from the folder that holds the link, so the link works
  // wherever the test is started.
  fs::create_symlink("real/News.ini", PathOf("News.ini"));
  fso::TextStream out = fso_.OpenTextFile(PathOf("News.ini"), IoMode::ForWriting, true, Tristate::Unicode);
  out.Write("new");
  out.Close();
  // Replacing the path itself would turn the link into a plain file and leave "old" in the real
  // one; this check and the next rule out both.
  EXPECT_TRUE(fs::is_symlink(PathOf("News.ini")));
  EXPECT_EQ(ReadBytes(PathOf("real/News.ini")), std::string("\xFF\xFEn\0e\0w\0", 8));
}

TEST_F(FileSystemTest, ReportsEachFailureByItsNumber) {
  fso_.CreateTextFile(PathOf("empty.txt"), true, true).Close();
  fso::TextStream empty = fso_.OpenTextFile(PathOf("empty.txt"), IoMode::ForReading, false, Tristate::Unicode);
  // The file holds only the byte-order mark, which does not count as text, so the first read is
  // already past the end.
  EXPECT_EQ(ErrorOf([&] { empty.ReadAll(); }), runtime::kErrInputPastEnd);
  EXPECT_EQ(ErrorOf([&] { empty.Write("x"); }), runtime::kErrBadFileMode);
  EXPECT_EQ(ErrorOf([&] { fso_.OpenTextFile(PathOf("absent.txt"), IoMode::ForReading, false, Tristate::Unicode); }),
            runtime::kErrFileNotFound);
  EXPECT_EQ(ErrorOf([&] { fso_.GetFile(PathOf("absent.txt")); }), runtime::kErrFileNotFound);
  // Creation is allowed here, but it covers the file alone: a missing folder gives path not found,
  // unlike the missing file above, which gives file not found.
  EXPECT_EQ(ErrorOf([&] { fso_.OpenTextFile(PathOf("no/x.txt"), IoMode::ForWriting, true, Tristate::Unicode); }),
            runtime::kErrPathNotFound);
  // A pipe is no text file: reading it would never end.
  ASSERT_EQ(::mkfifo(PathOf("pipe").c_str(), 0600), 0);
  EXPECT_EQ(ErrorOf([&] { fso_.OpenTextFile(PathOf("pipe"), IoMode::ForReading, false, Tristate::Unicode); }),
            runtime::kErrPermissionDenied);
  fs::create_directory(PathOf("dir"));
  EXPECT_EQ(ErrorOf([&] { fso_.OpenTextFile(PathOf("dir"), IoMode::ForWriting, true, Tristate::Unicode); }),
            runtime::kErrPermissionDenied);
}

}  // namespace
