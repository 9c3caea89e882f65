// The Excel export: the workbook the stand-in leaves is read back with an independent reader
// (openpyxl) for its texts, numbers, widths and borders; the messages, the cancel and the
// failures.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/forms/runtime.h"
#include "platform/runtime/number.h"
#include "platform/simexcel/excel.h"
#include "settings/number_helpers.h"
#include "tables/export_excel.h"
#include "tables/result_rows.h"

namespace velmora::testing {
namespace {

using C = ResultTableColumns;
using Json = nlohmann::json;

// Every cell of the first sheet up to the last used one: value, type and number format, its
// four border styles, and the widths of the columns that have one.
constexpr const char* kDumpScript = R"(
import json, sys, openpyxl
from openpyxl.utils import get_column_letter
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.worksheets[0]
rows, cols = ws.max_row, ws.max_column
cells = {}
for row in ws.iter_rows(min_row=1, max_row=rows + 1, max_col=cols + 1):
    for c in row:
        b = c.border
        cells[c.coordinate] = {"value": c.value, "type": c.data_type, "format": c.number_format,
                               "borders": [b.left.style, b.right.style, b.top.style, b.bottom.style]}
widths = {k: d.width for k, d in ws.column_dimensions.items() if d.customWidth}
print(json.dumps({"sheets": wb.sheetnames, "rows": rows, "cols": cols,
                  "cells": cells, "widths": widths}))
)";

Json ReadWorkbook(const std::filesystem::path& path) {
  const std::filesystem::path script = path.parent_path() / "dump.py";
  std::FILE* out = std::fopen(script.c_str(), "w");
  std::fputs(kDumpScript, out);
  std::fclose(out);
  const std::string command = "/usr/bin/python3 '" + script.string() + "' '" + path.string() + "'";
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string text;
  char buffer[4096];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get())) text.append(buffer, n);
  return Json::parse(text);
}

class ExcelExportTest : public ::testing::Test {
 protected:
  ExcelExportTest() : excel(tw.w.componentFolder / "excel") { tw.c.platform.excel = &excel; }

  // The two-size kind (21 columns, so 20 go to the sheet) with a header and `rows`.
  void Table(const std::vector<Cells>& rows) {
    LayOut(tw.c, PartKind::User);
    if (!rows.empty()) WriteRows(tw, rows);
  }
  Json Book() {
    const auto paths = excel.Finish();
    EXPECT_EQ(paths.size(), 1u);
    if (paths.empty()) return {};
    EXPECT_EQ(paths[0].filename(), "Book1.xlsx");
    return ReadWorkbook(paths[0]);
  }
  static Json Cell(const Json& book, const std::string& address) { return book["cells"][address]; }
  // Whether the last message box was the completion message.
  bool SaidComplete() const {
    const auto& boxes = tw.w.Boxes();
    return !boxes.empty() && boxes.back().text == tw.c.vars.MsgText0021 &&
           boxes.back().buttons == 4160 && boxes.back().title == tw.c.vars.NameProgram;
  }
  // Presses Cancel in the progress window during the `cell`-th progress step of grid row `row`.
  void CancelAt(int32_t row, int cell) {
    auto seen = std::make_shared<int>(0);
    for (int n = 1; n < 400; ++n) {
      tw.c.platform.forms->AtPump(n, [this, row, cell, seen] {
        if (!tw.process.Visible() ||
            tw.process.TXT_KolVoObrabotano.Caption() != std::to_string(row))
          return;
        if (++*seen == cell) tw.process.Command_Cancel.Click();
      });
    }
  }

  TableWorld tw;
  simexcel::Excel excel;
};

