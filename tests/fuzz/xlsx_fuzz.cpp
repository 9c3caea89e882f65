// The .xlsx reader on workbooks with any content. An input that starts as a zip file does
// ("PK") is the file itself. Any other input holds the parts' texts one after the other, each
// ended by a NUL byte, in the order of kParts; they are packed into a real zip file (stored, so
// that the reader sees the bytes as they are). A workbook that cannot be read is a run-time
// error; anything else is a finding. A workbook that was read is saved by the stand-in's writer
// and read again: it must read back with the same sheets and cell values (a cell holding the
// empty text may come back empty, a number may come back within 1e-15 of itself). Every text the
// reader hands on (sheet names, cell texts) is valid UTF-8.
#include <zip.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_file.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"
#include "platform/simexcel/xlsx_reader.h"
#include "platform/simexcel/xlsx_writer.h"

namespace {

constexpr const char* kParts[] = {
    "[Content_Types].xml",         "_rels/.rels",           "xl/workbook.xml",
    "xl/_rels/workbook.xml.rels",  "xl/worksheets/sheet1.xml", "xl/sharedStrings.xml",
    "xl/styles.xml",               "xl/worksheets/sheet2.xml",
};

void WriteZip(const std::filesystem::path& path, std::string_view input) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) std::abort();
  for (const char* name : kParts) {
    if (input.empty()) break;
    const size_t end = input.find('\0');
    const std::string_view part = input.substr(0, end);
    input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    zip_source_t* source = zip_source_buffer(archive, part.data(), part.size(), 0);
    if (!source) std::abort();
    const zip_int64_t index = zip_file_add(archive, name, source, ZIP_FL_OVERWRITE);
    if (index < 0) std::abort();
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
  }
  if (zip_close(archive) != 0) std::abort();
}

bool AllTextValid(const simexcel::Book& book) {
  for (const auto& sheet : book.sheets) {
    if (!runtime::IsValidUtf8(sheet->name)) return false;
    for (const auto& [key, cell] : sheet->cells) {
      if (cell.value.Type() == runtime::VarType::String && !runtime::IsValidUtf8(cell.value.AsString())) return false;
      if (!runtime::IsValidUtf8(cell.numberFormat)) return false;
    }
  }
  return true;
}

// Empty when both books hold the same sheets and values, else what differs first.
// Numbers are saved to 16 significant digits, as the workbook library writes them: one that
// takes 17 to write exactly comes back within a unit or two of its last place.
bool SameValue(const runtime::Variant& a, const runtime::Variant& b) {
  if (a.Type() == runtime::VarType::Double && b.Type() == runtime::VarType::Double) {
    return std::abs(a.AsDouble() - b.AsDouble()) <= 1e-15 * std::abs(a.AsDouble());
  }
  return a == b;
}

std::string FirstDifference(const simexcel::Book& a, const simexcel::Book& b) {
  if (a.sheets.size() != b.sheets.size()) return "the number of sheets";
  for (size_t i = 0; i < a.sheets.size(); ++i) {
    const simexcel::Sheet& left = *a.sheets[i];
    const simexcel::Sheet& right = *b.sheets[i];
    if (left.name != right.name) return "sheet name \"" + left.name + "\" reads \"" + right.name + "\"";
    for (const auto& [key, cell] : left.cells) {
      // The writer leaves a cell holding the empty text out, as a typed empty cell is.
      if (cell.value.IsEmpty() || (cell.value.Type() == runtime::VarType::String && cell.value.AsString().empty())) {
        continue;
      }
      const simexcel::Cell* other = right.Find(key.first, key.second);
      if (!other || !SameValue(cell.value, other->value)) {
        return "sheet \"" + left.name + "\" row " + std::to_string(key.first) + " column " +
               std::to_string(key.second) + ": \"" + cell.value.AsString() + "\" reads \"" +
               (other ? other->value.AsString() : std::string("(no cell)")) + "\"";
      }
    }
  }
  return "";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input = velmora::fuzz::AsText(data, size);
  std::filesystem::path path;
  if (input.starts_with("PK")) {
    path = velmora::fuzz::WriteScratch("book.xlsx", input);
  } else {
    path = velmora::fuzz::ScratchFolder() / "book.xlsx";
    WriteZip(path, input);
  }
  simexcel::Book book;
  try {
    book = simexcel::ReadXlsx(path);
  } catch (const runtime::Error& e) {
    // VELMORA_FUZZ_TRACE=1 tells why an input was refused, when seeds are being made.
    if (std::getenv("VELMORA_FUZZ_TRACE")) std::fprintf(stderr, "not read: %s\n", e.what());
    return 0;
  }
  if (!AllTextValid(book)) {
    velmora::fuzz::Finding("the reader handed on a text that is not valid UTF-8");
  }
  const auto saved = velmora::fuzz::ScratchFolder() / "saved.xlsx";
  try {
    simexcel::WriteXlsx(book, saved);
  } catch (const runtime::Error&) {
    return 0;  // a book the writer refuses (a sheet name it cannot take) is a clear error
  }
  simexcel::Book again;
  try {
    again = simexcel::ReadXlsx(saved);
  } catch (const runtime::Error& e) {
    std::fprintf(stderr, "a saved workbook does not read back: %s\n", e.what());
    __builtin_trap();
  }
  if (const std::string difference = FirstDifference(book, again); !difference.empty()) {
    std::fprintf(stderr, "a saved workbook reads back otherwise: %s\n", difference.c_str());
    velmora::fuzz::Finding("a saved workbook reads back with other sheets or values");
  }
  return 0;
}
