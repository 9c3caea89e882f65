// The forms runtime: window registry, event pump, modal loops, virtual clock.
#include "platform/forms/runtime.h"

#include <algorithm>

#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/timer.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"

namespace forms {

// The procedure captures this, so the runtime must stay at one address while its windows are in
// use. Both classes share it; FormsProcedure tells controls from forms by their handle.
Runtime::Runtime() {
  win::WNDPROC proc = windows_.AddressOf(
      [this](win::HWND window, uint32_t message, win::WPARAM wParam, win::LPARAM lParam) {
        return FormsProcedure(window, message, wParam, lParam);
      });
  windows_.RegisterClass(kFormClass, proc);
  windows_.RegisterClass(kControlClass, proc);
}

Runtime::~Runtime() = default;

win::LRESULT Runtime::FormsProcedure(win::HWND window, uint32_t message, win::WPARAM wParam,
                                     win::LPARAM lParam) {
  if (Control* control = ControlFromHandle(window)) {
    return control->HandleMessage(message, wParam, lParam);
  }
  if (Form* form = FormFromHandle(window)) {
    switch (message) {
      case win::WM_SETFOCUS:
        activeForm_ = form;
        return 0;
      case win::WM_CLOSE:
        form->UserClose();
        return 0;
      default:
        break;
    }
  }
  return windows_.DefWindowProc(window, message, wParam, lParam);
}

std::vector<Form*> Runtime::LoadedForms() const {
  std::vector<Form*> loaded;
  for (Form* f : forms_) {
    if (f->IsLoaded()) loaded.push_back(f);
  }
  // forms_ is in the order made, so the loaded ones are sorted by loadOrder_. FindByCaption walks
  // the result backwards to meet the latest first.
  std::stable_sort(loaded.begin(), loaded.end(),
                   [](const Form* a, const Form* b) { return a->loadOrder_ < b->loadOrder_; });
  return loaded;
}

Form* Runtime::FindByCaption(std::string_view caption) const {
  // Every title begins with the empty text, so without this test the second search would return
  // the window loaded last.
  if (caption.empty()) return nullptr;
  std::vector<Form*> loaded = LoadedForms();
  for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) {
    if (runtime::EqualsNoCase((*it)->Caption(), caption)) return *it;
  }
  // No whole title matches: a title that begins with the text does.
  for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) {
    const std::string& title = (*it)->Caption();
    if (runtime::EqualsNoCase(runtime::Left(title, runtime::Len(caption)), caption)) return *it;
  }
  return nullptr;
}

bool Runtime::BringToFront(std::string_view caption) {
  foregroundLog_.emplace_back(caption);
  Form* form = FindByCaption(caption);
  if (form == nullptr) return false;
  activeForm_ = form;
  return true;
}

Control* Runtime::ActiveControl() const { return ControlFromHandle(windows_.GetFocus()); }

Control* Runtime::ControlFromHandle(win::HWND window) const {
  auto it = controlByHandle_.find(window);
  return it == controlByHandle_.end() ? nullptr : it->second;
}

Form* Runtime::FormFromHandle(win::HWND window) const {
  auto it = formByHandle_.find(window);
  return it == formByHandle_.end() ? nullptr : it->second;
}

void Runtime::DoEvents() {
  // Kept in a local because a nested DoEvents raises pumpCount_; this loop still compares against
  // its own number.
  int64_t pump = ++pumpCount_;
  // Actions scheduled for this pump, including those that an action adds for it.
  while (!scheduled_.empty() && scheduled_.begin()->first <= pump) {
    // Taken out of the map before it runs, since the action may call DoEvents, and the nested pump
    // would otherwise run it again. The loop reads begin() afresh each time because nested pumps
    // and new actions change the map.
    auto node = scheduled_.extract(scheduled_.begin());
    node.mapped()();
  }
  if (onPump) onPump();
}

void Runtime::AtPump(int64_t n, std::function<void()> action) {
  VELMORA_CHECK(n >= 1);
  // With pumpCount_ at 7, n = 1 files the action under 8. Equal keys in a multimap keep their
  // insertion order, which gives the order within a pump.
  scheduled_.emplace(pumpCount_ + n, std::move(action));
}

int64_t Runtime::PumpUntilIdle(int64_t maxPumps) {
  int64_t pumps = 0;
  // An action that keeps posting another never empties the schedule; maxPumps ends such a run, and
  // HasScheduledActions() then tells whether work is left.
  while (HasScheduledActions() && pumps < maxPumps) {
    DoEvents();
    ++pumps;
  }
  return pumps;
}

Form* Runtime::ModalForm() const {
  if (!modalStack_.empty()) return modalStack_.back();
  return abandonedShown_.empty() ? nullptr : abandonedShown_.back();
}

void Runtime::RunModal(Form& form) {
  modalStack_.push_back(&form);
  // The form is read again after each pump, so the object must outlive this loop even when an
  // action unloads it.
  while (form.IsLoaded() && form.Visible()) {
    if (!HasScheduledActions()) {
      abandonedModal_.push_back(form.Name());
      abandonedShown_.push_back(&form);
      break;
    }
    DoEvents();
  }
  // Removed by value, not with pop_back: FormGone may have taken the form out already during a
  // pump.
  modalStack_.erase(std::remove(modalStack_.begin(), modalStack_.end(), &form),
                    modalStack_.end());
}

void Runtime::AdvanceClock(int64_t milliseconds) {
  VELMORA_CHECK(milliseconds >= 0);
  int64_t target = now_ + milliseconds;
  // The search starts over after each Fire, because a handler may stop, restart, add or remove
  // timers. From 0, advancing 100 with intervals of 30 and 50 fires at 30, 50, 60, 90 and 100.
  for (;;) {
    Timer* next = nullptr;
    for (Timer* t : timers_) {
      if (t->Running() && t->DueAt() <= target && (next == nullptr || t->DueAt() < next->DueAt())) {
        next = t;
      }
    }
    if (next == nullptr) break;
    now_ = std::max(now_, next->DueAt());
    next->Fire();
  }
  // A handler may itself advance the clock beyond target; max keeps the time from running
  // backwards.
  now_ = std::max(now_, target);
}

void Runtime::AddForm(Form* form) { forms_.push_back(form); }

void Runtime::RemoveForm(Form* form) {
  forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
  FormGone(form);
}

void Runtime::AddTimer(Timer* timer) { timers_.push_back(timer); }

void Runtime::RemoveTimer(Timer* timer) {
  timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
}

void Runtime::MapHandle(win::HWND window, Control* control) { controlByHandle_[window] = control; }
void Runtime::MapHandle(win::HWND window, Form* form) { formByHandle_[window] = form; }

void Runtime::UnmapHandle(win::HWND window) {
  controlByHandle_.erase(window);
  formByHandle_.erase(window);
}

// Drops the pointers that ActiveForm and ModalForm would hand out. forms_ is left alone, since
// AllForms also lists windows that are not loaded.
void Runtime::FormGone(Form* form) {
  if (activeForm_ == form) activeForm_ = nullptr;
  modalStack_.erase(std::remove(modalStack_.begin(), modalStack_.end(), form), modalStack_.end());
  FormHidden(form);
}

// Only the hold on the other windows ends here; the name stays in abandonedModal_, which is a log.
void Runtime::FormHidden(Form* form) {
  abandonedShown_.erase(std::remove(abandonedShown_.begin(), abandonedShown_.end(), form),
                        abandonedShown_.end());
}

}  // namespace forms
