// ModulHUK: mouse-wheel scrolling of grids. HookMouseWheel replaces a window's procedure by
// MouseWheelWindowProc, which turns every wheel message that reaches the window into a scroll
// of one row of the grid that has the keyboard focus, and hands every other message to that
// window's previous procedure.
//
// The previous procedure is kept per window, and a window is never hooked twice: a second
// hook of the same window (a reloaded main window, a repeated call) changes nothing, so no
// window ends up calling itself.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/win/window_messages.h"

namespace forms {
class Runtime;
}

namespace velmora {

class ModulHUK {
 public:
  explicit ModulHUK(forms::Runtime& runtime);

  // Hooks the window (nothing for a dead window or one hooked already).
  void HookMouseWheel(win::HWND hWnd);
  // The hooked windows' procedure. WM_MOUSEWHEEL: the focused control of the active window, when
  // it is a grid, moves its TopRow one row, up for a turn away from the user (never above row
  // 1), down for a turn towards the user (at most until the last row is the top row); the
  // result is 0 and the message goes no further. Any other message: the previous procedure's
  // result.
  win::LRESULT MouseWheelWindowProc(win::HWND hWnd, uint32_t msg, win::WPARAM wParam,
                                    win::LPARAM lParam);
  // The procedure the window had before it was hooked; 0 when it is not hooked.
  win::WNDPROC PrevWndProc(win::HWND hWnd) const;

 private:
  struct State;
  // Shared with the procedure that the window layer keeps, so a hooked window outlives us.
  std::shared_ptr<State> state_;
};

}  // namespace velmora
