// The errors the stand-in's members throw for a bad argument or a missing key, and the index
// check of its collections.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/cad/types.h"
#include "platform/runtime/error.h"

namespace simcad {

[[noreturn]] inline void BadArgument(const std::string& what) {
  throw runtime::Error(cad::kErrInvalidArgument, "Invalid argument: " + what);
}

[[noreturn]] inline void KeyNotFound(const std::string& what) {
  throw runtime::Error(cad::kErrKeyNotFound, "Key not found: " + what);
}

// The item at a zero-based index; kErrInvalidArgument outside the collection.
template <class T>
std::shared_ptr<T> AtIndex(const std::vector<std::shared_ptr<T>>& items, int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(items.size())) {
    BadArgument("index " + std::to_string(index));
  }
  return items[static_cast<size_t>(index)];
}

}  // namespace simcad
