// The text of STEP files (the ISO 10303-21 exchange structure), checked before the kernel reads
// it: the kernel's parser recurses on nested lists, takes numbers beyond any double as infinite
// (on which its shape repair crashes or never ends), leaves a reference to a missing entity
// empty, which its transfer then follows, and its checks and transfer follow references
// recursively, for ever where they come back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace simcad::geom {

// How deep lists and typed parameters may nest within one entity (the entity's own parameter
// list is the first level), as in drawings and shape texts.
inline constexpr int kMaxStepNesting = 100;
// The longest token (string, keyword, number) the kernel's scanner holds is about 16,000
// characters; none that a writer makes is near this.
inline constexpr size_t kMaxStepToken = 8192;
// How long a chain of references may be (an entity naming one that names another ...): the
// kernel follows them recursively. A part's deepest chain is some 20 entities, and an assembly
// adds a few for each level.
inline constexpr uint32_t kMaxStepReferenceDepth = 1000;
// Entity numbers run from 1 to the largest the kernel's integers hold.
inline constexpr uint32_t kMaxStepEntity = 2147483647;

// What the check found besides faults: the largest magnitude of a real number in the file.
struct StepTextFacts {
  double largestNumber = 0;
};

// Nullopt when the kernel may read the text, else where and how it first goes wrong
// ("line 24, #12: ..."). The text must be a whole exchange structure: "ISO-10303-21;", the
// header section, one data section and "END-ISO-10303-21;", with nothing after it but white
// space and comments; every entity of the data section "#n = ...;" with a number from 1 to
// kMaxStepEntity used once, as a record or a complex of records; every parameter a string
// (apostrophes doubled inside), a number, an enumeration (.X.), a binary, "$", "*", a
// reference #n to an entity of the file, a typed parameter or a list, nested at most
// kMaxStepNesting deep; no entity referring back to itself, directly or through others, and no
// chain of references longer than kMaxStepReferenceDepth; every real number finite and below
// kMaxMagnitude (magnitude.h), as coordinates and sizes are in drawings; no token longer than kMaxStepToken; no control character but tabs and line
// breaks. Runs in time linear in the text's size; besides the text it keeps some 40 bytes for
// each entity and each reference.
std::optional<std::string> CheckStepText(std::string_view text, StepTextFacts* facts = nullptr);

// "line N, #entity: what", N the line on which the entity is defined (for faults that the
// kernel finds in a text that passed the check).
std::string StepEntityFault(std::string_view text, uint32_t entity, const std::string& what);

}  // namespace simcad::geom
