// Text from outside (message texts, grid cells, captions, file names, fetched news) made fit
// for one line of the host's output: nothing in it can end the line, split a tab-separated
// dump or reach the terminal as a control sequence.
#pragma once

#include <string>
#include <string_view>

namespace velmora::host {

// The text with a line break (CR LF, LF) as \n, a lone CR as \r, a tab as \t, a backslash as
// \\, any other control character (U+0000 to U+001F, U+007F) and a byte that is no part of
// valid UTF-8 as \xHH, and a control character U+0080 to U+009F as \u00HH. Everything else,
// letters of every script included, stays as it is.
std::string Printable(std::string_view text);

}  // namespace velmora::host
