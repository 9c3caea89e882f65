// Failure injection: matching a member call against the planned failures.
#include "platform/simcad/failure_plan.h"

#include "platform/runtime/error.h"
#include "platform/runtime/text.h"

namespace simcad {

void FailurePlan::Fail(std::string member, int32_t number, int times, int skip) {
  VELMORA_CHECK(times == kAlways || times > 0);
  VELMORA_CHECK(skip >= 0);
  entries_.push_back(Entry{std::move(member), number, times, skip});
}

void FailurePlan::Check(std::string_view className, std::string_view member) {
  if (entries_.empty()) return;
  const std::string qualified = std::string(className) + "." + std::string(member);
  for (Entry& e : entries_) {
    // A spent entry stays in the list and is passed over, letting a later entry for the same
    // member act.
    if (e.times == 0) continue;
    if (!runtime::EqualsNoCase(e.member, qualified) && !runtime::EqualsNoCase(e.member, member)) {
      continue;
    }
    // With skip 1 and times 2, the first matching call passes and the next two throw.
    if (e.skip > 0) {
      --e.skip;
      continue;
    }
    // kAlways is negative, so it never counts down. The throw below keeps later entries from
    // counting this call.
    if (e.times > 0) --e.times;
    fired_.push_back(qualified);
    throw runtime::Error(e.number, "Injected failure of " + qualified);
  }
}

}  // namespace simcad
