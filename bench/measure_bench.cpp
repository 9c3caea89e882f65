// Solids per second through MeasureSolid on the stand-in CAD, for a box along the world axes,
// the box tilted, a tilted cube (equal moments), a tilted plate with a cut corner and the real
// model Top.brep tilted, each with the frame search and on the method alone; and the share of
// the time spent inside the stand-in (its kernel, its objects) against the system's own code,
// by sampling the call stack.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <signal.h>
#include <sys/time.h>

#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "cad/cad_connection.h"
#include "host/component.h"
#include "measure/measure_solid.h"
#include "measure/solid_record.h"
#include "platform/forms/runtime.h"
#include "platform/simcad/entities.h"
#include "platform/simcad/geom/solid.h"
#include "platform/simcad/world.h"
#include "platform/win/services.h"

namespace {

namespace geom = simcad::geom;

// The component on a fresh stand-in with one solid in model space.
struct Bench {
  win::Services win;
  forms::Runtime forms;
  simcad::World cad;
  velmora::Component component;
  cad::EntityPtr solid;

  Bench(geom::Solid shape, const geom::Matrix4& placement)
      : component([this] {
          velmora::Platform p;
          p.win = &win;
          p.forms = &forms;
          p.cad = &cad;
          return p;
        }()) {
    auto program = cad.AddProgram(simcad::ProgramSetup{});
    velmora::ConnectToCad(component);
    auto entity = std::make_shared<simcad::SolidEntity>(std::move(shape), simcad::SolidSource{});
    simcad::Drawing& d = *program->ActiveDrawing();
    d.Add(d.Model(), entity);
    cad::Matrix4 m;
    m.m = placement.m;
    entity->TransformBy(m);
    solid = entity->Self();
    velmora::RedimRecords(component.vars.SolidRecords, 0);
  }
  explicit Bench(const geom::Matrix4& placement, const geom::Vec3& size = {300, 200, 100})
      : Bench(geom::Solid::Box(size).Value(), placement) {}
};

geom::Matrix4 Tilted() {
  constexpr double kDegree = 3.14159265358979323846 / 180;
  return geom::Matrix4::Rotation({0, 0, 0}, {0, 0, 1}, 30 * kDegree) *
         geom::Matrix4::Rotation({0, 0, 0}, {0, 1, 0}, 20 * kDegree) *
         geom::Matrix4::Rotation({0, 0, 0}, {1, 0, 0}, 10 * kDegree);
}

// A 300 x 300 x 20 plate with one corner cut 30 mm: the frame search replaces the diagonals
// the method ends on by the plate's sides.
geom::Solid SnipedPlate() {
  const geom::Profile profile{{0, 0, 0}, {300, 0, 0}, {300, 270, 0}, {270, 300, 0}, {0, 300, 0}};
  return geom::Solid::Extrusion(profile, {}, 20).Value();
}

// A regular prism of `sides` sides, radius 100, 20 high: every side's frame ties with the
// others, the case that made the search's cost grow with the square of the sides.
geom::Solid RegularPrism(int64_t sides) {
  geom::Profile profile;
  for (int64_t k = 0; k < sides; ++k) {
    const double angle = 2 * 3.14159265358979323846 * static_cast<double>(k) / static_cast<double>(sides);
    profile.push_back({100 * std::cos(angle), 100 * std::sin(angle), 0});
  }
  return geom::Solid::Extrusion(profile, {}, 20).Value();
}

// Top.brep of the shared models, a part of many free-form faces whose sections are costly.
geom::Solid TopModel() {
  auto solids = geom::Solid::ReadBrep(std::string(VELMORA_SHARED_DIR) + "/models/Top.brep");
  if (!solids || solids.Value().empty()) throw std::runtime_error("cannot read Top.brep: " + solids.Message());
  return solids.Value()[0];
}

// Each measurement twice: with the frame search (what MeasureSolid does) and on the method
// alone, so that the search's cost reads as a ratio of the same run.
void Measure(benchmark::State& state, Bench& b) {
  const auto search = state.range(0) == 1 ? velmora::FrameSearch::kOn : velmora::FrameSearch::kOff;
  for (auto _ : state) velmora::MeasureSolid(b.component, b.solid, 0, search);
  state.SetLabel(search == velmora::FrameSearch::kOn ? "with the frame search" : "the method alone");
  state.SetItemsProcessed(state.iterations());
}

void BM_MeasureAxisAligned(benchmark::State& state) {
  Bench b(geom::Matrix4::Identity());
  Measure(state, b);
}
BENCHMARK(BM_MeasureAxisAligned)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_MeasureRotated(benchmark::State& state) {
  Bench b(Tilted());
  Measure(state, b);
}
BENCHMARK(BM_MeasureRotated)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A 50 cube turned the same way: three equal moments, whose directions come from sections.
void BM_MeasureRotatedCube(benchmark::State& state) {
  Bench b(Tilted(), {50, 50, 50});
  Measure(state, b);
}
BENCHMARK(BM_MeasureRotatedCube)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_MeasureRotatedSnipedPlate(benchmark::State& state) {
  Bench b(SnipedPlate(), Tilted());
  Measure(state, b);
}
BENCHMARK(BM_MeasureRotatedSnipedPlate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_MeasureRotatedRegularPrism(benchmark::State& state) {
  Bench b(RegularPrism(state.range(1)), Tilted());
  Measure(state, b);
}
BENCHMARK(BM_MeasureRotatedRegularPrism)
    ->ArgsProduct({{0, 1}, {400, 2000}})
    ->Unit(benchmark::kMillisecond);

void BM_MeasureRotatedTop(benchmark::State& state) {
  Bench b(TopModel(), Tilted());
  Measure(state, b);
}
BENCHMARK(BM_MeasureRotatedTop)->Arg(0)->Arg(1)->Iterations(2)->Unit(benchmark::kMillisecond);

// ---- where the time goes: a profiling timer samples the call stack; a sample belongs to the
// stand-in when, walking out from the innermost frame, the first frame in a known object lies
// in the benchmark executable (where the stand-in is linked) or in the kernel's libraries, and
// to the system when it lies in libvelmora.so (the system with the runtime helpers it uses).

constexpr int kMaxFrames = 64;
constexpr int kMaxSamples = 20000;
struct Sample {
  int depth;
  std::array<void*, kMaxFrames> frames;
};
std::vector<Sample>* gSamples = nullptr;
std::atomic<int> gCount{0};

void OnProfTick(int) {
  const int n = gCount.load(std::memory_order_relaxed);
  if (!gSamples || n >= kMaxSamples) return;
  Sample& s = (*gSamples)[static_cast<size_t>(n)];
  s.depth = backtrace(s.frames.data(), kMaxFrames);
  gCount.store(n + 1, std::memory_order_relaxed);
}

enum class Owner { kUnknown, kStandIn, kSystem };

Owner OwnerOf(void* address) {
  Dl_info info{};
  if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) return Owner::kUnknown;
  const std::string file = info.dli_fname;
  if (file.find("libvelmora.so") != std::string::npos) return Owner::kSystem;
  if (file.find("libTK") != std::string::npos || file.find("bench_measure_bench") != std::string::npos) {
    return Owner::kStandIn;
  }
  return Owner::kUnknown;  // the C and C++ libraries: decided by the caller's frame
}

void TimeShare(benchmark::State& state, Bench& b) {
  std::vector<Sample> samples(kMaxSamples);
  void* warm[4];
  backtrace(warm, 4);  // loads the unwinder outside the signal handler
  gSamples = &samples;
  gCount = 0;
  struct sigaction action {};
  action.sa_handler = OnProfTick;
  sigaction(SIGPROF, &action, nullptr);
  itimerval timer{{0, 200}, {0, 200}};
  setitimer(ITIMER_PROF, &timer, nullptr);
  for (auto _ : state) velmora::MeasureSolid(b.component, b.solid, 0);
  itimerval off{};
  setitimer(ITIMER_PROF, &off, nullptr);
  gSamples = nullptr;

  int standIn = 0;
  int system = 0;
  const int total = gCount.load();
  for (int i = 0; i < total; ++i) {
    // Frame 0 and 1 are the handler and the signal trampoline.
    for (int f = 2; f < samples[static_cast<size_t>(i)].depth; ++f) {
      const Owner owner = OwnerOf(samples[static_cast<size_t>(i)].frames[static_cast<size_t>(f)]);
      if (owner == Owner::kStandIn) {
        ++standIn;
        break;
      }
      if (owner == Owner::kSystem) {
        ++system;
        break;
      }
    }
  }
  const double known = standIn + system;
  state.counters["standin_share"] = known > 0 ? standIn / known : 0;
  state.counters["system_share"] = known > 0 ? system / known : 0;
  state.counters["samples"] = total;
  state.SetItemsProcessed(state.iterations());
}

void BM_TimeShareAxisAligned(benchmark::State& state) {
  Bench b(geom::Matrix4::Identity());
  TimeShare(state, b);
}
BENCHMARK(BM_TimeShareAxisAligned)->Unit(benchmark::kMicrosecond)->Iterations(400000);

void BM_TimeShareRotated(benchmark::State& state) {
  Bench b(Tilted());
  TimeShare(state, b);
}
BENCHMARK(BM_TimeShareRotated)->Unit(benchmark::kMillisecond)->Iterations(1000);

void BM_TimeShareRotatedCube(benchmark::State& state) {
  Bench b(Tilted(), {50, 50, 50});
  TimeShare(state, b);
}
BENCHMARK(BM_TimeShareRotatedCube)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_TimeShareRotatedSnipedPlate(benchmark::State& state) {
  Bench b(SnipedPlate(), Tilted());
  TimeShare(state, b);
}
BENCHMARK(BM_TimeShareRotatedSnipedPlate)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_TimeShareRotatedTop(benchmark::State& state) {
  Bench b(TopModel(), Tilted());
  TimeShare(state, b);
}
BENCHMARK(BM_TimeShareRotatedTop)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
