// When a whole-file write syncs: the temporary file before its rename, the folder after it.
// Every fsync of this test binary passes through the definition below (it takes the place of
// the C library's), which notes what was synced and what the target held at that moment.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/runtime/file_write.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

struct Sync {
  bool folder;
  std::string path;    // what the descriptor names
  std::string target;  // the watched target's content at the time
};

// The notes of the running test: set by the test, read by fsync below.
struct SyncLog {
  fs::path watched;
  std::vector<Sync> syncs;
};
SyncLog* syncLog = nullptr;

}  // namespace

extern "C" int fsync(int fd) {
  if (syncLog != nullptr) {
    struct stat st {};
    ::fstat(fd, &st);
    std::error_code ec;
    const fs::path named = fs::read_symlink("/proc/self/fd/" + std::to_string(fd), ec);
    syncLog->syncs.push_back({S_ISDIR(st.st_mode), named.string(), testsupport::FileBytes(syncLog->watched)});
  }
  return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace {

class FileSyncTest : public testing::Test {
 protected:
  void SetUp() override {
    log_.watched = fs::canonical(folder_.Path()) / "drawing.json";
    std::ofstream(log_.watched) << "old";
    syncLog = &log_;
  }
  void TearDown() override { syncLog = nullptr; }

  // The file synced before the rename is the temporary one, the folder synced after it.
  void ExpectFileThenFolder() {
    ASSERT_EQ(log_.syncs.size(), 2u);
    EXPECT_FALSE(log_.syncs[0].folder);
    EXPECT_EQ(fs::path(log_.syncs[0].path).parent_path(), log_.watched.parent_path());
    EXPECT_TRUE(fs::path(log_.syncs[0].path).filename().string().starts_with(".drawing.json.tmp-"));
    EXPECT_EQ(log_.syncs[0].target, "old");
    EXPECT_TRUE(log_.syncs[1].folder);
    EXPECT_EQ(log_.syncs[1].path, log_.watched.parent_path().string());
    EXPECT_EQ(log_.syncs[1].target, "new");
  }

  testsupport::ScratchFolder folder_;
  SyncLog log_;
};

TEST_F(FileSyncTest, AWriteSyncsTheFileBeforeTheRenameAndTheFolderAfter) {
  ASSERT_TRUE(runtime::WriteFileAtomically(log_.watched, "new"));
  ExpectFileThenFolder();
}

// A library that writes the temporary file by its name, after the descriptor was closed.
TEST_F(FileSyncTest, AFileWrittenByItsNameIsSyncedToo) {
  runtime::TemporaryFileBeside file(log_.watched);
  ASSERT_TRUE(file.Close());
  std::ofstream(file.Path(), std::ios::binary) << "new";
  ASSERT_TRUE(file.Commit());
  ExpectFileThenFolder();
}

}  // namespace
