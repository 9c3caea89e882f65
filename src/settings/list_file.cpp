// The list-file reader: the form found in one pass, then the lines cut as the bytes come, the
// first lines kept and split at the separator, the rest only counted as far as they matter.
#include "settings/list_file.h"

#include "platform/runtime/file_read.h"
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

// Keeps the lines of a list as the cutter hands them on.
class ListLines : public runtime::LineSink {
 public:
  ListLines(runtime::Encoding encoding, std::string_view separator, size_t fieldCount)
      : encoding_(encoding),
        foldedSeparator_(runtime::FoldUnits(runtime::Utf8ToUtf16(separator))),
        fieldCount_(fieldCount) {}

  void Content(std::string_view piece) override {
    if (Keeping()) line_.append(piece);
  }
  void End(std::string_view end) override {
    Add(Keeping() ? runtime::DecodeText(line_, encoding_) : std::string());
    line_.clear();
    endsWithBreak_ = !end.empty();
  }

  // While the lines are still kept with their fields.
  bool Keeping() const { return lines_.size() < kListFileLinesRead; }
  // True once the entries are all known: the lines kept, and one line after them.
  bool Complete() const { return lines_.size() > kListFileLinesRead; }

  std::vector<std::vector<std::string>> Take() {
    if (endsWithBreak_ && !Complete()) Add({});
    return std::move(lines_);
  }

 private:
  void Add(std::string_view text) {
    if (Complete()) return;
    if (Keeping()) {
      lines_.push_back(SplitFields(text, foldedSeparator_, fieldCount_));
    } else {
      lines_.emplace_back(fieldCount_);  // stands for every line after the ones kept
    }
  }

  runtime::Encoding encoding_;
  std::u16string foldedSeparator_;
  size_t fieldCount_;
  std::string line_;  // the bytes of the line being cut
  bool endsWithBreak_ = false;
  std::vector<std::vector<std::string>> lines_;
};

}  // namespace

std::vector<std::vector<std::string>> ParseListFile(std::string_view bytes,
                                                    std::string_view separator, size_t fieldCount) {
  const runtime::TextForm form = runtime::DetectTextForm(bytes);
  ListLines lines(form.encoding, separator, fieldCount);
  runtime::LineCutter cutter(form.encoding, runtime::LineBreaks::kCrLf, lines);
  cutter.Feed(bytes.substr(runtime::MarkBytes(form).size()));
  cutter.Finish();
  return lines.Take();
}

std::vector<std::vector<std::string>> ReadListFile(const std::string& path,
                                                   std::string_view separator, size_t fieldCount) {
  runtime::FileReader file(path);
  // The form takes every byte of a file without a mark, one block of one with it.
  runtime::TextFormDetector detector;
  const bool detected = file.ForEachBlock(0, [&](std::string_view block) {
    detector.Feed(block);
    return !detector.Decided();
  });
  if (!detected) return {};
  const runtime::TextForm form = detector.Form();
  ListLines lines(form.encoding, separator, fieldCount);
  runtime::LineCutter cutter(form.encoding, runtime::LineBreaks::kCrLf, lines);
  const bool read = file.ForEachBlock(runtime::MarkBytes(form).size(), [&](std::string_view block) {
    cutter.Feed(block);
    return !lines.Complete();
  });
  if (!read) return {};
  if (!lines.Complete()) cutter.Finish();
  return lines.Take();
}

std::string ReadListFileBytes(const std::string& path) {
  return runtime::FileReader(path).ReadAll().value_or(std::string());
}

}  // namespace velmora
