// Detecting, decoding and encoding the text files users edit; see text_encoding.h.
#include "platform/runtime/text_encoding.h"

#include <array>
#include <cstdint>

#include "platform/runtime/text.h"

namespace runtime {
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

std::string DecodeUtf16(std::string_view bytes, Encoding encoding) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 2);
  const size_t units = bytes.size() / 2;  // a lone last byte is half a unit: dropped
  for (size_t i = 0; i < units; ++i) {
    const char16_t unit = UnitAt(bytes, 2 * i, encoding);
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units) {
      const char16_t next = UnitAt(bytes, 2 * (i + 1), encoding);
      if (next >= 0xDC00 && next <= 0xDFFF) {
        AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (next - 0xDC00));
        ++i;
        continue;
      }
    }
    AppendUtf8(out, unit >= 0xD800 && unit <= 0xDFFF ? kReplacement : unit);
  }
  return out;
}

std::string DecodeWindows1251(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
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
  return out;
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

TextForm DetectTextForm(std::string_view bytes) {
  if (bytes.starts_with(kMarkUtf16Le)) return {Encoding::kUtf16Le, true};
  if (bytes.starts_with(kMarkUtf16Be)) return {Encoding::kUtf16Be, true};
  if (bytes.starts_with(kMarkUtf8)) return {Encoding::kUtf8, true};
  // A zero byte never belongs to 8-bit text; in UTF-16 the ASCII characters (brackets, "=",
  // the line ends) put one in every other byte. Zeros on one side must clearly outnumber those
  // on the other: a few characters such as U+0100 or U+4E00 have a zero low byte.
  // Every byte counts, a lone last one too, so that lines added to the file in the form it was
  // read in never change what it is read as.
  size_t zerosLow = 0;
  size_t zerosHigh = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\0') ++(i % 2 == 0 ? zerosLow : zerosHigh);
  }
  if (zerosHigh > 0 && zerosHigh > 3 * zerosLow) return {Encoding::kUtf16Le, false};
  if (zerosLow > 0 && zerosLow > 3 * zerosHigh) return {Encoding::kUtf16Be, false};
  return {IsValidUtf8(bytes) ? Encoding::kUtf8 : Encoding::kWindows1251, false};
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

std::string DecodeText(std::string_view bytes, Encoding encoding) {
  switch (encoding) {
    case Encoding::kUtf16Le:
    case Encoding::kUtf16Be: return DecodeUtf16(bytes, encoding);
    case Encoding::kUtf8: return ToValidUtf8(bytes);
    case Encoding::kWindows1251: return DecodeWindows1251(bytes);
  }
  return {};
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

std::vector<RawLine> SplitRawLines(std::string_view body, Encoding encoding, LineBreaks breaks) {
  std::vector<RawLine> lines;
  const size_t unit = IsUtf16(encoding) ? 2 : 1;
  const auto codeAt = [&](size_t at) -> char16_t {
    return unit == 2 ? UnitAt(body, at, encoding) : static_cast<char16_t>(static_cast<unsigned char>(body[at]));
  };
  const size_t whole = body.size() - body.size() % unit;  // bytes in whole units
  size_t start = 0;
  size_t at = 0;
  while (at < whole) {
    const char16_t code = codeAt(at);
    size_t endLength = 0;
    if (code == u'\r') {
      const bool lf = at + unit < whole && codeAt(at + unit) == u'\n';
      if (lf) {
        endLength = 2 * unit;
      } else if (breaks == LineBreaks::kAny) {
        endLength = unit;
      }
    } else if (code == u'\n' && breaks == LineBreaks::kAny) {
      endLength = unit;
    }
    if (endLength == 0) {
      at += unit;
      continue;
    }
    lines.push_back({body.substr(start, at - start), body.substr(at, endLength)});
    at += endLength;
    start = at;
  }
  if (start < body.size()) lines.push_back({body.substr(start), {}});
  return lines;
}

DecodedFile DecodeFile(std::string_view bytes) {
  const TextForm form = DetectTextForm(bytes);
  return {form, DecodeText(bytes.substr(MarkBytes(form).size()), form.encoding)};
}

}  // namespace runtime
