// The encodings of the text files a user edits (settings, language and list files): UTF-16 in
// either byte order and UTF-8, each with or without its byte-order mark, and 8-bit text in
// Windows-1251. One detector, decoder and encoder for all of them, so that every reader hands
// the system valid UTF-8 and every writer puts a changed line back in the form the file had.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

enum class Encoding { kUtf16Le, kUtf16Be, kUtf8, kWindows1251 };

// How a file's bytes are laid out: its encoding and whether it begins with the mark.
struct TextForm {
  Encoding encoding = Encoding::kUtf8;
  bool mark = false;
  bool operator==(const TextForm&) const = default;
};

// The form of a whole file's bytes:
// - a mark decides: FF FE UTF-16LE, FE FF UTF-16BE, EF BB BF UTF-8;
// - without one, text in which every other byte is zero is UTF-16 (zeros in the high bytes:
//   little-endian, in the low bytes: big-endian);
// - otherwise 8-bit text: UTF-8 when it is valid UTF-8 (plain ASCII and empty files included),
//   Windows-1251 when it is not.
TextForm DetectTextForm(std::string_view bytes);

// The bytes of the form's mark ("" without one).
std::string_view MarkBytes(TextForm form);

// `bytes` (without the mark) as valid UTF-8. Ill-formed sequences (a lone surrogate, a byte
// that starts no UTF-8 sequence) become one U+FFFD each; a lone last byte of UTF-16 text,
// half a unit, is dropped.
std::string DecodeText(std::string_view bytes, Encoding encoding);

// UTF-8 `text` in the encoding (ill-formed input taken as U+FFFD). Nullopt when a character
// has no code in Windows-1251; the caller then writes nothing rather than a changed text.
std::optional<std::string> EncodeText(std::string_view text, Encoding encoding);

// Appends one code point as UTF-8 (its bytes order as the code points do).
void AppendUtf8(std::string& out, char32_t codePoint);

// Where lines end: at CR LF, LF or CR (profile files), or at CR LF only (list files).
enum class LineBreaks { kAny, kCrLf };

// One line of a file's body, as views into its bytes: the content and the line end that
// follows it ("" for a last line without one).
struct RawLine {
  std::string_view content;
  std::string_view end;
};

// The lines of `body` (the bytes after the mark) in the encoding's own code units: a line end
// is CR/LF as a whole UTF-16 unit, never a byte inside another character. Empty bytes give no
// line; bytes after the last line end give a last line without an end; a lone last byte of
// UTF-16 text stays in the last line's content.
std::vector<RawLine> SplitRawLines(std::string_view body, Encoding encoding, LineBreaks breaks);

// A whole file decoded: its form and its text after the mark.
struct DecodedFile {
  TextForm form;
  std::string text;
};
DecodedFile DecodeFile(std::string_view bytes);

}  // namespace runtime
