// Real models (not drawn by this project) measured as they lie, turned about skew axes and
// turned half a turn: the same three sizes (as a set, to 1e-4 of the largest) every way, and no
// abort from the kernel. Axis_of_bearing.brep holds seventeen solids, MODERN_Sink_1.brep three. The models sit in the shared
// folder's models/ (the compile-time VELMORA_SHARED_DIR, or the environment variable of that
// name).
#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "measure/measure_solid.h"
#include "measure_world.h"

namespace velmora::testing {
namespace {

using Sizes = std::array<double, 3>;

std::filesystem::path ModelsDir() {
  const char* env = std::getenv("VELMORA_SHARED_DIR");
  return std::filesystem::path(env && *env ? env : VELMORA_SHARED_DIR) / "models";
}

std::vector<simcad::geom::Solid> ReadModel(const std::string& file) {
  const std::filesystem::path path = ModelsDir() / file;
  auto solids = simcad::geom::Solid::ReadBrep(path.string());
  if (!solids) {
    ADD_FAILURE() << "cannot read " << path << " (set VELMORA_SHARED_DIR to the shared folder): "
                  << solids.Message();
    return {};
  }
  return std::move(solids).Value();
}

// The sizes, sorted, of one solid measured in a fresh world.
Sizes MeasureSorted(const simcad::geom::Solid& shape, const Pose& pose) {
  MeasureWorld w;
  const cad::EntityPtr solid = w.AddSolid(shape, pose);
  RedimRecords(w.component.vars.SolidRecords, 0);
  MeasureSolid(w.component, solid, 0);
  const SolidRecord& r = w.component.vars.SolidRecords[0];
  Sizes s{r.Size1, r.Size2, r.Size3};
  std::sort(s.begin(), s.end());
  return s;
}

struct ModelCase {
  const char* name;
  const char* file;
  // Many faces: one measurement takes about ten seconds on the stand-in, so these run only
  // when VELMORA_SLOW_MODELS is set.
  bool slow;
};

class RealModel : public ::testing::TestWithParam<ModelCase> {};

TEST_P(RealModel, MeasuresTheSameSizesAsItLiesAndTurned) {
  const ModelCase& c = GetParam();
  if (c.slow && !std::getenv("VELMORA_SLOW_MODELS")) GTEST_SKIP() << "set VELMORA_SLOW_MODELS to measure " << c.file;
  const std::vector<simcad::geom::Solid> solids = ReadModel(c.file);
  ASSERT_GE(solids.size(), 1u);
  const std::vector<Pose> turns = {
      {{{1, 2, 3, 47}}, {120, -80, 35}},
      {{{0, 1, 0, 180}}, {}},
      // A turn in which the walk along the sink's axis met its straight run away from its
      // first section.
      {{{0.6, -1, 0.7, 161}}, {}},
  };
  for (size_t i = 0; i < solids.size(); ++i) {
    const Sizes asItLies = MeasureSorted(solids[i], {});
    EXPECT_GT(asItLies[0], 0) << "solid " << i;
    for (const Pose& turn : turns) {
      const Sizes turned = MeasureSorted(solids[i], turn);
      for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(turned[k], asItLies[k], 1e-4 * asItLies[2])
            << "solid " << i << ": as it lies " << asItLies[0] << " " << asItLies[1] << " " << asItLies[2]
            << ", turned " << turned[0] << " " << turned[1] << " " << turned[2];
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Measure, RealModel,
                         ::testing::Values(ModelCase{"AxisOfBearing", "Axis_of_bearing.brep", false},
                                           ModelCase{"ModernSink", "MODERN_Sink_1.brep", false},
                                           ModelCase{"Top", "Top.brep", true},
                                           ModelCase{"Bottom", "Bottom.brep", true}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace velmora::testing
