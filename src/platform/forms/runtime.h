// The forms runtime: the registry of the windows, the event pump with the user actions that a
// test or the host scheduled into it, the modal loops, the virtual clock with its timers, the
// focus, and the window layer that every window and windowed control has its handle in.
//
// The event pump: DoEvents counts itself and runs every action scheduled for the pump of that
// number (in the order they were scheduled), then any action that one of them scheduled for the
// same pump. Actions may pump again (a Cancel click pumps four times): the nested pumps count
// on and run every action due by then, oldest first (those still waiting from the pump they
// are nested in included), as a message queue would. Timers never fire from the pump: they fire
// when the clock is advanced.
//
// A modal Show pumps until the window is hidden or unloaded; when nothing is scheduled any more
// and the window is still shown, the modal loop ends (a person would have had to act) and the
// window's name is recorded in AbandonedModalShows(). Such a window stays modal for a person
// until it is hidden or unloaded: the other windows take no input meanwhile.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/window_manager.h"

namespace forms {

class Form;
class Control;
class Timer;

// Made before the windows and destroyed after them (the test or the host owns it).
class Runtime {
 public:
  Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  // The window layer: every loaded window and windowed control has its handle here.
  win::WindowManager& Windows() { return windows_; }

  // ---- windows
  // Every window object made on this runtime, loaded or not, in the order made.
  const std::vector<Form*>& AllForms() const { return forms_; }
  // The loaded windows, in the order they were loaded.
  std::vector<Form*> LoadedForms() const;
  // The loaded window with that caption, compared without regard to case (the most recently
  // loaded first), else one whose caption begins with it; nullptr.
  Form* FindByCaption(std::string_view caption) const;
  // Brings a top-level window to the foreground by its title. Our own window with that caption
  // becomes the active window; every call is recorded (the CAD program's and Excel's windows
  // are not ours: the call is only recorded). True when one of our windows had the caption.
  bool BringToFront(std::string_view caption);
  const std::vector<std::string>& ForegroundLog() const { return foregroundLog_; }
  // The active window (the one last shown, activated or given the focus); nullptr.
  Form* ActiveForm() const { return activeForm_; }
  // The control that has the keyboard focus (Screen.ActiveControl); nullptr.
  Control* ActiveControl() const;
  // The control or window that a handle belongs to; nullptr.
  Control* ControlFromHandle(win::HWND window) const;
  Form* FormFromHandle(win::HWND window) const;
  // The top modal window: the one whose modal Show runs, else the last one whose modal show
  // ended abandoned and that is still shown; nullptr. A person can act only on it.
  Form* ModalForm() const;

  // ---- event pump
  void DoEvents();
  int64_t PumpCount() const { return pumpCount_; }
  // Runs action during the n-th pump from now (n >= 1; 1 = the next pump).
  void AtPump(int64_t n, std::function<void()> action);
  void Post(std::function<void()> action) { AtPump(1, std::move(action)); }
  bool HasScheduledActions() const { return !scheduled_.empty(); }
  // Called at the end of every pump (a host watches progress by it); not a scheduled action.
  std::function<void()> onPump;
  // Pumps until nothing is scheduled (at most maxPumps times); gives the number of pumps.
  int64_t PumpUntilIdle(int64_t maxPumps = 100000);
  // Modal shows that ended because nothing was scheduled while the window was still shown.
  const std::vector<std::string>& AbandonedModalShows() const { return abandonedModal_; }

  // ---- virtual clock (milliseconds since the runtime was made)
  int64_t Now() const { return now_; }
  // Moves the clock on, firing every enabled timer of a loaded window each time its interval
  // has elapsed, in time order (timers due at the same moment in the order they were made).
  void AdvanceClock(int64_t milliseconds);

  // ---- used by Form, Control and Timer
  void AddForm(Form* form);
  void RemoveForm(Form* form);
  void AddTimer(Timer* timer);
  void RemoveTimer(Timer* timer);
  void MapHandle(win::HWND window, Control* control);
  void MapHandle(win::HWND window, Form* form);
  void UnmapHandle(win::HWND window);
  void SetActiveForm(Form* form) { activeForm_ = form; }
  void FormGone(Form* form);  // unloaded or destroyed: no longer active or modal
  void FormHidden(Form* form);  // hidden: an abandoned modal show of it is over
  void RunModal(Form& form);
  // The window class of forms windows and of windowed controls: their procedure turns focus
  // messages into the forms' focus events and WM_CLOSE into a close by the user.
  static constexpr std::string_view kFormClass = "VelmoraForm";
  static constexpr std::string_view kControlClass = "VelmoraControl";

 private:
  win::LRESULT FormsProcedure(win::HWND window, uint32_t message, win::WPARAM wParam,
                              win::LPARAM lParam);

  win::WindowManager windows_;
  std::vector<Form*> forms_;
  std::vector<Timer*> timers_;
  std::map<win::HWND, Control*> controlByHandle_;
  std::map<win::HWND, Form*> formByHandle_;
  Form* activeForm_ = nullptr;
  std::vector<Form*> modalStack_;
  // Windows whose modal show ended abandoned and that are still shown, the latest last.
  std::vector<Form*> abandonedShown_;
  std::vector<std::string> foregroundLog_;
  std::vector<std::string> abandonedModal_;
  std::multimap<int64_t, std::function<void()>> scheduled_;  // key: the pump number
  int64_t pumpCount_ = 0;
  int64_t now_ = 0;
  int64_t loadSequence_ = 0;
  friend class Form;
};

}  // namespace forms
