// The multileader import meeting workbooks from outside that the stand-in Excel must bound: a
// text that is not valid UTF-8 reaches the drawing as U+FFFD and exports again as well-formed
// XML; a package of millions of empty cells takes the "Error import" road.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "detailing/leader_excel_world.h"

namespace velmora::testing {
namespace {

class LeaderExcelImportBounds : public ::testing::Test, public LeaderExcelWorld {
 protected:
  LeaderExcelImportBounds() {
    sheet = UseLayout("Sheet1");
    text = TextLeader(sheet, "Keep");
  }

  cad::BlockPtr sheet;
  cad::MLeaderPtr text;
};

TEST_F(LeaderExcelImportBounds, IllFormedBytesOfACellReachTheLeaderAsReplacementCharacters) {
  Window().Command_Export.Click();
  const std::filesystem::path exported = SavedBook();
  const std::filesystem::path edited = Scratch() / "edited.xlsx";
  // The leader's text cell (column C of its row) becomes the bytes FF FE: openpyxl writes a
  // marker, which is then replaced in the package's bytes.
  testsupport::RunPython(Scratch(), R"PY(
import sys, zipfile, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.worksheets[0]
row = next(r for r in ws.iter_rows() if r[3].value == sys.argv[3])
row[2].value = "MARKER"
wb.save(sys.argv[2] + ".tmp")
replaced = 0
with zipfile.ZipFile(sys.argv[2] + ".tmp") as src, zipfile.ZipFile(sys.argv[2], "w") as dst:
    for item in src.infolist():
        data = src.read(item.filename)
        replaced += data.count(b"MARKER")
        dst.writestr(item, data.replace(b"MARKER", b"\xff\xfe"))
assert replaced == 1
)PY",
                         "'" + exported.string() + "' '" + edited.string() + "' '" +
                             Id(text) + "'");
  const size_t boxesBefore = w.Boxes().size();
  w.win.QueueOpenFileChoice(edited.string());

  EXPECT_TRUE(Window().Command_Import.Click());

  const std::vector<std::string> boxes = Boxes();
  EXPECT_EQ(std::vector<std::string>(boxes.begin() + static_cast<std::ptrdiff_t>(boxesBefore), boxes.end()),
            std::vector<std::string>{Box("Ok", 4160)});
  EXPECT_EQ(text->TextString(), "\uFFFD\uFFFD");

  // Exported again, the workbook is well-formed: an independent reader finds the text.
  Window().Command_Export.Click();
  const std::string dump = testsupport::DumpXlsx(Scratch(), SavedBook());
  EXPECT_NE(dump.find("s \"\uFFFD\uFFFD\""), std::string::npos) << dump;
}

TEST_F(LeaderExcelImportBounds, AWorkbookOfSixteenMillionEmptyCellsIsAnImportError) {
  const std::filesystem::path big = Scratch() / "empty-cells.xlsx";
  // 1024 rows of 16384 cells without a reference, in a package of some 70 KB.
  testsupport::RunPython(Scratch(), R"PY(
import sys, zipfile
NS = 'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"'
R = 'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"'
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
PKG = 'xmlns="http://schemas.openxmlformats.org/package/2006/relationships"'
parts = {
  "_rels/.rels": '<Relationships ' + PKG + '><Relationship Id="rId1" Type="' + REL
    + 'officeDocument" Target="xl/workbook.xml"/></Relationships>',
  "xl/workbook.xml": '<workbook ' + NS + ' ' + R + '><sheets><sheet name="Big" sheetId="1" r:id="rId1"/>'
    '</sheets></workbook>',
  "xl/_rels/workbook.xml.rels": '<Relationships ' + PKG + '><Relationship Id="rId1" Type="' + REL
    + 'worksheet" Target="worksheets/sheet1.xml"/></Relationships>',
  "xl/worksheets/sheet1.xml": '<worksheet ' + NS + '><sheetData>'
    + ('<row>' + '<c/>' * 16384 + '</row>') * 1024 + '</sheetData></worksheet>',
}
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as z:
    for part, text in parts.items():
        z.writestr(part, text)
)PY",
                         "'" + big.string() + "'");
  w.win.QueueOpenFileChoice(big.string());

  Window().Command_Import.Click();

  EXPECT_EQ(Boxes(), (std::vector<std::string>{Box("Error import", 16), Box("Ok", 4160)}));
  EXPECT_EQ(text->TextString(), "Keep");
  ASSERT_EQ(excel.Applications().size(), 1u);
  EXPECT_EQ(excel.Calls().back(), "app1 Quit");
}

}  // namespace
}  // namespace velmora::testing
