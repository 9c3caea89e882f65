// What the fuzz targets of solid files check of a drawing that was read: each solid is measured
// as the system measures it (volume, centroid, moments, box) and must enclose a positive volume;
// a box or a moment the kernel cannot work out is a run-time error. The drawing is then saved
// and must read back, with the same number of solids.
#pragma once

#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>
#include <vector>

#include "fuzz_file.h"
#include "platform/runtime/error.h"
#include "platform/simcad/drawing_file.h"
#include "platform/simcad/entities.h"
#include "platform/simcad/world.h"

namespace velmora::fuzz {

// The solids of the drawing's model space.
inline std::vector<std::shared_ptr<simcad::SolidEntity>> Solids(simcad::Drawing& drawing) {
  std::vector<std::shared_ptr<simcad::SolidEntity>> out;
  for (const auto& e : drawing.Model().Entities()) {
    if (auto s = std::dynamic_pointer_cast<simcad::SolidEntity>(e)) out.push_back(s);
  }
  return out;
}

inline void CheckLoadedSolids(const simcad::LoadedDrawing& loaded) {
  const auto solids = Solids(*loaded.drawing);
  for (const auto& solid : solids) {
    try {
      const double volume = solid->Volume();
      if (!(volume > 0) || !std::isfinite(volume)) Finding("a solid that loaded encloses no positive volume");
      solid->Centroid();
      solid->PrincipalMoments();
      solid->PrincipalDirections();
      solid->Bounds();
    } catch (const runtime::Error&) {
      // The kernel could not work a property out: the system sees an error, not a crash.
    }
  }
  const auto saved = ScratchFolder() / "saved.json";
  try {
    simcad::WriteDrawingFile(*loaded.drawing, saved, loaded.setup.get());
  } catch (const simcad::DrawingFileError&) {
    return;  // a clear error of the writer; the reader is the target
  }
  try {
    auto again = simcad::ReadDrawingFile(saved, std::make_shared<simcad::Session>(0x1000), {});
    if (Solids(*again.drawing).size() != solids.size()) Finding("a saved drawing reads back with another number of solids");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "a saved drawing does not read back: %s\n", e.what());
    __builtin_trap();
  }
}

}  // namespace velmora::fuzz
