// Vector helpers and the 4x4 rigid-motion matrix.
#include "platform/simcad/geom/matrix4.h"

#include <cmath>

namespace simcad::geom {

// Matrices act on column vectors: columns 0 to 2 hold the images of the axes and column 3 the
// offset. The builders start from the identity, so their bottom row stays 0 0 0 1; the Apply
// methods rely on that without reading it, and IsRigid tests it.
Vec3 Add(const Vec3& a, const Vec3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
Vec3 Subtract(const Vec3& a, const Vec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Vec3 Scale(const Vec3& v, double factor) { return {v[0] * factor, v[1] * factor, v[2] * factor}; }
double Dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Norm(const Vec3& v) { return std::sqrt(Dot(v, v)); }

Matrix4 Matrix4::Identity() {
  Matrix4 r;
  for (int i = 0; i < 4; ++i) r.m[i][i] = 1;
  return r;
}

Matrix4 Matrix4::Translation(const Vec3& offset) {
  Matrix4 r = Identity();
  for (int i = 0; i < 3; ++i) r.m[i][3] = offset[i];
  return r;
}

// The angle is in radians, right-handed about the direction, which may have any length but zero.
Matrix4 Matrix4::Rotation(const Vec3& axisPoint, const Vec3& axisDirection, double angle) {
  const double length = Norm(axisDirection);
  // A zero axis gives no direction, and dividing by its length would fill the matrix with NaN.
  if (length == 0) return Identity();
  const Vec3 k = Scale(axisDirection, 1 / length);
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  const double t = 1 - c;
  // Rodrigues: R = c I + s [k]x + t k k^T.
  Matrix4 r = Identity();
  r.m[0] = {c + t * k[0] * k[0], t * k[0] * k[1] - s * k[2], t * k[0] * k[2] + s * k[1], 0};
  r.m[1] = {t * k[1] * k[0] + s * k[2], c + t * k[1] * k[1], t * k[1] * k[2] - s * k[0], 0};
  r.m[2] = {t * k[2] * k[0] - s * k[1], t * k[2] * k[1] + s * k[0], c + t * k[2] * k[2], 0};
  // Keep the axis point fixed: p' = R (p - a) + a.
  const Vec3 moved = r.ApplyToVector(axisPoint);
  // A quarter turn about z through (1, 0, 0) moves that point to (0, 1, 0), so the offset becomes
  // (1, -1, 0) and brings it back.
  for (int i = 0; i < 3; ++i) r.m[i][3] = axisPoint[i] - moved[i];
  return r;
}

// Takes local coordinates to outer ones: (1, 0, 0) lands on origin + xAxis. The axes are copied as
// given, so the result is rigid only if they are orthonormal and right-handed.
Matrix4 Matrix4::Frame(const Vec3& origin, const Vec3& xAxis, const Vec3& yAxis, const Vec3& zAxis) {
  Matrix4 r = Identity();
  for (int i = 0; i < 3; ++i) {
    r.m[i][0] = xAxis[i];
    r.m[i][1] = yAxis[i];
    r.m[i][2] = zAxis[i];
    r.m[i][3] = origin[i];
  }
  return r;
}

// The product applies `other` first, then this matrix.
Matrix4 Matrix4::operator*(const Matrix4& other) const {
  Matrix4 r;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      double sum = 0;
      for (int k = 0; k < 4; ++k) sum += m[i][k] * other.m[k][j];
      r.m[i][j] = sum;
    }
  }
  return r;
}

Vec3 Matrix4::ApplyToPoint(const Vec3& p) const {
  Vec3 r = ApplyToVector(p);
  for (int i = 0; i < 3; ++i) r[i] += m[i][3];
  return r;
}

Vec3 Matrix4::ApplyToVector(const Vec3& v) const {
  Vec3 r{};
  for (int i = 0; i < 3; ++i) r[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
  return r;
}

bool Matrix4::IsRigid(double tolerance) const {
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      // No later test reads the offset column, so a NaN or infinite offset must be caught here.
      if (!std::isfinite(m[i][j])) return false;
    }
  }
  if (std::abs(m[3][0]) > tolerance || std::abs(m[3][1]) > tolerance || std::abs(m[3][2]) > tolerance ||
      std::abs(m[3][3] - 1) > tolerance) {
    return false;
  }
  // Columns orthonormal: R^T R = I.
  for (int a = 0; a < 3; ++a) {
    for (int b = a; b < 3; ++b) {
      double dot = 0;
      for (int i = 0; i < 3; ++i) dot += m[i][a] * m[i][b];
      if (std::abs(dot - (a == b ? 1.0 : 0.0)) > tolerance) return false;
    }
  }
  const Vec3 x{m[0][0], m[1][0], m[2][0]};
  const Vec3 y{m[0][1], m[1][1], m[2][1]};
  const Vec3 z{m[0][2], m[1][2], m[2][2]};
  // A mirror such as diag(1, 1, -1) also has orthonormal columns; its determinant of -1 rules it
  // out.
  return Dot(Cross(x, y), z) > 0;
}

}  // namespace simcad::geom
