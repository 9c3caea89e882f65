// The drawing-file reader on any content: a file that cannot be read is a DrawingFileError
// (or a run-time error of the program); anything else is a finding. A drawing that was read is
// saved by the drawing writer and must read back.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "fuzz_file.h"
#include "platform/runtime/error.h"
#include "platform/simcad/drawing_file.h"
#include "platform/simcad/world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto path = velmora::fuzz::WriteScratch("drawing.json", velmora::fuzz::AsText(data, size));
  auto session = std::make_shared<simcad::Session>(0x1000);
  simcad::LoadedDrawing loaded;
  try {
    loaded = simcad::ReadDrawingFile(path, session, {});
  } catch (const simcad::DrawingFileError&) {
    return 0;
  } catch (const runtime::Error&) {
    return 0;
  }
  const auto saved = velmora::fuzz::ScratchFolder() / "saved.json";
  try {
    simcad::WriteDrawingFile(*loaded.drawing, saved, loaded.setup.get());
  } catch (const simcad::DrawingFileError&) {
    return 0;  // a clear error of the writer; the reader under test is the target
  }
  try {
    simcad::ReadDrawingFile(saved, std::make_shared<simcad::Session>(0x1000), {});
  } catch (const std::exception& e) {
    std::fprintf(stderr, "a saved drawing does not read back: %s\n", e.what());
    __builtin_trap();
  }
  return 0;
}
