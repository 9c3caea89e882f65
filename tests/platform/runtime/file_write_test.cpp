// Whole-file writes: the target holds either its old bytes or all of the new ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/runtime/file_write.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class FileWriteTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("velmora-file-write-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(FileWriteTest, ReplacesTheTargetAndLeavesNoTemporaryFile) {
  const fs::path target = dir_ / "drawing.json";
  std::ofstream(target) << "old";
  ASSERT_TRUE(runtime::WriteFileAtomically(target, std::string("new\0bytes", 9)));
  EXPECT_EQ(ReadAll(target), std::string("new\0bytes", 9));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(FileWriteTest, AFailedWriteLeavesTheTargetUntouchedAndSaysWhy) {
  // The target's folder does not exist: nothing can be written, nothing is touched.
  std::string error;
  EXPECT_FALSE(runtime::WriteFileAtomically(dir_ / "missing" / "a.ini", "x", &error));
  EXPECT_NE(error.find("missing"), std::string::npos);
  // A target that is a folder cannot be replaced by a file; the folder stays as it was.
  fs::create_directories(dir_ / "book.xlsx" / "inner");
  EXPECT_FALSE(runtime::WriteFileAtomically(dir_ / "book.xlsx", "x", &error));
  EXPECT_TRUE(fs::is_directory(dir_ / "book.xlsx" / "inner"));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

}  // namespace
