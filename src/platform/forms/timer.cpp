// Timer: its place on the runtime's virtual clock.
#include "platform/forms/timer.h"

#include "platform/forms/errors.h"
#include "platform/forms/form.h"
#include "platform/forms/runtime.h"

namespace forms {

Timer::Timer(Form& form, std::string name, Control* container, int16_t index)
    : Control(form, std::move(name), container, index) {
  FormsRuntime().AddTimer(this);
}

Timer::~Timer() { FormsRuntime().RemoveTimer(this); }

void Timer::SetInterval(int32_t milliseconds) {
  if (milliseconds < 0) Raise(kErrInvalidPropertyValue);
  interval_ = milliseconds;
  Restart();
}

void Timer::SetEnabled(bool enabled) {
  Control::SetEnabled(enabled);
  Restart();
}

bool Timer::Running() const { return Enabled() && interval_ > 0 && Parent().IsLoaded(); }

void Timer::Restart() { dueAt_ = FormsRuntime().Now() + interval_; }

void Timer::Fire() {
  dueAt_ += interval_;  // before the handler, which may stop or restart the timer
  if (onTimer) onTimer();
}

}  // namespace forms
