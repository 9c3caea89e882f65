// The check of STEP text. One pass walks the exchange structure token by token as the kernel's
// scanner and parser take it, refusing at once what they would take wrongly (a number beyond any
// double, lists nested deeper than its parser's stack, a token longer than its scanner's buffer),
// and keeps the number of every entity and of every reference; at the end both are sorted (radix
// sort, linear) to find numbers used twice and references to entities the file does not have.
// Only then is the text walked a second time, to name the place of the first such fault.
#include "platform/simcad/geom/step_text_check.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <new>
#include <span>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/simcad/geom/chain_walk.h"
#include "platform/simcad/geom/magnitude.h"

namespace simcad::geom {
namespace {

constexpr std::string_view kStart = "ISO-10303-21;";
constexpr std::string_view kEnd = "END-ISO-10303-21;";
constexpr std::string_view kHeader = "HEADER;";
constexpr std::string_view kData = "DATA;";
constexpr std::string_view kEndSection = "ENDSEC;";

struct BadText {
  size_t at;
  std::string what;
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// The letters of keywords and enumerations: capitals and the underscore.
bool IsUpper(char c) { return (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsHex(char c) { return IsDigit(c) || (c >= 'A' && c <= 'F'); }
bool IsControl(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u < 0x20 && !IsSpace(c)) || u == 0x7f;
}
// Where a number or a reference ends.
bool IsDelimiter(char c) { return IsSpace(c) || c == ',' || c == ')' || c == '(' || c == ';' || c == '/'; }

size_t LineAt(std::string_view text, size_t at) {
  return 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// Sorts by the upper 32 bits (an entity's number; the lower ones say where it came from), in two
// stable passes of 16 bits each: time linear in the count.
void SortByNumber(std::vector<uint64_t>& keys) {
  std::vector<uint64_t> scratch(keys.size());
  for (int shift = 32; shift < 64; shift += 16) {
    std::vector<size_t> start(65537, 0);
    for (uint64_t k : keys) ++start[((k >> shift) & 0xffff) + 1];
    for (size_t b = 1; b < start.size(); ++b) start[b] += start[b - 1];
    for (uint64_t k : keys) scratch[start[(k >> shift) & 0xffff]++] = k;
    keys.swap(scratch);
  }
}

uint32_t NumberOf(uint64_t key) { return static_cast<uint32_t>(key >> 32); }
uint32_t PlaceOf(uint64_t key) { return static_cast<uint32_t>(key); }

class Checker {
 public:
  // What a second walk looks for, to fail at its first place in the file.
  enum class Find { kNothing, kEntity, kSecondDefinition, kMissingReference };

  explicit Checker(std::string_view text) : text_(text) {}

  // The second walk: `defined` are the entities' numbers, sorted, each once.
  void FindOnly(Find find, const std::vector<uint32_t>* defined, uint32_t entity = 0, std::string what = "") {
    find_ = find;
    sortedIds_ = defined;
    entity_ = entity;
    what_ = std::move(what);
    if (find == Find::kSecondDefinition) firstAt_.assign(defined->size(), std::string_view::npos);
  }

  void Run() {
    Start();
    Header();
    Data();
    Finish();
    if (find_ == Find::kNothing) Resolve();
  }

  double LargestNumber() const { return largest_; }

 private:
  // ------------------------------------------------------------------ tokens

  [[noreturn]] void Fail(const std::string& what) const { FailAt(pos_, what); }
  [[noreturn]] void FailAt(size_t at, const std::string& what) const {
    throw BadText{at, context_.empty() ? what : context_ + ": " + what};
  }

  static std::string Quoted(std::string_view token) {
    std::string out = "\"";
    for (char c : token.substr(0, 40)) out += (IsControl(c) || IsSpace(c)) && c != ' ' ? '?' : c;
    return out + (token.size() > 40 ? "...\"" : "\"");
  }
  // Up to the next white space, for an error.
  std::string_view Word(size_t at) const {
    size_t end = at;
    while (end < text_.size() && !IsSpace(text_[end]) && end - at < 41) ++end;
    return text_.substr(at, std::max<size_t>(end - at, 1));
  }

  // White space and comments; any other control character is refused.
  void SkipSpace() {
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (IsSpace(c)) {
        ++pos_;
      } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '*') {
        const size_t end = text_.find("*/", pos_ + 2);
        if (end == std::string_view::npos) Fail("the file ends inside a comment");
        pos_ = end + 2;
      } else if (IsControl(c)) {
        Fail("a control character (byte " + std::to_string(static_cast<unsigned char>(c)) + ")");
      } else {
        return;
      }
    }
  }

  // The next character after white space; `what` names what should follow when the file ends.
  char Next(std::string_view what) {
    SkipSpace();
    if (pos_ == text_.size()) Fail("the file ends where " + std::string(what) + " should follow");
    return text_[pos_];
  }
  void Expect(char c, std::string_view what) {
    if (Next(what) != c) Fail("expected " + std::string(what) + ", not " + Quoted(Word(pos_)));
    ++pos_;
  }
  // One of the section tokens, which the kernel takes only as written ("ENDSEC;", no space).
  bool At(std::string_view token) {
    SkipSpace();
    return text_.substr(pos_, token.size()) == token;
  }
  void ExpectToken(std::string_view token, std::string_view otherwise) {
    if (!At(token)) {
      if (pos_ == text_.size()) Fail("the file ends where \"" + std::string(token) + "\" should follow");
      Fail("expected " + std::string(otherwise) + ", not " + Quoted(Word(pos_)));
    }
    pos_ += token.size();
  }

  void TokenLength(size_t start, const char* what) const {
    if (pos_ - start > kMaxStepToken) {
      FailAt(start, std::string(what) + " of more than " + std::to_string(kMaxStepToken) + " characters");
    }
  }

  // A keyword: capitals, digits and underscores, a capital first; "!" first for one of the
  // writer's own.
  void Keyword() {
    const size_t start = pos_;
    if (pos_ < text_.size() && text_[pos_] == '!') ++pos_;
    if (pos_ == text_.size() || !IsUpper(text_[pos_])) {
      FailAt(start, "expected a keyword (capitals, digits and underscores), not " + Quoted(Word(start)));
    }
    while (pos_ < text_.size() && (IsUpper(text_[pos_]) || IsDigit(text_[pos_]))) ++pos_;
    TokenLength(start, "a keyword");
  }

  // "#" and the entity's number.
  uint32_t EntityNumber() {
    const size_t start = pos_++;
    while (pos_ < text_.size() && !IsDelimiter(text_[pos_]) && text_[pos_] != '=') ++pos_;
    const std::string_view digits = text_.substr(start + 1, pos_ - start - 1);
    uint64_t n = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (digits.empty() || !IsDigit(digits[0]) || end != digits.data() + digits.size()) {
      FailAt(start, "expected an entity number (# and digits), not " + Quoted(text_.substr(start, pos_ - start)));
    }
    if (error != std::errc() || n < 1 || n > kMaxStepEntity) {
      FailAt(start, "an entity number out of range (1 to " + std::to_string(kMaxStepEntity) + "): " +
                        Quoted(text_.substr(start, pos_ - start)));
    }
    return static_cast<uint32_t>(n);
  }

  // A string in apostrophes, an apostrophe inside written twice. Line breaks inside are taken
  // as the kernel takes them; other control characters are refused.
  void String() {
    const size_t start = pos_++;
    for (;;) {
      if (pos_ == text_.size()) FailAt(start, "the file ends inside a string");
      const char c = text_[pos_++];
      if (c == '\'') {
        if (pos_ < text_.size() && text_[pos_] == '\'') {
          ++pos_;
          continue;
        }
        break;
      }
      if (IsControl(c)) FailAt(pos_ - 1, "a control character (byte " + std::to_string(static_cast<unsigned char>(c)) + ") in a string");
    }
    TokenLength(start, "a string");
  }

  // A binary: in quotation marks, a digit 0 to 3 (the unused bits) and hexadecimal digits.
  void Binary() {
    const size_t start = pos_++;
    if (pos_ == text_.size() || text_[pos_] < '0' || text_[pos_] > '3') {
      FailAt(start, "expected a binary (\"0\" to \"3\" and hexadecimal digits), not " + Quoted(Word(start)));
    }
    ++pos_;
    while (pos_ < text_.size() && IsHex(text_[pos_])) ++pos_;
    if (pos_ == text_.size() || text_[pos_] != '"') {
      FailAt(start, "expected a binary (\"0\" to \"3\" and hexadecimal digits), not " + Quoted(Word(start)));
    }
    ++pos_;
    TokenLength(start, "a binary");
  }

  // An enumeration: a keyword between full stops (.T., .MILLI.).
  void Enumeration() {
    const size_t start = pos_++;
    const size_t letters = pos_;
    while (pos_ < text_.size() && (IsUpper(text_[pos_]) || IsDigit(text_[pos_]))) ++pos_;
    if (pos_ == letters || !IsUpper(text_[letters]) || pos_ == text_.size() || text_[pos_] != '.') {
      FailAt(start, "expected an enumeration (a keyword between full stops), not " + Quoted(Word(start)));
    }
    ++pos_;
    TokenLength(start, "an enumeration");
  }

  // A whole number (digits with an optional sign) within 32 bits, or a real one: digits, a full
  // stop, digits, and an exponent "E" with digits, finite and below kMaxMagnitude.
  void Number() {
    const size_t start = pos_;
    while (pos_ < text_.size() && !IsDelimiter(text_[pos_])) ++pos_;
    TokenLength(start, "a number");
    const std::string_view token = text_.substr(start, pos_ - start);
    size_t k = token[0] == '+' || token[0] == '-' ? 1 : 0;
    const size_t digits = k;
    while (k < token.size() && IsDigit(token[k])) ++k;
    bool real = false;
    bool wellFormed = k > digits;
    if (wellFormed && k < token.size()) {
      real = token[k] == '.';
      wellFormed = real;
      ++k;
      while (k < token.size() && IsDigit(token[k])) ++k;
      if (wellFormed && k < token.size()) {
        wellFormed = token[k] == 'E';
        ++k;
        if (k < token.size() && (token[k] == '+' || token[k] == '-')) ++k;
        const size_t exponent = k;
        while (k < token.size() && IsDigit(token[k])) ++k;
        wellFormed = wellFormed && k > exponent && k == token.size();
      }
    }
    if (!wellFormed) FailAt(start, "expected a number, not " + Quoted(token));
    const std::string_view value = token[0] == '+' ? token.substr(1) : token;
    if (!real) {
      int64_t n = 0;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
      if (error != std::errc() || n > std::numeric_limits<int32_t>::max() || n < -std::numeric_limits<int32_t>::max()) {
        FailAt(start, "a whole number beyond 32 bits: " + Quoted(token));
      }
      return;
    }
    double x = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), x);
    if (error == std::errc::result_out_of_range) {
      // Too small for a double reads as (almost) zero, as the kernel takes it; too large is none.
      const size_t e = value.find('E');
      if (e != std::string_view::npos && e + 1 < value.size() && value[e + 1] == '-') return;
      FailAt(start, "a number beyond any double: " + Quoted(token));
    }
    if (error != std::errc() || !std::isfinite(x)) FailAt(start, "expected a number, not " + Quoted(token));
    if (std::abs(x) >= kMaxMagnitude) {
      FailAt(start, "a number out of range: " + Quoted(token) + " (numbers stay below " + std::string(kMaxMagnitudeText) +
                        " in magnitude)");
    }
    largest_ = std::max(largest_, std::abs(x));
  }

