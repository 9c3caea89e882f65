// Wild-card patterns as the CAD program matches names in selection filters: `#` a digit,
// `@` a letter, `.` a character that is neither, `*` any run, `?` any character, `~` first in
// a pattern negates it, `[...]` one of the characters, `[~...]` one not among them, `-` a
// range inside brackets, `,` between alternatives, and the backquote taking the next character
// literally. Characters are Unicode code points, compared without regard to case.
#pragma once

#include <string_view>

namespace simcad {

// True when `text` matches any alternative of `pattern`. An unclosed `[` and a trailing
// backquote stand for themselves.
bool WildcardMatch(std::string_view text, std::string_view pattern);

}  // namespace simcad
