// Variant conversions as the runtime coerces values, and arrays with their bounds.
#include <gtest/gtest.h>

#include <functional>

#include "platform/runtime/number.h"
#include "platform/runtime/variant.h"

namespace {

using runtime::Variant;

// Runs the statement and gives the number of the runtime error it raised, so that a failure can be
// compared with a kErr constant. Values computed in the statement are dropped.
int32_t ErrorOf(const std::function<void()>& statement) { return runtime::GuardNumber(statement); }

// Empty differs from an empty string: it reads as 0 and is numeric, while Variant("") is not
// numeric and raises a type mismatch in AsDouble.
TEST(VariantTest, EmptyReadsAsNothingWithoutFailing) {
  const Variant empty;
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_EQ(empty.AsString(), "");
  EXPECT_EQ(empty.AsDouble(), 0);
  EXPECT_EQ(empty.AsInteger(), 0);
  EXPECT_FALSE(empty.AsBool());
  EXPECT_TRUE(empty.IsNumeric());
}

TEST(VariantTest, ConvertsBetweenKinds) {
  // The text checks below depend on this separator: "12,5" reads as 12.5 and 0.2 prints as "0,2",
  // while "1.5" is not a number.
  runtime::ScopedDecimalSeparator comma(',');
  // True is -1 as a number, not 1.
  EXPECT_EQ(Variant(true).AsDouble(), -1);
  EXPECT_EQ(Variant(true).AsString(), "True");
  EXPECT_EQ(Variant(false).AsString(), "False");
  EXPECT_EQ(Variant(0.2).AsString(), "0,2");
  EXPECT_EQ(Variant(int16_t{-5}).AsString(), "-5");
  EXPECT_EQ(Variant("12,5").AsDouble(), 12.5);
  // The words are read without regard to case or surrounding spaces; other text counts as a
  // number, where only zero is false.
  EXPECT_TRUE(Variant(" TRUE ").AsBool());
  EXPECT_FALSE(Variant("false").AsBool());
  EXPECT_FALSE(Variant("0").AsBool());
  EXPECT_TRUE(Variant("2").AsBool());
  EXPECT_TRUE(Variant("1,5").IsNumeric());
  EXPECT_FALSE(Variant("1.5").IsNumeric());
  EXPECT_FALSE(Variant("").IsNumeric());
}

TEST(VariantTest, IntegerConversionsRoundHalvesToEvenAndCheckRange) {
  EXPECT_EQ(Variant(2.5).AsInteger(), 2);
  EXPECT_EQ(Variant(3.5).AsInteger(), 4);
  EXPECT_EQ(Variant(-2.5).AsLong(), -2);
  EXPECT_EQ(Variant(40000.0).AsLong(), 40000);
  // AsInteger has a 16-bit range ending at 32767, so 40000 overflows here although AsLong accepts
  // it above. 3e9 is beyond the 32-bit limit of 2147483647 too.
  EXPECT_EQ(ErrorOf([] { Variant(40000.0).AsInteger(); }), runtime::kErrOverflow);
  EXPECT_EQ(ErrorOf([] { Variant(int32_t{70000}).AsInteger(); }), runtime::kErrOverflow);
  EXPECT_EQ(ErrorOf([] { Variant(3e9).AsLong(); }), runtime::kErrOverflow);
  EXPECT_EQ(ErrorOf([] { Variant("abc").AsInteger(); }), runtime::kErrTypeMismatch);
  EXPECT_EQ(ErrorOf([] { Variant("").AsDouble(); }), runtime::kErrTypeMismatch);
}

TEST(VariantTest, ArraysKeepTheirBoundsAndAreValues) {
  runtime::VariantArray grid;
  // Each pair is an inclusive lower and upper bound: 1..2 by 0..2 makes 2 × 3 = 6 items, the
  // number the loop adds.
  grid.dims = {{1, 2}, {0, 2}};
  for (int i = 0; i < 6; ++i) grid.items.emplace_back(int32_t{i});
  Variant a(grid);
  EXPECT_EQ(a.AsArray().At({2, 1}).AsLong(), 4);  // row-major: (2-1)*3 + 1
  // Index 0 is below the first dimension's lower bound of 1; the next check gives one index for
  // two dimensions, which is the same error.
  EXPECT_EQ(ErrorOf([&] { a.AsArray().At({0, 0}); }), runtime::kErrSubscriptOutOfRange);
  EXPECT_EQ(ErrorOf([&] { a.AsArray().At({1}); }), runtime::kErrSubscriptOutOfRange);

  Variant copy = a;
  // At gives a reference into the copy's own items, so this write must leave `a` with its 0.
  copy.AsArray().At({1, 0}) = Variant("changed");
  EXPECT_EQ(a.AsArray().At({1, 0}).AsLong(), 0);
  EXPECT_EQ(copy.AsArray().At({1, 0}).AsString(), "changed");

  const Variant point = Variant::Doubles({1.5, 2, 3});
  EXPECT_EQ(point.AsArray().dims[0], (runtime::VariantArray::Bounds{0, 2}));
  EXPECT_EQ(point.AsDoubles(), (std::vector<double>{1.5, 2, 3}));
  EXPECT_EQ(ErrorOf([] { Variant(1.0).AsArray(); }), runtime::kErrTypeMismatch);
  EXPECT_EQ(ErrorOf([] { Variant::Array({}).AsString(); }), runtime::kErrTypeMismatch);
}

TEST(VariantTest, ObjectsAndEquality) {
  struct Thing : runtime::Object {};
  const runtime::ObjectRef thing = std::make_shared<Thing>();
  EXPECT_EQ(Variant(thing).AsObject(), thing);
  EXPECT_EQ(ErrorOf([] { Variant(1.0).AsObject(); }), runtime::kErrObjectRequired);
  // Numbers of different kinds are equal by value, but text "1" does not equal the number 1.
  // Arrays apply the same rule to their items, so 1.0 matches int32_t 1 below.
  EXPECT_EQ(Variant(int16_t{1}), Variant(1.0));
  EXPECT_FALSE(Variant("1") == Variant(1.0));
  EXPECT_FALSE(Variant() == Variant(""));
  EXPECT_EQ(Variant::Array({"a", 1.0}), Variant::Array({"a", int32_t{1}}));
}

}  // namespace
