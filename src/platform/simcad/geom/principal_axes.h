// Principal moments and directions of a symmetric inertia tensor, in the kernel's fixed form.
// Internal to the kernel.
#pragma once

#include <array>

#include "platform/simcad/geom/matrix4.h"

namespace simcad::geom {

using Tensor3 = std::array<std::array<double, 3>, 3>;

struct PrincipalAxes {
  std::array<double, 3> moments{};  // ascending
  std::array<Vec3, 3> directions{};
};

// The eigen-decomposition of the symmetric tensor with the rule for equal moments documented at
// MassProperties: deterministic for a given tensor.
PrincipalAxes PrincipalAxesOf(const Tensor3& tensor);

}  // namespace simcad::geom
