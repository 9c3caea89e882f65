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
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "measure/measure_solid.h"
#include "measure_world.h"

namespace velmora::testing {
namespace {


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


struct ModelCase {
  const char* name;
  const char* file;
  std::vector<Sizes> sizes;  // each solid's, smallest first
};

// Axis_of_bearing.brep: a shaft, a bush, twelve balls, two rings and a cap. Top.brep and
// Bottom.brep lie on their own frames, which neither their principal axes nor the kernel's
// optimal oriented box (85.72 x 105.14 x 105.16, 115.07 x 134.76 x 163.59) find.
const Sizes kBall{4, 4, 4};
const ModelCase kModels[] = {
    {"AxisOfBearing", "Axis_of_bearing.brep",
     {{17, 17, 130}, {27, 27, 30}, kBall, kBall, kBall, kBall, kBall, kBall, kBall, kBall, kBall, kBall, kBall, kBall,
      {30, 41, 41}, {8, 33, 33}, {14, 37, 37}}},
    {"ModernSink", "MODERN_Sink_1.brep", {{35.0561, 40, 90}, {2, 54, 100}, {47, 78, 100}}},
    {"Top", "Top.brep", {{85, 105, 105}}},
    {"Bottom", "Bottom.brep", {{112.5, 120, 139.6372}}},
};

struct Turn {
  const char* name;
  Pose pose;
};

const Turn kTurns[] = {
    {"SkewAndMoved", {{{1, 2, 3, 47}}, {120, -80, 35}}},
    {"HalfTurnAboutY", {{{0, 1, 0, 180}}, {}}},
    // A turn in which the walk along the sink's axis met its straight run away from its first
    // section.
    {"SkewAlongTheSinkAxis", {{{0.6, -1, 0.7, 161}}, {}}},
};

// One model and one turn a case, so that each case stays short (a solid of Bottom.brep takes
// about ten seconds a measurement on the stand-in).
class RealModel : public ::testing::TestWithParam<std::tuple<ModelCase, Turn>> {};

TEST_P(RealModel, MeasuresTheSameSizesAsItLiesAndTurned) {
  const auto& [model, turn] = GetParam();
  const std::vector<simcad::geom::Solid> solids = ReadModel(model.file);
  ASSERT_EQ(solids.size(), model.sizes.size());
  for (size_t i = 0; i < solids.size(); ++i) {
    const Sizes asItLies = MeasureSorted(solids[i], {});
    EXPECT_EQ(asItLies, model.sizes[i]) << "solid " << i;
    const Sizes turned = MeasureSorted(solids[i], turn.pose);
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(turned[k], asItLies[k], 1e-4 * asItLies[2])
          << "solid " << i << ": as it lies " << asItLies[0] << " " << asItLies[1] << " " << asItLies[2]
          << ", turned " << turned[0] << " " << turned[1] << " " << turned[2];
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Measure, RealModel, ::testing::Combine(::testing::ValuesIn(kModels), ::testing::ValuesIn(kTurns)),
                         [](const auto& p) {
                           return std::string(std::get<0>(p.param).name) + "_" + std::get<1>(p.param).name;
                         });

}  // namespace
}  // namespace velmora::testing
