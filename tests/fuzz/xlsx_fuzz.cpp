// The .xlsx reader on workbooks with any part content. The input holds the parts' texts one
// after the other, each ended by a NUL byte, in the order of kParts; they are packed into a
// real zip file (stored, so that the reader sees the bytes as they are), which is then read.
// A workbook that cannot be read is a run-time error; anything else is a finding.
#include <zip.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_file.h"
#include "platform/runtime/error.h"
#include "platform/simexcel/xlsx_reader.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto path = velmora::fuzz::ScratchFolder() / "book.xlsx";
  WriteZip(path, velmora::fuzz::AsText(data, size));
  try {
    simexcel::ReadXlsx(path);
  } catch (const runtime::Error&) {
  }
  return 0;
}
