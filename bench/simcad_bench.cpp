// The stand-in CAD's costly paths: one section of a solid with the region properties the
// measurement reads (it makes up to about 90 per solid), and loading a drawing of many solids.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "platform/cad/cad.h"
#include "platform/simcad/entities.h"
#include "platform/simcad/world.h"

namespace {

// A drawing of `count` solids: boxes, cylinders and tubes in turn, each turned about its own
// skew axis, laid out on a grid.
std::filesystem::path WriteDrawing(int count) {
  const auto path = std::filesystem::temp_directory_path() / ("simcad_bench_" + std::to_string(count) + ".json");
  std::ofstream out(path);
  out << "{\"layers\": [{\"name\": \"Parts\", \"color\": 3}], \"model\": [\n";
  for (int i = 0; i < count; ++i) {
    const double x = (i % 40) * 300.0, y = (i / 40) * 300.0;
    std::string shape;
    switch (i % 3) {
      case 0: shape = R"("type": "box", "size": [120, 40, 8])"; break;
      case 1: shape = R"("type": "cylinder", "radius": 20, "height": 150)"; break;
      default:
        shape = R"("type": "extrusion", "height": 90, "profile": [[25, 0, 1], [-25, 0, 1]],)"
                R"( "holes": [[[18, 0, 1], [-18, 0, 1]]])";
        break;
    }
    out << (i ? ",\n" : "") << "{" << shape << R"(, "layer": "Parts", "placement": {"rotate": [[1, 2, )"
        << (i % 7) + 1 << ", " << 10 + i % 50 << "]], \"translate\": [" << x << ", " << y << ", 0]}}";
  }
  out << "]}\n";
  return path;
}

void BM_SectionWithRegionProperties(benchmark::State& state) {
  simcad::World world;
  auto program = world.AddProgram(simcad::ProgramSetup{});
  // A plate tilted slightly off the axes, as the measurement's copy lies in the side database
  // between refinements.
  program->GetInterfaceObject("ObjectDBX.AxDbDocument.24");
  std::shared_ptr<simcad::Drawing> sideDrawing = program->SideDatabases().back();
  auto shape = simcad::geom::Solid::Box({120, 40, 8});
  simcad::SolidSource source;
  source.kind = simcad::SolidSource::Kind::kBox;
  source.size = {120, 40, 8};
  auto solid = std::make_shared<simcad::SolidEntity>(shape.Value(), source);
  sideDrawing->Add(sideDrawing->Model(), solid);
  solid->Move({60, 20, 4}, {0, 0, 0});
  solid->Rotate3D({0, 0, 0}, {1, 2, 0}, 0.03);
  double sink = 0;
  for (auto _ : state) {
    cad::RegionPtr region = solid->SectionSolid({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    const auto c = region->Centroid();
    const auto m = region->PrincipalMoments();
    sink += region->Area() + region->Perimeter() + m[0] + m[1] + c[0];
    region->Delete();
  }
  benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_SectionWithRegionProperties)->Unit(benchmark::kMillisecond);

void BM_SectionOfATube(benchmark::State& state) {
  simcad::World world;
  auto program = world.AddProgram(simcad::ProgramSetup{});
  auto drawing = program->ActiveDrawing();
  simcad::SolidSource source;
  source.kind = simcad::SolidSource::Kind::kExtrusion;
  source.profile = {{25, 0, 1}, {-25, 0, 1}};
  source.holes = {{{18, 0, 1}, {-18, 0, 1}}};
  source.height = 90;
  auto shape = simcad::geom::Solid::Extrusion(source.profile, source.holes, source.height);
  auto solid = drawing->Add(drawing->Model(), std::make_shared<simcad::SolidEntity>(shape.Value(), source));
  solid->Move({0, 0, 45}, {0, 0, 0});
  solid->Rotate3D({0, 0, 0}, {2, 1, 0}, 0.05);
  double sink = 0;
  for (auto _ : state) {
    cad::RegionPtr region = solid->SectionSolid({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    const auto m = region->PrincipalMoments();
    sink += region->Area() + region->Perimeter() + m[0] + region->Centroid()[1];
    region->Delete();
  }
  benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_SectionOfATube)->Unit(benchmark::kMillisecond);

void BM_LoadDrawing(benchmark::State& state) {
  const auto path = WriteDrawing(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    simcad::World world;
    auto program = world.LoadDrawing(path);
    benchmark::DoNotOptimize(program->ActiveDrawing()->Model().Entities().size());
  }
  std::filesystem::remove(path);
  state.counters["solids"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_LoadDrawing)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

// Loading and then reading every solid's mass properties once, as the measurement does first.
void BM_LoadAndMeasure(benchmark::State& state) {
  const auto path = WriteDrawing(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    simcad::World world;
    auto program = world.LoadDrawing(path);
    double sink = 0;
    for (const auto& e : program->ActiveDrawing()->Model().Items()) {
      auto solid = cad::As<cad::Solid3D>(e);
      sink += solid->Volume() + solid->GetBoundingBox().max[0];
    }
    benchmark::DoNotOptimize(sink);
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_LoadAndMeasure)->Arg(1000)->Unit(benchmark::kMillisecond);

// What the measurement does for each solid of a large drawing: a section of it and the section's
// curves, made in model space and deleted again. The time per solid stays the same from 10,000
// solids to 100,000 (deleting an entity used to look through all of model space).
void BM_TemporariesInALargeModel(benchmark::State& state) {
  simcad::World world;
  auto program = world.AddProgram(simcad::ProgramSetup{});
  simcad::Drawing& drawing = *program->ActiveDrawing();
  const auto box = simcad::geom::Solid::Box({120, 40, 8});
  std::vector<std::shared_ptr<simcad::SolidEntity>> solids;
  for (int64_t i = 0; i < state.range(0); ++i) {
    solids.push_back(drawing.Add(drawing.Model(), std::make_shared<simcad::SolidEntity>(box.Value(), simcad::SolidSource{})));
  }
  size_t next = 0;
  for (auto _ : state) {
    auto& solid = *solids[next++ % solids.size()];
    cad::RegionPtr region = solid.SectionSolid({0, 0, 4}, {1, 0, 4}, {0, 1, 4});
    for (const cad::EntityPtr& curve : region->Explode()) curve->Delete();
    region->Delete();
  }
  state.counters["solids"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_TemporariesInALargeModel)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Loading a drawing of one extrusion whose profile is a polygon of n vertices (a circle of radius
// 100): the time grows with n, not n^2 (10,000 vertices took 17 s, 20,000 took 77 s, before).
void BM_LoadExtrusionProfile(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const auto path = std::filesystem::temp_directory_path() / ("simcad_bench_profile_" + std::to_string(n) + ".json");
  {
    std::ofstream out(path);
    out.precision(17);
    out << R"({"model": [{"type": "extrusion", "height": 10, "profile": [)";
    for (int i = 0; i < n; ++i) {
      const double a = 2 * std::numbers::pi * i / n;
      out << (i ? ", [" : "[") << 100 * std::cos(a) << ", " << 100 * std::sin(a) << "]";
    }
    out << "]}]}\n";
  }
  for (auto _ : state) {
    simcad::World world;
    auto program = world.LoadDrawing(path);
    benchmark::DoNotOptimize(program->ActiveDrawing()->Model().Entities().size());
  }
  std::filesystem::remove(path);
  state.counters["vertices"] = n;
}
BENCHMARK(BM_LoadExtrusionProfile)->RangeMultiplier(2)->Range(1250, 20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
