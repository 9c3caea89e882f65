// Hidden-line removal on the exact geometry (HLRBRep_Algo), then each visible edge sampled into
// a polyline.
#include "platform/simcad/geom/hidden_lines.h"

#include <sstream>

#include <BRepAdaptor_Curve.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <GCPnts_TangentialDeflection.hxx>
#include <HLRAlgo_Projector.hxx>
#include <HLRBRep_Algo.hxx>
#include <HLRBRep_HLRToShape.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Ax2.hxx>


namespace simcad::geom {

namespace {

void AddEdges(const TopoDS_Shape& edges, double deflection, std::vector<Polyline2>& out) {
  if (edges.IsNull()) return;
  for (TopExp_Explorer e(edges, TopAbs_EDGE); e.More(); e.Next()) {
    const BRepAdaptor_Curve curve(TopoDS::Edge(e.Current()));
    // An angle of 0.2 rad and the chord deflection: arcs keep their shape at any size.
    GCPnts_TangentialDeflection points(curve, 0.2, deflection);
    Polyline2 line;
    for (int i = 1; i <= points.NbPoints(); ++i) {
      const gp_Pnt p = points.Value(i);
      line.push_back({p.X(), p.Y()});
    }
    if (line.size() >= 2) out.push_back(std::move(line));
  }
}

}  // namespace

std::vector<Polyline2> VisibleEdges(const Solid& solid, const Vec3& origin, const Vec3& direction,
                                    const Vec3& xAxis, double deflection) {
  std::vector<Polyline2> out;
  try {
    // The shape through its native text, the one public road to it outside the solid's own
    // sources.
    std::istringstream text(solid.BrepText());
    TopoDS_Shape shape;
    BRep_Builder builder;
    BRepTools::Read(shape, text, builder);
    if (shape.IsNull()) return out;
    Handle(HLRBRep_Algo) algo = new HLRBRep_Algo();
    algo->Add(shape);
    const gp_Ax2 frame(gp_Pnt(origin[0], origin[1], origin[2]), gp_Dir(direction[0], direction[1], direction[2]),
                       gp_Dir(xAxis[0], xAxis[1], xAxis[2]));
    algo->Projector(HLRAlgo_Projector(frame));
    algo->Update();
    algo->Hide();
    HLRBRep_HLRToShape result(algo);
    AddEdges(result.VCompound(), deflection, out);         // sharp edges
    AddEdges(result.OutLineVCompound(), deflection, out);  // silhouettes
    AddEdges(result.Rg1LineVCompound(), deflection, out);  // smooth edges between faces
  } catch (const Standard_Failure&) {
    // The kernel could not work the view out: the solid shows no edges rather than stopping
    // the picture.
    out.clear();
  }
  return out;
}

}  // namespace simcad::geom