TEST_F(ExcelExportTest, SheetHoldsTextsNumbersWidthsAndBorders) {
  Table({{{&C::UserColNomer, "1"},
          {&C::UserColName, "=SUM(A1:A2)"},
          {&C::UserColDlina, "12.50"},
          {&C::UserColLayer, "0"},
          {&C::UserColColor, "-abc"},
          {&C::UserColMinX, "***"},
          {&C::UserColIDobject, "7F:80"}},
         {{&C::UserColNomer, "2"},
          {&C::UserColName, "+7 Балка"},
          {&C::UserColLayer, "@home"},
          {&C::UserColMassa, "1E-05"},
          {&C::UserColIDobject, "81"}}});
  tw.c.vars.CancelProcess = true;  // left over from an earlier action: does not stop the export

  ExportTableToExcel(tw.c);

  EXPECT_TRUE(SaidComplete());
  EXPECT_FALSE(tw.process.Visible());
  // Excel is left visible and brought to the front.
  ASSERT_EQ(excel.Applications().size(), 1u);
  EXPECT_TRUE(excel.Applications()[0]->Visible());
  EXPECT_EQ(tw.c.platform.forms->ForegroundLog().back(), excel.Applications()[0]->Caption());
  const Json book = Book();
  ASSERT_FALSE(book.is_null());
  EXPECT_EQ(book["rows"], 3);
  EXPECT_EQ(book["cols"], 20);  // the hidden id column stays behind
  // Width 20 in characters; the file holds it with the cell padding of 5 pixels (of 7).
  for (int col = 1; col <= 20; ++col) {
    const Json width = book["widths"][std::string(1, static_cast<char>('A' + col - 1))];
    EXPECT_NEAR(width.is_number() ? width.get<double>() : 0, 20 + 5.0 / 7, 0.01) << col;
  }
  EXPECT_FALSE(book["widths"].contains("U"));
  // The header row, as the layout wrote it.
  EXPECT_EQ(Cell(book, "B1")["value"], tw.table.TextMatrix(0, 1));
  // Numbers go in as numbers, "0" included; every other text as a text that is never evaluated.
  EXPECT_EQ(Cell(book, "A2")["value"], 1);
  EXPECT_EQ(Cell(book, "C2")["value"], 12.5);
  EXPECT_EQ(Cell(book, "C2")["type"], "n");
  EXPECT_EQ(Cell(book, "F2")["value"], 0);
  EXPECT_EQ(Cell(book, "K3")["value"], 1e-05);
  for (const auto& [address, text] :
       std::vector<std::pair<std::string, std::string>>{{"B2", "=SUM(A1:A2)"},
                                                        {"G2", "-abc"},
                                                        {"L2", "***"},
                                                        {"B3", "+7 Балка"},
                                                        {"F3", "@home"}}) {
    EXPECT_EQ(Cell(book, address)["value"], text) << address;
    EXPECT_EQ(Cell(book, address)["type"], "s") << address;
    EXPECT_EQ(Cell(book, address)["format"], "@") << address;
  }
  EXPECT_TRUE(Cell(book, "D3")["value"].is_null());
  // Thin lines on every edge of every cell of the block, none beyond it.
  for (int row = 1; row <= 3; ++row) {
    for (char col = 'A'; col <= 'T'; ++col) {
      const std::string address = std::string(1, col) + std::to_string(row);
      EXPECT_EQ(Cell(book, address)["borders"], Json::array({"thin", "thin", "thin", "thin"}))
          << address;
    }
  }
  EXPECT_EQ(Cell(book, "A4")["borders"][0], nullptr);
  EXPECT_EQ(Cell(book, "U1")["borders"][2], nullptr);
}

TEST_F(ExcelExportTest, NumbersFollowTheUsersSeparator) {
  runtime::ScopedDecimalSeparator comma(',');
  DetectDecimalSeparator(tw.c);
  Table({{{&C::UserColName, "Bar"},
          {&C::UserColDlina, "12,50"},
          {&C::UserColSumma, "12.50"},
          {&C::UserColIDobject, "1"}}});
  ExportTableToExcel(tw.c);
  const Json book = Book();
  EXPECT_EQ(Cell(book, "C2")["value"], 12.5);
  EXPECT_EQ(Cell(book, "E2")["value"], "12.50");
}

