// The tight box of one face of a solid where the kernel's own tight box is only found
// numerically and can fall short of the face (a torus: its extremes lie on ridges, where the
// kernel's search stops a few thousandths of a radian off and the box comes out up to 1e-5 of
// its size too small). Internal to the kernel.
#pragma once

#include <Bnd_Box.hxx>
#include <TopoDS_Face.hxx>

namespace simcad::geom {

// Adds the exact box of a toroidal face to `box` and returns true: the extremes of its boundary
// curves and those of its surface inside the face, where the normal runs along a world axis.
// False, with `box` unchanged, for a face of any other surface.
bool AddExactToroidalFace(const TopoDS_Face& face, Bnd_Box& box);

}  // namespace simcad::geom
