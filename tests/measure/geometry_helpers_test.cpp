// The point, vector and box helpers of the section refinement, and the 4x4 inverse.
#include "measure/geometry_helpers.h"

#include <cmath>

#include <gtest/gtest.h>

#include "measure/povorot_solid_copy.h"

namespace velmora {
namespace {

// Pins the vector, box and angle helpers and the 4x4 inverse with small inputs whose answers can
// be worked by hand. Most expectations compare doubles exactly, so a change in a helper's rounding
// or order of arithmetic can fail them even when the result is still numerically close. The vector
// tests also fix side effects: normalising writes through its argument, and the angle helper
// passes that on to its caller. The inverse reports failure as an empty optional, which the tests
// check before reading an element.
TEST(GeometryHelpers, AxisRangeTakesOnlyTheExactAxisNames) {
  const cad::Point3 lo{1, 2, 3};
  const cad::Point3 hi{4, 5, 6};
  EXPECT_EQ(GetAxisRange(lo, hi, "X"), (AxisRange{1, 4}));
  EXPECT_EQ(GetAxisRange(lo, hi, "Z"), (AxisRange{3, 6}));
  // A name that is not matched, by case or by length, yields the range (0, 0) rather than an
  // error.
  EXPECT_EQ(GetAxisRange(lo, hi, "x"), (AxisRange{0, 0}));
  EXPECT_EQ(GetAxisRange(lo, hi, "XY"), (AxisRange{0, 0}));
}

TEST(GeometryHelpers, BoxExtentOfThePlanAndOfTheSpaceDiagonal) {
  // Corners (0, 0, 0) and (3, 4, 12): plan diagonal 5, space diagonal 13.
  const cad::Point3 lo{0, 0, 0};
  const cad::Point3 hi{3, 4, 12};
  EXPECT_EQ(GetBoxExtent(lo, hi, "XY"), 5);
  EXPECT_EQ(GetBoxExtent(lo, hi, "Z"), 12);
  EXPECT_EQ(GetBoxExtent(lo, hi, "diagonal"), 13);
  EXPECT_EQ(hi[2], 12);  // the corners keep their z
}

TEST(GeometryHelpers, SectionStepIsTheSignedSmallerEndOverTheDivisor) {
  EXPECT_EQ(GetSectionStep({-48, 50}, 16), -3);
  // The smaller end is taken wherever it stands in the pair: here the second, 1 / 16 = 0.0625.
  EXPECT_EQ(GetSectionStep({2, 1}, 16), 0.0625);
}

TEST(GeometryHelpers, CentroidShiftIgnoresBothZAndUsesMinusStep) {
  // x and y are second minus first (1.5 - 1, 0.5 - 1); z is 3, the negated step, whatever 7 and -9
  // are.
  EXPECT_EQ(GetCentroidShift({1, 1, 7}, {1.5, 0.5, -9}, -3), (cad::Point3{0.5, -0.5, 3}));
}

TEST(GeometryHelpers, CrossDotAddAndFromTo) {
  EXPECT_EQ(VectorCross({1, 0, 0}, {0, 0, 1}), (cad::Point3{0, -1, 0}));
  EXPECT_EQ(VectorDot({1, 2, 3}, {4, -5, 6}), 12);
  EXPECT_EQ(VectorAdd({1, 2, 3}, {4, -5, 6}), (cad::Point3{5, -3, 9}));
  EXPECT_EQ(VectorFromTo({1, 2, 3}, {4, -5, 6}), (cad::Point3{3, -7, 3}));
  EXPECT_EQ(PointDistance({1, 1, 1}, {4, 5, 1}), 5);
}

TEST(GeometryHelpers, NormalizeLeavesAVectorThatIsZeroAtSixDecimals) {
  cad::Point3 tiny{0.0000004, 0, 0};
  EXPECT_EQ(VectorNormalize(tiny), (cad::Point3{0.0000004, 0, 0}));
  EXPECT_EQ(tiny, (cad::Point3{0.0000004, 0, 0}));
  // One millionth survives rounding to six decimals, so this is the shortest kind of vector that
  // still gets scaled to length 1.
  cad::Point3 small{0.000001, 0, 0};
  EXPECT_EQ(VectorNormalize(small), (cad::Point3{1, 0, 0}));
  EXPECT_EQ(small, (cad::Point3{1, 0, 0}));  // changed in place
}

TEST(GeometryHelpers, IsZeroRoundsEachComponentHalfToEven) {
  // Rounding halves away from zero would turn these into 0.000001 and the vector would no longer
  // count as zero.
  EXPECT_TRUE(VectorIsZero({0.0000005, -0.0000005, 0}, 6));  // halves go to the even 0
  EXPECT_FALSE(VectorIsZero({0, 0, 0.0000015}, 6));
  EXPECT_FALSE(VectorIsZero({0.01, 0, 0}, 2));
}

TEST(GeometryHelpers, AngleNormalisesBothArguments) {
  cad::Point3 zero{0, 0, 0};
  cad::Point3 z{0, 0, 1};
  EXPECT_EQ(VectorAngle(zero, z), 2 * std::atan(1.0));  // the zero vector stays zero
  cad::Point3 twoZ{0, 0, 2};
  EXPECT_EQ(VectorAngle(twoZ, z), 0);
  EXPECT_EQ(twoZ, (cad::Point3{0, 0, 1}));
}

struct ArcCosCase {
  // Becomes the suffix of the generated test's name, so it must be unique and hold only letters,
  // digits or underscores.
  const char* name;
  double x;
  double expected;
};

class ArcCosEnds : public ::testing::TestWithParam<ArcCosCase> {};

TEST_P(ArcCosEnds, SnapsAtEightDecimals) { EXPECT_EQ(ArcCos(GetParam().x), GetParam().expected); }

// Values that round to 1 or -1 at eight decimals give the exact end results, while those clearly
// outside the range give 0 on both sides, not pi for -1.5.
INSTANTIATE_TEST_SUITE_P(
    GeometryHelpers, ArcCosEnds,
    ::testing::Values(ArcCosCase{"JustAboveOne", 1.000000004, 0},
                      ArcCosCase{"JustAboveMinusOne", -0.999999996, 3.14159265358979},
                      ArcCosCase{"Zero", 0, 2 * std::atan(1.0)},
                      ArcCosCase{"BeyondOne", 1.1, 0},
                      ArcCosCase{"BeyondMinusOne", -1.5, 0},
                      ArcCosCase{"Half", 0.5, std::atan(-0.5 / std::sqrt(0.75)) + 2 * std::atan(1.0)}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(InvertMatrix4, InvertsATurnAndShiftToSixDecimals) {
  // Rows (cos 30, -sin 30, 0, 10), (sin 30, cos 30, 0, 20), (0, 0, 1, 30), (0, 0, 0, 1): the
  // inverse turns back by 30 degrees and shifts by -R^T t.
  const double cs = std::cos(3.14159265358979 / 6);
  const double sn = std::sin(3.14159265358979 / 6);
  cad::Matrix4 m;
  m.m = {{{cs, -sn, 0, 10}, {sn, cs, 0, 20}, {0, 0, 1, 30}, {0, 0, 0, 1}}};
  const auto inv = InvertMatrix4(m);
  ASSERT_TRUE(inv);
  // The shift column is worked from -R^T t: -(0.866025 x 10 + 0.5 x 20) = -18.660254.
  const double expected[4][4] = {{0.866025, 0.5, 0, -18.660254},
                                 {-0.5, 0.866025, 0, -12.320508},
                                 {0, 0, 1, -30},
                                 {0, 0, 0, 1}};
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      // Half a unit of the sixth decimal: the table's 0.866025 is already about 4e-7 off the true
      // cosine.
      EXPECT_NEAR((*inv)(i, j), expected[i][j], 5e-7) << i << "," << j;
    }
  }
}

TEST(InvertMatrix4, SingularAndEmptyGiveEmptyAndTinyIsInvertedWithoutThreshold) {
  cad::Matrix4 proportional = cad::Matrix4::Identity();
  proportional.m[1] = {2, 0, 0, 0};  // row 1 = 2 x row 0: determinant exactly 0
  EXPECT_FALSE(InvertMatrix4(proportional));
  EXPECT_FALSE(InvertMatrix4(std::nullopt));
  EXPECT_EQ(InvertMatrix4(cad::Matrix4::Identity()), cad::Matrix4::Identity());

  cad::Matrix4 tiny = cad::Matrix4::Identity();
  // The reciprocal 1e300 still fits a double, so only a cut-off on small determinants could make
  // this inverse empty.
  tiny(0, 0) = 1e-300;  // determinant 1e-300
  const auto inv = InvertMatrix4(tiny);
  ASSERT_TRUE(inv);
  EXPECT_DOUBLE_EQ((*inv)(0, 0), 1e300);
  EXPECT_DOUBLE_EQ((*inv)(1, 1), 1);
}

}  // namespace
}  // namespace velmora