// A number edited by hand with grouping separators goes to the sheet as the number; a text
// that only looks like one stays a text.
TEST_F(ExcelExportTest, HandEditedNumbersWithGroupingSeparatorsAreNumbers) {
  runtime::ScopedDecimalSeparator comma(',');
  DetectDecimalSeparator(tw.c);
  Table({{{&C::UserColName, "1 23"},
          {&C::UserColDlina, "1 234,5"},
          {&C::UserColSumma, "12\xC2\xA0" "000"},
          {&C::UserColIDobject, "1"}}});
  ExportTableToExcel(tw.c);
  const Json book = Book();
  EXPECT_EQ(Cell(book, "B2")["value"], "1 23");
  EXPECT_EQ(Cell(book, "C2")["value"], 1234.5);
  EXPECT_EQ(Cell(book, "E2")["value"], 12000.0);
}

// A cell text and what the sheet holds for it: a number, or the text itself.
struct SheetValueCase {
  const char* text;
  std::optional<double> number;  // none: the text stays a text
};
struct SheetValueLocale {
  const char* name;
  char separator;
  std::vector<SheetValueCase> cases;
};

const SheetValueLocale kSheetValues[] = {
    {"Point", '.', {{"012", {}},         {"007", {}},
                    {"-012", {}},        {"00.5", {}},
                    {"1E3", {}},         {"1e3", {}},
                    {"2.5E+3", {}},      {"+5", {}},
                    {" 5 ", {}},         {"5 ", {}},
                    {"\t5", {}},         {"0", 0.0},
                    {"0.5", 0.5},        {"-3.25", -3.25},
                    {"0.24760", 0.2476}, {"120.00", 120.0},
                    {"1E-05", 1e-05},    {"9.2370555648813E-14", 9.2370555648813e-14},
                    {"1,234.5", 1234.5}, {"376991.118430775", 376991.118430775},
                    {"12345678901234567", {}}, {"1234567890.1234567", {}},
                    {"123456789012345", 123456789012345.0}, {"10000000000000000000", 1e19}}},
    {"Comma",
     ',',
     {{"0,5", 0.5},
      {"012", {}},
      {"0 123", {}},
      {"1 234,5", 1234.5},
      {"-1 234", -1234.0},
      {"1,5E-05", 1.5e-05},
      {"1,50E-05", {}}}},
};

class ExcelSheetValueTest : public ExcelExportTest,
                            public ::testing::WithParamInterface<SheetValueLocale> {};

