// Detecting, decoding and encoding the text files users edit; see text_encoding.h.
#include "platform/runtime/text_encoding.h"

#include <array>
#include <cstdint>
#include <string>

#include "platform/runtime/text.h"

namespace runtime {

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

namespace {

constexpr std::string_view kMarkUtf16Le = "\xFF\xFE";
constexpr std::string_view kMarkUtf16Be = "\xFE\xFF";
constexpr std::string_view kMarkUtf8 = "\xEF\xBB\xBF";
constexpr char32_t kReplacement = 0xFFFD;

// Windows-1251 for the codes 0x80 to 0xBF (0xC0 to 0xFF are U+0410 to U+044F). 0x98 has no
// character of its own and stands for U+0098, so that every byte reads and writes back as itself.
constexpr std::array<char16_t, 64> kCp1251From80{
    u'\u0402', u'\u0403', u'\u201A', u'\u0453', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u20AC', u'\u2030', u'\u0409', u'\u2039', u'\u040A', u'\u040C', u'\u040B', u'\u040F',
    u'\u0452', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u0098', u'\u2122', u'\u0459', u'\u203A', u'\u045A', u'\u045C', u'\u045B', u'\u045F',
    u'\u00A0', u'\u040E', u'\u045E', u'\u0408', u'\u00A4', u'\u0490', u'\u00A6', u'\u00A7',
    u'\u0401', u'\u00A9', u'\u0404', u'\u00AB', u'\u00AC', u'\u00AD', u'\u00AE', u'\u0407',
    u'\u00B0', u'\u00B1', u'\u0406', u'\u0456', u'\u0491', u'\u00B5', u'\u00B6', u'\u00B7',
    u'\u0451', u'\u2116', u'\u0454', u'\u00BB', u'\u0458', u'\u0405', u'\u0455', u'\u0457',
};

bool IsUtf16(Encoding encoding) {
  switch (encoding) {
    case Encoding::kUtf16Le:
    case Encoding::kUtf16Be: return true;
    case Encoding::kUtf8:
    case Encoding::kWindows1251: return false;
  }
  return false;
}

char16_t UnitAt(std::string_view bytes, size_t at, Encoding encoding) {
  const auto b0 = static_cast<unsigned char>(bytes[at]);
  const auto b1 = static_cast<unsigned char>(bytes[at + 1]);
  return static_cast<char16_t>(encoding == Encoding::kUtf16Be ? (b0 << 8) | b1 : b0 | (b1 << 8));
}

// Calls f(code point) for each character of valid UTF-8 text.
template <class F>
void ForEachCodePoint(std::string_view text, F f) {
  for (size_t i = 0; i < text.size();) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    const size_t length = b0 < 0x80 ? 1 : b0 < 0xE0 ? 2 : b0 < 0xF0 ? 3 : 4;
    char32_t cp = length == 1 ? b0 : length == 2 ? (b0 & 0x1F) : length == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (size_t k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    f(cp);
    i += length;
  }
}

void AppendWindows1251(std::string_view bytes, std::string& out) {
  for (const char ch : bytes) {
    const auto code = static_cast<unsigned char>(ch);
    if (code < 0x80) {
      out += ch;
    } else if (code >= 0xC0) {
      AppendUtf8(out, 0x0410 + (code - 0xC0));
    } else {
      AppendUtf8(out, kCp1251From80[code - 0x80]);
    }
  }
}

// The length of the sequence a UTF-8 lead byte begins (1 for a byte that begins none).
size_t Utf8Length(char lead) {
  const auto b = static_cast<unsigned char>(lead);
  return b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 1;
}

bool IsContinuation(char ch) { return (static_cast<unsigned char>(ch) & 0xC0) == 0x80; }

// How many bytes at the end of `text` begin a UTF-8 sequence that more bytes could complete:
// the bytes before them end where a sequence ends whenever the text is valid.
size_t IncompleteUtf8Tail(std::string_view text) {
  for (size_t k = 1; k <= 3 && k <= text.size(); ++k) {
    const char b = text[text.size() - k];
    if (IsContinuation(b)) continue;  // look further back for the byte that leads
    return Utf8Length(b) > k ? k : 0;
  }
  return 0;
}

// Completes `tail`, an incomplete UTF-8 sequence, with the continuation bytes at the start of
// `bytes`; returns how many it took. `complete` tells whether the sequence can take no more.
size_t CompleteUtf8(std::string& tail, std::string_view bytes, bool& complete) {
  const size_t length = Utf8Length(tail[0]);
  size_t taken = 0;
  while (tail.size() < length && taken < bytes.size() && IsContinuation(bytes[taken])) {
    tail += bytes[taken++];
  }
  complete = tail.size() == length || taken < bytes.size();
  return taken;
}

void AppendValidUtf8(std::string_view text, std::string& out) {
  if (IsValidUtf8(text)) {
    out.append(text);
  } else {
    out += ToValidUtf8(text);
  }
}

std::optional<char> Windows1251Code(char32_t cp) {
  if (cp < 0x80) return static_cast<char>(cp);
  if (cp >= 0x0410 && cp <= 0x044F) return static_cast<char>(0xC0 + (cp - 0x0410));
  for (size_t i = 0; i < kCp1251From80.size(); ++i) {
    if (kCp1251From80[i] == cp) return static_cast<char>(0x80 + i);
  }
  return std::nullopt;
}

}  // namespace

void TextFormDetector::Feed(std::string_view bytes) {
  if (head_.size() < 3) head_.append(bytes.substr(0, 3 - head_.size()));
  if (Decided()) return;
  // A zero byte never belongs to 8-bit text; in UTF-16 the ASCII characters (brackets, "=",
  // the line ends) put one in every other byte. Zeros on one side must clearly outnumber those
  // on the other: a few characters such as U+0100 or U+4E00 have a zero low byte.
  // Every byte counts, a lone last one too, so that lines added to the file in the form it was
  // read in never change what it is read as.
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\0') ++((size_ + i) % 2 == 0 ? zerosLow_ : zerosHigh_);
  }
  size_ += bytes.size();
  if (!utf8_) return;
  // Valid UTF-8 cut where a sequence ends is valid on both sides, and two valid texts make a
  // valid one: each block is checked up to its last complete sequence.
  if (!utf8Tail_.empty()) {
    bool complete = false;
    bytes.remove_prefix(CompleteUtf8(utf8Tail_, bytes, complete));
    if (!complete) return;
    utf8_ = IsValidUtf8(utf8Tail_);
    utf8Tail_.clear();
  }
  const size_t tail = IncompleteUtf8Tail(bytes);
  utf8_ = utf8_ && IsValidUtf8(bytes.substr(0, bytes.size() - tail));
  utf8Tail_ = bytes.substr(bytes.size() - tail);
}

