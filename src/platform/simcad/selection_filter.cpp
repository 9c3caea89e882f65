// Filter parsing and evaluation. The top level is an implicit AND; "<AND"/"<OR" hold any number
// of members, "<XOR" exactly two, "<NOT" exactly one.
#include "platform/simcad/selection_filter.h"

#include <optional>
#include <vector>

#include "platform/runtime/text.h"
#include "platform/simcad/drawing.h"
#include "platform/simcad/wildcard.h"

namespace simcad {

// Turns the flat arrays of codes and values into a tree of groups and tests, then walks that tree
// for each entity. The constructor checks the syntax and the member counts, so evaluation can
// index the members of XOR and NOT nodes directly. A test whose value has a type unfit for its
// code does not throw, it just fails to match. Matching leaves the tree unchanged, so one filter
// can serve many entities.
struct SelectionFilter::Node {
  enum class Kind { kAnd, kOr, kXor, kNot, kTest };
  Kind kind = Kind::kAnd;
  std::vector<std::unique_ptr<Node>> members;
  // Code and value are set on kTest nodes alone, and members on groups alone.
  int16_t code = 0;
  runtime::Variant value;
};

namespace {

using Node = SelectionFilter::Node;

[[noreturn]] void BadFilter(const std::string& what) {
  throw runtime::Error(cad::kErrInvalidArgument, "Invalid argument: selection filter: " + what);
}

// Must accept the same codes as the switch in TestMatches: one accepted here without a case there
// would reach the failing check at its end.
bool KnownCode(int16_t code) {
  switch (code) {
    case 0: case 8: case 62: case 66: case 67: case 410: return true;
    default: return false;
  }
}

std::string Operator(const runtime::Variant& v) {
  if (v.Type() != runtime::VarType::String) BadFilter("a -4 entry needs an operator text");
  return runtime::UCase(v.AsString());
}

// Runs when a group closes, as only then is its member count final. The root is not closed this
// way, so an empty filter is accepted and, as an AND of nothing, matches every entity.
void CheckArity(const Node& n) {
  if (n.kind == Node::Kind::kNot && n.members.size() != 1) BadFilter("<NOT takes one member");
  if (n.kind == Node::Kind::kXor && n.members.size() != 2) BadFilter("<XOR takes two members");
  if ((n.kind == Node::Kind::kAnd || n.kind == Node::Kind::kOr) && n.members.empty()) {
    BadFilter("an empty group");
  }
}

// The integer of a numeric Variant, or nothing for text and other types.
std::optional<int64_t> IntegerOf(const runtime::Variant& v) {
  switch (v.Type()) {
    // True becomes -1, so it does not equal the 1 that codes 66 and 67 compare with.
    case runtime::VarType::Boolean: return v.AsBool() ? -1 : 0;
    case runtime::VarType::Integer:
    case runtime::VarType::Long: return v.AsLong();
    case runtime::VarType::Double: {
      const double d = v.AsDouble();
      // A double counts only if whole: 3.0 gives 3, but 2.5 truncates to 2, differs and so matches
      // nothing.
      if (d != static_cast<double>(static_cast<int64_t>(d))) return std::nullopt;
      return static_cast<int64_t>(d);
    }
    case runtime::VarType::Empty:
    case runtime::VarType::String:
    case runtime::VarType::Array:
    case runtime::VarType::Object: break;
  }
  return std::nullopt;
}

bool TestMatches(const Node& n, const EntityBase& e) {
  auto d = e.drawing.lock();
  const bool isText = n.value.Type() == runtime::VarType::String;
  // The entity's property is the subject and the filter's value the pattern, so wildcards work
  // only on the filter's side.
  auto text = [&](const std::string& property) {
    return isText && WildcardMatch(property, n.value.AsString());
  };
  auto number = [&](int64_t property) {
    const auto v = IntegerOf(n.value);
    return v.has_value() && *v == property;
  };
  switch (n.code) {
    case 0: return text(e.DxfName());
    case 8: return text(e.layer);
    case 410: return e.space != nullptr && text(e.space->LayoutName());
    case 62: return number(e.color);
    case 66: return number(e.AttributesFollow() ? 1 : 0);
    case 67: return e.space != nullptr && number(e.space->IsPaper() ? 1 : 0);
    default: break;
  }
  VELMORA_CHECK(false);
  return false;
}

// AND and OR stop at the first member that decides them. For example, an OR of layer "A" and color
// 1 does not test the color of an entity on layer "A".
bool Evaluate(const Node& n, const EntityBase& e) {
  switch (n.kind) {
    case Node::Kind::kTest: return TestMatches(n, e);
    case Node::Kind::kAnd:
      for (const auto& m : n.members) {
        if (!Evaluate(*m, e)) return false;
      }
      return true;
    case Node::Kind::kOr:
      for (const auto& m : n.members) {
        if (Evaluate(*m, e)) return true;
      }
      return false;
    case Node::Kind::kXor: return Evaluate(*n.members[0], e) != Evaluate(*n.members[1], e);
    case Node::Kind::kNot: return !Evaluate(*n.members[0], e);
  }
  return false;
}

}  // namespace

SelectionFilter::SelectionFilter(const cad::Filter& filter) : root_(std::make_unique<Node>()) {
  if (filter.codes.size() != filter.values.size()) BadFilter("codes and values differ in length");
  // The innermost open group is at the back. The raw pointers stay good while the members vectors
  // grow, because each node is owned through a unique_ptr and does not move.
  std::vector<Node*> stack{root_.get()};
  for (size_t i = 0; i < filter.codes.size(); ++i) {
    const int16_t code = filter.codes[i];
    const runtime::Variant& value = filter.values[i];
    if (code == -4) {
      const std::string op = Operator(value);
      Node::Kind kind;
      if (op == "<AND") kind = Node::Kind::kAnd;
      else if (op == "<OR") kind = Node::Kind::kOr;
      else if (op == "<XOR") kind = Node::Kind::kXor;
      else if (op == "<NOT") kind = Node::Kind::kNot;
      else {
        const std::string closing = op == "AND>" ? "AND" : op == "OR>" ? "OR" : op == "XOR>" ? "XOR"
                                    : op == "NOT>" ? "NOT" : "";
        if (closing.empty()) BadFilter("unknown operator " + value.AsString());
        Node* top = stack.back();
        // The root is itself an AND, so without the size test a stray "AND>" would pop it and
        // leave the stack empty for the next entry.
        const bool fits = stack.size() > 1 &&
                          ((closing == "AND" && top->kind == Node::Kind::kAnd) ||
                           (closing == "OR" && top->kind == Node::Kind::kOr) ||
                           (closing == "XOR" && top->kind == Node::Kind::kXor) ||
                           (closing == "NOT" && top->kind == Node::Kind::kNot));
        if (!fits) BadFilter("unbalanced " + value.AsString());
        CheckArity(*top);
        stack.pop_back();
        continue;
      }
      auto group = std::make_unique<Node>();
      group->kind = kind;
      // Taken before the move, which leaves group null.
      Node* raw = group.get();
      stack.back()->members.push_back(std::move(group));
      stack.push_back(raw);
      continue;
    }
    if (!KnownCode(code)) BadFilter("group code " + std::to_string(code));
    auto test = std::make_unique<Node>();
    test->kind = Node::Kind::kTest;
    test->code = code;
    test->value = value;
    stack.back()->members.push_back(std::move(test));
  }
  // Only the root may remain: "<OR" and a test without "OR>" leave two nodes here.
  if (stack.size() != 1) BadFilter("a group is not closed");
}

// Defined here because destroying the unique_ptr needs the complete Node, which the header only
// declares.
SelectionFilter::~SelectionFilter() = default;
SelectionFilter::SelectionFilter(SelectionFilter&&) noexcept = default;

bool SelectionFilter::Matches(const EntityBase& entity) const { return Evaluate(*root_, entity); }

}  // namespace simcad
