// Wild-card matching over case-folded code points: the pattern is split into alternatives,
// each parsed into tokens, and matched by backtracking over the star tokens.
#include "platform/simcad/wildcard.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <utility>
#include <vector>

namespace simcad {
namespace {

// Text and pattern are both decoded to code points, so a `?` consumes one character however many
// UTF-8 bytes it takes. The pattern then becomes alternatives holding lists of tokens, with
// literals and set bounds folded once while parsing; a text character is folded only when it is
// compared with them. The alternatives are tried from left to right, and the first whose match
// result differs from its negation flag settles the answer as true. The digit, letter and
// non-alphanumeric tests look at the unfolded character.
std::vector<UChar32> Decode(std::string_view text) {
  std::vector<UChar32> out;
  const auto* s = reinterpret_cast<const uint8_t*>(text.data());
  const int32_t length = static_cast<int32_t>(text.size());
  int32_t i = 0;
  while (i < length) {
    UChar32 c;
    U8_NEXT(s, i, length, c);
    // U8_NEXT gives a negative value for an ill-formed sequence. Storing U+FFFD instead keeps a
    // position for it, so `?` and `*` can still consume it.
    out.push_back(c < 0 ? 0xFFFD : c);
  }
  return out;
}

UChar32 Fold(UChar32 c) { return u_foldCase(c, U_FOLD_CASE_DEFAULT); }

enum class TokenKind { kLiteral, kAnyOne, kStar, kDigit, kLetter, kNonAlnum, kSet };

struct Token {
  TokenKind kind = TokenKind::kLiteral;
  UChar32 literal = 0;  // folded
  bool negated = false;  // for kSet
  std::vector<std::pair<UChar32, UChar32>> ranges;  // for kSet, folded ends
};

struct Alternative {
  bool negated = false;
  std::vector<Token> tokens;
};

// Reads a bracket expression starting after '['; returns false when there is no closing ']'.
bool ReadSet(const std::vector<UChar32>& p, size_t& i, Token& token) {
  // The scan runs on a copy of the position; the caller's index moves only once the closing
  // bracket is found.
  size_t j = i;
  token.kind = TokenKind::kSet;
  if (j < p.size() && p[j] == '~') {
    token.negated = true;
    ++j;
  }
  std::vector<UChar32> members;
  // Runs parallel to members, so that a hyphen written after a backquote stays a plain member and
  // forms no range.
  std::vector<bool> escaped;
  bool closed = false;
  // A ']' right after '[' or '[~' is a member, as in most bracket syntaxes.
  bool first = true;
  while (j < p.size()) {
    UChar32 c = p[j];
    if (c == ']' && !first) {
      closed = true;
      ++j;
      break;
    }
    if (c == '`' && j + 1 < p.size()) {
      members.push_back(p[j + 1]);
      escaped.push_back(true);
      j += 2;
    } else {
      members.push_back(c);
      escaped.push_back(false);
      ++j;
    }
    first = false;
  }
  if (!closed) return false;
  for (size_t k = 0; k < members.size(); ++k) {
    // A range needs a member on both sides of the hyphen: [a-c] gives the one range a to c, while
    // in [a-] the test fails at k = 0 and both characters become members of their own.
    const bool isRange = k + 2 < members.size() && members[k + 1] == '-' && !escaped[k + 1];
    if (isRange) {
      token.ranges.emplace_back(Fold(members[k]), Fold(members[k + 2]));
      // Together with the loop's own increment this passes all three members of the range.
      k += 2;
    } else {
      token.ranges.emplace_back(Fold(members[k]), Fold(members[k]));
    }
  }
  i = j;
  return true;
}

std::vector<Alternative> Parse(const std::vector<UChar32>& p) {
  // Starting with one alternative means that an empty pattern yields an empty token list, which
  // matches just the empty text.
  std::vector<Alternative> alternatives(1);
  bool atStart = true;
  for (size_t i = 0; i < p.size();) {
    Alternative& alt = alternatives.back();
    const UChar32 c = p[i];
    // A comma inside a closed set or after a backquote does not get here, because those branches
    // consume it.
    if (c == ',') {
      alternatives.emplace_back();
      atStart = true;
      ++i;
      continue;
    }
    // Only the first tilde of an alternative negates; in ~~a the second one is an ordinary
    // literal.
    if (atStart && c == '~') {
      alt.negated = true;
      atStart = false;
      ++i;
      continue;
    }
    atStart = false;
    Token token;
    switch (c) {
      case '`':
        token.literal = Fold(i + 1 < p.size() ? p[i + 1] : c);
        i += i + 1 < p.size() ? 2 : 1;
        break;
      case '*': token.kind = TokenKind::kStar; ++i; break;
      case '?': token.kind = TokenKind::kAnyOne; ++i; break;
      case '#': token.kind = TokenKind::kDigit; ++i; break;
      case '@': token.kind = TokenKind::kLetter; ++i; break;
      case '.': token.kind = TokenKind::kNonAlnum; ++i; break;
      case '[': {
        size_t j = i + 1;
        if (!ReadSet(p, j, token)) {
          // ReadSet may have changed the kind and the negation before it failed, so the token is
          // reset before the bracket becomes a literal.
          token = Token{};
          token.literal = c;
          ++i;
        } else {
          i = j;
        }
        break;
      }
      default: token.literal = Fold(c); ++i; break;
    }
    alt.tokens.push_back(std::move(token));
  }
  return alternatives;
}

bool MatchesOne(const Token& token, UChar32 c) {
  switch (token.kind) {
    case TokenKind::kLiteral: return Fold(c) == token.literal;
    case TokenKind::kAnyOne: return true;
    case TokenKind::kStar: return true;
    case TokenKind::kDigit: return u_isdigit(c) != 0;
    case TokenKind::kLetter: return u_isalpha(c) != 0;
    case TokenKind::kNonAlnum: return u_isalnum(c) == 0;
    case TokenKind::kSet: {
      const UChar32 f = Fold(c);
      bool inside = false;
      for (const auto& [lo, hi] : token.ranges) inside = inside || (f >= lo && f <= hi);
      return inside != token.negated;
    }
  }
  return false;
}

// Classic two-pointer matching with backtracking to the last star.
bool MatchTokens(const std::vector<Token>& tokens, const std::vector<UChar32>& text) {
  size_t t = 0, p = 0;
  // SIZE_MAX means that no star has been passed yet. starT is the text position where the part
  // after the star was last tried.
  size_t starP = SIZE_MAX, starT = 0;
  while (t < text.size()) {
    // The star must be tested before MatchesOne, which accepts a star and would make it consume
    // exactly one character.
    if (p < tokens.size() && tokens[p].kind == TokenKind::kStar) {
      starP = p++;
      starT = t;
    } else if (p < tokens.size() && MatchesOne(tokens[p], text[t])) {
      ++p;
      ++t;
    } else if (starP != SIZE_MAX) {
      // The last star takes one more character and the rest is tried again. With *ab against aab,
      // b fails at index 1, so matching resumes with a at index 1 and succeeds.
      p = starP + 1;
      t = ++starT;
    } else {
      return false;
    }
  }
  while (p < tokens.size() && tokens[p].kind == TokenKind::kStar) ++p;
  // Leftover stars can match nothing, but another token left over means that the text ended too
  // soon.
  return p == tokens.size();
}

}  // namespace

bool WildcardMatch(std::string_view text, std::string_view pattern) {
  const std::vector<UChar32> t = Decode(text);
  for (const Alternative& alt : Parse(Decode(pattern))) {
    // A negated alternative succeeds by not matching, so ~A*,B accepts C and B but refuses AB.
    if (MatchTokens(alt.tokens, t) != alt.negated) return true;
  }
  return false;
}

}  // namespace simcad