// Texts that read as numbers but would lose what was written stay texts; every other number
// (the fills' fixed decimals, negative numbers, the system's own exponent form, grouped
// numbers) goes as a number.
TEST_P(ExcelSheetValueTest, ATextGoesAsANumberOnlyWhenTheNumberShowsWhatWasWritten) {
  runtime::ScopedDecimalSeparator separator(GetParam().separator);
  DetectDecimalSeparator(tw.c);
  const std::vector<SheetValueCase>& cases = GetParam().cases;
  std::vector<Cells> rows;
  for (const SheetValueCase& k : cases) {
    rows.push_back({{&C::UserColName, k.text}, {&C::UserColIDobject, "1"}});
  }
  Table(rows);
  ExportTableToExcel(tw.c);
  EXPECT_TRUE(SaidComplete());
  const Json book = Book();
  for (size_t i = 0; i < cases.size(); ++i) {
    const SheetValueCase& k = cases[i];
    const Json cell = Cell(book, "B" + std::to_string(i + 2));
    if (k.number) {
      EXPECT_EQ(cell["type"], "n") << k.text;
      EXPECT_EQ(cell["value"], *k.number) << k.text;
    } else {
      EXPECT_EQ(cell["type"], "s") << k.text;
      EXPECT_EQ(cell["value"], k.text) << k.text;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, ExcelSheetValueTest, ::testing::ValuesIn(kSheetValues),
                         [](const auto& p) { return std::string(p.param.name); });

class ExcelFillNumbersTest : public ExcelExportTest,
                             public ::testing::WithParamInterface<PartKind> {};

// Every number a fill, a merge or a subtotal writes reaches the sheet as that number: the
// fixed decimals, plain sums, the exponent form of tiny coordinates, subtotals.
TEST_P(ExcelFillNumbersTest, EveryNumberTheFillsWriteIsANumber) {
  tw.ChooseKind(GetParam());
  tw.SetVolumeInM3(GetParam() == PartKind::List);
  tw.main.Check_SummStroki.SetValue(1);
  tw.main.Check_SummItogo.SetValue(1);
  tw.LoadWorkTable(
      {BoxRecord("a", 200, 100, 10, {0.00001, -3.5, 1234.5678}), BoxRecord("b", 200, 100, 10),
       BoxRecord("c", 60, 60, 800, {-1e-13, 0, 0}), BoxRecord("d", 60, 60, 800, {7, 8, 9}),
       CylinderRecord("e", 40, 300), CylinderRecord("f", 40, 300), CylinderRecord("g", 20, 1000.5),
       BoxRecord("h", 300, 150, 8, {0.5, 0.00001, 0}), BoxRecord("i", 40, 40, 600, {1, 2, 3})});
  tw.Refill();
  ExportTableToExcel(tw.c);
  const Json book = Book();
  int numbers = 0;
  for (int32_t r = 0; r < tw.table.Rows(); ++r) {
    for (int32_t col = 0; col < tw.table.Cols() - 1; ++col) {
      const std::string& text = tw.table.TextMatrix(r, col);
      const std::optional<double> number = runtime::TryParseNumber(text);
      if (!number) continue;
      ++numbers;
      const Json cell =
          Cell(book, std::string(1, static_cast<char>('A' + col)) + std::to_string(r + 1));
      EXPECT_EQ(cell["type"], "n") << text << " at " << r << "," << col;
      EXPECT_EQ(cell["value"], *number) << text << " at " << r << "," << col;
    }
  }
  EXPECT_GT(numbers, 10);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ExcelFillNumbersTest,
                         ::testing::Values(PartKind::Vse, PartKind::Cylindr, PartKind::List,
                                           PartKind::Kvadrat));

TEST_F(ExcelExportTest, EmptyLayoutGivesTheHeaderAndOneFramedEmptyRow) {
  Table({});
  ExportTableToExcel(tw.c);
  EXPECT_TRUE(SaidComplete());
  const Json book = Book();
  EXPECT_EQ(Cell(book, "A1")["value"], tw.table.TextMatrix(0, 0));
  EXPECT_TRUE(Cell(book, "A2")["value"].is_null());
  EXPECT_EQ(Cell(book, "T2")["borders"], Json::array({"thin", "thin", "thin", "thin"}));
}

TEST_F(ExcelExportTest, CancelStopsAfterTheCurrentCellWithoutTheCompletionMessage) {
  std::vector<Cells> rows;
  for (int n = 1; n <= 8; ++n) {
    rows.push_back({{&C::UserColName, "P" + std::to_string(n)},
                    {&C::UserColDlina, "1"},
                    {&C::UserColKolvo, "2"},
                    {&C::UserColSumma, "3"},
                    {&C::UserColIDobject, std::to_string(n)}});
  }
  Table(rows);
  CancelAt(5, 4);  // grid row 5 (the header is row 0), during its fourth cell

  ExportTableToExcel(tw.c);

  EXPECT_FALSE(SaidComplete());
  EXPECT_FALSE(tw.process.Visible());
  const Json book = Book();
  EXPECT_EQ(Cell(book, "B5")["value"], "P4");
  EXPECT_EQ(Cell(book, "B6")["value"], "P5");
  EXPECT_EQ(Cell(book, "D6")["value"], 2);  // the fourth cell went in
  EXPECT_TRUE(Cell(book, "E6")["value"].is_null());
  EXPECT_TRUE(Cell(book, "B7")["value"].is_null());
  EXPECT_EQ(Cell(book, "T6")["borders"], Json::array({"thin", "thin", "thin", "thin"}));
  EXPECT_EQ(Cell(book, "A7")["borders"][3], nullptr);
  EXPECT_TRUE(excel.Applications()[0]->Visible());
}

TEST_F(ExcelExportTest, CancelDuringTheLastCellIsNoSuccessEither) {
  Table({{{&C::UserColName, "P1"}, {&C::UserColIDobject, "1"}}});
  CancelAt(1, 20);  // the last cell of the last row

  ExportTableToExcel(tw.c);

  EXPECT_FALSE(SaidComplete());
  const Json book = Book();
  EXPECT_EQ(Cell(book, "B2")["value"], "P1");
  EXPECT_EQ(Cell(book, "T2")["borders"], Json::array({"thin", "thin", "thin", "thin"}));
}

TEST_F(ExcelExportTest, WithoutExcelOnlyTheErrorIsShown) {
  Table({});
  excel.SetInstalled(false);
  ExportTableToExcel(tw.c);
  ASSERT_FALSE(tw.w.Boxes().empty());
  EXPECT_EQ(tw.w.Boxes().back(), (win::MessageBoxCall{"Error export", 16, tw.c.vars.NameProgram}));
  EXPECT_FALSE(tw.process.Visible());
  EXPECT_TRUE(excel.Applications().empty());

  tw.c.platform.excel = nullptr;
  const size_t shown = tw.w.Boxes().size();
  ExportTableToExcel(tw.c);
  ASSERT_EQ(tw.w.Boxes().size(), shown + 1);
  EXPECT_EQ(tw.w.Boxes().back().text, "Error export");
}

// A cell Excel refuses (a hand-edited text beyond the 32767 characters a cell holds) is named
// in an error message; the other cells are written, and Excel still comes up with them.
TEST_F(ExcelExportTest, RefusedCellsAreNamedInAnErrorMessage) {
  Table({{{&C::UserColName, "Bar"},
          {&C::UserColLayer, std::string(32768, 'x')},
          {&C::UserColMassa, "1.5"},
          {&C::UserColIDobject, "1"}}});
  ExportTableToExcel(tw.c);
  EXPECT_FALSE(SaidComplete());
  ASSERT_FALSE(tw.w.Boxes().empty());
  EXPECT_EQ(tw.w.Boxes().back(),
            (win::MessageBoxCall{"Error export: 1 of 40 cells were not written. The first, row "
                                 "2, column 6: A cell holds at most 32767 characters",
                                 16, tw.c.vars.NameProgram}));
  ASSERT_EQ(excel.Applications().size(), 1u);
  EXPECT_TRUE(excel.Applications()[0]->Visible());
  const Json book = Book();
  EXPECT_EQ(Cell(book, "B2")["value"], "Bar");
  EXPECT_TRUE(Cell(book, "F2")["value"].is_null());
  EXPECT_EQ(Cell(book, "K2")["value"], 1.5);
}

// Every write refused, then a cancel with a refused cell: the failure is told either way; a
// cancel alone says nothing (CancelStops... above).
TEST_F(ExcelExportTest, AFailedWriteIsToldAlsoAfterACancel) {
  for (const bool cancel : {false, true}) {
    Table({{{&C::UserColName, "P1"}, {&C::UserColIDobject, "1"}}});
    excel.FailMember("Range.SetValue", excel::kErrApplication);
    if (cancel) CancelAt(1, 3);
    const size_t before = tw.w.Boxes().size();
    ExportTableToExcel(tw.c);
    ASSERT_EQ(tw.w.Boxes().size(), before + 1) << cancel;
    const std::string expected = cancel ? "Error export: 23 of 23" : "Error export: 40 of 40";
    EXPECT_EQ(tw.w.Boxes().back().text.rfind(expected + " cells were not written. The first, row "
                                                        "1, column 1: ",
                                             0),
              0u)
        << tw.w.Boxes().back().text;
    EXPECT_EQ(tw.w.Boxes().back().buttons, 16);
    excel.ClearFailures();
  }
}

}  // namespace
}  // namespace velmora::testing