  // ------------------------------------------------------------------ parameters and records

  // "(" parameters ")", the list being at `depth`; "(" has been read.
  void List(int depth, bool header) {
    if (depth > kMaxStepNesting) Fail("lists nested more than " + std::to_string(kMaxStepNesting) + " deep");
    if (Next("a parameter or \")\"") == ')') {
      ++pos_;
      return;
    }
    for (;;) {
      Parameter(depth, header);
      const char c = Next("\",\" or \")\"");
      ++pos_;
      if (c == ')') return;
      if (c != ',') {
        --pos_;
        Fail("expected \",\" or \")\", not " + Quoted(Word(pos_)));
      }
    }
  }

  void Parameter(int depth, bool header) {
    const char c = Next("a parameter");
    const size_t at = pos_;
    if (c == '\'') {
      String();
    } else if (c == '"') {
      Binary();
    } else if (c == '.' && !(pos_ + 1 < text_.size() && IsDigit(text_[pos_ + 1]))) {
      Enumeration();
    } else if (c == '$' || c == '*') {
      ++pos_;
    } else if (c == '#') {
      const uint32_t n = EntityNumber();
      if (header) FailAt(at, "a reference in the header");
      Reference(n, at);
    } else if (c == '(') {
      ++pos_;
      List(depth + 1, header);
    } else if (c == '+' || c == '-' || c == '.' || IsDigit(c)) {
      Number();
    } else if (IsUpper(c) || c == '!') {
      // A typed parameter: a keyword and one parameter in parentheses.
      Keyword();
      Expect('(', "\"(\" after the type's name");
      if (depth + 1 > kMaxStepNesting) Fail("lists nested more than " + std::to_string(kMaxStepNesting) + " deep");
      Parameter(depth + 1, header);
      Expect(')', "\")\" after the typed parameter");
    } else {
      Fail("expected a parameter, not " + Quoted(Word(pos_)));
    }
  }

