// Text functions on ICU: case folding for comparison, root-locale case mapping, UTF-8 and
// UTF-16 conversion; the pattern operator and the natural comparison work on code points.
#include "platform/runtime/text.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/runtime/error.h"
#include "platform/runtime/text_encoding.h"

namespace runtime {
namespace {

icu::UnicodeString ToIcu(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string FromIcu(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

std::u32string CodePoints(std::string_view text, bool fold) {
  const icu::UnicodeString u = ToIcu(text);
  std::u32string out;
  out.reserve(static_cast<size_t>(u.length()));
  for (int32_t i = 0; i < u.length();) {
    const UChar32 ch = u.char32At(i);
    out.push_back(static_cast<char32_t>(fold ? u_foldCase(ch, U_FOLD_CASE_DEFAULT) : ch));
    i += U16_LENGTH(ch);
  }
  return out;
}

bool IsDigit(char32_t ch) { return ch >= U'0' && ch <= U'9'; }

// One element of a parsed pattern: a literal, any character, a digit, or a character list.
struct PatternToken {
  enum class Kind { Literal, AnyChar, Digit, List, AnyRun };
  Kind kind = Kind::Literal;
  char32_t literal = 0;
  bool negated = false;
  std::vector<std::pair<char32_t, char32_t>> ranges;  // for List
};

std::vector<PatternToken> ParsePattern(const std::u32string& pattern) {
  std::vector<PatternToken> tokens;
  for (size_t i = 0; i < pattern.size(); ++i) {
    PatternToken token;
    const char32_t ch = pattern[i];
    if (ch == U'*') {
      if (!tokens.empty() && tokens.back().kind == PatternToken::Kind::AnyRun) continue;
      token.kind = PatternToken::Kind::AnyRun;
    } else if (ch == U'?') {
      token.kind = PatternToken::Kind::AnyChar;
    } else if (ch == U'#') {
      token.kind = PatternToken::Kind::Digit;
    } else if (ch == U'[') {
      const size_t close = pattern.find(U']', i + 1);
      if (close == std::u32string::npos) throw Error(kErrInvalidPatternString, "Invalid pattern string");
      size_t j = i + 1;
      if (j < close && pattern[j] == U'!') {
        token.negated = true;
        ++j;
      }
      const bool emptyList = j == close;
      for (; j < close; ++j) {
        if (j + 2 < close && pattern[j + 1] == U'-') {
          if (pattern[j] > pattern[j + 2]) throw Error(kErrInvalidPatternString, "Invalid pattern string");
          token.ranges.emplace_back(pattern[j], pattern[j + 2]);
          j += 2;
        } else {
          token.ranges.emplace_back(pattern[j], pattern[j]);
        }
      }
      i = close;
      // "[]" stands for the zero-length string: it matches nothing and takes nothing.
      if (emptyList && !token.negated) continue;
      token.kind = PatternToken::Kind::List;
    } else {
      token.literal = ch;
    }
    tokens.push_back(std::move(token));
  }
  return tokens;
}

bool TokenMatches(const PatternToken& token, char32_t ch) {
  switch (token.kind) {
    case PatternToken::Kind::Literal: return token.literal == ch;
    case PatternToken::Kind::AnyChar: return true;
    case PatternToken::Kind::Digit: return IsDigit(ch);
    case PatternToken::Kind::List: {
      bool inList = false;
      for (const auto& [low, high] : token.ranges) inList = inList || (ch >= low && ch <= high);
      return inList != token.negated;
    }
    case PatternToken::Kind::AnyRun: return true;
  }
  return false;
}

}  // namespace

std::u16string FoldUnits(const std::u16string& text) {
  std::u16string out = text;
  for (size_t i = 0; i < out.size();) {
    UChar32 ch = 0;
    size_t next = i;
    U16_NEXT(out.data(), next, out.size(), ch);
    const UChar32 folded = u_foldCase(ch, U_FOLD_CASE_DEFAULT);
    if (U16_LENGTH(folded) == static_cast<int32_t>(next - i)) {
      size_t k = i;
      U16_APPEND_UNSAFE(out.data(), k, folded);
    }
    i = next;
  }
  return out;
}

std::u16string Utf8ToUtf16(std::string_view text) {
  const icu::UnicodeString u = ToIcu(text);
  return std::u16string(u.getBuffer(), static_cast<size_t>(u.length()));
}

std::string Utf16ToUtf8(std::u16string_view text) {
  return FromIcu(icu::UnicodeString(text.data(), static_cast<int32_t>(text.size())));
}

namespace {

// Length of the well-formed UTF-8 sequence at text[at], or 0 when none starts there; `valid`
// then holds how many leading bytes formed a valid prefix (at least 1: the maximal
// ill-formed subsequence that one U+FFFD replaces).
size_t Utf8SequenceAt(std::string_view text, size_t at, size_t& valid) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char b0 = byte(at);
  valid = 1;
  if (b0 < 0x80) return 1;
  size_t length = 0;
  unsigned char lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
  if (b0 >= 0xC2 && b0 <= 0xDF) length = 2;
  else if (b0 == 0xE0) { length = 3; lo = 0xA0; }
  else if (b0 >= 0xE1 && b0 <= 0xEC) length = 3;
  else if (b0 == 0xED) { length = 3; hi = 0x9F; }
  else if (b0 >= 0xEE && b0 <= 0xEF) length = 3;
  else if (b0 == 0xF0) { length = 4; lo = 0x90; }
  else if (b0 >= 0xF1 && b0 <= 0xF3) length = 4;
  else if (b0 == 0xF4) { length = 4; hi = 0x8F; }
  else return 0;
  for (size_t k = 1; k < length; ++k) {
    if (at + k >= text.size()) return 0;
    const unsigned char b = byte(at + k);
    const unsigned char min = k == 1 ? lo : 0x80, max = k == 1 ? hi : 0xBF;
    if (b < min || b > max) return 0;
    valid = k + 1;
  }
  return length;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  size_t valid = 0;
  for (size_t at = 0; at < text.size();) {
    const size_t n = Utf8SequenceAt(text, at, valid);
    if (n == 0) return false;
    at += n;
  }
  return true;
}

size_t Utf8SequenceLength(std::string_view text, size_t at) {
  size_t valid = 0;
  return Utf8SequenceAt(text, at, valid);
}

std::string ToValidUtf8(std::string_view text) {
  if (IsValidUtf8(text)) return std::string(text);
  std::string out;
  out.reserve(text.size() + 8);
  size_t valid = 0;
  for (size_t at = 0; at < text.size();) {
    const size_t n = Utf8SequenceAt(text, at, valid);
    if (n == 0) {
      out += "\xEF\xBF\xBD";
      at += valid;
    } else {
      out.append(text, at, n);
      at += n;
    }
  }
  return out;
}

int CompareNoCase(std::string_view a, std::string_view b) {
  const int8_t result =
      ToIcu(a).caseCompare(ToIcu(b), U_FOLD_CASE_DEFAULT | U_COMPARE_CODE_POINT_ORDER);
  return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

bool EqualsNoCase(std::string_view a, std::string_view b) { return CompareNoCase(a, b) == 0; }

std::u16string CaseFolded(std::string_view text) {
  icu::UnicodeString u = ToIcu(text);
  u.foldCase(U_FOLD_CASE_DEFAULT);
  return std::u16string(u.getBuffer(), static_cast<size_t>(u.length()));
}

std::string UCase(std::string_view text) { return FromIcu(ToIcu(text).toUpper(icu::Locale::getRoot())); }

std::string LCase(std::string_view text) { return FromIcu(ToIcu(text).toLower(icu::Locale::getRoot())); }

std::string Trim(std::string_view text) {
  const size_t begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) return {};
  return std::string(text.substr(begin, text.find_last_not_of(' ') - begin + 1));
}

bool Like(std::string_view text, std::string_view pattern, bool ignoreCase) {
  const std::u32string s = CodePoints(text, ignoreCase);
  const std::vector<PatternToken> tokens = ParsePattern(CodePoints(pattern, ignoreCase));
  // Every token but `*` takes exactly one character, so the classic greedy match with
  // backtracking to the last `*` is complete.
  size_t si = 0;
  size_t ti = 0;
  size_t starToken = std::string::npos;
  size_t starText = 0;
  while (si < s.size()) {
    if (ti < tokens.size() && tokens[ti].kind == PatternToken::Kind::AnyRun) {
      starToken = ti++;
      starText = si;
    } else if (ti < tokens.size() && TokenMatches(tokens[ti], s[si])) {
      ++ti;
      ++si;
    } else if (starToken != std::string::npos) {
      ti = starToken + 1;
      si = ++starText;
    } else {
      return false;
    }
  }
  while (ti < tokens.size() && tokens[ti].kind == PatternToken::Kind::AnyRun) ++ti;
  return ti == tokens.size();
}

int NaturalCompare(std::string_view a, std::string_view b) {
  const std::u32string x = CodePoints(a, true);
  const std::u32string y = CodePoints(b, true);
  size_t i = 0;
  size_t j = 0;
  while (i < x.size() && j < y.size()) {
    if (IsDigit(x[i]) && IsDigit(y[j])) {
      // Compare the runs by value: skip leading zeros, then the longer run is larger, then
      // the first differing digit decides.
      while (i < x.size() && x[i] == U'0') ++i;
      while (j < y.size() && y[j] == U'0') ++j;
      size_t ei = i;
      size_t ej = j;
      while (ei < x.size() && IsDigit(x[ei])) ++ei;
      while (ej < y.size() && IsDigit(y[ej])) ++ej;
      if (ei - i != ej - j) return ei - i < ej - j ? -1 : 1;
      for (; i < ei; ++i, ++j) {
        if (x[i] != y[j]) return x[i] < y[j] ? -1 : 1;
      }
      continue;
    }
    if (x[i] != y[j]) return x[i] < y[j] ? -1 : 1;
    ++i;
    ++j;
  }
  if (i < x.size()) return 1;
  if (j < y.size()) return -1;
  return 0;
}

namespace {

// The case-folded characters of a text, for a natural sort key: ASCII folded on the spot,
// anything else through ICU. Calls put(code point) for each.
template <class F>
void ForEachFolded(std::string_view text, F&& put) {
  const bool ascii = std::all_of(text.begin(), text.end(),
                                 [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
  if (!ascii) {
    for (const char32_t ch : CodePoints(text, true)) put(ch);
    return;
  }
  for (const char ch : text)
    put(static_cast<char32_t>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch));
}

}  // namespace

std::string NaturalSortKey(std::string_view text) {
  std::string key;
  AppendNaturalSortKey(key, text);
  return key;
}

void AppendNaturalSortKey(std::string& key, std::string_view text) {
  // Characters go in as UTF-8, whose bytes order as the code points do, and no character's
  // bytes are the start of another's. A run of digits ranks against another character as any
  // digit does (no other character lies between "0" and "9"), against another run by its
  // value: the count of its digits without the leading zeros (one byte below 255, else 255 and
  // four bytes), then those digits.
  std::string digits;  // the run being read, without its leading zeros
  bool inRun = false;
  const auto endRun = [&] {
    if (!inRun) return;
    key += '0';
    const auto count = static_cast<uint32_t>(digits.size());
    if (count < 0xFF) {
      key += static_cast<char>(count);
    } else {
      key += static_cast<char>(0xFF);
      for (int shift = 24; shift >= 0; shift -= 8)
        key += static_cast<char>((count >> shift) & 0xFF);
    }
    key += digits;
    digits.clear();
    inRun = false;
  };
  ForEachFolded(text, [&](char32_t ch) {
    if (IsDigit(ch)) {
      if (!(digits.empty() && ch == U'0')) digits += static_cast<char>(ch);
      inRun = true;
      return;
    }
    endRun();
    AppendUtf8(key, ch);
  });
  endRun();
}

int32_t Len(std::string_view text) { return ToIcu(text).length(); }

std::string Left(std::string_view text, int32_t count) {
  if (count < 0) throw Error(kErrInvalidProcedureCall, "Invalid procedure call or argument");
  return FromIcu(ToIcu(text).tempSubString(0, count));
}

std::string Mid(std::string_view text, int32_t start, int32_t count) {
  if (start < 1) throw Error(kErrInvalidProcedureCall, "Invalid procedure call or argument");
  const icu::UnicodeString u = ToIcu(text);
  return FromIcu(u.tempSubString(start - 1, count < 0 ? u.length() : count));
}

int32_t InStr(int32_t start, std::string_view text, std::string_view find, bool ignoreCase) {
  if (start < 1) throw Error(kErrInvalidProcedureCall, "Invalid procedure call or argument");
  std::u16string s = Utf8ToUtf16(text);
  std::u16string f = Utf8ToUtf16(find);
  if (static_cast<size_t>(start) > s.size() + 1) return 0;
  if (f.empty()) return start;
  if (ignoreCase) {
    s = FoldUnits(s);
    f = FoldUnits(f);
  }
  const size_t at = s.find(f, static_cast<size_t>(start - 1));
  return at == std::u16string::npos ? 0 : static_cast<int32_t>(at) + 1;
}

std::string Replace(std::string_view text, std::string_view find, std::string_view with) {
  VELMORA_CHECK(!find.empty());
  std::string out;
  size_t from = 0;
  for (size_t at = text.find(find); at != std::string_view::npos; at = text.find(find, from)) {
    out.append(text, from, at - from);
    out.append(with);
    from = at + find.size();
  }
  out.append(text, from);
  return out;
}

}  // namespace runtime
