// Principal axes: a cyclic Jacobi eigen-solver for 3x3 symmetric tensors, then the fixed form of
// the directions (ascending moments, eigenspaces of equal moments reported by rule).
#include "platform/simcad/geom/principal_axes.h"

#include <algorithm>
#include <cmath>

namespace simcad::geom {
namespace {

// Moments within this fraction of the largest one count as equal.
constexpr double kEqualMoments = 1e-9;
// A direction whose other components are all below this is taken as that world axis.
constexpr double kOnWorldAxis = 1e-9;

struct Eigen {
  std::array<double, 3> values{};
  std::array<Vec3, 3> vectors{};
};

Eigen Jacobi(Tensor3 a) {
  Tensor3 v{};
  for (int i = 0; i < 3; ++i) v[i][i] = 1;
  for (int sweep = 0; sweep < 64; ++sweep) {
    const double off = std::abs(a[0][1]) + std::abs(a[0][2]) + std::abs(a[1][2]);
    const double diag = std::abs(a[0][0]) + std::abs(a[1][1]) + std::abs(a[2][2]);
    if (off == 0 || off <= 1e-300 || off < diag * 1e-18) break;
    for (int p = 0; p < 2; ++p) {
      for (int q = p + 1; q < 3; ++q) {
        if (a[p][q] == 0) continue;
        const double theta = (a[q][q] - a[p][p]) / (2 * a[p][q]);
        const double t = (theta >= 0 ? 1.0 : -1.0) / (std::abs(theta) + std::sqrt(theta * theta + 1));
        const double c = 1 / std::sqrt(t * t + 1);
        const double s = t * c;
        for (int k = 0; k < 3; ++k) {  // A := A J (columns p, q)
          const double akp = a[k][p];
          const double akq = a[k][q];
          a[k][p] = c * akp - s * akq;
          a[k][q] = s * akp + c * akq;
        }
        for (int k = 0; k < 3; ++k) {  // A := J^T A (rows p, q)
          const double apk = a[p][k];
          const double aqk = a[q][k];
          a[p][k] = c * apk - s * aqk;
          a[q][k] = s * apk + c * aqk;
        }
        for (int k = 0; k < 3; ++k) {  // V := V J
          const double vkp = v[k][p];
          const double vkq = v[k][q];
          v[k][p] = c * vkp - s * vkq;
          v[k][q] = s * vkp + c * vkq;
        }
      }
    }
  }
  Eigen e;
  for (int i = 0; i < 3; ++i) {
    e.values[i] = a[i][i];
    e.vectors[i] = {v[0][i], v[1][i], v[2][i]};
  }
  return e;
}

Vec3 Normalized(const Vec3& v) { return Scale(v, 1 / Norm(v)); }

// The sign that makes the largest component positive (the first of equally large ones).
Vec3 Signed(const Vec3& v) {
  const double largest = std::max({std::abs(v[0]), std::abs(v[1]), std::abs(v[2])});
  for (int i = 0; i < 3; ++i) {
    if (std::abs(v[i]) >= largest * (1 - 1e-12)) return v[i] < 0 ? Scale(v, -1) : v;
  }
  return v;
}

// The index of the world axis the unit vector lies on, or -1.
int WorldAxisOf(const Vec3& v) {
  for (int k = 0; k < 3; ++k) {
    if (std::abs(v[(k + 1) % 3]) <= kOnWorldAxis && std::abs(v[(k + 2) % 3]) <= kOnWorldAxis) return k;
  }
  return -1;
}

// The fixed pair (u, n x u) spanning the plane normal to the unit vector n.
std::array<Vec3, 2> PlanePair(Vec3& n) {
  const double s = std::sqrt(0.5);
  Vec3 u{};
  const int axis = WorldAxisOf(n);
  if (axis >= 0) {
    n = Vec3{};
    n[axis] = 1;
    u[(axis + 1) % 3] = s;
    u[(axis + 2) % 3] = s;
  } else {
    const Vec3 ref = std::abs(n[0]) <= 0.99 ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
    u = Normalized(Subtract(ref, Scale(n, Dot(ref, n))));
  }
  return {u, Cross(n, u)};
}

}  // namespace

PrincipalAxes PrincipalAxesOf(const Tensor3& tensor) {
  Eigen e = Jacobi(tensor);
  std::array<int, 3> order{0, 1, 2};
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return e.values[a] < e.values[b]; });

  PrincipalAxes r;
  for (int i = 0; i < 3; ++i) {
    r.moments[i] = e.values[order[i]];
    r.directions[i] = Signed(Normalized(e.vectors[order[i]]));
  }
  const double scale = std::max({std::abs(r.moments[0]), std::abs(r.moments[1]), std::abs(r.moments[2])});
  const bool equal01 = r.moments[1] - r.moments[0] <= kEqualMoments * scale;
  const bool equal12 = r.moments[2] - r.moments[1] <= kEqualMoments * scale;
  if (equal01 && equal12) {
    r.directions = {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}};
  } else if (equal01) {
    const auto pair = PlanePair(r.directions[2]);
    r.directions[0] = pair[0];
    r.directions[1] = pair[1];
  } else if (equal12) {
    const auto pair = PlanePair(r.directions[0]);
    r.directions[1] = pair[0];
    r.directions[2] = pair[1];
  }
  return r;
}

}  // namespace simcad::geom
