// The drawing reader on a STEP file that a drawing names ({"type": "step", "file": ...}), the
// file being any content. A drawing that cannot be read is a DrawingFileError; anything else is a
// finding, and so is any output of the kernel to the standard output while the file is read. Each
// solid that loads is measured as the system measures it (volume, centroid, moments, box) and
// must enclose a positive volume; a box or a moment the kernel cannot work out is a run-time
// error. The drawing is then saved and must read back, with the same number of solids.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "fuzz_file.h"
#include "loaded_solids.h"
#include "platform/simcad/drawing_file.h"
#include "platform/simcad/world.h"

namespace {

// The standard output goes to a scratch file while a drawing is read, which must stay empty.
class StandardOutputCapture {
 public:
  StandardOutputCapture() {
    static std::FILE* const file = [] {
      std::FILE* f = std::fopen((velmora::fuzz::ScratchFolder() / "stdout.txt").c_str(), "w+");
      if (f == nullptr) std::abort();  // the fuzz run cannot go on without it
      return f;
    }();
    file_ = file;
    std::cout.flush();
    std::fflush(stdout);
    if (::ftruncate(::fileno(file_), 0) != 0 || ::lseek(::fileno(file_), 0, SEEK_SET) != 0) std::abort();
    saved_ = ::dup(1);
    ::dup2(::fileno(file_), 1);
  }
  ~StandardOutputCapture() { Restore(); }
  // Whether anything was printed; the standard output is the terminal again after it.
  bool Printed() {
    Restore();
    struct stat status {};
    return ::fstat(::fileno(file_), &status) == 0 && status.st_size > 0;
  }

 private:
  void Restore() {
    if (saved_ < 0) return;
    std::cout.flush();
    std::fflush(stdout);
    ::dup2(saved_, 1);
    ::close(saved_);
    saved_ = -1;
  }
  std::FILE* file_ = nullptr;
  int saved_ = -1;
};

}  // namespace

// The kernel's STEP reader leaks a few objects of its one-time set-up and some on the files it
// cannot read; the kernel is built without frame pointers, so the leak checker sees only the
// kernel's own functions in their traces. Leaks allocated there are not reported; those of our
// own code still are, after every input.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:Standard_MMgrRaw\nleak:IFSelect_Editor\nleak:libTKXSBase.so\nleak:libTKSTEP.so\nleak:libTKSTEPBase.so\n"
         "leak:libTKSTEPAttr.so\nleak:libTKSTEP209.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  velmora::fuzz::WriteScratch("part.step", velmora::fuzz::AsText(data, size));
  const auto path = velmora::fuzz::WriteScratch("drawing.json", R"({"model": [{"type": "step", "file": "part.step"}]})");
  simcad::LoadedDrawing loaded;
  {
    StandardOutputCapture capture;
    try {
      loaded = simcad::ReadDrawingFile(path, std::make_shared<simcad::Session>(0x1000), {});
    } catch (const simcad::DrawingFileError& e) {
      if (capture.Printed()) velmora::fuzz::Finding("the kernel printed while a file was refused");
      // VELMORA_FUZZ_TRACE=1 tells why an input was refused, when seeds are being made.
      if (std::getenv("VELMORA_FUZZ_TRACE")) std::fprintf(stderr, "not read: %s\n", e.what());
      return 0;
    }
    if (capture.Printed()) velmora::fuzz::Finding("the kernel printed while a file was read");
  }
  velmora::fuzz::CheckLoadedSolids(loaded);
  return 0;
}
