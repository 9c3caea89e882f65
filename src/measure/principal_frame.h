// The principal moments and directions of a solid as the measurement uses them. Where moments
// are equal the CAD's directions inside their eigenspace are arbitrary; those are found from the
// solid itself, from the straight edges of its sections through the centroid.
#pragma once

#include <array>
#include <optional>

#include "platform/cad/types.h"

namespace velmora {

struct PrincipalFrame {
  std::array<double, 3> moments{};
  // Three unit directions one after the other, direction k belonging to moment k.
  std::array<double, 9> directions{};
  bool haveMoments = false;
  bool haveDirections = false;
  // Directions inside an eigenspace of equal moments were found from section edges; false when
  // all moments differ, or when the sections showed no straight edge (a round section), which
  // leaves the CAD's directions.
  bool fromSections = false;
  // Direction k follows from the solid itself: its moment is its own, or it was found from
  // section edges. The others are some basis of an eigenspace, as the CAD or a section chose it.
  std::array<bool, 3> determined{};
};

// Two moments equal to five significant digits (scale-free: moments grow with the fifth power
// of the drawing unit).
bool EqualToFiveDigits(double a, double b);

// The solid's moments and directions. With all moments different, the CAD's directions as they
// are. With two equal, the unique direction n stays and the two others become the longest
// straight edge u of the section through the centroid across n, and n x u. With three equal,
// a first axis is taken from section edges (below) and the two others as with two equal; when
// the section across that axis has no straight edge (a cylinder as long as it is wide), the
// solid is round about it and any two directions across it serve.
PrincipalFrame ReadPrincipalFrame(const cad::EntityPtr& solid);

// The direction of the smallest moment (the first of equal ones) or, unless useMin, of the
// moment after it in the CAD's order; (0, 0, 0) when the frame could not be read.
cad::Point3 FrameAxis(const PrincipalFrame& frame, bool useMin);

// Direction k (0 to 2) of the frame, as read.
cad::Point3 DirectionOf(const PrincipalFrame& frame, int k);

}  // namespace velmora
