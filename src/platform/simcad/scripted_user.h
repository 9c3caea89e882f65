// The user at the CAD program, as a script: answers queued by a test or the host, taken in
// turn by the prompts (SelectOnScreen, GetPoint, GetCorner, GetEntity), and a record of every
// prompt shown.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/cad/types.h"

namespace simcad {

struct UserAnswer {
  enum class Kind {
    kPoint,   // a point (GetPoint, GetCorner)
    kPick,    // objects picked on screen, then Enter (SelectOnScreen); none = just Enter
    kEntity,  // one object picked at a point (GetEntity)
    kError,   // the prompt fails with `error` (kErrUserCancelled = Esc)
  };
  Kind kind = Kind::kPoint;
  cad::Point3 point{};
  std::vector<cad::ObjectId> ids;
  int32_t error = 0;
};

// One prompt that the CAD program showed: which call asked and the prompt text.
struct PromptRecord {
  std::string call;  // "GetPoint", "GetCorner", "GetEntity", "SelectOnScreen"
  std::string prompt;
};

class ScriptedUser {
 public:
  void QueuePoint(const cad::Point3& point);
  void QueuePick(std::vector<cad::ObjectId> ids);
  void QueueEntity(cad::ObjectId id, const cad::Point3& pickedPoint = {});
  // Esc at the next prompt.
  void QueueCancel();
  // The next prompt fails with that number (runtime::kErrUnexpected, ...).
  void QueueError(int32_t number);

  size_t Pending() const { return answers_.size(); }
  const std::vector<PromptRecord>& Prompts() const { return prompts_; }

  // Records a message or prompt that takes no answer.
  void Record(const std::string& call, const std::string& prompt) {
    prompts_.push_back(PromptRecord{call, prompt});
  }
  // Records the prompt and takes the next answer; an empty queue answers Esc.
  UserAnswer Next(const std::string& call, const std::string& prompt);

  // Told of each prompt that found nothing queued (and so was cancelled), as it happens.
  std::function<void(const PromptRecord&)> onUnanswered;

 private:
  std::deque<UserAnswer> answers_;
  std::vector<PromptRecord> prompts_;
};

}  // namespace simcad
