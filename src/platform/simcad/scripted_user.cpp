// The scripted user's answer queue.
#include "platform/simcad/scripted_user.h"

#include <utility>

#include "platform/runtime/error.h"

namespace simcad {

// Every Queue call appends one answer to the back of a first-in, first-out queue, and Next logs
// the prompt, then takes the answer at the front, whatever its kind. Matching the kind to the
// prompt is left to the caller of Next, so answers must be queued in the order in which the
// prompts will come.
void ScriptedUser::QueuePoint(const cad::Point3& point) {
  UserAnswer a;
  a.kind = UserAnswer::Kind::kPoint;
  a.point = point;
  answers_.push_back(a);
}

void ScriptedUser::QueuePick(std::vector<cad::ObjectId> ids) {
  UserAnswer a;
  a.kind = UserAnswer::Kind::kPick;
  a.ids = std::move(ids);
  answers_.push_back(std::move(a));
}

void ScriptedUser::QueueEntity(cad::ObjectId id, const cad::Point3& pickedPoint) {
  UserAnswer a;
  a.kind = UserAnswer::Kind::kEntity;
  a.ids = {id};
  a.point = pickedPoint;
  answers_.push_back(std::move(a));
}

void ScriptedUser::QueueCancel() { QueueError(runtime::kErrUserCancelled); }

void ScriptedUser::QueueError(int32_t number) {
  UserAnswer a;
  a.kind = UserAnswer::Kind::kError;
  a.error = number;
  answers_.push_back(a);
}

UserAnswer ScriptedUser::Next(const std::string& call, const std::string& prompt) {
  prompts_.push_back(PromptRecord{call, prompt});
  if (answers_.empty()) {
    // The callback gets a reference into prompts_, good only until another prompt is recorded.
    if (onUnanswered) onUnanswered(prompts_.back());
    UserAnswer cancel;
    cancel.kind = UserAnswer::Kind::kError;
    cancel.error = runtime::kErrUserCancelled;
    return cancel;
  }
  UserAnswer a = std::move(answers_.front());
  answers_.pop_front();
  return a;
}

}  // namespace simcad
