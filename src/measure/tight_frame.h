// The tightest frame the solid's own geometry offers. Principal axes follow the mass, not the
// edges: a square plate with one corner cut has the diagonals for principal axes, a bend has its
// mass on a curve, a shaft on a square flange has a round middle. Each size of the record is the
// stock a part is cut from, so the frame the measurement ends on is compared with frames taken
// from the solid itself (its principal frame, and the straight edges, hull sides and faces that
// its sections show), and the frame whose box has the smallest volume gives the sizes.
#pragma once

#include <array>
#include <optional>

#include "platform/cad/types.h"

namespace velmora {

// The frame a measurement ended on, in the solid's current placement: the unit axes along which
// its sizes were taken, in the order of the record's sizes, and the box's extents along them.
struct RoadFrame {
  std::array<cad::Point3, 3> axes;
  std::array<double, 3> extents{};
};

// The search can be skipped: the road's box has no volume, or the solid's volume leaves no room
// for a box smaller by more than a millionth than the one on this frame. False when the volume
// cannot be read.
bool FrameBoxIsTight(const cad::EntityPtr& solid, const RoadFrame& road);

// Searches frames found from the solid (turned and moved in place, then left in some placement;
// pass a copy) whose road's box FrameBoxIsTight has found not tight. Returns the extents along a frame whose box is smaller than the road's by more
// than a millionth (or equal to it, with sizes that the tie rule prefers), each extent in the
// place of the road's axis nearest to its own; nothing when the road's frame holds. Only members
// of the CAD object model are used: the principal frame, sections and the ends of their curves,
// rigid transformations and the bounding box.
std::optional<std::array<double, 3>> FindTighterFrame(const cad::EntityPtr& solid, const RoadFrame& road);

}  // namespace velmora
