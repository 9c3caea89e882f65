// The stand-in Excel's files: what it saves reads back in an independent reader (openpyxl)
// and in the stand-in itself, workbooks written elsewhere open, and the workbooks left open
// are saved as Book1.xlsx, Book2.xlsx, ... when it finishes.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/excel/excel.h"
#include "platform/simexcel/excel.h"
#include "platform/simexcel/xlsx_dump.h"
#include "support/scratch_folder.h"

namespace {

using runtime::Variant;
using testsupport::DumpXlsx;
using testsupport::RunPython;
using testsupport::ScratchFolder;

std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A three-column block written the way the exports write theirs: widths, values, thin lines
// on every edge, a medium-framed yellow header and a medium-framed group with red cells.
TEST(SimExcelFiles, SavedWorkbookReadsBackInAnIndependentReader) {
  ScratchFolder folder;
  simexcel::Excel excel(folder / "out");
  excel::ApplicationPtr app = excel.CreateObject("Excel.Application");
  app->Workbooks()->Add();
  excel::WorksheetPtr sheet = app->Sheets()->Item(1);
  for (int32_t c = 1; c <= 3; ++c) sheet->Columns(c)->SetColumnWidth(20);

  const std::vector<std::vector<Variant>> rows = {
      {"Name", "Length", "=1+1"},
      {"Деталь", 12.5, "012"},
      {"-x", int32_t{3}, Variant()},
  };
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t c = 0; c < rows[r].size(); ++c) {
      sheet->Cells(static_cast<int32_t>(r + 1), static_cast<int32_t>(c + 1))->SetValue(rows[r][c]);
    }
  }
  sheet->Cells(3, 2)->SetNumberFormat("@");
  excel::BordersPtr block = sheet->Range(sheet->Cells(1, 1), sheet->Cells(3, 3))->Borders();
  block->SetLineStyle(excel::kContinuous);
  block->SetWeight(excel::kThin);
  excel::RangePtr header = sheet->Range("A1:C1");
  header->Borders()->SetLineStyle(excel::kContinuous);
  header->Interior()->SetColorIndex(6);
  header->Borders()->SetWeight(3);
  excel::RangePtr group = sheet->Range("A2:C3");
  for (int32_t edge : {excel::kEdgeTop, excel::kEdgeBottom, excel::kEdgeRight}) {
    group->Borders()->Item(edge)->SetLineStyle(excel::kContinuous);
    group->Borders()->Item(edge)->SetWeight(3);
  }
  sheet->Range("B2:C3")->Interior()->SetColorIndex(3);

  const auto written = excel.Finish();
  ASSERT_EQ(written, std::vector<std::filesystem::path>{folder / "out" / "Book1.xlsx"});

  // A width of 20 characters is stored with the standard font's 5 pixels of padding at 7
  // pixels a character: trunc((20 * 7 + 5) / 7 * 256) / 256 = 20.7109375. The texts stay
  // texts ("s"), "=1+1" and "012" included; the header's bottom edge and the group's top
  // edge are one medium line; the group's left edge keeps the thin line.
  EXPECT_EQ(DumpXlsx(folder.Path(), written[0]),
            "sheet Sheet1 active\n"
            "width A 20.7109375\n"
            "width B 20.7109375\n"
            "width C 20.7109375\n"
            "A1 s \"Name\" fill=FFFF00 border=L:medium,T:medium,B:medium,R:medium\n"
            "B1 s \"Length\" fill=FFFF00 border=L:medium,T:medium,B:medium,R:medium\n"
            "C1 s \"=1+1\" fill=FFFF00 border=L:medium,T:medium,B:medium,R:medium\n"
            "A2 s \"Деталь\" border=L:thin,T:medium,B:thin,R:thin\n"
            "B2 n 12.5 fill=FF0000 border=L:thin,T:medium,B:thin,R:thin\n"
            "C2 s \"012\" fill=FF0000 border=L:thin,T:medium,B:thin,R:medium\n"
            "A3 s \"-x\" border=L:thin,T:thin,B:medium,R:thin\n"
            "B3 n 3.0 fmt=@ fill=FF0000 border=L:thin,T:thin,B:medium,R:thin\n"
            "C3 - fill=FF0000 border=L:thin,T:thin,B:medium,R:medium\n");

  // The stand-in reads its own file back the same way.
  excel::ApplicationPtr reader = excel.CreateObject("Excel.Application");
  reader->Workbooks()->Open(written[0].string(), false);
  EXPECT_EQ(reader->Range("C1")->Value(), Variant("=1+1"));
  EXPECT_EQ(reader->Range("C2")->Value(), Variant("012"));
  EXPECT_EQ(reader->Range("A2")->Value(), Variant("Деталь"));
  EXPECT_EQ(reader->Range("B2")->Value(), Variant(12.5));
  EXPECT_TRUE(reader->Range("C3")->Value().IsEmpty());
  EXPECT_EQ(reader->Range("B3")->NumberFormat(), "@");
  EXPECT_DOUBLE_EQ(reader->ActiveSheet()->Columns(2)->ColumnWidth(), 20.0);
  EXPECT_EQ(reader->ActiveCell()->SpecialCells(excel::kCellTypeLastCell)->Address(false), "$C3");
}

