// MessageInterception: replaces one window's procedure by our own, which runs the handlers
// registered for a message before or after the window's previous procedure. Every message,
// registered or not, goes on to the previous procedure unchanged and its result is returned:
// nothing is consumed. Removing puts the previous procedure back; it can be installed again.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "platform/win/window_manager.h"

namespace velmora {

class MessageInterception {
 public:
  using Handler = std::function<void(win::WPARAM wParam, win::LPARAM lParam)>;

  explicit MessageInterception(win::WindowManager& windows);
  ~MessageInterception();
  MessageInterception(const MessageInterception&) = delete;
  MessageInterception& operator=(const MessageInterception&) = delete;

  // Registers the handler of a message, run before or after the previous procedure.
  void Before(uint32_t message, Handler handler);
  void After(uint32_t message, Handler handler);

  // Intercepts the window's messages; false when it is not a live window or when this
  // interception is installed already (on any window).
  bool Install(win::HWND window);
  // Puts the previous procedure back; nothing when not installed.
  void Remove();
  bool Installed() const;
  win::HWND Window() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace velmora
