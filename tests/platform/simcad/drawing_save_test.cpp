// Saving a drawing (and its picture) over files that may not be replaced, through links and
// under the longest names a folder takes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/simcad/drawing_file.h"
#include "platform/simcad/svg_view.h"
#include "simcad_support.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace simcad::testing {
namespace {

namespace fs = std::filesystem;

// As root every file can be written: the files' bits refuse them all the same.
TEST(DrawingSave, AReadOnlyDrawingOrPictureIsRefusedWithItsNameAndKeptAsItWas) {
  testsupport::ScratchFolder folder;
  const fs::path drawing = folder / "drawing.json";
  const fs::path picture = folder / "view.svg";
  for (const fs::path& path : {drawing, picture}) {
    std::ofstream(path) << "old";
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  }
  OneDrawing w;
  AddBox(*w.drawing, {10, 20, 30});
  try {
    w.drawing->Save(drawing);
    ADD_FAILURE() << "the save went through";
  } catch (const DrawingFileError& e) {
    EXPECT_EQ(std::string(e.what()), drawing.string() + ": the file is read-only");
  }
  std::string error;
  EXPECT_FALSE(SaveSvgView(*w.drawing, picture, &error));
  EXPECT_EQ(error, picture.string() + ": the file is read-only");
  EXPECT_EQ(testsupport::FileBytes(drawing), "old");
  EXPECT_EQ(testsupport::FileBytes(picture), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2);
}

TEST(DrawingSave, ASaveThroughALinkWritesTheLinkedDrawing) {
  testsupport::ScratchFolder folder;
  fs::create_directories(folder / "projects");
  std::ofstream(folder / "projects" / "frame.json") << R"({"model": []})";
  fs::create_symlink("projects/frame.json", folder / "current.json");
  OneDrawing w;
  AddBox(*w.drawing, {10, 20, 30});
  w.drawing->Save(folder / "current.json");
  EXPECT_EQ(fs::read_symlink(folder / "current.json"), "projects/frame.json");
  World again;
  EXPECT_EQ(
      again.LoadDrawing(folder / "projects" / "frame.json")->ActiveDrawing()->ModelSpace()->Count(),
      1);
}

// 255 bytes: with the temporary file's suffix added the name would pass the folder's limit.
TEST(DrawingSave, TheLongestNameAFolderTakesSaves) {
  testsupport::ScratchFolder folder;
  const fs::path path = folder / (std::string(250, 'd') + ".json");
  OneDrawing w;
  AddBox(*w.drawing, {10, 20, 30});
  w.drawing->Save(path);
  World again;
  EXPECT_EQ(again.LoadDrawing(path)->ActiveDrawing()->ModelSpace()->Count(), 1);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace simcad::testing