  // A keyword and its parameters at `depth`.
  void Record(int depth, bool header) {
    Keyword();
    Expect('(', "\"(\" after the entity's name");
    List(depth, header);
  }

  // ------------------------------------------------------------------ sections

  void Start() {
    SkipSpace();
    if (text_.substr(pos_, kStart.size()) != kStart) Fail("expected \"ISO-10303-21;\" at the start: this is no STEP file");
    pos_ += kStart.size();
  }

  void Header() {
    ExpectToken(kHeader, "\"HEADER;\"");
    context_ = "the header";
    while (!At(kEndSection)) {
      if (pos_ == text_.size()) Fail("the file ends where \"ENDSEC;\" should follow");
      if (!IsUpper(text_[pos_]) && text_[pos_] != '!') Fail("expected a header entity or \"ENDSEC;\", not " + Quoted(Word(pos_)));
      Record(1, true);
      Expect(';', "\";\" after the header entity");
    }
    pos_ += kEndSection.size();
    context_.clear();
  }

  void Data() {
    ExpectToken(kData, "\"DATA;\" (one data section, without parameters)");
    while (!At(kEndSection)) {
      if (pos_ == text_.size()) Fail("the file ends where an entity or \"ENDSEC;\" should follow");
      if (text_[pos_] != '#') Fail("expected an entity (#n = ...;) or \"ENDSEC;\", not " + Quoted(Word(pos_)));
      const size_t at = pos_;
      const uint32_t n = EntityNumber();
      context_ = "#" + std::to_string(n);
      Define(n, at);
      Expect('=', "\"=\" after the entity's number");
      if (Next("the entity's record") == '(') {
        // A complex entity: the records of its parts in parentheses.
        ++pos_;
        do {
          if (!IsUpper(Next("a record")) && text_[pos_] != '!') Fail("expected a record, not " + Quoted(Word(pos_)));
          Record(2, false);
        } while (Next("a record or \")\"") != ')');
        ++pos_;
      } else {
        Record(1, false);
      }
      Expect(';', "\";\" after the entity");
      context_.clear();
    }
    pos_ += kEndSection.size();
    if (At(kData)) Fail("a second data section (the kernel reads only the first)");
  }

