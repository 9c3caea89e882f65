// The geometry kernel's costs: one section with its properties, mass properties and bounding box
// of a turned solid, and building many placed solids.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "platform/simcad/geom/brep_text_check.h"
#include "platform/simcad/geom/solid.h"
#include "platform/simcad/geom/step_text_check.h"

namespace {

using simcad::geom::Matrix4;
using simcad::geom::Profile;
using simcad::geom::Solid;

const Matrix4 kTurn = Matrix4::Translation({-7, 11, 4}) * Matrix4::Rotation({5, -3, 2}, {1, 2, 3}, 0.7);

Solid Tube() { return Solid::Extrusion({{20, 0, 1}, {-20, 0, 1}}, {{{15, 0, 1}, {-15, 0, 1}}}, 100).Value(); }

struct Shape {
  const char* name;
  std::function<Solid()> make;
};

const std::vector<Shape>& Shapes() {
  static const std::vector<Shape> shapes{
      {"box", [] { return Solid::Box({30, 20, 100}).Value(); }},
      {"cylinder", [] { return Solid::Cylinder(20, 100).Value(); }},
      {"tube", [] { return Tube(); }},
      {"plate_with_rounded_corners",
       [] {
         const double b = std::tan(M_PI / 8);
         return Solid::Extrusion({{5, 0, 0}, {35, 0, b}, {40, 5, 0}, {40, 15, b}, {35, 20, 0}, {5, 20, b}, {0, 15, 0},
                                  {0, 5, b}},
                                 {}, 100)
             .Value();
       }},
  };
  return shapes;
}

// One section across a turned solid and every property the measurement reads of it.
void BM_SectionWithProperties(benchmark::State& state) {
  const Shape& shape = Shapes()[state.range(0)];
  const Solid solid = shape.make().Transformed(kTurn).Value();
  const auto p = [&](double x, double y) { return kTurn.ApplyToPoint({x, y, 40}); };
  for (auto _ : state) {
    const auto region = solid.Section(p(0, 0), p(1, 0), p(0, 1));
    benchmark::DoNotOptimize(region->Area());
    benchmark::DoNotOptimize(region->Perimeter());
    benchmark::DoNotOptimize(region->Centroid());
    benchmark::DoNotOptimize(region->PrincipalMoments());
    benchmark::DoNotOptimize(region->Curves());
  }
  state.SetLabel(shape.name);
}
BENCHMARK(BM_SectionWithProperties)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// A solid that the plane misses (answered from the bounding box).
void BM_SectionMissing(benchmark::State& state) {
  const Solid solid = Solid::Box({30, 20, 100}).Value().Transformed(kTurn).Value();
  (void)solid.BoundingBox();
  for (auto _ : state) benchmark::DoNotOptimize(solid.Section({0, 0, 1000}, {1, 0, 1000}, {0, 1, 1000}).Ok());
}
BENCHMARK(BM_SectionMissing)->Unit(benchmark::kMicrosecond);

// Mass properties and bounding box of a freshly turned solid (the turn itself is a location).
void BM_MassAndBoundingBoxOfTurnedSolid(benchmark::State& state) {
  const Shape& shape = Shapes()[state.range(0)];
  const Solid solid = shape.make();
  double angle = 0.1;
  for (auto _ : state) {
    const Solid turned = solid.Transformed(Matrix4::Rotation({1, 2, 3}, {1, 2, 3}, angle += 0.01)).Value();
    benchmark::DoNotOptimize(turned.Mass().Value());
    benchmark::DoNotOptimize(turned.BoundingBox().Value());
  }
  state.SetLabel(shape.name);
}
BENCHMARK(BM_MassAndBoundingBoxOfTurnedSolid)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// Building n placed solids, a quarter of each kind of the shapes above.
void BM_BuildSolids(benchmark::State& state) {
  const int64_t n = state.range(0);
  for (auto _ : state) {
    std::vector<Solid> solids;
    solids.reserve(n);
    for (int64_t i = 0; i < n; ++i) {
      const Matrix4 place = Matrix4::Translation({double(i), 0, 0}) * Matrix4::Rotation({0, 0, 0}, {1, 1, 0}, 0.01 * i);
      solids.push_back(Shapes()[i % 4].make().Transformed(place).Value());
    }
    benchmark::DoNotOptimize(solids.data());
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_BuildSolids)->RangeMultiplier(10)->Range(10, 1000)->Unit(benchmark::kMillisecond);

// The check of a shape text before the kernel reads it, on the real models (1.4 MB to 3.8 MB):
// its rate in bytes a second stays the same whatever the size, as a single pass over the text.
void BM_CheckBrepText(benchmark::State& state) {
  static const char* const kModels[] = {"MODERN_Sink_1.brep", "Axis_of_bearing.brep", "Top.brep", "Bottom.brep"};
  const std::string path = std::string("/work/shared/models/") + kModels[state.range(0)];
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (text.empty()) {
    state.SkipWithError("no real models");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(simcad::geom::CheckBrepText(text));
  state.SetLabel(kModels[state.range(0)]);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_CheckBrepText)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The STEP file of a box and a cylinder (22 KB) written `copies` times into one data section,
// the entities of copy k numbered from 1000 k on: each copy a product of two solids.
std::string StepCopies(int64_t copies) {
  const auto fixture = std::filesystem::path(__FILE__).parent_path() / "../tests/platform/simcad_geom/fixtures/box_and_cylinder.step";
  std::ifstream in(fixture, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t data = text.find("DATA;") + 5;
  const size_t end = text.rfind("ENDSEC;");
  if (data < 5 || end == std::string::npos) return "";
  const std::string body = text.substr(data, end - data);
  const std::regex reference("#([0-9]+)");
  std::string out = text.substr(0, data);
  for (int64_t k = 0; k < copies; ++k) {
    std::string copy;
    auto last = body.cbegin();
    for (std::sregex_iterator m(body.begin(), body.end(), reference), none; m != none; ++m) {
      copy.append(last, (*m)[0].first);
      copy += "#" + std::to_string(std::stol((*m)[1].str()) + 1000 * k);
      last = (*m)[0].second;
    }
    copy.append(last, body.cend());
    out += copy;
  }
  return out + text.substr(end);
}

// The check of a STEP text over growing sizes (22 KB to 11 MB): its rate in bytes a second stays
// the same, as a single pass; BM_ReadStep is the whole read of the same files, for the ratio.
void BM_CheckStepText(benchmark::State& state) {
  const std::string text = StepCopies(state.range(0));
  if (text.empty()) {
    state.SkipWithError("no STEP fixture");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(simcad::geom::CheckStepText(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_CheckStepText)->RangeMultiplier(8)->Range(1, 512)->Unit(benchmark::kMillisecond);

// Reading the same files as solids: the check, the kernel's read and transfer, and the solids'
// soundness checks.
void BM_ReadStep(benchmark::State& state) {
  const std::string text = StepCopies(state.range(0));
  const auto path = std::filesystem::temp_directory_path() / ("velmora_bench_" + std::to_string(state.range(0)) + ".step");
  std::ofstream(path, std::ios::binary) << text;
  for (auto _ : state) {
    const auto solids = Solid::ReadStep(path.string());
    if (!solids || solids->size() != 2 * static_cast<size_t>(state.range(0))) {
      state.SkipWithError(solids ? "another number of solids" : solids.Message().c_str());
      break;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
  std::filesystem::remove(path);
}
BENCHMARK(BM_ReadStep)->RangeMultiplier(8)->Range(1, 512)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
