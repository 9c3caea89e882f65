// Names of the kernel's statuses.
#include "platform/simcad/geom/result.h"

namespace simcad::geom {

// Each status returns a string literal, so the pointer is never null, stays valid for the whole
// run and must not be freed.
const char* StatusText(Status status) {
  switch (status) {
    case Status::kOk: return "ok";
    case Status::kInvalidArgument: return "invalid argument";
    case Status::kNotRigid: return "not a rigid motion";
    case Status::kDegeneratePlane: return "the points do not span a plane";
    case Status::kPlaneMissesSolid: return "the plane misses the solid";
    case Status::kFileNotFound: return "file not found";
    case Status::kReadFailed: return "file cannot be read";
    case Status::kNoSolid: return "no solid in the file";
    case Status::kUnsoundSolid: return "not a sound solid";
    case Status::kKernelFailure: return "the geometry kernel failed";
    case Status::kOutOfMemory: return "out of memory";
  }
  // Reached only by a value that matches no case, such as an integer cast to Status. With no
  // default label in the switch, compilers can warn of an enumerator left without a case.
  return "unknown status";
}

}  // namespace simcad::geom
