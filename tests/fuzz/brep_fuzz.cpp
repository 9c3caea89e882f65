// The drawing reader on a solid given as the kernel's text inside a drawing ({"type": "brep",
// "text": ...}), the text being any content. A drawing that cannot be read is a
// DrawingFileError; anything else is a finding. Each solid that loads is measured as the system
// measures it (volume, centroid, moments, box) and must enclose a positive volume; a box or a
// moment the kernel cannot work out is a run-time error. The drawing is then saved and must read
// back, with the same number of solids.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "fuzz_file.h"
#include "platform/runtime/error.h"
#include "platform/simcad/drawing_file.h"
#include "platform/simcad/entities.h"
#include "platform/simcad/world.h"

namespace {

// The solids of the drawing's model space.
std::vector<std::shared_ptr<simcad::SolidEntity>> Solids(simcad::Drawing& drawing) {
  std::vector<std::shared_ptr<simcad::SolidEntity>> out;
  for (const auto& e : drawing.Model().Entities()) {
    if (auto s = std::dynamic_pointer_cast<simcad::SolidEntity>(e)) out.push_back(s);
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const nlohmann::json drawing{{"model", {{{"type", "brep"}, {"text", std::string(velmora::fuzz::AsText(data, size))}}}}};
  const auto path = velmora::fuzz::WriteScratch(
      "solid.json", drawing.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  simcad::LoadedDrawing loaded;
  try {
    loaded = simcad::ReadDrawingFile(path, std::make_shared<simcad::Session>(0x1000), {});
  } catch (const simcad::DrawingFileError& e) {
    // VELMORA_FUZZ_TRACE=1 tells why an input was refused, when seeds are being made.
    if (std::getenv("VELMORA_FUZZ_TRACE")) std::fprintf(stderr, "not read: %s\n", e.what());
    return 0;
  }
  const auto solids = Solids(*loaded.drawing);
  for (const auto& solid : solids) {
    try {
      const double volume = solid->Volume();
      if (!(volume > 0) || !std::isfinite(volume)) velmora::fuzz::Finding("a solid that loaded encloses no positive volume");
      solid->Centroid();
      solid->PrincipalMoments();
      solid->PrincipalDirections();
      solid->Bounds();
    } catch (const runtime::Error&) {
      // The kernel could not work a property out: the system sees an error, not a crash.
    }
  }
  const auto saved = velmora::fuzz::ScratchFolder() / "saved.json";
  try {
    simcad::WriteDrawingFile(*loaded.drawing, saved, loaded.setup.get());
  } catch (const simcad::DrawingFileError&) {
    return 0;  // a clear error of the writer; the reader is the target
  }
  try {
    auto again = simcad::ReadDrawingFile(saved, std::make_shared<simcad::Session>(0x1000), {});
    if (Solids(*again.drawing).size() != solids.size()) {
      velmora::fuzz::Finding("a saved drawing reads back with another number of solids");
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "a saved drawing does not read back: %s\n", e.what());
    __builtin_trap();
  }
  return 0;
}
