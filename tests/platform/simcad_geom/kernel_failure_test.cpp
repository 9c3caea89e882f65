// What the kernel gives for shapes it cannot handle and for real models: statuses, never an
// exception of the kernel.
#include <filesystem>

#include "geom_test_support.h"

namespace simcad::geom {
namespace {

const std::string kFixtures = std::string(VELMORA_SOURCE_DIR) + "/tests/platform/simcad_geom/fixtures/";
const std::string kModels = "/work/shared/models/";

// The file holds a 10 x 20 x 30 box and a solid with no face at all: the empty one is no solid
// (it has no extents, and boxing it made the kernel throw).
TEST(KernelFailures, ReadingLeavesOutASolidWithoutFaces) {
  const auto read = Solid::ReadBrep(kFixtures + "box_and_empty_solid.brep");
  ASSERT_TRUE(read.Ok()) << read.Message();
  ASSERT_EQ(read->size(), 1u);
  const auto box = (*read)[0].BoundingBox();
  ASSERT_TRUE(box.Ok()) << box.Message();
  testing::ExpectVecNear(box->max, {10, 20, 30}, 1e-9);
}

struct Model {
  std::string file;
  size_t solids;
};

// The real models: every solid read has extents and mass properties, the same turned as placed
// (the volume kept, the centroid and the box moved with it).
TEST(KernelFailures, RealModelsAreBoxedAndWeighedInAnyPlacement) {
  const Matrix4 turn = Matrix4::Translation({5, -7, 3}) * Matrix4::Rotation({1, 2, 3}, {1, 2, 3}, 0.6);
  for (const Model& m : {Model{"Axis_of_bearing.brep", 17}, Model{"MODERN_Sink_1.brep", 3}}) {
    if (!std::filesystem::exists(kModels + m.file)) GTEST_SKIP() << "no " << kModels;
    const auto read = Solid::ReadBrep(kModels + m.file);
    ASSERT_TRUE(read.Ok()) << read.Message();
    EXPECT_EQ(read->size(), m.solids) << m.file;
    for (const Solid& solid : *read) {
      const auto mass = solid.Mass();
      const auto box = solid.BoundingBox();
      ASSERT_TRUE(mass.Ok() && box.Ok()) << m.file << ": " << mass.Message() << box.Message();
      EXPECT_GT(mass->volume, 0);
      for (int k = 0; k < 3; ++k) {
        EXPECT_LE(box->min[k], mass->centroid[k]);
        EXPECT_GE(box->max[k], mass->centroid[k]);
      }
      const Solid turned = testing::Placed(solid, turn);
      const auto turnedMass = turned.Mass();
      ASSERT_TRUE(turnedMass.Ok()) << turnedMass.Message();
      EXPECT_NEAR(turnedMass->volume, mass->volume, 1e-9 * mass->volume);
      testing::ExpectVecNear(turnedMass->centroid, turn.ApplyToPoint(mass->centroid), 1e-9);
      EXPECT_TRUE(turned.BoundingBox().Ok()) << m.file;
    }
  }
}

}  // namespace
}  // namespace simcad::geom
