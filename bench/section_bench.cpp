// One plane section of a turned solid with every property the measurement reads of it, against
// the kernel's own plane section (BRepAlgoAPI_Section: the section edges alone) of the same
// placed shape by the same plane, on primitives and on the real models.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <BRepAlgoAPI_Section.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <gp_Pln.hxx>
#include <gp_Trsf.hxx>

#include "platform/simcad/geom/solid.h"

namespace {

using simcad::geom::Matrix4;
using simcad::geom::Solid;
using simcad::geom::Vec3;

const std::string kModels = "/work/shared/models/";

// The same placement for both: a turn about a skew axis and a move.
const Matrix4 kTurn = Matrix4::Translation({-7, 11, 4}) * Matrix4::Rotation({5, -3, 2}, {1, 2, 3}, 0.7);

gp_Trsf TrsfOf(const Matrix4& m) {
  gp_Trsf t;
  t.SetValues(m(0, 0), m(0, 1), m(0, 2), m(0, 3), m(1, 0), m(1, 1), m(1, 2), m(1, 3), m(2, 0), m(2, 1), m(2, 2),
              m(2, 3));
  return t;
}

struct Case {
  const char* name;
  std::function<TopoDS_Shape()> kernelShape;  // the shape as built or read, unplaced
  std::function<Solid()> standIn;             // the same shape through the stand-in, unplaced
};

TopoDS_Shape ReadFirstSolid(const std::string& file, int index) {
  TopoDS_Shape shape;
  BRep_Builder builder;
  BRepTools::Read(shape, (kModels + file).c_str(), builder);
  int k = 0;
  for (TopExp_Explorer e(shape, TopAbs_SOLID); e.More(); e.Next()) {
    if (!TopExp_Explorer(e.Current(), TopAbs_FACE).More()) continue;  // as the stand-in reads
    if (k++ == index) return e.Current();
  }
  return {};
}

Case ModelCase(const char* name, const char* file, int index) {
  return {name, [=] { return ReadFirstSolid(file, index); },
          [=] { return Solid::ReadBrep(kModels + file).Value().at(static_cast<size_t>(index)); }};
}

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases{
      {"box_300x200x100", [] { return BRepPrimAPI_MakeBox(300, 200, 100).Shape(); },
       [] { return Solid::Box({300, 200, 100}).Value(); }},
      ModelCase("Axis_of_bearing_shaft", "Axis_of_bearing.brep", 12),
      ModelCase("MODERN_Sink_1_part0", "MODERN_Sink_1.brep", 0),
      ModelCase("Top", "Top.brep", 0),
      ModelCase("Bottom", "Bottom.brep", 0),
  };
  return cases;
}

// The plane through the placed solid's centroid, tilted against its turned axes.
struct Plane {
  Vec3 p1, p2, p3;
  gp_Pln pln;
  double reach;
};

Plane PlaneThrough(const Solid& placed) {
  const Vec3 c = placed.Mass()->centroid;
  const simcad::geom::Box3 box = *placed.BoundingBox();
  Plane p;
  p.p1 = c;
  p.p2 = {c[0] + 1, c[1] + 0.2, c[2]};
  p.p3 = {c[0], c[1] + 1, c[2] + 0.3};
  const Vec3 n = simcad::geom::Cross(simcad::geom::Subtract(p.p2, p.p1), simcad::geom::Subtract(p.p3, p.p1));
  p.pln = gp_Pln(gp_Pnt(c[0], c[1], c[2]), gp_Dir(n[0], n[1], n[2]));
  p.reach = simcad::geom::Norm(simcad::geom::Subtract(box.max, box.min)) + 1;
  return p;
}

bool Available() { return std::filesystem::exists(kModels + "Top.brep"); }

void BM_StandInSectionWithProperties(benchmark::State& state) {
  const Case& c = Cases()[static_cast<size_t>(state.range(0))];
  if (state.range(0) > 0 && !Available()) return state.SkipWithError("no models");
  const Solid placed = c.standIn().Transformed(kTurn).Value();
  const Plane plane = PlaneThrough(placed);
  for (auto _ : state) {
    const auto region = placed.Section(plane.p1, plane.p2, plane.p3);
    if (!region) return state.SkipWithError(region.Message().c_str());
    benchmark::DoNotOptimize(region->Area());
    benchmark::DoNotOptimize(region->Perimeter());
    benchmark::DoNotOptimize(region->Centroid());
    benchmark::DoNotOptimize(region->PrincipalMoments());
    benchmark::DoNotOptimize(region->Curves());
  }
  state.SetLabel(c.name);
}
BENCHMARK(BM_StandInSectionWithProperties)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// The kernel's section alone, as it comes (section curves across free-form faces left as the
// polylines of traced points) and as the stand-in asks for it (those curves approximated).
void KernelPlaneSection(benchmark::State& state, bool approximated) {
  const Case& c = Cases()[static_cast<size_t>(state.range(0))];
  if (state.range(0) > 0 && !Available()) return state.SkipWithError("no models");
  const TopoDS_Shape placed = c.kernelShape().Moved(TopLoc_Location(TrsfOf(kTurn)));
  const Plane plane = PlaneThrough(c.standIn().Transformed(kTurn).Value());
  for (auto _ : state) {
    const TopoDS_Face face = BRepBuilderAPI_MakeFace(plane.pln, -plane.reach, plane.reach, -plane.reach, plane.reach);
    BRepAlgoAPI_Section section(placed, face, false);
    section.Approximation(approximated);
    section.ComputePCurveOn1(false);
    section.ComputePCurveOn2(false);
    section.SetRunParallel(false);
    section.Build();
    benchmark::DoNotOptimize(section.Shape());
  }
  state.SetLabel(c.name);
}

void BM_KernelPlaneSection(benchmark::State& state) { KernelPlaneSection(state, false); }
BENCHMARK(BM_KernelPlaneSection)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_KernelPlaneSectionApproximated(benchmark::State& state) { KernelPlaneSection(state, true); }
BENCHMARK(BM_KernelPlaneSectionApproximated)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
