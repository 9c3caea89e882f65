// Solids and their sections through the automation interfaces: mass properties, tight boxes of
// turned solids, the kinds of a section's boundary curves, holes, and where a region lives.
#include "simcad_support.h"

namespace simcad::testing {
namespace {

TEST(SolidTest, ABoxAlongTheAxesReportsItsFormulasAndTheWorldAxes) {
  OneDrawing w;
  cad::SolidPtr box = AddBox(*w.drawing, {30, 20, 10}, {10, 0, 0});
  EXPECT_EQ(box->ObjectName(), "AcDb3dSolid");
  EXPECT_NEAR(box->Volume(), 6000, 1e-9);
  ExpectNear3(box->Centroid(), {25, 10, 5}, 1e-9);
  // About the centroid: m (b^2 + c^2) / 12 with m = 6000; ascending.
  const auto moments = box->PrincipalMoments();
  EXPECT_NEAR(moments[0], 6000.0 * (400 + 100) / 12, 1e-6);
  EXPECT_NEAR(moments[1], 6000.0 * (900 + 100) / 12, 1e-6);
  EXPECT_NEAR(moments[2], 6000.0 * (900 + 400) / 12, 1e-6);
  const auto d = box->PrincipalDirections();
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(std::abs(d[3 * k + k]), 1.0, 1e-12) << k;
}

TEST(SolidTest, ACylinderAlongZReportsTheDiagonalsForItsTwoEqualMoments) {
  OneDrawing w;
  auto cylinder = AddSolid(*w.drawing, geom::Solid::Cylinder(20, 100));
  const auto d = cylinder->PrincipalDirections();
  const double s = std::sqrt(0.5);
  // Two equal moments (3 r^2 + h^2) m / 12 are the larger ones for this long cylinder.
  ExpectNear3({d[0], d[1], d[2]}, {0, 0, 1}, 1e-9);
  ExpectNear3({std::abs(d[3]), std::abs(d[4]), d[5]}, {s, s, 0}, 1e-9);
  ExpectNear3({std::abs(d[6]), std::abs(d[7]), d[8]}, {s, s, 0}, 1e-9);
}

TEST(SolidTest, TheBoundingBoxOfATurnedSolidIsTight) {
  OneDrawing w;
  auto box = AddBox(*w.drawing, {10, 10, 10});
  box->Rotate({0, 0, 0}, kPi / 4);
  const double h = 10 * std::sqrt(0.5);
  ExpectExtentsNear(box->GetBoundingBox(), {{-h, 0, 0}, {h, 2 * h, 10}}, 1e-7);
  auto sphere = AddSolid(*w.drawing, geom::Solid::Sphere(5), geom::Matrix4::Rotation({0, 0, 0}, {1, 2, 3}, 0.4));
  ExpectExtentsNear(sphere->GetBoundingBox(), {{-5, -5, -5}, {5, 5, 5}}, 1e-7);
}

std::vector<std::string> Names(const std::vector<cad::EntityPtr>& pieces) {
  std::vector<std::string> names;
  for (const auto& p : pieces) names.push_back(p->ObjectName());
  return names;
}

TEST(SectionTest, ATiltedBoxCutsToARectangleOfFourLines) {
  OneDrawing w;
  auto box = AddBox(*w.drawing, {30, 20, 200}, {-15, -10, -100});
  box->Rotate3D({0, 0, 0}, {1, 0, 0}, 0.2);
  auto region = box->SectionSolid({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  EXPECT_EQ(region->ObjectName(), "AcDbRegion");
  // Tilted by 0.2 rad about X, the 20 side is cut at 20 / cos 0.2.
  const double slant = 20 / std::cos(0.2);
  EXPECT_NEAR(region->Area(), 30 * slant, 1e-6);
  EXPECT_NEAR(region->Perimeter(), 2 * (30 + slant), 1e-6);
  const auto pieces = region->Explode();
  EXPECT_EQ(Names(pieces), std::vector<std::string>(4, "AcDbLine"));
  double total = 0;
  for (const auto& p : pieces) total += cad::As<cad::Curve>(p)->Length();
  EXPECT_NEAR(total, region->Perimeter(), 1e-9);
  // The region and its pieces stay in the drawing.
  EXPECT_EQ(w.doc.ModelSpace()->Count(), 6);
}

TEST(SectionTest, ACylinderCutAcrossItsAxisGivesOneCircle) {
  OneDrawing w;
  auto cylinder = AddSolid(*w.drawing, geom::Solid::Cylinder(20, 100), geom::Matrix4::Translation({3, 4, -50}));
  auto region = cylinder->SectionSolid({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  EXPECT_NEAR(region->Area(), kPi * 400, 1e-6);
  const auto c = region->Centroid();
  EXPECT_NEAR(c[0], 3, 1e-9);
  EXPECT_NEAR(c[1], 4, 1e-9);
  // Both in-plane moments of a disc about its centre: pi r^4 / 4.
  const auto m = region->PrincipalMoments();
  EXPECT_NEAR(m[0], kPi * 160000 / 4, 1e-3);
  EXPECT_NEAR(m[1], kPi * 160000 / 4, 1e-3);
  const auto pieces = region->Explode();
  ASSERT_EQ(Names(pieces), std::vector<std::string>{"AcDbCircle"});
  auto circle = cad::As<cad::Curve>(pieces[0]);
  EXPECT_NEAR(circle->Length(), 40 * kPi, 1e-9);
  ExpectNear3(circle->StartPoint(), circle->EndPoint(), 1e-12);
}

TEST(SectionTest, ATubeCutAcrossItsAxisHasAHole) {
  LoadedWorld w("shapes.json");
  // model[4]: a tube r 20 / 15, 40 long, turned onto -Y and moved to y = -100.
  auto tube = cad::As<cad::Solid3D>(w.drawing->Model().Entities()[4]->Self());
  EXPECT_NEAR(tube->Volume(), kPi * (400 - 225) * 40, 1e-6);
  auto region = tube->SectionSolid({0, -120, 0}, {1, -120, 0}, {0, -120, 1});
  EXPECT_NEAR(region->Area(), kPi * 175, 1e-6);
  EXPECT_NEAR(region->Perimeter(), 2 * kPi * 35, 1e-6);
  EXPECT_EQ(Names(region->Explode()), (std::vector<std::string>{"AcDbCircle", "AcDbCircle"}));
}

TEST(SectionTest, APlaneThatMissesFailsAndThreePointsOnALineAreRefused) {
  OneDrawing w;
  auto box = AddBox(*w.drawing, {10, 10, 10});
  EXPECT_EQ(ErrorOf([&] { box->SectionSolid({0, 0, 50}, {1, 0, 50}, {0, 1, 50}); }), runtime::kErrFail);
  EXPECT_EQ(ErrorOf([&] { box->SectionSolid({0, 0, 5}, {1, 0, 5}, {2, 0, 5}); }), cad::kErrInvalidArgument);
  EXPECT_EQ(w.doc.ModelSpace()->Count(), 1);
}

TEST(SectionTest, ACopyInTheSideDatabaseIsCutThere) {
  OneDrawing w;
  auto box = AddBox(*w.drawing, {10, 10, 10}, {0, 0, -5});
  cad::DatabasePtr side = w.program->GetInterfaceObject("ObjectDBX.AxDbDocument.24");
  auto copies = w.doc.CopyObjects({box}, side->ModelSpace());
  ASSERT_EQ(copies.size(), 1u);
  auto copy = cad::As<cad::Solid3D>(copies[0]);
  auto region = copy->SectionSolid({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  region->Explode();
  EXPECT_EQ(side->ModelSpace()->Count(), 6);  // the copy, its region and 4 lines
  EXPECT_EQ(w.doc.ModelSpace()->Count(), 1);
  // Ids are unique across the program's databases; each database finds its own objects.
  EXPECT_NE(copy->ObjectID(), box->ObjectID());
  EXPECT_EQ(side->ObjectIdToObject(region->ObjectID()), region);
  EXPECT_EQ(ErrorOf([&] { w.doc.ObjectIdToObject(region->ObjectID()); }), runtime::kErrUnknownObject);
  copy->Delete();
  EXPECT_EQ(ErrorOf([&] { copy->Volume(); }), cad::kErrObjectErased);
  EXPECT_NEAR(box->Volume(), 1000, 1e-9);
}

}  // namespace
}  // namespace simcad::testing
