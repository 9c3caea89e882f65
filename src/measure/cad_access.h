// The step from a shared reference of the measurement to the object it names, as a late-bound
// call makes it: an empty reference fails with run-time error 424 (object required), an object
// of another type with 438, so that the statement guard skips the call.
#pragma once

#include <memory>

#include "host/component.h"
#include "platform/cad/cad.h"
#include "platform/runtime/error.h"

namespace velmora::measure_detail {

template <class T>
T& Deref(const std::shared_ptr<T>& object) {
  if (!object) throw runtime::Error(runtime::kErrObjectRequired, "Object required");
  return *object;
}

// The entity as a 3D solid.
inline cad::Solid3D& SolidOf(const cad::EntityPtr& solid) {
  return *cad::As<cad::Solid3D>(solid);
}

inline cad::Document& Doc(Component& c) { return Deref(c.vars.CadDoc); }
inline cad::Database& DbxDoc(Component& c) { return Deref(c.vars.CadDbxDoc); }

}  // namespace velmora::measure_detail
