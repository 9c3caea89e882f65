// Variant conversions as the runtime coerces values: Empty reads as "", 0 and false; True is
// -1 as a number; numbers become text in the general form; text becomes a number through the
// locale-aware conversion; integer conversions round halves to even and check their range.
#include "platform/runtime/variant.h"

#include <cmath>
#include <limits>

#include "platform/runtime/number.h"
#include "platform/runtime/text.h"

namespace runtime {
namespace {

[[noreturn]] void TypeMismatch() { throw Error(kErrTypeMismatch, "Type mismatch"); }

template <class Int>
Int ToInteger(double value) {
  const double rounded = std::nearbyint(value);  // the default rounding mode: halves to even
  if (!(rounded >= std::numeric_limits<Int>::min() && rounded <= std::numeric_limits<Int>::max())) {
    throw Error(kErrOverflow, "Overflow");
  }
  return static_cast<Int>(rounded);
}

}  // namespace

Variant& VariantArray::At(std::initializer_list<int32_t> index) {
  return const_cast<Variant&>(static_cast<const VariantArray&>(*this).At(index));
}

const Variant& VariantArray::At(std::initializer_list<int32_t> index) const {
  if (index.size() != dims.size()) throw Error(kErrSubscriptOutOfRange, "Subscript out of range");
  size_t offset = 0;
  size_t d = 0;
  for (const int32_t i : index) {
    const Bounds& b = dims[d++];
    if (i < b.lower || i > b.upper) throw Error(kErrSubscriptOutOfRange, "Subscript out of range");
    offset = offset * static_cast<size_t>(b.Count()) + static_cast<size_t>(i - b.lower);
  }
  VELMORA_CHECK(offset < items.size());
  return items[offset];
}

Variant Variant::Array(std::vector<Variant> items) {
  VariantArray array;
  array.dims.push_back({0, static_cast<int32_t>(items.size()) - 1});
  array.items = std::move(items);
  return Variant(std::move(array));
}

Variant Variant::Doubles(const std::vector<double>& values) {
  return Array(std::vector<Variant>(values.begin(), values.end()));
}

VarType Variant::Type() const {
  switch (value_.index()) {
    case 0: return VarType::Empty;
    case 1: return VarType::Boolean;
    case 2: return VarType::Integer;
    case 3: return VarType::Long;
    case 4: return VarType::Double;
    case 5: return VarType::String;
    case 6: return VarType::Array;
    default: return VarType::Object;
  }
}

bool Variant::IsNumeric() const {
  switch (Type()) {
    case VarType::Empty:
    case VarType::Boolean:
    case VarType::Integer:
    case VarType::Long:
    case VarType::Double: return true;
    case VarType::String: return TryParseNumber(std::get<std::string>(value_)).has_value();
    case VarType::Array:
    case VarType::Object: return false;
  }
  return false;
}

double Variant::AsDouble() const {
  switch (Type()) {
    case VarType::Empty: return 0;
    case VarType::Boolean: return std::get<bool>(value_) ? -1 : 0;
    case VarType::Integer: return std::get<int16_t>(value_);
    case VarType::Long: return std::get<int32_t>(value_);
    case VarType::Double: return std::get<double>(value_);
    case VarType::String: {
      const auto number = TryParseNumber(std::get<std::string>(value_));
      if (!number) TypeMismatch();
      return *number;
    }
    case VarType::Array:
    case VarType::Object: TypeMismatch();
  }
  TypeMismatch();
}

bool Variant::AsBool() const {
  if (Type() == VarType::Boolean) return std::get<bool>(value_);
  if (Type() == VarType::String) {
    const std::string& text = std::get<std::string>(value_);
    if (EqualsNoCase(Trim(text), "True")) return true;
    if (EqualsNoCase(Trim(text), "False")) return false;
  }
  return AsDouble() != 0;
}

int16_t Variant::AsInteger() const {
  if (Type() == VarType::Integer) return std::get<int16_t>(value_);
  return ToInteger<int16_t>(AsDouble());
}

int32_t Variant::AsLong() const {
  if (Type() == VarType::Long) return std::get<int32_t>(value_);
  return ToInteger<int32_t>(AsDouble());
}

std::string Variant::AsString() const {
  switch (Type()) {
    case VarType::Empty: return {};
    case VarType::Boolean: return std::get<bool>(value_) ? "True" : "False";
    case VarType::Integer: return std::to_string(std::get<int16_t>(value_));
    case VarType::Long: return std::to_string(std::get<int32_t>(value_));
    case VarType::Double: return NumberText(std::get<double>(value_));
    case VarType::String: return std::get<std::string>(value_);
    case VarType::Array:
    case VarType::Object: TypeMismatch();
  }
  TypeMismatch();
}

const VariantArray& Variant::AsArray() const {
  if (Type() != VarType::Array) TypeMismatch();
  return *std::get<std::shared_ptr<VariantArray>>(value_);
}

VariantArray& Variant::AsArray() {
  if (Type() != VarType::Array) TypeMismatch();
  // Arrays are values: a copy of the Variant gets its own array on its first change.
  auto& array = std::get<std::shared_ptr<VariantArray>>(value_);
  if (array.use_count() > 1) array = std::make_shared<VariantArray>(*array);
  return *array;
}

const ObjectRef& Variant::AsObject() const {
  if (Type() != VarType::Object) throw Error(kErrObjectRequired, "Object required");
  return std::get<ObjectRef>(value_);
}

std::vector<double> Variant::AsDoubles() const {
  const VariantArray& array = AsArray();
  std::vector<double> values;
  values.reserve(array.items.size());
  for (const Variant& item : array.items) values.push_back(item.AsDouble());
  return values;
}

bool Variant::operator==(const Variant& other) const {
  const auto isNumber = [](VarType t) {
    return t == VarType::Integer || t == VarType::Long || t == VarType::Double;
  };
  if (isNumber(Type()) && isNumber(other.Type())) return AsDouble() == other.AsDouble();
  if (Type() != other.Type()) return false;
  switch (Type()) {
    case VarType::Empty: return true;
    case VarType::Boolean: return std::get<bool>(value_) == std::get<bool>(other.value_);
    case VarType::String: return std::get<std::string>(value_) == std::get<std::string>(other.value_);
    case VarType::Array: {
      const VariantArray& a = AsArray();
      const VariantArray& b = other.AsArray();
      return a.dims == b.dims && a.items == b.items;
    }
    case VarType::Object: return std::get<ObjectRef>(value_) == std::get<ObjectRef>(other.value_);
    case VarType::Integer:
    case VarType::Long:
    case VarType::Double: break;
  }
  return false;
}

}  // namespace runtime
