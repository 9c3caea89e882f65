// Saving a workbook over files that may not be replaced and through links: the save is refused
// with an error that names the file and the reason, or the linked file gets the workbook.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/excel/excel.h"
#include "platform/runtime/error.h"
#include "platform/simexcel/excel.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ScratchFolder;

excel::WorkbookPtr BookWithOneCell(simexcel::Excel& excel, const char* value) {
  excel::WorkbookPtr book = excel.CreateObject("Excel.Application")->Workbooks()->Add();
  book->Sheets()->Item(1)->Cells(1, 1)->SetValue(value);
  return book;
}

// As root every file can be written: the file's bits refuse it all the same.
TEST(WorkbookSave, AReadOnlyFileIsRefusedWithItsNameAndKeptAsItWas) {
  ScratchFolder folder;
  const fs::path path = folder / "Book1.xlsx";
  std::ofstream(path) << "old";
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  simexcel::Excel excel(folder / "out");
  excel::WorkbookPtr book = BookWithOneCell(excel, "new");
  try {
    book->SaveAs(path.string());
    ADD_FAILURE() << "the save went through";
  } catch (const runtime::Error& e) {
    EXPECT_EQ(e.Number(), excel::kErrApplication);
    EXPECT_EQ(e.Description(),
              "Cannot save the workbook as '" + path.string() + "': the file is read-only");
  }
  EXPECT_EQ(testsupport::FileBytes(path), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

TEST(WorkbookSave, ASaveThroughALinkWritesTheLinkedFile) {
  ScratchFolder folder;
  fs::create_directories(folder / "shared");
  std::ofstream(folder / "shared" / "Parts.xlsx") << "old";
  fs::create_symlink("shared/Parts.xlsx", folder / "Parts.xlsx");
  simexcel::Excel excel(folder / "out");
  BookWithOneCell(excel, "through the link")->SaveAs((folder / "Parts.xlsx").string());
  EXPECT_EQ(fs::read_symlink(folder / "Parts.xlsx"), "shared/Parts.xlsx");
  excel::WorkbookPtr reread = excel.CreateObject("Excel.Application")
                                  ->Workbooks()
                                  ->Open((folder / "shared" / "Parts.xlsx").string(), true);
  EXPECT_EQ(reread->Sheets()->Item(1)->Cells(1, 1)->Value().AsString(), "through the link");
}

}  // namespace
