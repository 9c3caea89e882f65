// Whole-file writes: the target holds either its old bytes or all of the new ones; links are
// written through, read-only files refused, leftovers of killed writers removed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/runtime/file_write.h"
#include "support/file_bytes.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

void Backdate(const fs::path& file, std::chrono::minutes age) {
  fs::last_write_time(file, fs::file_time_type::clock::now() - age);
}

class FileWriteTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("velmora-file-write-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path dir_;
};

TEST_F(FileWriteTest, ReplacesTheTargetAndLeavesNoTemporaryFile) {
  const fs::path target = dir_ / "drawing.json";
  std::ofstream(target) << "old";
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(runtime::WriteFileAtomically(target, std::string("new\0bytes", 9)));
  EXPECT_EQ(testsupport::FileBytes(target), std::string("new\0bytes", 9));
  EXPECT_EQ(fs::status(target).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Names(dir_), std::vector<std::string>{"drawing.json"});
}

TEST_F(FileWriteTest, AFailedWriteLeavesTheTargetUntouchedAndSaysWhy) {
  // The target's folder does not exist: nothing can be written, nothing is touched.
  std::string error;
  EXPECT_FALSE(runtime::WriteFileAtomically(dir_ / "missing" / "a.ini", "x", &error));
  EXPECT_EQ(error, (dir_ / "missing" / "a.ini").string() +
                       ": cannot make a temporary file beside it: No such file or directory");
  // A folder in the target's place is refused before anything is made; it stays as it was.
  fs::create_directories(dir_ / "book.xlsx" / "inner");
  EXPECT_FALSE(runtime::WriteFileAtomically(dir_ / "book.xlsx", "x", &error));
  EXPECT_EQ(error, (dir_ / "book.xlsx").string() + ": it is a folder");
  EXPECT_TRUE(fs::is_directory(dir_ / "book.xlsx" / "inner"));
  // A pipe is never replaced by a file.
  ASSERT_EQ(::mkfifo((dir_ / "pipe.ini").c_str(), 0600), 0);
  EXPECT_FALSE(runtime::WriteFileAtomically(dir_ / "pipe.ini", "x", &error));
  EXPECT_EQ(error, (dir_ / "pipe.ini").string() + ": it is not a regular file");
  EXPECT_TRUE(fs::is_fifo(dir_ / "pipe.ini"));
  EXPECT_EQ(Names(dir_), (std::vector<std::string>{"book.xlsx", "pipe.ini"}));
}

