// The turned copy in the side database, the UCS matrix of a set of axes and the 4x4 inverse.
#include "measure/povorot_solid_copy.h"

#include <vector>

#include "measure/cad_access.h"
#include "measure/measure_aligned_solid.h"
#include "measure/principal_frame.h"

namespace velmora {
namespace {

using measure_detail::Deref;
using measure_detail::Doc;
using measure_detail::DbxDoc;
using measure_detail::SolidOf;

constexpr const char* kTempEcs = "TempECS";

// The determinant of the 3x3 matrix left of m without row `row` and column `column`.
double Minor(const cad::Matrix4& m, int row, int column) {
  int rows[3];
  int columns[3];
  for (int i = 0, n = 0; i < 4; ++i) {
    if (i != row) rows[n++] = i;
  }
  for (int j = 0, n = 0; j < 4; ++j) {
    if (j != column) columns[n++] = j;
  }
  auto e = [&](int i, int j) { return m(rows[i], columns[j]); };
  return e(0, 0) * (e(1, 1) * e(2, 2) - e(1, 2) * e(2, 1)) -
         e(0, 1) * (e(1, 0) * e(2, 2) - e(1, 2) * e(2, 0)) +
         e(0, 2) * (e(1, 0) * e(2, 1) - e(1, 1) * e(2, 0));
}

}  // namespace

void PovorotSolidCopy(Component& c) {
  c.vars.CurrentSolid = CopySolidToDbx(c, c.vars.CurrentSolid);
  // Three passes, each reading the copy as the previous one left it: the first brings the
  // principal axes onto the world axes, the others take up what is left over.
  for (int pass = 0; pass < 3; ++pass) {
    const cad::EntityPtr& copy = c.vars.CurrentSolid;
    cad::Point3 centroid{};
    runtime::Guard([&] { centroid = SolidOf(copy).Centroid(); });
    // One reading of the frame serves both axes (equal moments cost sections to resolve).
    const PrincipalFrame frame = ReadPrincipalFrame(copy);
    const cad::Point3 a = FrameAxis(frame, true);
    const cad::Point3 b = FrameAxis(frame, false);
    const std::optional<cad::Matrix4> m = GetAxesUcsMatrix(c, centroid, a, b);
    const std::optional<cad::Matrix4> inv = InvertMatrix4(m);
    // An empty matrix makes the call fail: the copy stays as it is in this pass.
    runtime::Guard([&] {
      if (!inv) throw runtime::Error(cad::kErrInvalidArgument, "Invalid argument");
      SolidOf(copy).TransformBy(*inv);
    });
  }
}

cad::EntityPtr CopySolidToDbx(Component& c, const cad::EntityPtr& solid) {
  cad::EntityPtr copy;
  runtime::Guard([&] {
    const std::vector<cad::EntityPtr> copies =
        Doc(c).CopyObjects({solid}, DbxDoc(c).ModelSpace());
    if (copies.empty()) throw runtime::Error(runtime::kErrSubscriptOutOfRange, "Subscript out of range");
    copy = copies[0];
  });
  return copy;
}

std::optional<cad::Matrix4> GetAxesUcsMatrix(Component& c, const cad::Point3& origin,
                                             const cad::Point3& xDir, const cad::Point3& yDir) {
  std::optional<cad::Matrix4> m;
  cad::UcsPtr ucs;
  runtime::Guard([&] { ucs = Doc(c).UserCoordinateSystems().Add({0, 0, 0}, xDir, yDir, kTempEcs); });
  runtime::Guard([&] { Deref(ucs).SetOrigin(origin); });
  runtime::Guard([&] { m = Deref(ucs).GetUCSMatrix(); });
  runtime::Guard([&] { Deref(Doc(c).UserCoordinateSystems().Item(kTempEcs)).Delete(); });
  return m;
}

std::optional<cad::Matrix4> InvertMatrix4(const std::optional<cad::Matrix4>& m) {
  if (!m) return std::nullopt;
  double det = 0;
  for (int j = 0; j < 4; ++j) {
    det += ((j % 2 == 0) ? 1.0 : -1.0) * (*m)(0, j) * Minor(*m, 0, j);
  }
  if (det == 0) return std::nullopt;
  const double r = 1 / det;
  cad::Matrix4 result;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      result(i, j) = (((i + j) % 2 == 0) ? 1.0 : -1.0) * Minor(*m, j, i) * r;
    }
  }
  return result;
}

cad::Point3 GetPrincipalAxisPovorot(const cad::EntityPtr& solid, bool useMin) {
  return GetPrincipalAxis(solid, useMin);
}

}  // namespace velmora
