// What every object of one stand-in CAD world shares: the failure plan, the scripted user and
// the object-id counter. Held by the world and by every drawing, so no object outlives it.
#pragma once

#include "platform/cad/types.h"
#include "platform/simcad/failure_plan.h"
#include "platform/simcad/scripted_user.h"

namespace simcad {

struct Session {
  explicit Session(cad::ObjectId firstId) : nextId(firstId) {}

  FailurePlan failures;
  ScriptedUser user;
  // Ids step by 8, as the pointer-based ids of the CAD programs do, so that an id is never
  // mistaken for an index.
  cad::ObjectId nextId;
  cad::ObjectId NewId() {
    const cad::ObjectId id = nextId;
    nextId += 8;
    return id;
  }
};

}  // namespace simcad