  void Finish() {
    ExpectToken(kEnd, "\"END-ISO-10303-21;\"");
    SkipSpace();
    if (pos_ != text_.size()) Fail("text after \"END-ISO-10303-21;\": " + Quoted(Word(pos_)));
  }

  // ------------------------------------------------------------------ entities and references

  void Define(uint32_t n, size_t at) {
    switch (find_) {
      case Find::kNothing:
        if (numbers_.size() == std::numeric_limits<uint32_t>::max() || references_.size() >= std::numeric_limits<uint32_t>::max()) {
          FailAt(at, "more entities or references than the check counts");
        }
        numbers_.push_back(n);
        firstReference_.push_back(static_cast<uint32_t>(references_.size()));
        return;
      case Find::kEntity:
        if (n == entity_) FailAt(at, what_);
        return;
      case Find::kSecondDefinition: {
        const auto k = static_cast<size_t>(std::lower_bound(sortedIds_->begin(), sortedIds_->end(), n) - sortedIds_->begin());
        if (firstAt_[k] == std::string_view::npos) {
          firstAt_[k] = at;
          return;
        }
        FailAt(at, "a second entity #" + std::to_string(n) + " (the first is on line " +
                       std::to_string(LineAt(text_, firstAt_[k])) + ")");
      }
      case Find::kMissingReference: return;
    }
  }

  void Reference(uint32_t n, size_t at) {
    switch (find_) {
      case Find::kNothing: references_.push_back(n); return;
      case Find::kMissingReference:
        if (!std::binary_search(sortedIds_->begin(), sortedIds_->end(), n)) {
          FailAt(at, "a reference to #" + std::to_string(n) + ", which the file does not have");
        }
        return;
      case Find::kEntity:
      case Find::kSecondDefinition: return;
    }
  }

