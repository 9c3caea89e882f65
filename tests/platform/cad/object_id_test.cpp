// Object ids that come as numbers: converted as the automation layer converts a Double.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/cad/entity.h"
#include "platform/cad/types.h"

namespace {

struct IdCase {
  const char* name;
  double number;
  cad::ObjectId id;
};

class ObjectIdFromNumberTest : public ::testing::TestWithParam<IdCase> {};

// The halves 2.5 and 3.5 are needed together: rounding halves up gives 3 and 4, truncation gives 2
// and 3, and only halves to even gives 2 and 4.
TEST_P(ObjectIdFromNumberTest, RoundsToNearestWithHalvesToEven) {
  EXPECT_EQ(cad::ObjectIdFromNumber(GetParam().number), GetParam().id);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ObjectIdFromNumberTest,
    ::testing::Values(IdCase{"Whole", 2130706432.0, 2130706432},
                      // Beyond 32 bits: the ids of 64-bit programs.
                      IdCase{"Beyond32Bits", 8796093022208.0, 8796093022208},
                      IdCase{"HalfDown", 2.5, 2}, IdCase{"HalfUp", 3.5, 4},
                      IdCase{"Fraction", 41.4, 41}, IdCase{"Negative", -7.0, -7}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ObjectIdFromNumberTest, NumbersWithoutAnIdOverflow) {
  // An id is a signed 64-bit number, whose limits lie near 9.22e18 on either side, so 9.3e18 just
  // misses. NaN needs its own case because every ordered comparison with it is false, and a plain
  // range check can let it through.
  for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                     9.3e18, -9.3e18}) {
    EXPECT_EQ(runtime::GuardNumber([&] { cad::ObjectIdFromNumber(bad); }), runtime::kErrOverflow) << bad;
  }
}

TEST(AsTest, ReportsAMissingObjectAndAMemberTheObjectLacks) {
  // A complete database object that is not an Entity, so the cast below fails on the type and not
  // on a null pointer.
  struct Plain : cad::DbObject {
    cad::ObjectId ObjectID() override { return 1; }
    std::string ObjectName() override { return "AcDbGroup"; }
    void Delete() override {}
  };
  std::shared_ptr<cad::DbObject> none;
  EXPECT_EQ(runtime::GuardNumber([&] { cad::As<cad::Entity>(none); }), runtime::kErrObjectRequired);
  std::shared_ptr<cad::DbObject> plain = std::make_shared<Plain>();
  EXPECT_EQ(runtime::GuardNumber([&] { cad::As<cad::Entity>(plain); }), cad::kErrNotSupported);
  // The cast must hand back the same object, not a copy.
  EXPECT_EQ(cad::As<Plain>(plain).get(), plain.get());
}

}  // namespace
