// The analytic section path against the kernel's general boolean path, over many planes through
// solids of lines, arcs, planes, cylinders, spheres and cones: both must give the same region.
#include <algorithm>
#include <map>
#include <random>

#include "geom_test_support.h"

namespace simcad::geom {
namespace {

std::vector<std::pair<std::string, Solid>> Solids() {
  using testing::Make;
  const double b = std::tan(testing::kPi / 8);
  const Matrix4 turn = testing::Placements()[2].motion;
  return {
      {"Box", testing::Placed(Make(Solid::Box({30, 20, 10})), turn)},
      {"Cylinder", testing::Placed(Make(Solid::Cylinder(20, 100)), turn)},
      {"Disc", Make(Solid::Cylinder(50, 10))},
      {"Sphere", testing::Placed(Make(Solid::Sphere(20)), turn)},
      {"Cone", testing::Placed(Make(Solid::Cone(20, 50)), turn)},
      {"Tube", testing::Placed(testing::Tube(), turn)},
      {"RoundedPlate", Make(Solid::Extrusion({{5, 0, 0}, {35, 0, b}, {40, 5, 0}, {40, 15, b}, {35, 20, 0}, {5, 20, b},
                                              {0, 15, 0}, {0, 5, b}},
                                             {}, 10))},
      // A U whose base has a round hole: lines, arcs and a circle in one profile.
      {"HoledU", testing::Placed(Make(Solid::Extrusion({{0, 0, 0}, {30, 0, 0}, {30, 30, 0}, {20, 30, 0}, {20, 10, -1},
                                                        {10, 10, 0}, {10, 30, 0}, {0, 30, 0}},
                                                       {{{3, 4, 1}, {7, 4, 1}}}, 8)),
                                 turn)},
  };
}

TEST(SectionPaths, AnalyticAndBooleanSectionsAgree) {
  std::mt19937 random(20261231);
  std::uniform_real_distribution<double> unit(-1, 1);
  int compared = 0;
  for (const auto& [name, solid] : Solids()) {
    const Box3 box = *solid.BoundingBox();
    for (int i = 0; i < 40; ++i) {
      // A plane through a point of the box with a random normal; every fifth one square to Z.
      Vec3 p{};
      for (int k = 0; k < 3; ++k) p[k] = box.min[k] + (box.max[k] - box.min[k]) * (unit(random) + 1) / 2;
      Vec3 u{unit(random), unit(random), unit(random)};
      Vec3 v{unit(random), unit(random), unit(random)};
      if (i % 5 == 0) u = {1, 0, 0}, v = {0, 1, 0};
      const auto fast = solid.Section(p, Add(p, u), Add(p, v));
      const auto reference = SectionByBooleans(solid, p, Add(p, u), Add(p, v));
      const std::string where = name + " plane " + std::to_string(i) + " through " + ::testing::PrintToString(p) +
                                " along " + ::testing::PrintToString(u) + " and " + ::testing::PrintToString(v);
      ASSERT_EQ(fast.GetStatus(), reference.GetStatus()) << where;
      if (!fast.Ok()) continue;
      ++compared;
      const double scale = reference->Area();
      EXPECT_NEAR(fast->Area(), reference->Area(), 1e-9 * scale) << where;
      EXPECT_NEAR(fast->Perimeter(), reference->Perimeter(), 1e-9 * reference->Perimeter()) << where;
      testing::ExpectVecNear(fast->Centroid(), reference->Centroid(), 1e-8, where);
      for (int k = 0; k < 2; ++k) {
        EXPECT_NEAR(fast->PrincipalMoments()[k], reference->PrincipalMoments()[k],
                    1e-9 * reference->PrincipalMoments()[1])
            << where;
      }
      // Each loop as (hole, its curve kinds); the loops and the pieces may come in any order.
      auto summary = [](const Region& r) {
        std::map<int, std::pair<bool, std::vector<CurveKind>>> loops;
        for (const BoundaryCurve& c : r.Curves()) {
          loops[c.loop].first = c.hole;
          loops[c.loop].second.push_back(c.kind);
        }
        std::vector<std::pair<bool, std::vector<CurveKind>>> s;
        for (auto& [loop, entry] : loops) {
          std::sort(entry.second.begin(), entry.second.end());
          s.push_back(entry);
        }
        std::sort(s.begin(), s.end());
        return s;
      };
      EXPECT_EQ(summary(*fast), summary(*reference)) << where;
    }
  }
  EXPECT_GT(compared, 100);  // most planes cut the solids
}

}  // namespace
}  // namespace simcad::geom
