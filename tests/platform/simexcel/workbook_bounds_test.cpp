// Workbooks from outside that would lose data, abort or exhaust memory: ill-formed text, packages
// of millions of empty cells, saves that fail over an existing file, calls too large to allocate.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "platform/excel/excel.h"
#include "platform/simexcel/excel.h"
#include "platform/simexcel/xlsx_dump.h"
#include "support/scratch_folder.h"

namespace {

using runtime::Variant;
using testsupport::DumpXlsx;
using testsupport::RunPython;
using testsupport::ScratchFolder;

// Writes a package by hand. The Python expressions give the sheet's name, the worksheet's
// <sheetData> content, the shared strings' <sst> content and the <cols> content, as bytes, and
// how many sheets the workbook lists, all of that one worksheet part.
void WritePackage(const ScratchFolder& folder, const std::filesystem::path& path,
                  const std::string& sheetName, const std::string& sheetData,
                  const std::string& sharedStrings = "b''", const std::string& cols = "b''",
                  const std::string& sheets = "1") {
  RunPython(folder.Path(), R"PY(
import sys, zipfile
NS = b'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"'
R = b'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"'
REL = b"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
PKG = b'xmlns="http://schemas.openxmlformats.org/package/2006/relationships"'
name, data, sst, cols, sheets = )PY" + sheetName + ", " + sheetData + ", " + sharedStrings + ", " + cols + ", " +
                                   sheets + R"PY(
parts = {
  "_rels/.rels": b'<Relationships ' + PKG + b'><Relationship Id="rId1" Type="' + REL
    + b'officeDocument" Target="xl/workbook.xml"/></Relationships>',
  "xl/workbook.xml": b'<workbook ' + NS + b' ' + R + b'><sheets>' + b''.join(
    b'<sheet name="' + name + (b'%d' % i if i else b'') + b'" sheetId="%d" r:id="rId1"/>' % (i + 1)
    for i in range(sheets)) + b'</sheets></workbook>',
  "xl/_rels/workbook.xml.rels": b'<Relationships ' + PKG + b'>'
    b'<Relationship Id="rId1" Type="' + REL + b'worksheet" Target="worksheets/sheet1.xml"/>'
    b'<Relationship Id="rId2" Type="' + REL + b'sharedStrings" Target="sharedStrings.xml"/>'
    b'</Relationships>',
  "xl/sharedStrings.xml": b'<sst ' + NS + b'>' + sst + b'</sst>',
  "xl/worksheets/sheet1.xml": b'<worksheet ' + NS + b'>' + (b'<cols>' + cols + b'</cols>' if cols else b'')
    + b'<sheetData>' + data + b'</sheetData></worksheet>',
}
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as z:
    for part, text in parts.items():
        z.writestr(part, text)
)PY",
            path.string());
  ASSERT_TRUE(std::filesystem::exists(path));
}

int32_t ErrorOf(const std::function<void()>& call, std::string* text = nullptr) {
  try {
    call();
  } catch (const runtime::Error& e) {
    if (text != nullptr) *text = e.what();
    return e.Number();
  }
  return 0;
}

std::string Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(SimExcelBounds, IllFormedTextReadsAsReplacementCharactersAndSavesAsWellFormedXml) {
  ScratchFolder folder;
  const auto path = folder / "bytes.xlsx";
  // FF and FE start no UTF-8 sequence; C3 is a lead byte whose sequence is cut short.
  WritePackage(folder, path, "b'List\\xff'",
               "b'<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c>"
               "<c r=\"B1\" t=\"inlineStr\"><is><t>x\\xc3</t></is></c>"
               "<c r=\"C1\" t=\"str\"><v>\\xfe</v></c></row>'",
               "b'<si><t>a\\xff\\xfeb</t></si>'");
  simexcel::Excel excel(folder / "out");
  excel::ApplicationPtr app = excel.CreateObject("Excel.Application");
  excel::WorkbookPtr book = app->Workbooks()->Open(path.string(), true);
  EXPECT_EQ(app->ActiveSheet()->Name(), "List\uFFFD");
  EXPECT_EQ(app->Range("A1")->Value(), Variant("a\uFFFD\uFFFDb"));
  EXPECT_EQ(app->Range("B1")->Value(), Variant("x\uFFFD"));
  EXPECT_EQ(app->Range("C1")->Value(), Variant("\uFFFD"));

  // Saved again, the texts are well-formed XML that another reader opens.
  const auto copy = folder / "copy.xlsx";
  book->SaveAs(copy.string());
  EXPECT_EQ(DumpXlsx(folder.Path(), copy),
            "sheet List\uFFFD active\n"
            "A1 s \"a\uFFFD\uFFFDb\"\n"
            "B1 s \"x\uFFFD\"\n"
            "C1 s \"\uFFFD\"\n");
}

