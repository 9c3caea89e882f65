// Shared helpers of the stand-in CAD's tests: fixture paths, a world with one drawing, solids
// added straight to a space, and checks of points and error numbers.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <string>

#include "platform/cad/cad.h"
#include "platform/simcad/entities.h"
#include "platform/simcad/world.h"

namespace simcad::testing {

inline constexpr double kPi = std::numbers::pi;

inline std::filesystem::path Drawings(const std::string& name) {
  return std::filesystem::path(VELMORA_FIXTURES) / "drawings" / name;
}

// A world whose one program ("AutoCAD.Application", version 24) runs with a new drawing.
struct OneDrawing {
  World world;
  std::shared_ptr<Program> program = world.AddProgram(ProgramSetup{});
  std::shared_ptr<Drawing> drawing = program->ActiveDrawing();
  cad::Document& doc = *drawing;
};

// A world with the drawing file open in the program its "cad" section names.
struct LoadedWorld {
  explicit LoadedWorld(const std::string& fixture)
      : program(world.LoadDrawing(Drawings(fixture))), drawing(program->ActiveDrawing()) {}
  World world;
  std::shared_ptr<Program> program;
  std::shared_ptr<Drawing> drawing;
};

inline std::shared_ptr<SolidEntity> AddSolid(Drawing& d, const geom::Result<geom::Solid>& shape,
                                             const geom::Matrix4& placement = geom::Matrix4::Identity(),
                                             Space* space = nullptr) {
  EXPECT_TRUE(shape.Ok()) << shape.Message();
  SolidSource source;
  source.kind = SolidSource::Kind::kBrepText;
  source.text = shape.Value().BrepText();
  auto solid = std::make_shared<SolidEntity>(shape.Value(), source);
  solid->ApplyMotion(placement);
  return d.Add(space ? *space : d.Model(), solid);
}

inline std::shared_ptr<SolidEntity> AddBox(Drawing& d, const geom::Vec3& size,
                                           const geom::Vec3& at = {0, 0, 0}) {
  return AddSolid(d, geom::Solid::Box(size), geom::Matrix4::Translation(at));
}

template <class F>
int32_t ErrorOf(F&& statement) {
  return runtime::GuardNumber(std::forward<F>(statement));
}

inline void ExpectNear3(const cad::Point3& actual, const cad::Point3& expected, double tolerance,
                        const std::string& what = "") {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << what << " [" << i << "]";
}

inline void ExpectExtentsNear(const cad::Extents& actual, const cad::Extents& expected, double tolerance) {
  ExpectNear3(actual.min, expected.min, tolerance, "min");
  ExpectNear3(actual.max, expected.max, tolerance, "max");
}

inline std::vector<cad::ObjectId> IdsOf(cad::SelectionSet& set) {
  std::vector<cad::ObjectId> ids;
  for (const auto& e : set.Items()) ids.push_back(e->ObjectID());
  return ids;
}

}  // namespace simcad::testing