bool TextFormDetector::Decided() const {
  return head_.starts_with(kMarkUtf16Le) || head_.starts_with(kMarkUtf16Be) || head_.starts_with(kMarkUtf8);
}

TextForm TextFormDetector::Form() const {
  if (head_.starts_with(kMarkUtf16Le)) return {Encoding::kUtf16Le, true};
  if (head_.starts_with(kMarkUtf16Be)) return {Encoding::kUtf16Be, true};
  if (head_.starts_with(kMarkUtf8)) return {Encoding::kUtf8, true};
  if (zerosHigh_ > 0 && zerosHigh_ > 3 * zerosLow_) return {Encoding::kUtf16Le, false};
  if (zerosLow_ > 0 && zerosLow_ > 3 * zerosHigh_) return {Encoding::kUtf16Be, false};
  return {utf8_ && IsValidUtf8(utf8Tail_) ? Encoding::kUtf8 : Encoding::kWindows1251, false};
}

TextForm DetectTextForm(std::string_view bytes) {
  TextFormDetector detector;
  detector.Feed(bytes);
  return detector.Form();
}

std::string_view MarkBytes(TextForm form) {
  if (!form.mark) return {};
  switch (form.encoding) {
    case Encoding::kUtf16Le: return kMarkUtf16Le;
    case Encoding::kUtf16Be: return kMarkUtf16Be;
    case Encoding::kUtf8: return kMarkUtf8;
    case Encoding::kWindows1251: return {};
  }
  return {};
}

