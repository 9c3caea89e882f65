// Move, Rotate, Rotate3D and TransformBy go through one rigid motion, agree with each other and
// with the UCS matrices, and leave a non-rigid matrix alone.
#include "simcad_support.h"

namespace simcad::testing {
namespace {

// A box whose corners tell any wrong turn: 30 x 20 x 10, moved off the origin.
std::shared_ptr<SolidEntity> Probe(Drawing& d) { return AddBox(d, {30, 20, 10}, {5, -4, 3}); }

void ExpectSameSolid(cad::Solid3D& a, cad::Solid3D& b) {
  ExpectExtentsNear(a.GetBoundingBox(), b.GetBoundingBox(), 1e-9);
  ExpectNear3(a.Centroid(), b.Centroid(), 1e-9, "centroid");
  const auto da = a.PrincipalDirections(), db = b.PrincipalDirections();
  for (int k = 0; k < 9; ++k) EXPECT_NEAR(std::abs(da[k]), std::abs(db[k]), 1e-9) << "direction " << k;
}

TEST(MotionTest, RotateIsRotate3DAboutTheVerticalThroughTheBase) {
  OneDrawing w;
  auto a = Probe(*w.drawing), b = Probe(*w.drawing);
  a->Rotate({7, 8, 9}, 0.6);
  b->Rotate3D({7, 8, 9}, {7, 8, 10}, 0.6);
  ExpectSameSolid(*a, *b);
}

TEST(MotionTest, Rotate3DFollowsTheRightHandRuleAboutTheAxisFromFirstToSecondPoint) {
  OneDrawing w;
  auto line = w.doc.ModelSpace()->AddLine({0, 0, 0}, {1, 0, 0});
  line->Rotate3D({0, 0, 0}, {0, 0, 5}, kPi / 2);
  ExpectNear3(line->EndPoint(), {0, 1, 0}, 1e-12);
  // The reversed axis turns the other way: clockwise seen from +Z.
  line->Rotate3D({0, 0, 5}, {0, 0, 0}, kPi / 2);
  ExpectNear3(line->EndPoint(), {1, 0, 0}, 1e-12);
  // Rotate turns counter-clockwise seen from +Z, about the base point.
  line->Rotate({1, 0, 0}, kPi / 2);
  ExpectNear3(line->StartPoint(), {1, -1, 0}, 1e-12);
  ExpectNear3(line->EndPoint(), {1, 0, 0}, 1e-12);
  EXPECT_NEAR(line->Length(), 1.0, 1e-12);
}

TEST(MotionTest, TransformByAgreesWithMoveAndRotate3D) {
  OneDrawing w;
  auto a = Probe(*w.drawing), b = Probe(*w.drawing);
  a->Move({1, 2, 3}, {4, 6, 8});
  cad::Matrix4 shift = cad::Matrix4::Identity();
  shift(0, 3) = 3;
  shift(1, 3) = 4;
  shift(2, 3) = 5;
  b->TransformBy(shift);
  ExpectSameSolid(*a, *b);

  // 90 degrees about X through the origin: y -> z, z -> -y (the automation layer's example turns
  // about Z with (0,1) = -1 and (1,0) = 1; this is the same layout about X).
  a->Rotate3D({0, 0, 0}, {1, 0, 0}, kPi / 2);
  cad::Matrix4 turn = cad::Matrix4::Identity();
  turn(1, 1) = 0;
  turn(1, 2) = -1;
  turn(2, 1) = 1;
  turn(2, 2) = 0;
  b->TransformBy(turn);
  ExpectSameSolid(*a, *b);
}

TEST(MotionTest, TheUcsMatrixCarriesUcsCoordinatesIntoTheWorld) {
  OneDrawing w;
  // A UCS turned 90 degrees about Z at (100, 0, 0): its X is world Y.
  auto ucs = w.doc.UserCoordinateSystems().Add({100, 0, 0}, {100, 5, 0}, {90, 0, 0}, "Turned");
  const cad::Matrix4 m = ucs->GetUCSMatrix();
  const double expected[4][4] = {{0, -1, 0, 100}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(m(i, j), expected[i][j], 1e-15) << i << "," << j;
  }
  // A box at the origin placed by the matrix sits in the UCS: its UCS-x extent 30 runs along
  // world Y, its UCS-y extent 20 along world -X.
  auto box = AddBox(*w.drawing, {30, 20, 10});
  box->TransformBy(m);
  ExpectExtentsNear(box->GetBoundingBox(), {{80, 0, 0}, {100, 30, 10}}, 1e-9);
  // The same motion by Rotate and Move.
  auto other = AddBox(*w.drawing, {30, 20, 10});
  other->Rotate({0, 0, 0}, kPi / 2);
  other->Move({0, 0, 0}, {100, 0, 0});
  ExpectSameSolid(*box, *other);
}

TEST(MotionTest, AMatrixThatIsNoRigidMotionFailsAndChangesNothing) {
  OneDrawing w;
  auto box = Probe(*w.drawing);
  const cad::Extents before = box->GetBoundingBox();
  cad::Matrix4 scale = cad::Matrix4::Identity();
  scale(0, 0) = 2;
  cad::Matrix4 mirror = cad::Matrix4::Identity();
  mirror(2, 2) = -1;
  cad::Matrix4 projective = cad::Matrix4::Identity();
  projective(3, 0) = 0.5;
  for (const cad::Matrix4& bad : {scale, mirror, projective}) {
    EXPECT_EQ(ErrorOf([&] { box->TransformBy(bad); }), cad::kErrInvalidArgument);
  }
  EXPECT_EQ(ErrorOf([&] { box->Rotate3D({1, 1, 1}, {1, 1, 1}, 0.3); }), cad::kErrInvalidArgument);
  ExpectExtentsNear(box->GetBoundingBox(), before, 0);
}

TEST(MotionTest, ACopyStaysInPlaceAndMovesOnItsOwn) {
  OneDrawing w;
  auto box = Probe(*w.drawing);
  auto copy = cad::As<cad::Solid3D>(box->Copy());
  EXPECT_NE(copy->ObjectID(), box->ObjectID());
  ExpectSameSolid(*box, *copy);
  copy->Move({0, 0, 0}, {0, 0, 100});
  EXPECT_NEAR(box->Centroid()[2], 8, 1e-9);
  EXPECT_NEAR(copy->Centroid()[2], 108, 1e-9);
  EXPECT_EQ(w.doc.ModelSpace()->Count(), 2);
}

}  // namespace
}  // namespace simcad::testing
