// The text-file codec: which form a file's bytes hold, decoding to valid UTF-8, encoding back,
// and lines cut at whole code units.
#include "platform/runtime/text_encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

TEST(SplitRawLines, CutsAtWholeUnitsAndKeepsEachLineEnd) {
  using runtime::LineBreaks;
  // U+0D0A in UTF-16LE is the bytes 0A 0D: no line end inside it.
  const std::string body("a\0\x0A\x0D\r\0\n\0b\0\n\0c\0", 14);
  const auto lines = runtime::SplitRawLines(body, Encoding::kUtf16Le, LineBreaks::kAny);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].content, std::string("a\0\x0A\x0D", 4));
  EXPECT_EQ(lines[0].end, std::string("\r\0\n\0", 4));
  EXPECT_EQ(lines[1].end, std::string("\n\0", 2));
  EXPECT_EQ(lines[2].content, std::string("c\0", 2));
  EXPECT_EQ(lines[2].end, "");
  // List files: only CR LF ends a line.
  const auto crlf = runtime::SplitRawLines("a\nb\rc\r\n", Encoding::kUtf8, LineBreaks::kCrLf);
  ASSERT_EQ(crlf.size(), 1u);
  EXPECT_EQ(crlf[0].content, "a\nb\rc");
  EXPECT_TRUE(runtime::SplitRawLines("", Encoding::kUtf8, LineBreaks::kAny).empty());
}

}  // namespace
