// Real models and files the kernel reads: solids without faces left out, boxes and mass
// properties in any placement, and sections that turn with the solid.
#include <filesystem>

#include "geom_test_support.h"

namespace simcad::geom {
namespace {

const std::string kFixtures = std::string(VELMORA_SOURCE_DIR) + "/tests/platform/simcad_geom/fixtures/";
const std::string kModels = "/work/shared/models/";

// The file holds a 10 x 20 x 30 box and a solid with no face at all: the empty one is no solid
// (it has no extents, and boxing it made the kernel throw).
TEST(RealModels, ReadingLeavesOutASolidWithoutFaces) {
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
TEST(RealModels, AreBoxedAndWeighedInAnyPlacement) {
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

// A section through the centroid of a real part, and the same section of the part turned and
// moved (the plane with it): the same area, perimeter, moments and curves, the centroid moved.
// The free-form faces of these parts go through the kernel's boolean section; its smooth section
// curves follow the true curves closely, so the properties agree to about 1e-6 relative
// (polylines through the traced points gave Top 1503.84 as it lies and 1256.30 turned).
TEST(RealModelSections, TurnWithTheSolid) {
  const Matrix4 turn = Matrix4::Translation({5, -7, 3}) * Matrix4::Rotation({1, 2, 3}, {1, 2, 3}, 0.6);
  for (const Model& m : {Model{"Axis_of_bearing.brep", 12}, Model{"MODERN_Sink_1.brep", 0}, Model{"Top.brep", 0}}) {
    if (!std::filesystem::exists(kModels + m.file)) GTEST_SKIP() << "no " << kModels;
    const Solid solid = Solid::ReadBrep(kModels + m.file).Value().at(m.solids);
    const Solid turned = testing::Placed(solid, turn);
    const Vec3 c = solid.Mass()->centroid;
    const std::array<Vec3, 3> plane{c, Add(c, {1, 0.2, 0}), Add(c, {0, 1, 0.3})};
    const auto a = solid.Section(plane[0], plane[1], plane[2]);
    const auto b = turned.Section(turn.ApplyToPoint(plane[0]), turn.ApplyToPoint(plane[1]), turn.ApplyToPoint(plane[2]));
    ASSERT_TRUE(a.Ok() && b.Ok()) << m.file << ": " << a.Message() << b.Message();
    EXPECT_GT(a->Area(), 0) << m.file;
    EXPECT_NEAR(b->Area(), a->Area(), 1e-6 * a->Area()) << m.file;
    EXPECT_NEAR(b->Perimeter(), a->Perimeter(), 1e-6 * a->Perimeter()) << m.file;
    for (int k = 0; k < 2; ++k) {
      EXPECT_NEAR(b->PrincipalMoments()[k], a->PrincipalMoments()[k], 1e-6 * a->PrincipalMoments()[1]) << m.file;
    }
    testing::ExpectVecNear(b->Centroid(), turn.ApplyToPoint(a->Centroid()), 1e-4, m.file);
    EXPECT_EQ(b->Curves().size(), a->Curves().size()) << m.file;
  }
}

}  // namespace
}  // namespace simcad::geom