TEST(SimExcelFiles, WorkbooksLeftOpenAreSavedInTheOrderOfTheirNames) {
  ScratchFolder folder;
  simexcel::Excel excel(folder.Path());
  excel::ApplicationPtr first = excel.CreateObject("Excel.Application");
  first->Workbooks()->Add();  // Book1, left open
  excel::ApplicationPtr second = excel.CreateObject("excel.application");
  second->Workbooks()->Add();  // Book2, left open
  second->Workbooks()->Add();  // Book3, active
  EXPECT_EQ(second->Caption(), "Book3 - Excel");
  second->ActiveWindow()->Close();  // Book3 closed unsaved
  EXPECT_EQ(second->Caption(), "Book2 - Excel");
  excel::ApplicationPtr third = excel.CreateObject("Excel.Application");
  third->Workbooks()->Add();  // Book4, gone with its Excel
  third->Quit();
  first->Workbooks()->Add()->SaveAs((folder / "kept.xlsx").string());  // Book5, saved by hand

  EXPECT_EQ(excel.Finish(),
            (std::vector<std::filesystem::path>{folder / "Book1.xlsx", folder / "Book2.xlsx"}));
  EXPECT_EQ(FilesIn(folder.Path()),
            (std::vector<std::string>{"Book1.xlsx", "Book2.xlsx", "kept.xlsx"}));
  EXPECT_TRUE(excel.Finish().empty()) << "a workbook is saved once";
}

TEST(SimExcelFiles, DestructionSavesWhatIsLeftOpen) {
  ScratchFolder folder;
  {
    simexcel::Excel excel(folder.Path());
    excel.CreateObject("Excel.Application")
        ->Workbooks()
        ->Add()
        ->Sheets()
        ->Item(1)
        ->Cells(1, 1)
        ->SetValue("x");
  }
  EXPECT_EQ(FilesIn(folder.Path()), std::vector<std::string>{"Book1.xlsx"});
}

// A workbook made by openpyxl: shared strings, numbers, two sheets with the second active,
// a formatted empty cell below the data, a column width without the font's padding.
TEST(SimExcelFiles, OpensAWorkbookWrittenByAnotherProgram) {
  ScratchFolder folder;
  const auto path = folder / "rules.xlsx";
  RunPython(folder.Path(), R"PY(
import sys, openpyxl
wb = openpyxl.Workbook()
rules = wb.active
rules.title = "Rules"
rules["A1"] = "Find"
rules["B1"] = 10
rules["C1"] = 0.1
rules["A2"] = "Болт"
rules["C5"].number_format = "@"
rules.column_dimensions["A"].width = 13
data = wb.create_sheet("Data")
data["A1"] = "Ok"
wb.active = 1
wb.save(sys.argv[1])
)PY",
            path.string());

  simexcel::Excel excel(folder / "out");
  excel::ApplicationPtr app = excel.CreateObject("Excel.Application");
  excel::WorkbookPtr book = app->Workbooks()->Open(path.string(), false);
  EXPECT_EQ(book->Name(), "rules.xlsx");
  EXPECT_EQ(app->ActiveSheet()->Name(), "Data");
  EXPECT_EQ(app->Range("A1")->Value(), Variant("Ok"));
  EXPECT_EQ(app->ActiveCell()->SpecialCells(excel::kCellTypeLastCell)->Address(false), "$A1");

  excel::WorksheetPtr rules = book->Sheets()->Item("rules");
  EXPECT_EQ(rules->Index(), 1);
  EXPECT_EQ(rules->Range("A1")->Value(), Variant("Find"));
  EXPECT_EQ(rules->Range("B1")->Value(), Variant(10.0));
  EXPECT_EQ(rules->Range("C1")->Value(), Variant(0.1));
  EXPECT_EQ(rules->Range("A2")->Value(), Variant("Болт"));
  EXPECT_TRUE(rules->Range("C5")->Value().IsEmpty());
  // The formatted cell C5 makes the last used row 5.
  EXPECT_EQ(rules->Cells(1, 1)->SpecialCells(excel::kCellTypeLastCell)->Address(false), "$C5");
  // A stored width of 13 without padding is (13 * 7 - 5) / 7 = 12.29 characters.
  EXPECT_DOUBLE_EQ(rules->Columns(1)->ColumnWidth(), 12.29);

  app->ActiveWindow()->Close();
  app->Quit();
  EXPECT_TRUE(excel.Finish().empty()) << "an opened workbook is never written";
}