void TextDecoder::FeedUtf16(std::string_view bytes, std::string& out) {
  // The units run over carry_ and then bytes, without joining them into one buffer.
  const size_t carried = carry_.size();
  const size_t total = carried + bytes.size();
  const auto byteAt = [&](size_t k) { return k < carried ? carry_[k] : bytes[k - carried]; };
  const auto unitAt = [&](size_t k) {
    const char pair[2] = {byteAt(k), byteAt(k + 1)};
    return UnitAt(std::string_view(pair, 2), 0, encoding_);
  };
  size_t at = 0;
  for (; at + 2 <= total; at += 2) {
    const char16_t unit = unitAt(at);
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      if (at + 4 > total) break;  // its partner may come with the next block
      const char16_t next = unitAt(at + 2);
      if (next >= 0xDC00 && next <= 0xDFFF) {
        AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (next - 0xDC00));
        at += 2;
        continue;
      }
    }
    AppendUtf8(out, unit >= 0xD800 && unit <= 0xDFFF ? kReplacement : unit);
  }
  std::string rest;
  for (size_t k = at; k < total; ++k) rest += byteAt(k);
  carry_ = std::move(rest);
}

void TextDecoder::FeedUtf8(std::string_view bytes, std::string& out) {
  if (!carry_.empty()) {
    bool complete = false;
    bytes.remove_prefix(CompleteUtf8(carry_, bytes, complete));
    if (!complete) return;
    AppendValidUtf8(carry_, out);
    carry_.clear();
  }
  const size_t tail = IncompleteUtf8Tail(bytes);
  AppendValidUtf8(bytes.substr(0, bytes.size() - tail), out);
  carry_ = bytes.substr(bytes.size() - tail);
}

void TextDecoder::Feed(std::string_view bytes, std::string& out) {
  switch (encoding_) {
    case Encoding::kUtf16Le:
    case Encoding::kUtf16Be: FeedUtf16(bytes, out); return;
    case Encoding::kUtf8: FeedUtf8(bytes, out); return;
    case Encoding::kWindows1251: AppendWindows1251(bytes, out); return;
  }
}

void TextDecoder::Finish(std::string& out) {
  switch (encoding_) {
    case Encoding::kUtf16Le:
    case Encoding::kUtf16Be:
      // A high surrogate without its partner is one U+FFFD; half a unit is dropped.
      if (carry_.size() >= 2) AppendUtf8(out, kReplacement);
      break;
    case Encoding::kUtf8: AppendValidUtf8(carry_, out); break;
    case Encoding::kWindows1251: break;
  }
  carry_.clear();
}

std::string DecodeText(std::string_view bytes, Encoding encoding) {
  std::string out;
  switch (encoding) {
    case Encoding::kUtf16Le:
    case Encoding::kUtf16Be: out.reserve(bytes.size() + bytes.size() / 2); break;
    case Encoding::kUtf8: out.reserve(bytes.size()); break;
    case Encoding::kWindows1251: out.reserve(bytes.size() * 2); break;
  }
  TextDecoder decoder(encoding);
  decoder.Feed(bytes, out);
  decoder.Finish(out);
  return out;
}

