// Failure of an always-on invariant check.
#include "platform/runtime/error.h"

#include <cstdio>
#include <cstdlib>

namespace runtime {

void InvariantFailed(const char* expr, const char* file, int line) {
  std::fprintf(stderr, "invariant failed: %s at %s:%d\n", expr, file, line);
  std::abort();
}

}  // namespace runtime