// A file without any write permission is refused whoever writes it: as root the access test
// alone would let it be replaced, so its bits decide too.
TEST_F(FileWriteTest, AReadOnlyFileIsRefusedAndKeptAsItWas) {
  const fs::path target = dir_ / "Book1.xlsx";
  std::ofstream(target) << "old";
  fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::create_symlink("Book1.xlsx", dir_ / "link.xlsx");
  for (const fs::path& path : {target, dir_ / "link.xlsx"}) {
    std::string error;
    EXPECT_FALSE(runtime::WriteFileAtomically(path, "new", &error));
    EXPECT_EQ(error, path.string() + ": the file is read-only");
    EXPECT_EQ(runtime::WriteRefusal(path), "the file is read-only");
  }
  EXPECT_EQ(testsupport::FileBytes(target), "old");
  EXPECT_EQ(fs::status(target).permissions(),
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(Names(dir_), (std::vector<std::string>{"Book1.xlsx", "link.xlsx"}));
  EXPECT_EQ(runtime::WriteRefusal(dir_ / "new.xlsx"), std::nullopt);
}

TEST_F(FileWriteTest, ALinkIsWrittenThroughAndStaysALink) {
  fs::create_directories(dir_ / "real");
  fs::create_directories(dir_ / "links");
  std::ofstream(dir_ / "real" / "UniZolvex.ini") << "old";
  // A relative link, a chain of two links, and a link to a file not made yet.
  fs::create_symlink("../real/UniZolvex.ini", dir_ / "links" / "one.ini");
  fs::create_symlink("one.ini", dir_ / "links" / "two.ini");
  fs::create_symlink(dir_ / "real" / "later.ini", dir_ / "links" / "dangling.ini");
  ASSERT_TRUE(runtime::WriteFileAtomically(dir_ / "links" / "two.ini", "through two"));
  EXPECT_EQ(testsupport::FileBytes(dir_ / "real" / "UniZolvex.ini"), "through two");
  ASSERT_TRUE(runtime::WriteFileAtomically(dir_ / "links" / "dangling.ini", "made"));
  EXPECT_EQ(testsupport::FileBytes(dir_ / "real" / "later.ini"), "made");
  EXPECT_EQ(fs::read_symlink(dir_ / "links" / "one.ini"), "../real/UniZolvex.ini");
  EXPECT_EQ(fs::read_symlink(dir_ / "links" / "two.ini"), "one.ini");
  EXPECT_TRUE(fs::is_symlink(dir_ / "links" / "dangling.ini"));
  EXPECT_EQ(Names(dir_ / "real"), (std::vector<std::string>{"UniZolvex.ini", "later.ini"}));
  EXPECT_EQ(Names(dir_ / "links"),
            (std::vector<std::string>{"dangling.ini", "one.ini", "two.ini"}));
  // A chain that comes back to itself is refused.
  fs::create_symlink("b.ini", dir_ / "a.ini");
  fs::create_symlink("a.ini", dir_ / "b.ini");
  std::string error;
  EXPECT_FALSE(runtime::WriteFileAtomically(dir_ / "a.ini", "x", &error));
  EXPECT_EQ(error, (dir_ / "a.ini").string() + ": too many levels of symbolic links");
}

// The longest names a folder takes (255 bytes), in ASCII and in two-byte Cyrillic, whose
// temporary file's name would pass the limit with the suffix added.
TEST_F(FileWriteTest, AnyNameTheFolderTakesCanBeWritten) {
  std::vector<std::string> names;
  for (const size_t length : {243, 244, 250, 255})
    names.push_back(std::string(length - 5, 'd') + ".json");
  std::string cyrillic;
  while (cyrillic.size() + 2 <= 250) cyrillic += "ф";
  names.push_back(cyrillic + "x.ini");  // 255 bytes, a cut at 226 would fall inside "ф"
  for (const std::string& name : names) {
    ASSERT_EQ(::pathconf(dir_.c_str(), _PC_NAME_MAX) >= static_cast<long>(name.size()), true);
    std::ofstream(dir_ / name) << "old";
    std::string error;
    EXPECT_TRUE(runtime::WriteFileAtomically(dir_ / name, "new " + name, &error)) << error;
    EXPECT_EQ(testsupport::FileBytes(dir_ / name), "new " + name);
    EXPECT_EQ(Names(dir_), std::vector<std::string>{name});
    fs::remove(dir_ / name);
  }
}

// Leftovers of writers killed before their rename, as a child process that makes its
// temporary file and ends at once leaves them: its name is the one a real write uses.
std::string LeaveTemporaryOf(const fs::path& target) {
  const std::vector<std::string> before = Names(target.parent_path());
  const pid_t child = ::fork();
  if (child == 0) {
    runtime::TemporaryFileBeside file(target);
    const bool written = file.Write("half");
    ::_exit(written ? 0 : 1);  // no destructor: the file stays, as after a kill
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  for (const std::string& name : Names(target.parent_path())) {
    if (std::find(before.begin(), before.end(), name) == before.end()) return name;
  }
  ADD_FAILURE() << "no temporary file left beside " << target;
  return {};
}

TEST_F(FileWriteTest, LeftoversOfAKilledWriterGoAtTheNextSaveOfTheirTarget) {
  for (const std::string& name : {std::string("UniZolvex.ini"), std::string(250, 'n') + ".json"}) {
    const fs::path target = dir_ / name;
    std::ofstream(target) << "old";
    const std::string stale = LeaveTemporaryOf(target);
    const std::string fresh = LeaveTemporaryOf(target);
    ASSERT_LE(stale.size(), 255u);
    Backdate(dir_ / stale, runtime::kStaleTemporaryAge + std::chrono::minutes(1));
    ASSERT_TRUE(runtime::WriteFileAtomically(target, "new"));
    // The fresh one may be a live writer's: it stays until it is old.
    std::vector<std::string> kept{fresh, name};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(Names(dir_), kept);
    Backdate(dir_ / fresh, runtime::kStaleTemporaryAge + std::chrono::minutes(1));
    ASSERT_TRUE(runtime::WriteFileAtomically(target, "newer"));
    EXPECT_EQ(Names(dir_), std::vector<std::string>{name});
    fs::remove(target);
  }
}

// Only files of the target's own pattern, old enough and plain, are removed.
TEST_F(FileWriteTest, NothingButOldTemporariesOfTheTargetIsRemoved) {
  struct Leftover {
    const char* name;
    std::chrono::minutes age;
    bool removed;
  };
  const std::vector<Leftover> leftovers{
      {".UniZolvex.ini.tmp-AbC123", std::chrono::minutes(60 * 24), true},
      {".UniZolvex.ini.tmp-xyz789", runtime::kStaleTemporaryAge + std::chrono::minutes(1), true},
      {".UniZolvex.ini.tmp-Young1", runtime::kStaleTemporaryAge - std::chrono::minutes(1), false},
      {".Other.ini.tmp-AbC123", std::chrono::minutes(60), false},      // another target's
      {".UniZolvex.ini.tmp-AbC12", std::chrono::minutes(60), false},   // five characters
      {".UniZolvex.ini.tmp-AbC1-3", std::chrono::minutes(60), false},  // not mkstemp's
      {"UniZolvex.ini.tmp-AbC123", std::chrono::minutes(60), false},   // no leading dot
      {".UniZolvex.ini.tmp-AbC123.bak", std::chrono::minutes(60), false},
  };
  std::ofstream(dir_ / "UniZolvex.ini") << "old";
  std::vector<std::string> kept{"UniZolvex.ini"};
  for (const Leftover& leftover : leftovers) {
    std::ofstream(dir_ / leftover.name) << "leftover";
    Backdate(dir_ / leftover.name, leftover.age);
    if (!leftover.removed) kept.push_back(leftover.name);
  }
  // A folder and a link of the pattern are no leftovers of ours.
  fs::create_directory(dir_ / ".UniZolvex.ini.tmp-Folder");
  fs::create_symlink(".Other.ini.tmp-AbC123", dir_ / ".UniZolvex.ini.tmp-Link12");
  kept.push_back(".UniZolvex.ini.tmp-Folder");
  kept.push_back(".UniZolvex.ini.tmp-Link12");
  Backdate(dir_ / ".UniZolvex.ini.tmp-Folder", std::chrono::minutes(60));
  std::sort(kept.begin(), kept.end());
  ASSERT_TRUE(runtime::WriteFileAtomically(dir_ / "UniZolvex.ini", "new"));
  EXPECT_EQ(Names(dir_), kept);
}

// Two processes writing the same settings file at once: each write succeeds, the file is
// always one writer's whole content, and no temporary file is left.
TEST_F(FileWriteTest, ConcurrentWritersNeverDisturbEachOther) {
  const fs::path target = dir_ / "UniZolvex.ini";
  const std::string mine(20000, 'p');
  const std::string theirs(30000, 'c');
  std::ofstream(target) << mine;
  constexpr int kWrites = 100;
  const pid_t child = ::fork();
  if (child == 0) {
    int failed = 0;
    for (int i = 0; i < kWrites; ++i)
      failed += runtime::WriteFileAtomically(target, theirs) ? 0 : 1;
    ::_exit(failed);
  }
  int failed = 0;
  int torn = 0;
  for (int i = 0; i < kWrites; ++i) {
    failed += runtime::WriteFileAtomically(target, mine) ? 0 : 1;
    const std::string now = testsupport::FileBytes(target);
    torn += now == mine || now == theirs ? 0 : 1;
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(torn, 0);
  EXPECT_EQ(Names(dir_), std::vector<std::string>{"UniZolvex.ini"});
}

}  // namespace
