// The step from a shared reference to the object it names, as a late-bound call makes it: an
// empty reference fails with run-time error 424 (object required), so the statement guard
// skips the statement instead of the program crashing.
#pragma once

#include <memory>

#include "platform/runtime/error.h"

namespace velmora::detailing {

template <class T>
T& Must(const std::shared_ptr<T>& object) {
  if (!object) throw runtime::Error(runtime::kErrObjectRequired, "Object required");
  return *object;
}

}  // namespace velmora::detailing
