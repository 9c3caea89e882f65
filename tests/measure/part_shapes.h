// Parts that the drawing format's primitives cannot draw (bends, a flange on a shaft, a loft,
// a corner cut by a slanted plane), built with the geometry kernel and handed to the stand-in as
// its native text, as a drawing's `brep` entity carries them. Each is built in its own frame so
// that its tightest box is known: the sizes named with each builder.
#pragma once

#include <sstream>
#include <stdexcept>
#include <string>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRep_Builder.hxx>
#include <BRepOffsetAPI_ThruSections.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeHalfSpace.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRepTools.hxx>
#include <GC_MakeCircle.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>

#include "platform/simcad/geom/solid.h"

namespace velmora::testing::parts {

inline simcad::geom::Solid FromKernel(const TopoDS_Shape& shape) {
  TopoDS_Shape solid;
  for (TopExp_Explorer e(shape, TopAbs_SOLID); e.More() && solid.IsNull(); e.Next()) solid = e.Current();
  if (solid.IsNull()) throw std::logic_error("bad test part: no solid");
  std::ostringstream text;
  BRepTools::Write(solid, text);
  auto read = simcad::geom::Solid::FromBrepText(text.str());
  if (!read) throw std::logic_error("bad test part: " + read.Message());
  return std::move(read).Value();
}

// A pipe bend: outer diameter 2 r, bend radius R, turning through `degrees` about Z from the
// X axis. Its tightest box lies on the bend's plane and its mirror line.
inline simcad::geom::Solid PipeBend(double bendRadius, double r, double degrees) {
  return FromKernel(BRepPrimAPI_MakeTorus(gp_Ax2(), bendRadius, r, degrees * M_PI / 180).Shape());
}

// A shaft of diameter d and length l standing on the middle of a square flange a x a x t:
// a x a x (t + l).
inline simcad::geom::Solid FlangedShaft(double a, double t, double d, double l) {
  const TopoDS_Shape flange = BRepPrimAPI_MakeBox(gp_Pnt(-a / 2, -a / 2, 0), a, a, t).Shape();
  const TopoDS_Shape shaft = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0, 0, t), gp::DZ()), d / 2, l).Shape();
  BRepAlgoAPI_Fuse fuse(flange, shaft);
  fuse.Build();
  return FromKernel(fuse.Shape());
}

// A square-to-round transition: a square a x a at z = 0 lofted by ruled faces to a circle of
// diameter d at height h: a x a x h.
inline simcad::geom::Solid SquareToRound(double a, double d, double h) {
  const double s = a / 2;
  BRepBuilderAPI_MakePolygon square(gp_Pnt(s, -s, 0), gp_Pnt(s, s, 0), gp_Pnt(-s, s, 0), gp_Pnt(-s, -s, 0), true);
  // The circle in four arcs, one over each side of the square.
  BRepBuilderAPI_MakeWire circle;
  const gp_Circ c(gp_Ax2(gp_Pnt(0, 0, h), gp::DZ()), d / 2);
  for (int k = 0; k < 4; ++k) {
    circle.Add(BRepBuilderAPI_MakeEdge(c, (2 * k - 1) * M_PI / 4, (2 * k + 1) * M_PI / 4).Edge());
  }
  BRepOffsetAPI_ThruSections loft(true, true);
  loft.AddWire(square.Wire());
  loft.AddWire(circle.Wire());
  loft.Build();
  return FromKernel(loft.Shape());
}

// A block x x y x z with the corner at (x, y, z) cut off by the plane through the points at
// distances cx, cy, cz from it along the three edges that meet there.
inline simcad::geom::Solid BlockWithSlantedCorner(double x, double y, double z, double cx, double cy, double cz) {
  const TopoDS_Shape block = BRepPrimAPI_MakeBox(x, y, z).Shape();
  const gp_Pnt a(x - cx, y, z);
  const gp_Pnt b(x, y - cy, z);
  const gp_Pnt c(x, y, z - cz);
  const gp_Vec normal = gp_Vec(a, b).Crossed(gp_Vec(a, c));
  const TopoDS_Face plane = BRepBuilderAPI_MakeFace(gp_Pln(a, gp_Dir(normal))).Face();
  // The half-space on the side of the cut-off corner.
  const TopoDS_Shape corner = BRepPrimAPI_MakeHalfSpace(plane, gp_Pnt(x, y, z)).Solid();
  BRepAlgoAPI_Cut cut(block, corner);
  cut.Build();
  return FromKernel(cut.Shape());
}

// The solid scaled about the origin: the same part drawn in another unit (0.1 for centimetres,
// 0.001 for metres).
inline simcad::geom::Solid Scaled(const simcad::geom::Solid& solid, double factor) {
  std::istringstream in(solid.BrepText());
  TopoDS_Shape shape;
  BRep_Builder builder;
  BRepTools::Read(shape, in, builder);
  gp_Trsf scale;
  scale.SetScale(gp_Pnt(0, 0, 0), factor);
  return FromKernel(BRepBuilderAPI_Transform(shape, scale, true).Shape());
}

}  // namespace velmora::testing::parts
