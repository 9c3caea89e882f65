// The drawing reader on a solid given as the kernel's text inside a drawing ({"type": "brep",
// "text": ...}), the text being any content. A drawing that cannot be read is a
// DrawingFileError; anything else is a finding. Each solid that loads is measured as the system
// measures it (volume, centroid, moments, box) and must enclose a positive volume; a box or a
// moment the kernel cannot work out is a run-time error. The drawing is then saved and must read
// back, with the same number of solids.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "fuzz_file.h"
#include "loaded_solids.h"
#include "platform/simcad/drawing_file.h"
#include "platform/simcad/world.h"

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
  velmora::fuzz::CheckLoadedSolids(loaded);
  return 0;
}
