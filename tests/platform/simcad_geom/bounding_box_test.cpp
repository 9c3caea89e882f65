// Bounding boxes of placed primitives against the exact extents of their true geometry.
#include <algorithm>
#include <functional>

#include "geom_test_support.h"

namespace simcad::geom {
namespace {

// A circle of radius r about centre c with unit normal a reaches c[k] +- r sqrt(1 - a[k]^2)
// along each world axis k.
void AddCircle(Box3& box, const Vec3& centre, const Vec3& normal, double r) {
  for (int k = 0; k < 3; ++k) {
    const double reach = r * std::sqrt(std::max(0.0, 1 - normal[k] * normal[k]));
    box.min[k] = std::min(box.min[k], centre[k] - reach);
    box.max[k] = std::max(box.max[k], centre[k] + reach);
  }
}

void AddPoint(Box3& box, const Vec3& p) {
  for (int k = 0; k < 3; ++k) {
    box.min[k] = std::min(box.min[k], p[k]);
    box.max[k] = std::max(box.max[k], p[k]);
  }
}

Box3 Empty() { return {{HUGE_VAL, HUGE_VAL, HUGE_VAL}, {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL}}; }

struct BoxCase {
  std::string name;
  std::function<Solid()> make;
  std::function<Box3(const Matrix4&)> expected;
};

std::vector<BoxCase> BoxCases() {
  using testing::Make;
  return {
      {"Box", [] { return Make(Solid::Box({30, 20, 10})); },
       [](const Matrix4& m) {  // the eight placed corners
         Box3 b = Empty();
         for (int i = 0; i < 8; ++i) AddPoint(b, m.ApplyToPoint({(i & 1) ? 30.0 : 0, (i & 2) ? 20.0 : 0, (i & 4) ? 10.0 : 0}));
         return b;
       }},
      {"Cylinder", [] { return Make(Solid::Cylinder(20, 100)); },
       [](const Matrix4& m) {  // the two end circles
         Box3 b = Empty();
         const Vec3 axis = m.ApplyToVector({0, 0, 1});
         AddCircle(b, m.ApplyToPoint({0, 0, 0}), axis, 20);
         AddCircle(b, m.ApplyToPoint({0, 0, 100}), axis, 20);
         return b;
       }},
      {"Cone", [] { return Make(Solid::Cone(20, 90)); },
       [](const Matrix4& m) {  // the base circle and the apex
         Box3 b = Empty();
         AddCircle(b, m.ApplyToPoint({0, 0, 0}), m.ApplyToVector({0, 0, 1}), 20);
         AddPoint(b, m.ApplyToPoint({0, 0, 90}));
         return b;
       }},
      {"Sphere", [] { return Make(Solid::Sphere(20)); },
       [](const Matrix4& m) {
         const Vec3 c = m.ApplyToPoint({0, 0, 0});
         return Box3{Subtract(c, {20, 20, 20}), Add(c, {20, 20, 20})};
       }},
      {"TubeExtrusion", [] { return testing::Tube(); },
       [](const Matrix4& m) {  // the outer circles
         Box3 b = Empty();
         const Vec3 axis = m.ApplyToVector({0, 0, 1});
         AddCircle(b, m.ApplyToPoint({0, 0, 0}), axis, 20);
         AddCircle(b, m.ApplyToPoint({0, 0, 100}), axis, 20);
         return b;
       }},
  };
}

struct PlacedBoxCase {
  BoxCase shape;
  testing::Placement placement;
};

class BoundingBoxes : public ::testing::TestWithParam<PlacedBoxCase> {};

TEST_P(BoundingBoxes, AreTightInEveryPlacement) {
  const auto& [c, placement] = GetParam();
  const Box3 box = *testing::Placed(c.make(), placement.motion).BoundingBox();
  const Box3 expected = c.expected(placement.motion);
  testing::ExpectVecNear(box.min, expected.min, 1e-9, "min");
  testing::ExpectVecNear(box.max, expected.max, 1e-9, "max");
}

std::vector<PlacedBoxCase> AllPlacedBoxCases() {
  std::vector<PlacedBoxCase> all;
  for (const BoxCase& c : BoxCases()) {
    for (const testing::Placement& p : testing::Placements()) all.push_back({c, p});
  }
  return all;
}

INSTANTIATE_TEST_SUITE_P(Primitives, BoundingBoxes, ::testing::ValuesIn(AllPlacedBoxCases()),
                         [](const auto& p) { return p.param.shape.name + p.param.placement.name; });

// Motions applied one after another give the box of their product, whichever solid of the chain
// was boxed first (a moved copy takes its box from the solid it was moved from).
TEST(BoundingBoxChains, StepwiseMotionsGiveTheBoxOfTheirProduct) {
  const Matrix4 move1 = Matrix4::Translation({3, -4, 5});
  const Matrix4 turn = Matrix4::Rotation({1, 0, 2}, {1, 1, 0}, 0.9);
  const Matrix4 move2 = Matrix4::Translation({-10, 2, 7});
  for (const BoxCase& c : BoxCases()) {
    const Solid made = c.make();
    const Solid moved = testing::Placed(made, move1);
    const Solid turned = testing::Placed(moved, turn);
    const Solid movedAgain = testing::Placed(turned, move2);
    const Solid movedTwice = testing::Placed(movedAgain, move1);
    (void)made.BoundingBox();  // boxed before its moved copies
    const std::vector<std::pair<const Solid*, Matrix4>> chain{
        {&moved, move1}, {&movedTwice, move1 * move2 * turn * move1}, {&movedAgain, move2 * turn * move1}};
    for (const auto& [solid, product] : chain) {
      const Box3 box = *solid->BoundingBox();
      const Box3 expected = c.expected(product);
      testing::ExpectVecNear(box.min, expected.min, 1e-9, c.name + " min");
      testing::ExpectVecNear(box.max, expected.max, 1e-9, c.name + " max");
    }
  }
}

}  // namespace
}  // namespace simcad::geom
