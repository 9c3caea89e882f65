// The list-file reader on any content: nothing fails, every line gives exactly the number of
// fields asked for and every field is valid UTF-8; the leader and attribute tools' readers on
// top of it hold the same. The text codec gives for the file in blocks what it gives for the
// whole: the form, the decoded text and the lines. The first byte chooses the separator's
// length (its low two bits, 0 to 3), the number of fields (the next two bits, 1 to 4) and the
// block size (the high four bits, 1 to 16 bytes); the separator follows, and the rest is the
// file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "detailing/atribut_list_file.h"
#include "fuzz_file.h"
#include "leaders/leader_lists.h"
#include "platform/runtime/text.h"
#include "platform/runtime/text_encoding.h"
#include "settings/list_file.h"

namespace {

// Each line as its content and its end: what the cutter handed on.
using CutLines = std::vector<std::pair<std::string, std::string>>;

class LineCollector : public runtime::LineSink {
 public:
  void Content(std::string_view piece) override { content_ += piece; }
  void End(std::string_view end) override {
    lines.emplace_back(std::move(content_), std::string(end));
    content_.clear();
  }
  CutLines lines;

 private:
  std::string content_;
};

CutLines Lines(std::string_view body, runtime::Encoding encoding, runtime::LineBreaks breaks,
               size_t blockSize) {
  LineCollector collector;
  runtime::LineCutter cutter(encoding, breaks, collector);
  for (size_t at = 0; at < body.size(); at += blockSize) cutter.Feed(body.substr(at, blockSize));
  cutter.Finish();
  return collector.lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input = velmora::fuzz::AsText(data, size);
  if (input.empty()) return 0;
  const auto choice = static_cast<uint8_t>(input[0]);
  const size_t separatorLength = std::min<size_t>(choice & 3u, input.size() - 1);
  const size_t fieldCount = ((choice >> 2) & 3u) + 1;
  const std::string_view separator = input.substr(1, separatorLength);
  const std::string_view bytes = input.substr(1 + separatorLength);

  for (const auto& line : velmora::ParseListFile(bytes, separator, fieldCount)) {
    if (line.size() != fieldCount) velmora::fuzz::Finding("a line gives another number of fields");
    for (const auto& field : line) {
      if (!runtime::IsValidUtf8(field)) velmora::fuzz::Finding("a field is not valid UTF-8");
    }
  }
  for (const auto& [first, second] : velmora::ParseLeaderList(bytes, separator)) {
    if (!runtime::IsValidUtf8(first) || !runtime::IsValidUtf8(second)) velmora::fuzz::Finding("a field is not valid UTF-8");
  }
  for (const auto& rule : velmora::ParseAtributList(bytes, separator, velmora::AtributListFields::kFindNewName)) {
    if (!runtime::IsValidUtf8(rule.FindValueAtribute) || !runtime::IsValidUtf8(rule.NameAtribute) ||
        !runtime::IsValidUtf8(rule.NewValue)) {
      velmora::fuzz::Finding("a field is not valid UTF-8");
    }
  }

  const size_t blockSize = (choice >> 4) + 1u;
  runtime::TextFormDetector detector;
  for (size_t at = 0; at < bytes.size(); at += blockSize) detector.Feed(bytes.substr(at, blockSize));
  const runtime::TextForm form = runtime::DetectTextForm(bytes);
  if (!(detector.Form() == form)) velmora::fuzz::Finding("the form of the blocks is not that of the whole");
  const std::string_view body = bytes.substr(runtime::MarkBytes(form).size());
  runtime::TextDecoder decoder(form.encoding);
  std::string decoded;
  for (size_t at = 0; at < body.size(); at += blockSize) decoder.Feed(body.substr(at, blockSize), decoded);
  decoder.Finish(decoded);
  if (decoded != runtime::DecodeText(body, form.encoding)) {
    velmora::fuzz::Finding("the blocks decode otherwise than the whole");
  }
  for (const runtime::LineBreaks breaks : {runtime::LineBreaks::kAny, runtime::LineBreaks::kCrLf}) {
    if (Lines(body, form.encoding, breaks, blockSize) != Lines(body, form.encoding, breaks, body.size() + 1)) {
      velmora::fuzz::Finding("the blocks are cut into other lines than the whole");
    }
  }
  return 0;
}
