// Text as the language runtime and Windows treat it: comparison without regard to case for any
// script (ICU case folding), the pattern operator, the natural (logical) comparison, case
// mapping, UTF-8 / UTF-16 conversion, and the few string functions counted in UTF-16 units.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace runtime {

// UTF-8 <-> UTF-16. Ill-formed input is replaced by U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

// Whether `text` is well-formed UTF-8 (no overlong forms, surrogates or code points past
// U+10FFFF). Text from outside passes ToValidUtf8 once, at the edge where it is read: each
// maximal ill-formed subsequence becomes one U+FFFD, as ICU and the WHATWG decoder do.
bool IsValidUtf8(std::string_view text);
std::string ToValidUtf8(std::string_view text);
// The length of the well-formed UTF-8 sequence that starts at text[at] (1 for ASCII), or 0 when
// none starts there.
size_t Utf8SequenceLength(std::string_view text, size_t at);

// Compares with full case folding, then by code point: -1, 0 or 1.
int CompareNoCase(std::string_view a, std::string_view b);
bool EqualsNoCase(std::string_view a, std::string_view b);
// The form CompareNoCase compares (full case folding, as UTF-16): two texts compare equal
// exactly when their folded forms are equal, so the form can be hashed.
std::u16string CaseFolded(std::string_view text);

// Case mapping of the root locale, any script.
std::string UCase(std::string_view text);
std::string LCase(std::string_view text);

// The text case-folded code point by code point where the folded form keeps its length in
// UTF-16 units, so that a position in the folded text is the same position in the original
// (InStr without regard to case compares so).
std::u16string FoldUnits(const std::u16string& text);

// Drops blanks (U+0020) at both ends, as the runtime's Trim.
std::string Trim(std::string_view text);

// The pattern operator: `*` any run of characters, `?` one character, `#` one digit 0-9,
// `[list]` one character of the list, `[!list]` one not in it; a list holds characters and
// ascending ranges `a-z`, a `-` first or last is itself; `[]` matches nothing (zero length).
// With ignoreCase characters and range ends are compared case-folded. A `[` without its `]`
// raises Error 93 (invalid pattern string).
bool Like(std::string_view text, std::string_view pattern, bool ignoreCase);

// The natural comparison of Windows' logical sort: runs of digits compare by their value
// (leading zeros do not count), everything else character by character without regard to
// case. -1, 0 or 1.
int NaturalCompare(std::string_view a, std::string_view b);
// A key whose byte order is the natural comparison's order: two texts compare as their keys
// compare (as unsigned bytes), and texts that compare equal have equal keys. Made once for a
// text that a sort compares many times.
std::string NaturalSortKey(std::string_view text);
// The same key, appended to `key`.
void AppendNaturalSortKey(std::string& key, std::string_view text);

// Length in UTF-16 units, as the runtime's Len.
int32_t Len(std::string_view text);
// The first `count` UTF-16 units (all of them when count >= Len).
std::string Left(std::string_view text, int32_t count);
// From the 1-based UTF-16 position `start`, `count` units (to the end when count < 0).
std::string Mid(std::string_view text, int32_t start, int32_t count = -1);
// The 1-based UTF-16 position of `find` in `text` from position `start`, 0 when absent.
// An empty `find` gives `start` (when start <= Len + 1).
int32_t InStr(int32_t start, std::string_view text, std::string_view find, bool ignoreCase);
// Every occurrence of `find` (non-empty) replaced by `with`, exact case.
std::string Replace(std::string_view text, std::string_view find, std::string_view with);

}  // namespace runtime
