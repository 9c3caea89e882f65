// What every object of one stand-in CAD world shares: the failure plan, the scripted user and
// the object-id counter. Held by the world and by every drawing, so no object outlives it.
#pragma once

#include <string>
#include <vector>

#include "platform/cad/types.h"
#include "platform/simcad/failure_plan.h"
#include "platform/simcad/scripted_user.h"

namespace simcad {

class Drawing;
struct ViewEvent;

// Told of what the CAD window shows as it changes, so that a host can say so as it happens.
class DisplayObserver {
 public:
  virtual ~DisplayObserver() = default;
  // A view event as the drawing records it (drawing.h lists them).
  virtual void ViewEventRecorded(const Drawing& drawing, const ViewEvent& event) = 0;
  // The display commands: "hide" and "isolate" with the objects they chose, "show" for all.
  virtual void ObjectsDisplayed(const Drawing& drawing, const std::string& what,
                                const std::vector<cad::ObjectId>& ids) = 0;
  // A layout, the space or the active paper-space viewport was set (perhaps to what it was).
  virtual void SpaceSet(const Drawing& drawing) = 0;
  // The model layout's view was set from the active viewport record.
  virtual void ViewSet(const Drawing& drawing) = 0;
};

struct Session {
  explicit Session(cad::ObjectId firstId) : nextId(firstId) {}

  FailurePlan failures;
  ScriptedUser user;
  // Null: nobody is told.
  DisplayObserver* observer = nullptr;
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
