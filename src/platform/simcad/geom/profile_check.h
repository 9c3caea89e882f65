// The check of an extrusion's profile and holes in the plane, in time near linear in their
// vertices: each loop simple, the holes inside the profile, apart from it and from each other.
// Edges side by side in their thousands at a slant (where the sweep's pairs come to quadratic)
// are refused past a bounded amount of work.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/simcad/geom/solid.h"

namespace simcad::geom {

// Edges of different loops, or of one loop and not neighbours, must stay farther apart than this.
inline constexpr double kProfileTolerance = 1e-7;

// Nullopt when the loops make a face: no loop crosses or touches itself, neighbouring edges meet
// only at their vertex, no hole crosses or touches the profile or another hole, every hole lies
// inside the profile and none inside another. Else what is wrong ("profile: edges 2 and 5
// cross"). The loops' vertices are finite and consecutive ones apart.
std::optional<std::string> ProfileFault(const Profile& outer, const std::vector<Profile>& holes);

}  // namespace simcad::geom
