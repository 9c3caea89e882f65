// Points, vectors, axis-aligned boxes and the 4x4 rigid-motion matrix of the geometry kernel.
// Plain value types with no kernel type in them; all coordinates are world coordinates.
#pragma once

#include <array>

namespace simcad::geom {

// A point or a vector: x, y, z.
using Vec3 = std::array<double, 3>;

Vec3 Add(const Vec3& a, const Vec3& b);
Vec3 Subtract(const Vec3& a, const Vec3& b);
Vec3 Scale(const Vec3& v, double factor);
double Dot(const Vec3& a, const Vec3& b);
Vec3 Cross(const Vec3& a, const Vec3& b);
double Norm(const Vec3& v);

// An axis-aligned box: the minimum and the maximum corner.
struct Box3 {
  Vec3 min{};
  Vec3 max{};
};

// The box's eight corners; corner k takes max[i] where bit i of k is set, min[i] otherwise.
inline std::array<Vec3, 8> Corners(const Box3& box) {
  std::array<Vec3, 8> corners{};
  for (int k = 0; k < 8; ++k) {
    for (int i = 0; i < 3; ++i) corners[k][i] = (k >> i & 1) ? box.max[i] : box.min[i];
  }
  return corners;
}

// A 4x4 matrix, row-major: m[row][column]. Points are columns (p' = M * p), so the translation
// sits in column 3 and the last row of a motion is (0, 0, 0, 1). This is the layout in which the
// CAD program's TransformBy takes a matrix and GetUCSMatrix returns one.
struct Matrix4 {
  std::array<std::array<double, 4>, 4> m{};

  static Matrix4 Identity();
  static Matrix4 Translation(const Vec3& offset);
  // Rotation by angle (radians) about the line through axisPoint along axisDirection, right-hand
  // rule. A zero direction gives the identity.
  static Matrix4 Rotation(const Vec3& axisPoint, const Vec3& axisDirection, double angle);
  // The frame with that origin and those axes (columns 0..2 = the axes, column 3 = the origin):
  // it maps frame coordinates to world coordinates. The axes are taken as given.
  static Matrix4 Frame(const Vec3& origin, const Vec3& xAxis, const Vec3& yAxis, const Vec3& zAxis);

  double operator()(int row, int column) const { return m[row][column]; }
  double& operator()(int row, int column) { return m[row][column]; }

  // This * other: other applies first.
  Matrix4 operator*(const Matrix4& other) const;
  Vec3 ApplyToPoint(const Vec3& p) const;
  // The linear part only (no translation).
  Vec3 ApplyToVector(const Vec3& v) const;

  // True when the matrix is a proper rigid motion: the 3x3 part orthonormal with determinant +1
  // and the last row (0, 0, 0, 1), each within tolerance. Reflections and scalings are not.
  bool IsRigid(double tolerance = 1e-9) const;
};

}  // namespace simcad::geom