std::optional<std::string> EncodeText(std::string_view text, Encoding encoding) {
  const std::string valid = ToValidUtf8(text);
  std::string out;
  bool representable = true;
  switch (encoding) {
    case Encoding::kUtf8: return valid;
    case Encoding::kUtf16Le:
    case Encoding::kUtf16Be: {
      out.reserve(valid.size() * 2);
      const bool big = encoding == Encoding::kUtf16Be;
      const auto put = [&](char32_t unit) {
        const auto lo = static_cast<char>(unit & 0xFF);
        const auto hi = static_cast<char>(unit >> 8);
        out += big ? hi : lo;
        out += big ? lo : hi;
      };
      ForEachCodePoint(valid, [&](char32_t cp) {
        if (cp < 0x10000) {
          put(cp);
        } else {
          put(0xD800 + ((cp - 0x10000) >> 10));
          put(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
      });
      return out;
    }
    case Encoding::kWindows1251:
      out.reserve(valid.size());
      ForEachCodePoint(valid, [&](char32_t cp) {
        const std::optional<char> code = Windows1251Code(cp);
        if (code) {
          out += *code;
        } else {
          representable = false;
        }
      });
      if (!representable) return std::nullopt;
      return out;
  }
  return std::nullopt;
}

LineCutter::LineCutter(Encoding encoding, LineBreaks breaks, LineSink& sink)
    : encoding_(encoding), breaks_(breaks), sink_(sink), unit_(IsUtf16(encoding) ? 2 : 1) {
  switch (encoding) {
    case Encoding::kUtf16Le:
      cr_ = std::string_view("\r\0", 2);
      lf_ = std::string_view("\n\0", 2);
      crLf_ = std::string_view("\r\0\n\0", 4);
      return;
    case Encoding::kUtf16Be:
      cr_ = std::string_view("\0\r", 2);
      lf_ = std::string_view("\0\n", 2);
      crLf_ = std::string_view("\0\r\0\n", 4);
      return;
    case Encoding::kUtf8:
    case Encoding::kWindows1251:
      cr_ = "\r";
      lf_ = "\n";
      crLf_ = "\r\n";
      return;
  }
}

void LineCutter::Piece(std::string_view bytes) {
  if (bytes.empty()) return;
  sink_.Content(bytes);
  open_ = true;
}

void LineCutter::EndLine(std::string_view end) {
  sink_.End(end);
  open_ = false;
}

bool LineCutter::Break(char16_t code, size_t at, size_t next) {
  if (pendingCr_) {
    pendingCr_ = false;
    if (code == u'\n') {
      EndLine(crLf_);
      pieceStart_ = next;
      return true;
    }
    // A lone CR: a line end of its own for profile files, a character of the line in lists.
    if (breaks_ == LineBreaks::kAny) {
      EndLine(cr_);
    } else {
      Piece(cr_);
    }
  }
  const bool lf = code == u'\n' && breaks_ == LineBreaks::kAny;
  if (code != u'\r' && !lf) return false;
  Piece(block_.substr(pieceStart_, at - pieceStart_));
  pieceStart_ = next;
  if (lf) {
    EndLine(lf_);
  } else {
    pendingCr_ = true;  // CR LF or a lone CR: the next unit tells
  }
  return true;
}

void LineCutter::Feed(std::string_view bytes) {
  block_ = bytes;
  pieceStart_ = 0;
  size_t at = 0;
  if (!half_.empty() && !bytes.empty()) {
    // A UTF-16 unit cut between two blocks.
    joined_[0] = half_[0];
    joined_[1] = bytes[0];
    half_.clear();
    const std::string_view unit(joined_, 2);
    if (!Break(UnitAt(unit, 0, encoding_), 0, 1)) Piece(unit);
    pieceStart_ = 1;
    at = 1;
  }
  const size_t whole = at + (bytes.size() - at) / unit_ * unit_;
  for (; at < whole; at += unit_) {
    const char16_t code = unit_ == 2 ? UnitAt(bytes, at, encoding_)
                                     : static_cast<char16_t>(static_cast<unsigned char>(bytes[at]));
    if (code == u'\r' || code == u'\n' || pendingCr_) Break(code, at, at + unit_);
  }
  Piece(bytes.substr(pieceStart_, whole - pieceStart_));
  if (whole < bytes.size()) half_ = bytes.substr(whole);
  block_ = {};
}

void LineCutter::Finish() {
  if (pendingCr_) {
    pendingCr_ = false;
    if (breaks_ == LineBreaks::kAny) {
      EndLine(cr_);
    } else {
      Piece(cr_);
    }
  }
  Piece(half_);
  half_.clear();
  if (open_) EndLine({});
}

DecodedFile DecodeFile(std::string_view bytes) {
  const TextForm form = DetectTextForm(bytes);
  return {form, DecodeText(bytes.substr(MarkBytes(form).size()), form.encoding)};
}

}  // namespace runtime
