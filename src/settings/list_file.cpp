// The list-file reader: one decode, one pass over the lines, and a separator search on each
// of the first lines only, so that the time grows with the size of the file.
#include "settings/list_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/runtime/text.h"
#include "platform/runtime/text_encoding.h"

namespace velmora {
namespace {

// The first `fieldCount` pieces of `line` between occurrences of the folded separator.
std::vector<std::string> SplitFields(std::string_view line, const std::u16string& foldedSeparator,
                                     size_t fieldCount) {
  std::vector<std::string> fields(fieldCount);
  if (line.empty() || fieldCount == 0) return fields;
  if (foldedSeparator.empty()) {
    fields[0] = std::string(line);
    return fields;
  }
  const std::u16string units = runtime::Utf8ToUtf16(line);
  const std::u16string folded = runtime::FoldUnits(units);
  size_t start = 0;
  for (size_t k = 0; k < fieldCount; ++k) {
    const size_t at = folded.find(foldedSeparator, start);
    const size_t end = at == std::u16string::npos ? units.size() : at;
    fields[k] = runtime::Utf16ToUtf8(std::u16string_view(units).substr(start, end - start));
    if (at == std::u16string::npos) break;
    start = at + foldedSeparator.size();
  }
  return fields;
}

}  // namespace

std::vector<std::vector<std::string>> ParseListFile(std::string_view bytes,
                                                    std::string_view separator,
                                                    size_t fieldCount) {
  const runtime::TextForm form = runtime::DetectTextForm(bytes);
  const std::string_view body = bytes.substr(runtime::MarkBytes(form).size());
  const std::vector<runtime::RawLine> raw =
      runtime::SplitRawLines(body, form.encoding, runtime::LineBreaks::kCrLf);
  const bool endsWithBreak = !raw.empty() && !raw.back().end.empty();
  const std::u16string foldedSeparator = runtime::FoldUnits(runtime::Utf8ToUtf16(separator));

  std::vector<std::vector<std::string>> lines;
  lines.reserve(raw.size() + 1);
  for (const runtime::RawLine& line : raw) {
    if (lines.size() < kListFileLinesRead) {
      lines.push_back(
          SplitFields(runtime::DecodeText(line.content, form.encoding), foldedSeparator, fieldCount));
    } else {
      lines.emplace_back(fieldCount);
    }
  }
  if (endsWithBreak) lines.emplace_back(fieldCount);
  return lines;
}

std::string ReadListFileBytes(const std::string& path) {
  // Only a regular file: a pipe or a device put in a list's place would never end.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(std::filesystem::path(path), ec)) return {};
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  if (!in) return {};
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return {};
  return bytes;
}

}  // namespace velmora
