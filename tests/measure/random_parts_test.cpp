// Parts of random proportions (fixed seeds) in random poses: the same sizes as drawn in every
// pose (as a set, to 1e-4 of the largest), and never a box larger than the kernel's optimal
// oriented box of the part (BRepBndLib::AddOBB), which the measurement may beat but not lose to.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBndLib.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_OBB.hxx>

#include "measure_world.h"
#include "part_shapes.h"

namespace velmora::testing {
namespace {

using Random = std::mt19937;

// Draws parts from a generator with a fixed seed and checks the measurement against two
// references: the kernel's oriented box and its own result in other poses. Each family is a named
// maker that takes its proportions from the generator passed to it. The parameterised test lets
// one generator supply both the parts and their poses, so an added or removed draw changes what
// follows it in that family. The prism test stands apart and uses no random numbers.
double Uniform(Random& rng, double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }

double OptimalOrientedBoxVolume(const simcad::geom::Solid& solid) {
  std::istringstream in(solid.BrepText());
  TopoDS_Shape shape;
  BRep_Builder builder;
  BRepTools::Read(shape, in, builder);
  Bnd_OBB box;
  // The flags ask for exact geometry instead of a triangulation, for the optimal search, and for
  // no enlargement by the shape's tolerances, which would loosen the bound.
  BRepBndLib::AddOBB(shape, box, false, true, false);
  // The kernel gives half sizes: 10, 20 and 30 stand for a box of 20 x 40 x 60, and 8 * 6000 =
  // 48000.
  return 8 * box.XHSize() * box.YHSize() * box.ZHSize();
}

struct PartFamily {
  // Becomes the test's name suffix, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  std::function<simcad::geom::Solid(Random&)> make;
};

const std::vector<PartFamily>& Families() {
  static const std::vector<PartFamily> kFamilies = {
      // An extruded star-shaped polygon of 3 to 8 corners.
      {"Extrusion",
       [](Random& rng) {
         const int n = 3 + static_cast<int>(rng() % 6);
         const double start = Uniform(rng, 0, 1);
         std::vector<std::array<double, 2>> outline;
         for (int i = 0; i < n; ++i) {
           // Corner i keeps to the middle 60% of its own sector, so the angles rise and neighbours
           // stay at least 0.4 of a sector apart (36 degrees for n = 4). The outline therefore
           // cannot cross itself.
           const double angle = 2 * M_PI * (i + Uniform(rng, 0.2, 0.8)) / n + start;
           const double r = Uniform(rng, 50, 200);
           outline.push_back({r * std::cos(angle), r * std::sin(angle)});
         }
         return shapes::Extrude(outline, Uniform(rng, 5, 105));
       }},
      {"SlantedCorner",
       [](Random& rng) {
         const double a = Uniform(rng, 50, 250), b = Uniform(rng, 30, 180), c = Uniform(rng, 5, 85);
         return parts::BlockWithSlantedCorner(a, b, c, Uniform(rng, 1, 0.4 * a), Uniform(rng, 1, 0.4 * b),
                                              Uniform(rng, 1, 0.6 * c));
       }},
      // Two plates at a right angle.
      {"Bracket",
       [](Random& rng) {
         const double a = Uniform(rng, 50, 250), b = Uniform(rng, 30, 180), c = Uniform(rng, 5, 40);
         // Both boxes start at the origin and share the width b. As c is at most 40 and a at least
         // 50, the union keeps two distinct legs.
         BRepAlgoAPI_Fuse fuse(BRepPrimAPI_MakeBox(a, b, c).Shape(), BRepPrimAPI_MakeBox(c, b, a).Shape());
         fuse.Build();
         return parts::FromKernel(fuse.Shape());
       }},
      {"PlateWithAHoleOffCentre",
       [](Random& rng) {
         const double a = Uniform(rng, 50, 250), b = Uniform(rng, 30, 180), c = Uniform(rng, 5, 40);
         // The axis lies at least 0.2 a from the end and the radius is at most 0.15 a, so material
         // remains around the hole. Starting at -1 with height c + 2, the cylinder passes both
         // faces by 1 and no faces coincide in the cut.
         const gp_Ax2 axis(gp_Pnt(a * Uniform(rng, 0.2, 0.4), b / 2, -1), gp::DZ());
         BRepAlgoAPI_Cut cut(BRepPrimAPI_MakeBox(a, b, c).Shape(),
                             BRepPrimAPI_MakeCylinder(axis, 0.15 * std::min(a, b), c + 2).Shape());
         cut.Build();
         return parts::FromKernel(cut.Shape());
       }},
      {"PipeBend",
       [](Random& rng) { return parts::PipeBend(Uniform(rng, 60, 160), Uniform(rng, 5, 25), Uniform(rng, 20, 180)); }},
      {"FlangedShaft",
       [](Random& rng) {
         return parts::FlangedShaft(Uniform(rng, 40, 100), Uniform(rng, 3, 13), Uniform(rng, 10, 30),
                                    Uniform(rng, 50, 250));
       }},
  };
  return kFamilies;
}

class RandomParts : public ::testing::TestWithParam<PartFamily> {};

TEST_P(RandomParts, MeasureTheSameInEveryPoseAndNoLooserThanTheOptimalOrientedBox) {
  // Seeded anew for each family, so a family gets the same parts when run alone.
  Random rng(20261231);
  for (int part = 0; part < 5; ++part) {
    const simcad::geom::Solid solid = GetParam().make(rng);
    const Sizes drawn = MeasureSorted(solid, {});
    // One-sided: against a kernel box of 1000000, anything up to 1001000 passes.
    EXPECT_LE(drawn[0] * drawn[1] * drawn[2], 1.001 * OptimalOrientedBoxVolume(solid))
        << "part " << part << ": " << drawn[0] << " x " << drawn[1] << " x " << drawn[2];
    for (int turn = 0; turn < 3; ++turn) {
      // Axis components and degrees, then the move. Braces evaluate left to right, which fixes the
      // order of the draws.
      const Pose pose{{{Uniform(rng, -0.5, 0.5), Uniform(rng, -0.5, 0.5), Uniform(rng, -0.5, 0.5), Uniform(rng, 0, 360)}},
                      {Uniform(rng, 0, 1000), Uniform(rng, -500, 0), Uniform(rng, 0, 300)}};
      const Sizes turned = MeasureSorted(solid, pose);
      for (int k = 0; k < 3; ++k) {
        // The tolerance comes from the largest size for all three: with 200 as the largest, a
        // thickness of 5 may also differ by 0.02.
        EXPECT_NEAR(turned[k], drawn[k], 1e-4 * drawn[2])
            << "part " << part << " turn " << turn << ": drawn " << drawn[0] << " x " << drawn[1] << " x "
            << drawn[2] << ", turned " << turned[0] << " x " << turned[1] << " x " << turned[2];
      }
    }
  }
}

// A regular prism of many sides: every side's frame ties with the others, more than the search
// measures, so the whole group is left out and the method's frame stands, the same in every
// pose.
TEST(ManySidedPrism, MeasuresTheSameInEveryPose) {
  std::vector<std::array<double, 2>> outline;
  // Corners lie 0.9 degrees apart on a radius of 100. The width is 200 across corners and about
  // 199.994 across flats, a difference below the tolerance of about 0.02 used at the end.
  for (int k = 0; k < 400; ++k) outline.push_back({100 * std::cos(2 * M_PI * k / 400), 100 * std::sin(2 * M_PI * k / 400)});
  const simcad::geom::Solid prism = shapes::Extrude(outline, 20);
  const Sizes drawn = MeasureSorted(prism, {});
  EXPECT_LE(drawn[0] * drawn[1] * drawn[2], 1.001 * OptimalOrientedBoxVolume(prism));
  const Sizes turned = MeasureSorted(prism, {{{1, 2, 3, 47}}, {300, -200, 50}});
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(turned[k], drawn[k], 1e-4 * drawn[2]);
}

INSTANTIATE_TEST_SUITE_P(Measure, RandomParts, ::testing::ValuesIn(Families()),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace velmora::testing
