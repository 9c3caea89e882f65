// The encodings of the text files a user edits (settings, language and list files): UTF-16 in
// either byte order and UTF-8, each with or without its byte-order mark, and 8-bit text in
// Windows-1251. One detector, decoder and encoder for all of them, so that every reader hands
// the system valid UTF-8 and every writer puts a changed line back in the form the file had.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

// The form of a file's bytes given block by block, as DetectTextForm gives it for the whole:
// a reader need not hold the file to know how to read it.
class TextFormDetector {
 public:
  void Feed(std::string_view bytes);
  // True once the first bytes hold a mark: nothing after them changes the form.
  bool Decided() const;
  TextForm Form() const;

 private:
  std::string head_;  // the first three bytes (fewer while the file is shorter)
  uint64_t size_ = 0;
  uint64_t zerosLow_ = 0;   // zero bytes at even offsets
  uint64_t zerosHigh_ = 0;  // zero bytes at odd offsets
  bool utf8_ = true;        // the bytes so far are valid UTF-8, but for utf8Tail_
  std::string utf8Tail_;    // a UTF-8 sequence that the next bytes may complete
};

// Decodes text given block by block exactly as DecodeText decodes it whole, appending valid
// UTF-8 to `out`: a character cut between two blocks is joined, an ill-formed sequence is one
// U+FFFD wherever the blocks are cut.
class TextDecoder {
 public:
  explicit TextDecoder(Encoding encoding) : encoding_(encoding) {}
  void Feed(std::string_view bytes, std::string& out);
  // The end of the text: what is still waiting is decoded as DecodeText decodes the end.
  void Finish(std::string& out);

 private:
  void FeedUtf16(std::string_view bytes, std::string& out);
  void FeedUtf8(std::string_view bytes, std::string& out);

  Encoding encoding_;
  // UTF-16: an odd byte or a high surrogate (with perhaps an odd byte) waiting for the rest;
  // UTF-8: an incomplete sequence.
  std::string carry_;
};

// Appends one code point as UTF-8 (its bytes order as the code points do).
void AppendUtf8(std::string& out, char32_t codePoint);

// Where lines end: at CR LF, LF or CR (profile files), or at CR LF only (list files).
enum class LineBreaks { kAny, kCrLf };

// What a LineCutter hands on: each line's content, in one or more consecutive pieces (views
// valid during the call only; none for an empty line), then its end.
class LineSink {
 public:
  virtual ~LineSink() = default;
  virtual void Content(std::string_view piece) = 0;
  // The line ends; `end` is its line-end bytes, "" for a last line without one.
  virtual void End(std::string_view end) = 0;
};

// Cuts a file's body (the bytes after the mark), given block by block, into lines in the
// encoding's own code units: a line end is CR/LF as a whole UTF-16 unit, never a byte inside
// another character, and a CR LF cut between two blocks is still one line end. Empty bytes
// give no line; bytes after the last line end give a last line without an end; a lone last
// byte of UTF-16 text stays in the last line's content. Lines are never held: a reader keeps
// what it needs of each.
class LineCutter {
 public:
  LineCutter(Encoding encoding, LineBreaks breaks, LineSink& sink);
  void Feed(std::string_view bytes);
  void Finish();

 private:
  // Handles a unit that may end a line (at `at` in the block; the next unit at `next`): true
  // when it ended one or began a line end, false when it is content.
  bool Break(char16_t code, size_t at, size_t next);
  void Piece(std::string_view bytes);
  void EndLine(std::string_view end);

  Encoding encoding_;
  LineBreaks breaks_;
  LineSink& sink_;
  size_t unit_;
  std::string_view cr_, lf_, crLf_;  // the line-end bytes in the encoding
  std::string_view block_;           // the block being fed
  size_t pieceStart_ = 0;            // content of block_ not handed on yet
  std::string half_;                 // the first byte of a UTF-16 unit cut between blocks
  char joined_[2] = {0, 0};          // a unit joined from two blocks
  bool pendingCr_ = false;           // a CR whose line end is decided by the next unit
  bool open_ = false;                // the current line has content
};

// A whole file decoded: its form and its text after the mark.
struct DecodedFile {
  TextForm form;
  std::string text;
};
DecodedFile DecodeFile(std::string_view bytes);

}  // namespace runtime
