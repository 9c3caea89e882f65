// Small steps of the leader run on the CAD objects, as a late-bound call makes them: an empty
// reference fails with run-time error 424, so that the statement guard skips the call.
#pragma once

#include <memory>

#include "host/component.h"
#include "platform/cad/cad.h"
#include "platform/runtime/error.h"

namespace velmora::leader_detail {

template <class T>
T& Deref(const std::shared_ptr<T>& object) {
  if (!object) throw runtime::Error(runtime::kErrObjectRequired, "Object required");
  return *object;
}

inline cad::Document& Doc(Component& c) { return Deref(c.vars.CadDoc); }

// Whether `text` matches the pattern without regard to case; a pattern the runtime refuses
// (a "[" without its "]") matches nothing.
bool LikeNoCase(const std::string& text, const std::string& pattern);

}  // namespace velmora::leader_detail