TEST(SimExcelBounds, IllFormedTextGivenToAWorkbookStillSavesAsWellFormedXml) {
  ScratchFolder folder;
  simexcel::Excel excel(folder / "out");
  excel::ApplicationPtr app = excel.CreateObject("Excel.Application");
  excel::WorkbookPtr book = app->Workbooks()->Add();
  excel::WorksheetPtr sheet = app->ActiveSheet();
  sheet->SetName("Bad\xff");
  sheet->Cells(1, 1)->SetValue(Variant(std::string("a\xfe" "b")));
  sheet->Cells(2, 1)->SetValue(1.5);
  sheet->Cells(2, 1)->SetNumberFormat("0.0\xc3");
  const auto path = folder / "given.xlsx";
  book->SaveAs(path.string());
  EXPECT_EQ(DumpXlsx(folder.Path(), path),
            "sheet Bad\uFFFD active\n"
            "A1 s \"a\uFFFDb\"\n"
            "A2 n 1.5 fmt=0.0\uFFFD\n");
}

TEST(SimExcelBounds, EmptyCellsOfAPackageAreNotKeptAndMakeNoCellUsed) {
  ScratchFolder folder;
  const auto path = folder / "sparse.xlsx";
  // Empty cells without a format, and one whose format is the sheet's default (s="0"); C7 has
  // a format of its own and counts as used.
  WritePackage(folder, path, "b'Data'",
               "b'<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Part</t></is></c><c r=\"Z1\"/></row>"
               "<row r=\"7\"><c r=\"C7\" s=\"1\"/></row>"
               "<row r=\"900\"><c r=\"XFD900\"/><c r=\"B900\" s=\"0\"/></row>'");
  simexcel::Excel excel(folder / "out");
  excel::ApplicationPtr app = excel.CreateObject("Excel.Application");
  app->Workbooks()->Open(path.string(), true);
  EXPECT_EQ(app->ActiveCell()->SpecialCells(excel::kCellTypeLastCell)->Address(false), "$C7");
  EXPECT_EQ(app->ActiveSheet()->UsedRange()->Address(false, false), "A1:C7");
}

TEST(SimExcelBounds, AWorkbookOfSixteenMillionEmptyCellsIsRefusedInBoundedMemory) {
  ScratchFolder folder;
  const auto path = folder / "empty-cells.xlsx";
  // 1024 rows of 16384 cells without a reference: about 64 MB of XML in a package of some 70 KB.
  WritePackage(folder, path, "b'Big'", "(b'<row>' + b'<c/>' * 16384 + b'</row>') * 1024");
  EXPECT_LT(std::filesystem::file_size(path), 1u << 20);

  simexcel::Excel excel(folder / "out");
  excel::ApplicationPtr app = excel.CreateObject("Excel.Application");
  std::string text;
  EXPECT_EQ(ErrorOf([&] { app->Workbooks()->Open(path.string(), true); }, &text), excel::kErrApplication);
  EXPECT_NE(text.find("more than 1000000 cells"), std::string::npos) << text;
  EXPECT_EQ(app->Workbooks()->Count(), 0);
  // The unpacked part (64 MB) and its scan are all that the read took, far from gigabytes.
  rusage usage{};
  ASSERT_EQ(::getrusage(RUSAGE_SELF, &usage), 0);
  EXPECT_LT(usage.ru_maxrss, 1L << 20) << "peak KB";  // under 1 GB
}

// Packages small on disk that would take much memory or time: each is refused with the bound
// it passes named.
struct BoundCase {
  const char* name;
  const char* sheetData;
  const char* sheets;
  const char* refusal;
  const char* sharedStrings = "b''";
};

class SimExcelPackageBounds : public ::testing::TestWithParam<BoundCase> {};

