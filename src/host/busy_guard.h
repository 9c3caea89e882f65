// BusyGuard: one user action at a time. Long actions pump the event queue (the progress window
// lets its Cancel reach their loops), and that pump would also run any other command a person
// gave meanwhile, in the middle of the first action and on the same grid. So every command
// handler of the component's windows begins its action through the component's one guard and
// does nothing when another action holds it. The progress window's Cancel never consults it.
//
//   void OknoZolvex::Command_VibratVse_Click() {
//     BusyGuard::Action action = c_.busy.Begin();
//     if (!action) return;  // another action runs: refused
//     ...
//   }
//
// A command that only opens a window checks Busy() and does not hold the guard: holding it
// across a modal show would refuse the modal window's own commands.
#pragma once

#include <cstdint>

namespace velmora {

class BusyGuard {
 public:
  // Holds the guard until it is destroyed; empty (false) when the guard was refused.
  class Action {
   public:
    Action() = default;
    Action(Action&& other) noexcept : guard_(other.guard_) { other.guard_ = nullptr; }
    Action& operator=(Action&&) = delete;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;
    ~Action() {
      if (guard_ != nullptr) guard_->busy_ = false;
    }
    explicit operator bool() const { return guard_ != nullptr; }

   private:
    friend class BusyGuard;
    explicit Action(BusyGuard* guard) : guard_(guard) {}
    BusyGuard* guard_ = nullptr;
  };

  // Begins an action, or refuses it (an empty Action) while another one runs.
  [[nodiscard]] Action Begin() {
    if (busy_) {
      ++refused_;
      return Action();
    }
    busy_ = true;
    return Action(this);
  }
  // Whether an action runs; a command that is refused counts itself with Refuse().
  bool Busy() const { return busy_; }
  void Refuse() { ++refused_; }
  // How many commands were refused so far.
  int64_t Refused() const { return refused_; }

 private:
  bool busy_ = false;
  int64_t refused_ = 0;
};

}  // namespace velmora
