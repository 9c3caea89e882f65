// The text-file codec: which form a file's bytes hold, decoding to valid UTF-8, encoding back,
// and lines cut at whole code units.
#include "platform/runtime/text_encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/text.h"

namespace {

using runtime::Encoding;
using runtime::TextForm;

struct DetectCase {
  const char* name;
  std::string bytes;
  TextForm form;
};

class DetectTextForm : public ::testing::TestWithParam<DetectCase> {};

TEST_P(DetectTextForm, RecognisesTheForm) {
  EXPECT_EQ(runtime::DetectTextForm(GetParam().bytes), GetParam().form);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DetectTextForm,
    ::testing::Values(
        DetectCase{"Utf16LeMark", std::string("\xFF\xFE[\0", 4), {Encoding::kUtf16Le, true}},
        DetectCase{"Utf16BeMark", std::string("\xFE\xFF\0[", 4), {Encoding::kUtf16Be, true}},
        DetectCase{"Utf8Mark", "\xEF\xBB\xBF[S]", {Encoding::kUtf8, true}},
        DetectCase{"Utf16LeByZeros", std::string("[\0S\0]\0", 6), {Encoding::kUtf16Le, false}},
        DetectCase{"Utf16BeByZeros", std::string("\0[\0S\0]", 6), {Encoding::kUtf16Be, false}},
        // Cyrillic "Ж=" in UTF-16LE: only "=" has a zero byte, still on the high side.
        DetectCase{"Utf16LeMostlyCyrillic", std::string("\x16\x04=\0", 4), {Encoding::kUtf16Le, false}},
        DetectCase{"Ascii", "[S]\r\nK=V\r\n", {Encoding::kUtf8, false}},
        DetectCase{"Empty", "", {Encoding::kUtf8, false}},
        DetectCase{"Utf8Cyrillic", "K=Жук", {Encoding::kUtf8, false}},
        DetectCase{"Windows1251Cyrillic", "K=\xC6\xF3\xEA", {Encoding::kWindows1251, false}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(DecodeText, GivesValidUtf8InEveryEncoding) {
  EXPECT_EQ(runtime::DecodeText(std::string("\x16\x04\x3D\xD8\x00\xDE", 6), Encoding::kUtf16Le),
            "Ж\xF0\x9F\x98\x80");  // a surrogate pair is one character
  EXPECT_EQ(runtime::DecodeText(std::string("\x04\x16\xD8\x3D\xDE\x00", 6), Encoding::kUtf16Be),
            "Ж\xF0\x9F\x98\x80");
  // Lone surrogates (a high one before "a", a low one alone) each become one U+FFFD; half a
  // unit at the end is dropped.
  EXPECT_EQ(runtime::DecodeText(std::string("\x00\xD8" "a\0" "\x00\xDC" "b", 7), Encoding::kUtf16Le),
            "\xEF\xBF\xBD" "a" "\xEF\xBF\xBD");
  EXPECT_EQ(runtime::DecodeText("a\xFF\xFE" "b", Encoding::kUtf8), "a\xEF\xBF\xBD\xEF\xBF\xBD" "b");
  EXPECT_EQ(runtime::DecodeText("\xC6\xF3\xEA \xB9\x98\xA8", Encoding::kWindows1251), "Жук №\xC2\x98Ё");
}

TEST(EncodeText, WritesBackTheBytesItRead) {
  // Every byte of Windows-1251 reads as a character that encodes back to that byte.
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(runtime::EncodeText(runtime::DecodeText(all, Encoding::kWindows1251), Encoding::kWindows1251), all);
  for (const Encoding e : {Encoding::kUtf16Le, Encoding::kUtf16Be, Encoding::kUtf8}) {
    const std::string text = "K=Жук \xF0\x9F\x98\x80";
    const auto bytes = runtime::EncodeText(text, e);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(runtime::DecodeText(*bytes, e), text);
  }
  EXPECT_EQ(runtime::EncodeText("Ж", Encoding::kUtf16Be), std::string("\x04\x16", 2));
  // A character that Windows-1251 has no code for is refused, never written as "?".
  EXPECT_EQ(runtime::EncodeText("K=日本", Encoding::kWindows1251), std::nullopt);
}

// ---- Block by block ----

// A file's bytes as they reach a reader: blocks of `size` bytes (the last one shorter).
std::vector<std::string_view> Blocks(std::string_view bytes, size_t size) {
  std::vector<std::string_view> blocks;
  for (size_t at = 0; at < bytes.size(); at += size) blocks.push_back(bytes.substr(at, size));
  return blocks;
}

// Texts whose characters, surrogate pairs, line ends and ill-formed sequences a block border
// may cut anywhere.
const std::vector<std::pair<Encoding, std::string>> kCutTexts{
    {Encoding::kUtf16Le, std::string("K\0=\0\x16\x04\x3D\xD8\x00\xDE\r\0\n\0\x00\xDC" "a\0\x00\xD8", 20)},
    {Encoding::kUtf16Be, std::string("\x04\x16\xD8\x3D\xDE\x00\0\r\0\n\xD8\x00", 12)},
    {Encoding::kUtf8, "K=\xD0\x96\xF0\x9F\x98\x80\r\n\xE2\x82" "A\xF0\x9F\x98\xE0\x80\x80\xC3"},
    {Encoding::kWindows1251, "K=\xC6\xF3\xEA\r\n\xB9"},
};

TEST(TextFormDetector, GivesTheFormOfTheWholeWhereverTheBlocksAreCut) {
  const std::vector<std::string> files{
      std::string("\xFF\xFE[\0", 4), "\xEF\xBB\xBF[S]", std::string("[\0S\0]\0", 6),
      std::string("\0[\0S\0]", 6), "K=\xD0\x96\xD1\x83\xD0\xBA", "K=\xC6\xF3\xEA",
      "K=\xF0\x9F\x98", "K=\xE2\x82" "A", "\xEF\xBB"};
  for (const std::string& file : files) {
    for (size_t size = 1; size <= file.size(); ++size) {
      runtime::TextFormDetector detector;
      for (const std::string_view block : Blocks(file, size)) detector.Feed(block);
      EXPECT_EQ(detector.Form(), runtime::DetectTextForm(file)) << file << " in blocks of " << size;
    }
  }
  // Valid UTF-8 cut inside its characters is still UTF-8; a cut sequence that never completes
  // is not.
  EXPECT_EQ(runtime::DetectTextForm("K=\xD0\x96"), (TextForm{Encoding::kUtf8, false}));
  EXPECT_EQ(runtime::DetectTextForm("K=\xF0\x9F\x98"), (TextForm{Encoding::kWindows1251, false}));
}

TEST(TextDecoder, DecodesBlocksAsTheWhole) {
  for (const auto& [encoding, text] : kCutTexts) {
    const std::string whole = runtime::DecodeText(text, encoding);
    EXPECT_TRUE(runtime::IsValidUtf8(whole));
    for (size_t size = 1; size <= text.size(); ++size) {
      runtime::TextDecoder decoder(encoding);
      std::string out;
      for (const std::string_view block : Blocks(text, size)) decoder.Feed(block, out);
      decoder.Finish(out);
      EXPECT_EQ(out, whole) << "blocks of " << size;
    }
  }
}

struct CutLine {
  std::string content;
  std::string end;
  bool operator==(const CutLine&) const = default;
};

class LineCollector : public runtime::LineSink {
 public:
  void Content(std::string_view piece) override {
    EXPECT_FALSE(piece.empty());
    current_.append(piece);
  }
  void End(std::string_view end) override {
    lines.push_back({current_, std::string(end)});
    current_.clear();
  }
  std::vector<CutLine> lines;

 private:
  std::string current_;
};

std::vector<CutLine> Cut(std::string_view body, Encoding encoding, runtime::LineBreaks breaks,
                         size_t blockSize) {
  LineCollector collector;
  runtime::LineCutter cutter(encoding, breaks, collector);
  for (const std::string_view block : Blocks(body, blockSize)) cutter.Feed(block);
  cutter.Finish();
  return collector.lines;
}

TEST(LineCutter, CutsAtWholeUnitsAndKeepsEachLineEnd) {
  using runtime::LineBreaks;
  // U+0D0A in UTF-16LE is the bytes 0A 0D: no line end inside it.
  const std::string body("a\0\x0A\x0D\r\0\n\0b\0\n\0c\0", 14);
  EXPECT_EQ(Cut(body, Encoding::kUtf16Le, LineBreaks::kAny, body.size()),
            (std::vector<CutLine>{{std::string("a\0\x0A\x0D", 4), std::string("\r\0\n\0", 4)},
                                  {std::string("b\0", 2), std::string("\n\0", 2)},
                                  {std::string("c\0", 2), ""}}));
  // Profile files end lines at a lone CR too; list files only at CR LF.
  EXPECT_EQ(Cut("a\rb\r\r\n", Encoding::kUtf8, LineBreaks::kAny, 6),
            (std::vector<CutLine>{{"a", "\r"}, {"b", "\r"}, {"", "\r\n"}}));
  EXPECT_EQ(Cut("a\nb\rc\r\n\r", Encoding::kUtf8, LineBreaks::kCrLf, 8),
            (std::vector<CutLine>{{"a\nb\rc", "\r\n"}, {"\r", ""}}));
  // A lone last byte of UTF-16 stays in the last line.
  EXPECT_EQ(Cut(std::string("a\0\r\0x", 5), Encoding::kUtf16Le, LineBreaks::kAny, 5),
            (std::vector<CutLine>{{std::string("a\0", 2), std::string("\r\0", 2)}, {"x", ""}}));
  EXPECT_TRUE(Cut("", Encoding::kUtf8, LineBreaks::kAny, 1).empty());
}

TEST(LineCutter, CutsBlocksAsTheWhole) {
  using runtime::LineBreaks;
  std::vector<std::pair<Encoding, std::string>> bodies = kCutTexts;
  bodies.emplace_back(Encoding::kUtf16Be, std::string("\0a\0\r\0\r\0\n\0\n\x0D\x0A\0\r", 14));
  bodies.emplace_back(Encoding::kUtf8, "\r\r\n\n\ra\r");
  for (const auto& [encoding, body] : bodies) {
    for (const LineBreaks breaks : {LineBreaks::kAny, LineBreaks::kCrLf}) {
      const std::vector<CutLine> whole = Cut(body, encoding, breaks, body.size());
      for (size_t size = 1; size < body.size(); ++size) {
        EXPECT_EQ(Cut(body, encoding, breaks, size), whole) << "blocks of " << size;
      }
    }
  }
}

}  // namespace
