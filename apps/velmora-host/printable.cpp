// The one-line, control-free form of outside text in the host's output.
#include "printable.h"

#include "platform/runtime/text.h"

namespace velmora::host {

namespace {

constexpr char kHex[] = "0123456789abcdef";

// Digits come out from the highest four bits down and leading zeros are kept: 0x1B with two digits
// gives 1b, 0x9B with four gives 009b.
void AppendHex(std::string& out, const char* prefix, unsigned value, int digits) {
  out += prefix;
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out += kHex[(value >> shift) & 0xF];
}

}  // namespace

std::string Printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    // Where char is signed, a byte from 0x80 up would be negative without this cast and wrongly
    // pass the test below 0x80.
    const auto ch = static_cast<unsigned char>(text[i]);
    if (ch < 0x80) {
      switch (ch) {
        case '\r':
          if (i + 1 < text.size() && text[i + 1] == '\n') {
            out += "\\n";
            // Both bytes are used up and the continue skips the ++i below, so CR LF yields a
            // single \n.
            i += 2;
            continue;
          }
          out += "\\r";
          break;
        case '\n':
          out += "\\n";
          break;
        case '\t':
          out += "\\t";
          break;
        case '\\':
          out += "\\\\";
          break;
        default:
          if (ch < 0x20 || ch == 0x7F) {
            AppendHex(out, "\\x", ch, 2);
          } else {
            out += static_cast<char>(ch);
          }
      }
      ++i;
      continue;
    }
    const size_t length = runtime::Utf8SequenceLength(text, i);
    if (length == 0) {
      // Only this byte is skipped, so a valid character right after a stray byte is still kept.
      AppendHex(out, "\\x", ch, 2);
      ++i;
      continue;
    }
    // U+0080 to U+009F are C2 80 to C2 9F: the C1 controls (CSI among them).
    if (length == 2 && ch == 0xC2 && static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
      AppendHex(out, "\\u", static_cast<unsigned char>(text[i + 1]), 4);
    } else {
      out.append(text.substr(i, length));
    }
    i += length;
  }
  return out;
}

}  // namespace velmora::host
