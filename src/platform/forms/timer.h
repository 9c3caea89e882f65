// Timer: raises its Timer event each Interval milliseconds of the runtime's virtual clock while
// it is enabled and its window is loaded. Enabling it, changing Interval or loading the window
// starts the count afresh; an Interval of 0 stops it.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/forms/control.h"

namespace forms {

class Timer : public Control {
 public:
  Timer(Form& form, std::string name, Control* container = nullptr, int16_t index = -1);
  ~Timer() override;
  bool Windowed() const override { return false; }

  int32_t Interval() const { return interval_; }
  void SetInterval(int32_t milliseconds);  // negative: error 380
  void SetEnabled(bool enabled) override;  // Enabled() is the control's

  std::function<void()> onTimer;

  // ---- used by the runtime's clock
  bool Running() const;
  int64_t DueAt() const { return dueAt_; }
  void Fire();
  void Restart();
  void AfterLoad() override { Restart(); }

 private:
  int32_t interval_ = 0;
  int64_t dueAt_ = 0;
};

}  // namespace forms
