// The window layer: window classes with their procedures, windows with a parent, messages
// sent through each window's current (possibly replaced) procedure, focus and z-order.
// Nothing is drawn; a window is its handle, class, text, styles, rectangle and procedure.
//
// Order of messages:
//   CreateWindowEx   the window exists with its text, then WM_CREATE (a result of -1 destroys
//                    it again and CreateWindowEx gives 0)
//   DestroyWindow    the focus leaves it (WM_KILLFOCUS), WM_DESTROY to the window, then to its
//                    children depth first, then WM_NCDESTROY children first; the handles die
//   SetFocus(h)      WM_KILLFOCUS to the old focus (wParam = h), then WM_SETFOCUS to h
//                    (wParam = the old focus)
//   SetWindowPos     WM_MOVE and WM_SIZE (lParam = MAKELPARAM(width, height)) when they change
// Handles are never reused within one WindowManager.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/window_messages.h"

namespace win {

struct WindowRect {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  bool operator==(const WindowRect&) const = default;
};

class WindowManager {
 public:
  WindowManager();
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;
  ~WindowManager();

  // Registers a procedure and gives its address (what AddressOf gives in the runtime).
  WNDPROC AddressOf(WindowProcedure procedure);

  // A window class: its name (compared without regard to case) and its procedure. False when a
  // class of that name exists already or the address names no procedure.
  bool RegisterClass(std::string_view className, WNDPROC procedure);
  bool IsClassRegistered(std::string_view className) const;

  // A new window of a registered class; 0 when the class is unknown, the parent is not a live
  // window, or the class procedure refuses WM_CREATE.
  HWND CreateWindowEx(uint32_t exStyle, std::string_view className, std::u16string_view text,
                      uint32_t style, int32_t x, int32_t y, int32_t width, int32_t height,
                      HWND parent, int32_t childId, intptr_t instance = 0);
  // Destroys the window and its children; false for a handle that is not a live window.
  bool DestroyWindow(HWND window);

  bool IsWindow(HWND window) const;
  HWND GetParent(HWND window) const;  // 0 for a top-level window or a dead handle
  std::vector<HWND> Children(HWND window) const;  // in creation order
  std::string ClassName(HWND window) const;       // as registered; "" for a dead handle
  intptr_t Instance(HWND window) const;

  // Calls the window's current procedure; 0 for a dead handle.
  LRESULT SendMessage(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam);
  // Calls the procedure at that address; 0 when the address names none.
  LRESULT CallWindowProc(WNDPROC procedure, HWND window, uint32_t message, WPARAM wParam,
                         LPARAM lParam);
  // The default handling: WM_SETTEXT (lParam: a NUL-terminated char16_t text) stores the text,
  // WM_GETTEXT (wParam: buffer size in UTF-16 units with the NUL; lParam: char16_t buffer)
  // copies as much as fits and gives the count, WM_GETTEXTLENGTH, WM_CLOSE destroys the window;
  // everything else gives 0.
  LRESULT DefWindowProc(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam);

  // GWL_WNDPROC (returns the previous procedure address; a value that names no procedure is
  // refused with 0), GWL_STYLE, GWL_EXSTYLE, GWL_ID. 0 for a dead handle or another index.
  int32_t SetWindowLong(HWND window, int32_t index, int32_t value);
  int32_t GetWindowLong(HWND window, int32_t index) const;

  // Window text through WM_SETTEXT / WM_GETTEXT (so a replaced procedure sees them).
  bool SetWindowText(HWND window, std::u16string_view text);
  std::u16string GetWindowText(HWND window);

  // Position and size in the parent's coordinates (pixels for child windows).
  bool SetWindowPos(HWND window, HWND insertAfter, int32_t x, int32_t y, int32_t width,
                    int32_t height, uint32_t flags);
  bool MoveWindow(HWND window, int32_t x, int32_t y, int32_t width, int32_t height);
  WindowRect GetWindowRect(HWND window) const;
  bool IsTopmost(HWND window) const;

  // Shown state (WS_VISIBLE) and enabled state (not WS_DISABLED).
  bool ShowWindow(HWND window, bool show);
  bool IsWindowVisible(HWND window) const;
  bool EnableWindow(HWND window, bool enable);
  bool IsWindowEnabled(HWND window) const;

  // Keyboard focus: SetFocus gives the previous focus (0 when none or when the handle is dead,
  // in which case the focus does not change).
  HWND SetFocus(HWND window);
  HWND GetFocus() const;

 private:
  struct Window;
  Window* Find(HWND window);
  const Window* Find(HWND window) const;
  void DestroyTree(HWND window);

  std::deque<WindowProcedure> procedures_;  // address n is procedures_[n - 1]
  std::map<std::string, WNDPROC> classes_;  // key: the lower-case name
  std::map<std::string, std::string> classNames_;  // lower-case name -> name as registered
  std::map<HWND, std::unique_ptr<Window>> windows_;
  HWND nextHandle_;
  HWND focus_ = 0;
};

}  // namespace win
