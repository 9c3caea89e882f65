// MessageInterception: one procedure address per interception, registered once and reused at
// every install. The window layer keeps the procedure, and the procedure keeps the state, so a
// window that still calls it after the interception is gone reaches its previous procedure.
#include "controls/message_interception.h"

#include <utility>

namespace velmora {

struct MessageInterception::State {
  win::WindowManager* windows = nullptr;
  win::WNDPROC address = 0;
  // The window last intercepted and its previous procedure, kept after a removal so that a
  // call that still reaches us goes on to it.
  win::HWND window = 0;
  win::WNDPROC previous = 0;
  bool installed = false;
  std::map<uint32_t, Handler> before;
  std::map<uint32_t, Handler> after;

  static void Run(const std::map<uint32_t, Handler>& handlers, uint32_t message, win::WPARAM wParam,
                  win::LPARAM lParam) {
    auto found = handlers.find(message);
    if (found == handlers.end()) return;
    Handler handler = found->second;  // a copy: the handler may change the tables
    handler(wParam, lParam);
  }

  win::LRESULT Procedure(win::HWND hwnd, uint32_t message, win::WPARAM wParam, win::LPARAM lParam) {
    // Taken first: a handler may remove the interception while the message is under way.
    if (hwnd != window || previous == 0) {
      return windows->DefWindowProc(hwnd, message, wParam, lParam);
    }
    win::WNDPROC next = previous;
    if (installed) Run(before, message, wParam, lParam);
    win::LRESULT result = windows->CallWindowProc(next, hwnd, message, wParam, lParam);
    if (installed) Run(after, message, wParam, lParam);
    return result;
  }
};

MessageInterception::MessageInterception(win::WindowManager& windows)
    : state_(std::make_shared<State>()) {
  state_->windows = &windows;
  state_->address = windows.AddressOf(
      [state = state_](win::HWND hwnd, uint32_t message, win::WPARAM wParam, win::LPARAM lParam) {
        return state->Procedure(hwnd, message, wParam, lParam);
      });
}

MessageInterception::~MessageInterception() {
  Remove();
  // The handlers refer to the owner, which is going.
  state_->before.clear();
  state_->after.clear();
}

void MessageInterception::Before(uint32_t message, Handler handler) {
  state_->before[message] = std::move(handler);
}

void MessageInterception::After(uint32_t message, Handler handler) {
  state_->after[message] = std::move(handler);
}

bool MessageInterception::Install(win::HWND window) {
  if (Installed() || !state_->windows->IsWindow(window)) return false;
  win::WNDPROC previous = state_->windows->SetWindowLong(window, win::GWL_WNDPROC, state_->address);
  if (previous == 0) return false;
  state_->window = window;
  state_->previous = previous;
  state_->installed = true;
  return true;
}

void MessageInterception::Remove() {
  if (!Installed()) return;
  state_->windows->SetWindowLong(state_->window, win::GWL_WNDPROC, state_->previous);
  state_->installed = false;
}

bool MessageInterception::Installed() const { return state_->installed; }

win::HWND MessageInterception::Window() const { return state_->installed ? state_->window : 0; }

}  // namespace velmora