// A package written by hand as some writers do: every element with a namespace prefix,
// inline strings, a shared string of two runs, a logical value, a formula's cached text.
TEST(SimExcelFiles, OpensInlineStringsAndPrefixedElements) {
  ScratchFolder folder;
  const auto path = folder / "inline.xlsx";
  RunPython(folder.Path(), R"PY(
import sys, zipfile
M = 'xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main"'
R = 'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"'
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
parts = {
  "_rels/.rels": '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
    '<Relationship Id="rId1" Type="' + REL + 'officeDocument" Target="xl/workbook.xml"/></Relationships>',
  "xl/workbook.xml": '<x:workbook ' + M + ' ' + R + '><x:sheets>'
    '<x:sheet name="Лист1" sheetId="1" r:id="rId1"/></x:sheets></x:workbook>',
  "xl/_rels/workbook.xml.rels": '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
    '<Relationship Id="rId1" Type="' + REL + 'worksheet" Target="worksheets/sheet1.xml"/>'
    '<Relationship Id="rId2" Type="' + REL + 'sharedStrings" Target="/xl/sharedStrings.xml"/>'
    '</Relationships>',
  "xl/sharedStrings.xml": '<x:sst ' + M + '><x:si><x:r><x:t>Par</x:t></x:r>'
    '<x:r><x:t xml:space="preserve">t 1</x:t></x:r></x:si></x:sst>',
  "xl/worksheets/sheet1.xml": '<x:worksheet ' + M + '><x:sheetData>'
    '<x:row r="1"><x:c r="A1" t="inlineStr"><x:is><x:t>Деталь</x:t></x:is></x:c>'
    '<x:c r="B1" t="s"><x:v>0</x:v></x:c><x:c r="C1"><x:v>1.5E3</x:v></x:c></x:row>'
    '<x:row r="2"><x:c r="A2" t="b"><x:v>1</x:v></x:c>'
    '<x:c r="B2" t="str"><x:f>A1</x:f><x:v>Деталь</x:v></x:c></x:row>'
    '</x:sheetData></x:worksheet>',
}
with zipfile.ZipFile(sys.argv[1], "w") as z:
    for name, text in parts.items():
        z.writestr(name, text.encode("utf-8"))
)PY",
            path.string());

  simexcel::Excel excel(folder / "out");
  excel::ApplicationPtr app = excel.CreateObject("Excel.Application");
  app->Workbooks()->Open(path.string(), true);
  EXPECT_EQ(app->ActiveSheet()->Name(), "Лист1");
  EXPECT_EQ(app->Range("A1")->Value(), Variant("Деталь"));
  EXPECT_EQ(app->Range("B1")->Value(), Variant("Part 1"));
  EXPECT_EQ(app->Range("C1")->Value(), Variant(1500.0));
  EXPECT_EQ(app->Range("A2")->Value(), Variant(true));
  EXPECT_EQ(app->Range("B2")->Value(), Variant("Деталь"));
  EXPECT_EQ(app->ActiveCell()->SpecialCells(excel::kCellTypeLastCell)->Address(false), "$C2");
}

}  // namespace

namespace {

// Control characters cannot stand in XML: a workbook holds them as _xHHHH_ escapes, and a
// literal text that reads as an escape as _x005F_ followed by the rest. Both read back as the
// text that was written.
TEST(SimExcelFiles, ControlCharactersAndEscapeLookalikesKeepTheirText) {
  ScratchFolder folder;
  simexcel::Excel excel(folder / "out");
  excel::ApplicationPtr app = excel.CreateObject("Excel.Application");
  app->Workbooks()->Add();
  excel::WorksheetPtr sheet = app->Sheets()->Item(1);
  const std::vector<std::string> texts = {"a\x1F" "b", "_x0041_", "x_x00_y", "\x01_x005F_", "_x0000_"};
  for (size_t i = 0; i < texts.size(); ++i) sheet->Cells(static_cast<int32_t>(i + 1), 1)->SetValue(Variant(texts[i]));
  const auto written = excel.Finish();
  ASSERT_EQ(written.size(), 1u);

  excel::ApplicationPtr reader = excel.CreateObject("Excel.Application");
  reader->Workbooks()->Open(written[0].string(), true);
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(reader->ActiveSheet()->Cells(static_cast<int32_t>(i + 1), 1)->Value(), Variant(texts[i])) << i;
  }
}

}  // namespace
