// The drawing-file reader on any content, through the stand-in CAD's own loading: a file
// that cannot be read is a DrawingFileError (or a run-time error of the program); anything
// else is a finding.
#include <cstddef>
#include <cstdint>

#include "fuzz_file.h"
#include "platform/runtime/error.h"
#include "platform/simcad/drawing_file.h"
#include "platform/simcad/world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto path = velmora::fuzz::WriteScratch("drawing.json", velmora::fuzz::AsText(data, size));
  simcad::World world(0x1000);
  try {
    world.LoadDrawing(path);
  } catch (const simcad::DrawingFileError&) {
  } catch (const runtime::Error&) {
  }
  return 0;
}
