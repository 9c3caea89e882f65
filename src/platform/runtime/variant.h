// Variant: the runtime's value of any type, as automation calls pass it. Empty, Boolean,
// 16- and 32-bit integers, Double, String, arrays with their bounds, and object references.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/runtime/error.h"

namespace runtime {

// Base of every object that a Variant can refer to (automation objects of the stand-ins).
class Object {
 public:
  virtual ~Object() = default;
};
using ObjectRef = std::shared_ptr<Object>;

class Variant;

// An array with its bounds: one or two dimensions, each with a lower and an upper bound.
// Elements are stored row-major (the last index varies fastest).
struct VariantArray {
  struct Bounds {
    int32_t lower = 0;
    int32_t upper = -1;  // upper < lower: an empty dimension
    int32_t Count() const { return upper < lower ? 0 : upper - lower + 1; }
    bool operator==(const Bounds&) const = default;
  };
  std::vector<Bounds> dims;
  std::vector<Variant> items;

  // Element by indices (one per dimension); throws Error 9 (subscript out of range).
  Variant& At(std::initializer_list<int32_t> index);
  const Variant& At(std::initializer_list<int32_t> index) const;
};

enum class VarType { Empty, Boolean, Integer, Long, Double, String, Array, Object };

class Variant {
 public:
  Variant() = default;
  Variant(bool v) : value_(v) {}                // NOLINT: implicit as in the runtime
  Variant(int16_t v) : value_(v) {}             // NOLINT
  Variant(int32_t v) : value_(v) {}             // NOLINT
  Variant(double v) : value_(v) {}              // NOLINT
  Variant(std::string v) : value_(std::move(v)) {}  // NOLINT
  Variant(const char* v) : value_(std::string(v)) {}  // NOLINT
  Variant(VariantArray v) : value_(std::make_shared<VariantArray>(std::move(v))) {}  // NOLINT
  Variant(ObjectRef v) : value_(std::move(v)) {}  // NOLINT

  // A one-dimensional array with lower bound 0.
  static Variant Array(std::vector<Variant> items);
  // A one-dimensional array of doubles with lower bound 0 (points, vectors).
  static Variant Doubles(const std::vector<double>& values);

  VarType Type() const;
  bool IsEmpty() const { return Type() == VarType::Empty; }
  bool IsNumeric() const;  // as the runtime: Empty and Boolean count, text when it parses

  bool AsBool() const;        // Error 13 for what does not convert
  int16_t AsInteger() const;  // Error 6 on overflow, 13 for text that is not a number
  int32_t AsLong() const;
  double AsDouble() const;
  std::string AsString() const;  // numbers in the runtime's general text form
  const VariantArray& AsArray() const;  // Error 13 when not an array
  VariantArray& AsArray();
  const ObjectRef& AsObject() const;  // Error 424 when not an object
  std::vector<double> AsDoubles() const;  // an array of numbers, as doubles

  bool operator==(const Variant& other) const;

 private:
  std::variant<std::monostate, bool, int16_t, int32_t, double, std::string,
               std::shared_ptr<VariantArray>, ObjectRef>
      value_;
};

}  // namespace runtime