TEST_P(SimExcelPackageBounds, IsRefusedNamingTheBound) {
  ScratchFolder folder;
  const auto path = folder / "bound.xlsx";
  WritePackage(folder, path, "b'S'", GetParam().sheetData, GetParam().sharedStrings, "b''", GetParam().sheets);
  simexcel::Excel excel(folder / "out");
  excel::ApplicationPtr app = excel.CreateObject("Excel.Application");
  std::string text;
  EXPECT_EQ(ErrorOf([&] { app->Workbooks()->Open(path.string(), true); }, &text), excel::kErrApplication);
  EXPECT_NE(text.find(GetParam().refusal), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SimExcelPackageBounds,
    ::testing::Values(
        // One small part listed as ten thousand and one sheets.
        BoundCase{"ManySheets", "b'<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>'", "10001", "more than 10000 sheets"},
        // Four sheets of one part of 130 MB: 520 MB unpacked in all.
        BoundCase{"UnpackedInAll", "b' ' * (130 << 20)", "4", "is too large"},
        // Five million empty rows: the elements of one part, whatever they are.
        BoundCase{"ElementsOfOnePart", "b'<row/>' * 5000000", "1", "more than 4000000 elements"},
        // Three thousand cells that each show one shared text of 64 KB: 192 MB of text.
        BoundCase{"TextInAll", "b'<row>' + b'<c t=\"s\"><v>0</v></c>' * 3000 + b'</row>'", "1", "MB of text",
                  "b'<si><t>' + b'x' * 65536 + b'</t></si>'"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(SimExcelBounds, ManyColumnEntriesEachSetTheirColumnsTheLaterOneWinning) {
  ScratchFolder folder;
  const auto path = folder / "cols.xlsx";
  // 60000 entries over every column, then B:C narrower: each column is set once, from the last.
  // Widths that no column has are taken as the nearest it can have (0 to 255 characters).
  WritePackage(folder, path, "b'Cols'", "b''", "b''",
               "b'<col min=\"1\" max=\"16384\" width=\"13\"/>' * 60000 + b'<col min=\"2\" max=\"3\" width=\"6\"/>'"
               "+ b'<col min=\"5\" max=\"5\" width=\"1e308\"/><col min=\"6\" max=\"6\" width=\"nan\"/>'");
  simexcel::Excel excel(folder / "out");
  excel::ApplicationPtr app = excel.CreateObject("Excel.Application");
  app->Workbooks()->Open(path.string(), true);
  excel::WorksheetPtr sheet = app->ActiveSheet();
  // Stored widths carry 5 pixels of padding at 7 a character: (13 * 7 - 5) / 7 = 12.29.
  EXPECT_DOUBLE_EQ(sheet->Columns(1)->ColumnWidth(), 12.29);
  EXPECT_DOUBLE_EQ(sheet->Columns(3)->ColumnWidth(), 5.29);
  EXPECT_DOUBLE_EQ(sheet->Columns(16384)->ColumnWidth(), 12.29);
  EXPECT_EQ(sheet->Columns(5)->ColumnWidth(), 255);
  EXPECT_EQ(sheet->Columns(6)->ColumnWidth(), 0);
}

TEST(SimExcelBounds, ColumnEntriesBeyondTheSheetSetNoColumn) {
  ScratchFolder folder;
  const auto path = folder / "far-cols.xlsx";
  // Entries that start past the last column (16384), one two billion columns out, one whose
  // first column lies after its last and one from column 0: none names a column the sheet
  // has (the last of them only in part, and it is taken as a whole). Around them, B and the
  // sheet's last column are set as usual.
  WritePackage(folder, path, "b'Cols'", "b'<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>'", "b''",
               "b'<col min=\"2\" max=\"2\" width=\"13\"/>"
               "<col min=\"16385\" max=\"16390\" width=\"20\"/>"
               "<col min=\"2000000000\" max=\"2000000001\" width=\"20\"/>"
               "<col min=\"9\" max=\"4\" width=\"20\"/>"
               "<col min=\"0\" max=\"3\" width=\"20\"/>"
               "<col min=\"16384\" max=\"99999\" width=\"6\"/>'");
  simexcel::Excel excel(folder / "out");
  excel::ApplicationPtr app = excel.CreateObject("Excel.Application");
  app->Workbooks()->Open(path.string(), true);
  excel::WorksheetPtr sheet = app->ActiveSheet();
  // (13 * 7 - 5) / 7 = 12.29 and (6 * 7 - 5) / 7 = 5.29.
  EXPECT_DOUBLE_EQ(sheet->Columns(2)->ColumnWidth(), 12.29);
  EXPECT_DOUBLE_EQ(sheet->Columns(16384)->ColumnWidth(), 5.29);
  for (int32_t column : {1, 3, 4, 6, 9, 16383}) {
    EXPECT_DOUBLE_EQ(sheet->Columns(column)->ColumnWidth(), 8.43) << "column " << column;
  }
  EXPECT_EQ(app->Range("A1")->Value(), Variant(1.0));
}

// Indices of rows, cells and shared strings that the sheet cannot hold are refused by name; a
// cell format past the list of formats reads as General.
struct IndexCase {
  const char* name;
  const char* sheetData;
  const char* refusal;  // "" when the workbook opens
};

class SimExcelIndexBounds : public ::testing::TestWithParam<IndexCase> {};

TEST_P(SimExcelIndexBounds, AreBoundedBeforeUse) {
  ScratchFolder folder;
  const auto path = folder / "index.xlsx";
  WritePackage(folder, path, "b'S'", GetParam().sheetData, "b'<si><t>only</t></si>'");
  simexcel::Excel excel(folder / "out");
  excel::ApplicationPtr app = excel.CreateObject("Excel.Application");
  std::string text;
  const int32_t error = ErrorOf([&] { app->Workbooks()->Open(path.string(), true); }, &text);
  if (*GetParam().refusal == '\0') {
    EXPECT_EQ(error, 0) << text;
    EXPECT_EQ(app->Range("A1")->Value(), Variant(2.5));
    EXPECT_EQ(app->Range("A1")->NumberFormat(), Variant("General"));
  } else {
    EXPECT_EQ(error, excel::kErrApplication);
    EXPECT_NE(text.find(GetParam().refusal), std::string::npos) << text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SimExcelIndexBounds,
    ::testing::Values(
        IndexCase{"RowPastTheSheet", "b'<row r=\"1048577\"><c><v>1</v></c></row>'", "a row number is out of range"},
        IndexCase{"RowZero", "b'<row r=\"0\"><c><v>1</v></c></row>'", "a row number is out of range"},
        IndexCase{"RowBeyondAnyNumber", "b'<row r=\"99999999999999\"><c><v>1</v></c></row>'",
                  "a row number is out of range"},
        IndexCase{"RowAfterTheLastWithoutNumber", "b'<row r=\"1048576\"/><row><c><v>1</v></c></row>'",
                  "a row number is out of range"},
        IndexCase{"CellPastTheLastColumn", "b'<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>'",
                  "a cell reference is bad: XFE1"},
        IndexCase{"CellAfterTheLastColumnWithoutReference",
                  "b'<row r=\"1\"><c r=\"XFD1\"><v>1</v></c><c><v>2</v></c></row>'", "a column is out of range"},
        IndexCase{"SharedStringPastTheList", "b'<row r=\"1\"><c t=\"s\"><v>1</v></c></row>'",
                  "a shared string is missing"},
        IndexCase{"SharedStringBeyondAnyNumber",
                  "b'<row r=\"1\"><c t=\"s\"><v>18446744073709551616</v></c></row>'", "a shared string is missing"},
        IndexCase{"FormatPastTheList", "b'<row r=\"1\"><c s=\"4294967295\"><v>2.5</v></c></row>'", ""}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(SimExcelBounds, ASaveThatFailsLeavesTheExistingFileAsItWas) {
  ScratchFolder folder;
  const auto source = folder / "long-name.xlsx";
  // A sheet name of 40 characters reads, but no workbook file takes it.
  WritePackage(folder, source, "b'" + std::string(40, 'N') + "'",
               "b'<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>'");
  const auto target = folder / "keep.xlsx";
  std::ofstream(target, std::ios::binary) << "the user's own file";

  simexcel::Excel excel(folder / "out");
  excel::ApplicationPtr app = excel.CreateObject("Excel.Application");
  excel::WorkbookPtr book = app->Workbooks()->Open(source.string(), true);
  EXPECT_EQ(ErrorOf([&] { book->SaveAs(target.string()); }), excel::kErrApplication);
  EXPECT_EQ(Bytes(target), "the user's own file");
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    files += entry.path().extension() != ".py" ? 1 : 0;
  }
  EXPECT_EQ(files, 2u) << "no temporary file is left beside it";
}

TEST(SimExcelBounds, ACallTooLargeForTheMemoryFailsAsACall) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reports a failed allocation instead of returning it";
#else
  ScratchFolder folder;
  simexcel::Excel excel(folder / "out");
  excel::ApplicationPtr app = excel.CreateObject("Excel.Application");
  app->Workbooks()->Add();
  // The values of all but the last row (whole columns are refused): 17 billion items.
  excel::RangePtr all = app->ActiveSheet()->Range("A1:XFD1048575");
  std::string text;
  EXPECT_EQ(ErrorOf([&] { all->Value(); }, &text), 7);
  EXPECT_EQ(text, "Out of memory");
  app->Range("A1")->SetValue(Variant("still here"));
  EXPECT_EQ(app->Range("A1")->Value(), Variant("still here"));
#endif
}

}  // namespace