  // Every entity number once, every reference to one of them, no entity referring back to
  // itself and no chain of references deeper than kMaxStepReferenceDepth. References are turned
  // into the places of the entities they name by sorting both by number; a fault is named by a
  // second walk.
  void Resolve() {
    const size_t count = numbers_.size();
    std::vector<uint64_t> entities(count);
    for (size_t k = 0; k < count; ++k) entities[k] = uint64_t{numbers_[k]} << 32 | k;
    SortByNumber(entities);
    for (size_t k = 1; k < count; ++k) {
      if (NumberOf(entities[k]) == NumberOf(entities[k - 1])) Again(Find::kSecondDefinition, entities);
    }
    {
      std::vector<uint64_t> references(references_.size());
      for (size_t r = 0; r < references_.size(); ++r) references[r] = uint64_t{references_[r]} << 32 | r;
      SortByNumber(references);
      size_t e = 0;
      for (uint64_t r : references) {
        while (e < count && NumberOf(entities[e]) < NumberOf(r)) ++e;
        if (e == count || NumberOf(entities[e]) != NumberOf(r)) Again(Find::kMissingReference, entities);
        references_[PlaceOf(r)] = PlaceOf(entities[e]);  // from now on, the place of the entity named
      }
    }
    firstReference_.push_back(static_cast<uint32_t>(references_.size()));
    Walk();
  }

  // Depth first through the references from each entity in file order: an entity met again
  // while its own references are being walked refers back to itself.
  void Walk() {
    const auto fault = FirstChainFault(
        numbers_.size(),
        [&](size_t entity) {
          return std::span<const uint32_t>(references_.data() + firstReference_[entity],
                                           firstReference_[entity + 1] - firstReference_[entity]);
        },
        kMaxStepReferenceDepth);
    if (!fault) return;
    if (!fault->cycle) {
      Again(Find::kEntity, {}, numbers_[fault->node],
            "references nested more than " + std::to_string(kMaxStepReferenceDepth) + " deep (each entity naming the next)");
    }
    Again(Find::kEntity, {}, numbers_[fault->node],
          fault->next == fault->node ? "a reference to itself"
                                     : "a reference to #" + std::to_string(numbers_[fault->next]) + ", which refers back to it");
  }

  // A second walk that fails where the fault first shows; `entities` are the keys sorted by number.
  [[noreturn]] void Again(Find find, const std::vector<uint64_t>& entities, uint32_t entity = 0, std::string what = "") const {
    std::vector<uint32_t> sorted;
    for (uint64_t e : entities) {
      if (sorted.empty() || sorted.back() != NumberOf(e)) sorted.push_back(NumberOf(e));
    }
    Checker again(text_);
    again.FindOnly(find, &sorted, entity, std::move(what));
    again.Run();
    throw BadText{0, "the second walk found no fault"};  // cannot happen: the first walk found one
  }

  std::string_view text_;
  size_t pos_ = 0;
  std::string context_;
  double largest_ = 0;
  std::vector<uint32_t> numbers_;         // by entity, in file order: its number
  std::vector<uint32_t> firstReference_;  // by entity: where its references begin in references_
  std::vector<uint32_t> references_;      // in file order: the number named, then the place of that entity
  Find find_ = Find::kNothing;
  const std::vector<uint32_t>* sortedIds_ = nullptr;
  uint32_t entity_ = 0;
  std::string what_;
  std::vector<size_t> firstAt_;  // by defined entity: where the walk met it first
};

std::string Located(std::string_view text, const BadText& bad) {
  return "line " + std::to_string(LineAt(text, bad.at)) + ", " + bad.what;
}

}  // namespace

std::optional<std::string> CheckStepText(std::string_view text, StepTextFacts* facts) {
  try {
    Checker checker(text);
    checker.Run();
    if (facts != nullptr) facts->largestNumber = checker.LargestNumber();
  } catch (const BadText& bad) {
    return Located(text, bad);
  } catch (const std::bad_alloc&) {
    return std::string("too large for the memory");
  }
  return std::nullopt;
}

std::string StepEntityFault(std::string_view text, uint32_t entity, const std::string& what) {
  try {
    Checker checker(text);
    checker.FindOnly(Checker::Find::kEntity, nullptr, entity, what);
    checker.Run();
  } catch (const BadText& bad) {
    return Located(text, bad);
  }
  return "#" + std::to_string(entity) + ": " + what;
}

}  // namespace simcad::geom
