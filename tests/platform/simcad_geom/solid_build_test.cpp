// Building solids: profile rules of extrusions, reading files, the kernel text, and rigid motions.
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "geom_test_support.h"
#include "platform/simcad/geom/profile_check.h"
#include "platform/simcad/geom/shape_impl.h"

// The kernel's STEP reader leaks a few objects of its one-time set-up, and the kernel is built
// without frame pointers, so the leak checker of sanitizer builds sees only the kernel's
// allocator in their traces: leaks from that allocator are not reported (no effect in other
// builds). Its STEP writer, which a test uses to write the real models, leaks the arrays of the
// directions it converts. Our own allocations are still checked.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:Standard_MMgrRaw\nleak:IFSelect_Editor\nleak:GeomToStep_MakeDirection\n";
}

namespace simcad::geom {
namespace {

using testing::kPi;

const std::string kFixtures = std::string(VELMORA_SOURCE_DIR) + "/tests/platform/simcad_geom/fixtures/";

TEST(Extrusion, EitherProfileOrientationGivesTheSameSolid) {
  // The L of a 30 x 10 foot and a 10 x 30 leg: A = 300 + 200 = 500, V = 500 * 4.
  const Profile counterClockwise{{0, 0, 0}, {30, 0, 0}, {30, 10, 0}, {10, 10, 0}, {10, 30, 0}, {0, 30, 0}};
  const Profile clockwise(counterClockwise.rbegin(), counterClockwise.rend());
  const MassProperties a = *testing::Make(Solid::Extrusion(counterClockwise, {}, 4)).Mass();
  const MassProperties b = *testing::Make(Solid::Extrusion(clockwise, {}, 4)).Mass();
  EXPECT_NEAR(a.volume, 2000, 1e-10);
  EXPECT_NEAR(b.volume, 2000, 1e-10);
  // Centroid x = (300 * 15 + 200 * 5) / 500 = 11, by symmetry y = 11.
  testing::ExpectVecNear(a.centroid, {11, 11, 2}, 1e-12);
  testing::ExpectVecNear(b.centroid, {11, 11, 2}, 1e-12);
}

TEST(Extrusion, ClockwiseArcBulgeIsNegative) {
  // A half disc of r 10 below the x axis: from (10, 0) to (-10, 0) the arc runs through
  // (0, -10), clockwise, so bulge -1; the straight edge closes it. V = 50 pi * 2, centroid
  // y = -4 r / (3 pi).
  const MassProperties m = *testing::Make(Solid::Extrusion({{10, 0, -1}, {-10, 0, 0}}, {}, 2)).Mass();
  EXPECT_NEAR(m.volume, 100 * kPi, 1e-10);
  testing::ExpectVecNear(m.centroid, {0, -40 / (3 * kPi), 1}, 1e-12);
}

TEST(Extrusion, RejectsMalformedProfiles) {
  const Profile square{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
  struct Case {
    std::string name;
    Profile outer;
    std::vector<Profile> holes;
    double height;
  };
  const std::vector<Case> cases{
      {"OneVertex", {{0, 0, 0}}, {}, 1},
      {"TwoStraightVertices", {{0, 0, 0}, {1, 0, 0}}, {}, 1},
      {"RepeatedVertex", {{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {0, 10, 0}}, {}, 1},
      {"BowTie", {{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}}, {}, 1},
      {"NotFinite", {{0, 0, 0}, {NAN, 0, 0}, {0, 10, 0}}, {}, 1},
      {"HoleOutside", square, {{{20, 20, 0}, {22, 20, 0}, {22, 22, 0}}}, 1},
      {"HoleCrossingTheProfile", square, {{{5, 5, 0}, {15, 5, 0}, {15, 8, 0}, {5, 8, 0}}}, 1},
      // A hole whose corner touches the profile's edge, holes that overlap, a hole in a hole.
      {"HoleTouchingTheProfile", square, {{{5, 5, 0}, {10, 5, 0}, {5, 8, 0}}}, 1},
      {"HolesOverlapping", square, {{{1, 1, 0}, {6, 1, 0}, {6, 6, 0}, {1, 6, 0}}, {{4, 4, 0}, {9, 4, 0}, {9, 9, 0}, {4, 9, 0}}}, 1},
      {"HoleInAHole", square, {{{1, 1, 0}, {9, 1, 0}, {9, 9, 0}, {1, 9, 0}}, {{4, 4, 0}, {6, 4, 0}, {6, 6, 0}, {4, 6, 0}}}, 1},
      // A spike back along the edge before it, and an arc bulging down across the square's
      // bottom edge (from (10, 10) to (0, 10) with bulge -2.2 its circle has centre (5, 5.64) and
      // radius 6.64, which meets y = 0 at x = 1.5 and 8.5).
      {"SpikeBackAlongItsEdge", {{0, 0, 0}, {10, 0, 0}, {5, 0, 0}, {5, 10, 0}}, {}, 1},
      {"ArcAcrossTheProfile", {{0, 0, 0}, {10, 0, 0}, {10, 10, -2.2}, {0, 10, 0}}, {}, 1},
      // An arc that turns back over the segment before it, crossing it once more.
      {"ArcCrossingItsNeighbour", {{0, 0, 0}, {10, 0, 4}, {5, 0, 0}, {5, 10, 0}}, {}, 1},
      {"ZeroHeight", square, {}, 0},
      {"NegativeHeight", square, {}, -3},
  };
  for (const Case& c : cases) {
    const auto solid = Solid::Extrusion(c.outer, c.holes, c.height);
    EXPECT_EQ(solid.GetStatus(), Status::kInvalidArgument) << c.name;
    EXPECT_FALSE(solid.Message().empty()) << c.name;
  }
}

// A comb of `teeth` teeth 1000 long and 1 thick, 2 apart, along X, turned by `degrees`: every
// tooth's box overlaps every other's along X.
Profile Comb(int teeth, double degrees) {
  const double c = std::cos(degrees * M_PI / 180), s = std::sin(degrees * M_PI / 180);
  Profile comb;
  const auto add = [&](double x, double y) { comb.push_back({c * x - s * y, s * x + c * y, 0}); };
  add(0, 0);
  for (int t = 0; t < teeth; ++t) {
    add(1000, 2 * t);
    add(1000, 2 * t + 1);
    add(1, 2 * t + 1);
    add(1, 2 * t + 2);
  }
  add(0, 2 * teeth);
  return comb;
}

// Edges whose boxes all overlap: along an axis the check sweeps across the other one and stays
// fast; at a slant, where the pairs to measure come to quadratic in the vertices, a profile past
// the check's allowance is refused rather than checked for minutes (40,002 vertices took 1.4 s,
// 160,002 took 50 s).
TEST(Extrusion, ProfilesOfManyEdgesSideBySideAreCheckedInBoundedTime) {
  EXPECT_EQ(ProfileFault(Comb(10000, 0), {}), std::nullopt);
  EXPECT_EQ(ProfileFault(Comb(10000, 90), {}), std::nullopt);
  EXPECT_EQ(ProfileFault(Comb(1000, 45), {}), std::nullopt);
  EXPECT_EQ(ProfileFault(Comb(10000, 45), {}), "the profile: too many edges lie near one another to check");
}

// A profile may pass through one of its vertices twice, as the kernel's wires may; each part
// then lies on its side, a hole-like part touching the boundary from inside included.
TEST(Extrusion, AProfileThroughOneVertexTwiceKeepsEachPartOnItsSide) {
  // Two triangles touching at (4, 4), both counter-clockwise: (4, 4) (8, 0) (8, 8) and (0, 0)
  // (4, 4) (0, 8), of 16 each.
  const Profile bowTie{{0, 0, 0}, {4, 4, 0}, {8, 0, 0}, {8, 8, 0}, {4, 4, 0}, {0, 8, 0}};
  EXPECT_NEAR(testing::Make(Solid::Extrusion(bowTie, {}, 1)).Mass()->volume, 32, 1e-9);
  // The triangle (4, 4) (10, 0) (10, 8) counter-clockwise (24), (0, 0) (0, 8) (4, 4) clockwise
  // beside it (-16): the kernel made a solid of 24 - 16 = 8 of it.
  const auto twisted = Solid::Extrusion({{0, 0, 0}, {0, 8, 0}, {4, 4, 0}, {10, 0, 0}, {10, 8, 0}, {4, 4, 0}}, {}, 1);
  EXPECT_EQ(twisted.GetStatus(), Status::kInvalidArgument);
  EXPECT_EQ(twisted.Message(), "the profile: a part of it between the points it passes twice turns the other way");
  // A square with a notch from its corner (0, 0): the notch (0, 0) (4, 6) (6, 4) turns the other
  // way inside the square, which keeps 100 - |4 * 4 - 6 * 6| / 2 = 90.
  const Profile notched{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}, {4, 6, 0}, {6, 4, 0}};
  EXPECT_NEAR(testing::Make(Solid::Extrusion(notched, {}, 1)).Mass()->volume, 90, 1e-9);
}

TEST(Primitives, RejectSizesThatAreNotPositive) {
  EXPECT_EQ(Solid::Box({1, 0, 1}).GetStatus(), Status::kInvalidArgument);
  EXPECT_EQ(Solid::Box({1, 1, INFINITY}).GetStatus(), Status::kInvalidArgument);
  EXPECT_EQ(Solid::Cylinder(-1, 1).GetStatus(), Status::kInvalidArgument);
  EXPECT_EQ(Solid::Cone(1, NAN).GetStatus(), Status::kInvalidArgument);
  EXPECT_EQ(Solid::Sphere(0).GetStatus(), Status::kInvalidArgument);
}

// The fixtures hold a 10 x 20 x 30 box at the origin and a cylinder r 5, h 10 with its base
// centre at (100, 0, 0): V = 6000 and 250 pi.
TEST(Files, ReadEverySolidOfABrepOrStepFileInOrder) {
  for (const auto& read : {Solid::ReadBrep(kFixtures + "box_and_cylinder.brep"),
                           Solid::ReadStep(kFixtures + "box_and_cylinder.step")}) {
    ASSERT_TRUE(read.Ok()) << read.Message();
    ASSERT_EQ(read->size(), 2u);
    EXPECT_NEAR((*read)[0].Mass()->volume, 6000, 1e-9);
    testing::ExpectVecNear((*read)[0].Mass()->centroid, {5, 10, 15}, 1e-9);
    EXPECT_NEAR((*read)[1].Mass()->volume, 250 * kPi, 1e-9);
    testing::ExpectVecNear((*read)[1].Mass()->centroid, {100, 0, 5}, 1e-9);
  }
}

TEST(Files, ReportMissingUnreadableAndEmptyFiles) {
  const std::filesystem::path junk = std::filesystem::temp_directory_path() / "simcad_geom_junk.txt";
  std::ofstream(junk) << "not a shape\n";
  EXPECT_EQ(Solid::ReadBrep(kFixtures + "missing.brep").GetStatus(), Status::kFileNotFound);
  EXPECT_EQ(Solid::ReadStep(kFixtures + "missing.step").GetStatus(), Status::kFileNotFound);
  EXPECT_EQ(Solid::ReadBrep(junk.string()).GetStatus(), Status::kReadFailed);
  EXPECT_EQ(Solid::ReadStep(junk.string()).GetStatus(), Status::kReadFailed);
  EXPECT_EQ(Solid::ReadBrep(kFixtures + "face_only.brep").GetStatus(), Status::kNoSolid);
  EXPECT_EQ(Solid::ReadBrep(kFixtures + "missing.brep").Message(), kFixtures + "missing.brep");
  std::filesystem::remove(junk);
}

TEST(Files, KernelTextRoundTripsAPlacedSolid) {
  const Solid tube = testing::Placed(testing::Tube(), testing::Placements()[2].motion);
  const auto back = Solid::FromBrepText(tube.BrepText());
  ASSERT_TRUE(back.Ok()) << back.Message();
  EXPECT_NEAR(back->Mass()->volume, tube.Mass()->volume, 1e-9);
  testing::ExpectVecNear(back->Mass()->centroid, tube.Mass()->centroid, 1e-9);
  testing::ExpectVecNear(back->BoundingBox()->min, tube.BoundingBox()->min, 1e-9);
  // A text that is no shape text at all (no version line) cannot be read; one that is, but
  // holds no solid, has no solid.
  EXPECT_EQ(Solid::FromBrepText("garbage").GetStatus(), Status::kReadFailed);
  EXPECT_EQ(Solid::FromBrepText(
                "\nCASCADE Topology V1, (c) Matra-Datavision\nLocations 0\nCurve2ds 0\nCurves 0\nPolygon3D 0\n"
                "PolygonOnTriangulations 0\nSurfaces 0\nTriangulations 0\n\nTShapes 1\nVe\n1e-07\n0 0 0\n0 0\n\n"
                "0101101\n*\n\n+1 0 \n")
                .GetStatus(),
            Status::kNoSolid);
}

TEST(Transformed, AcceptsRigidMotionsOnly) {
  const Solid box = testing::Make(Solid::Box({30, 20, 10}));
  auto with = [](int row, int column, double value) {
    Matrix4 m = Matrix4::Identity();
    m(row, column) = value;
    return m;
  };
  const std::vector<std::pair<std::string, Matrix4>> refused{
      {"Scaled", with(0, 0, 2)},      {"Mirrored", with(1, 1, -1)}, {"Sheared", with(0, 1, 0.5)},
      {"Projective", with(3, 0, 1)},  {"NotFinite", with(2, 3, NAN)},
      {"Empty", Matrix4{}},
  };
  for (const auto& [name, m] : refused) EXPECT_EQ(box.Transformed(m).GetStatus(), Status::kNotRigid) << name;

  // A motion read back from a matrix printed to 15 digits is still rigid; the result keeps the
  // exact size of the box.
  Matrix4 noisy = Matrix4::Rotation({1, 2, 3}, {1, 1, 0}, 0.4);
  for (auto& row : noisy.m) {
    for (double& v : row) {
      std::ostringstream text;
      text << std::setprecision(15) << v;
      v = std::stod(text.str());
    }
  }
  noisy(3, 0) = noisy(3, 1) = noisy(3, 2) = 0;
  noisy(3, 3) = 1;
  const auto moved = box.Transformed(noisy);
  ASSERT_TRUE(moved.Ok()) << moved.Message();
  EXPECT_NEAR(moved->Mass()->volume, 6000, 1e-9);
  EXPECT_NEAR(moved->Mass()->moments[0], 250000, 1e-6);
}

TEST(Transformed, ThereAndBackRestoresTheSolid) {
  const Solid cone = testing::Make(Solid::Cone(20, 90));
  const Matrix4 m = testing::Placements()[3].motion;
  // The inverse of a rigid motion: R^T and -R^T t.
  Matrix4 inverse = Matrix4::Identity();
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) inverse(i, j) = m(j, i);
  }
  const Vec3 t = inverse.ApplyToVector({m(0, 3), m(1, 3), m(2, 3)});
  for (int i = 0; i < 3; ++i) inverse(i, 3) = -t[i];
  const Solid back = testing::Placed(testing::Placed(cone, m), inverse);
  testing::ExpectVecNear(back.BoundingBox()->min, {-20, -20, 0}, 1e-10);
  testing::ExpectVecNear(back.BoundingBox()->max, {20, 20, 90}, 1e-10);
  testing::ExpectVecNear(back.Mass()->centroid, {0, 0, 22.5}, 1e-10);
}

TEST(Solid, CopiesShareTheShapeAndStayUnchangedByMotions) {
  const Solid box = testing::Make(Solid::Box({30, 20, 10}));
  const Solid copy = box;
  const Solid moved = testing::Placed(copy, Matrix4::Translation({5, 0, 0}));
  testing::ExpectVecNear(box.Mass()->centroid, {15, 10, 5}, 0);
  testing::ExpectVecNear(copy.BoundingBox()->min, {0, 0, 0}, 0);
  testing::ExpectVecNear(moved.Mass()->centroid, {20, 10, 5}, 1e-12);
}

// A kernel exception becomes kKernelFailure with the kernel's message in printable ASCII, cut
// short: the message may quote the file read, terminal escapes and all.
TEST(KernelFailure, ItsMessageReachesTheStatusPrintableAndCutShort) {
  const auto failed = Guarded<int>("reading", []() -> int {
    throw Standard_Failure(("bad \x1b[31mpart\n" + std::string(300, 'x')).c_str());
  });
  EXPECT_EQ(failed.GetStatus(), Status::kKernelFailure);
  EXPECT_EQ(failed.Message(), "reading: Standard_Failure bad ?[31mpart?" + std::string(186, 'x'));
}

}  // namespace
}  // namespace simcad::geom
