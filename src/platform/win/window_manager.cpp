// The window layer: window table, class table, procedure table and the message rules.
#include "platform/win/window_manager.h"

#include <algorithm>
#include <cctype>

namespace win {

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// The first handle given out; handles go up by 4, as Windows' do, and are never 0.
constexpr HWND kFirstHandle = 0x00010010;

}  // namespace

struct WindowManager::Window {
  std::string className;
  std::u16string text;
  uint32_t style = 0;
  uint32_t exStyle = 0;
  int32_t id = 0;
  intptr_t instance = 0;
  WindowRect rect;
  HWND parent = 0;
  WNDPROC procedure = 0;
  std::vector<HWND> children;
  bool destroying = false;
};

WindowManager::WindowManager() : nextHandle_(kFirstHandle) {}
WindowManager::~WindowManager() = default;

WNDPROC WindowManager::AddressOf(WindowProcedure procedure) {
  procedures_.push_back(std::move(procedure));
  return static_cast<WNDPROC>(procedures_.size());
}

bool WindowManager::RegisterClass(std::string_view className, WNDPROC procedure) {
  if (procedure <= 0 || static_cast<size_t>(procedure) > procedures_.size()) return false;
  std::string key = Lower(className);
  if (key.empty() || classes_.count(key) != 0) return false;
  classes_[key] = procedure;
  classNames_[key] = std::string(className);
  return true;
}

bool WindowManager::IsClassRegistered(std::string_view className) const {
  return classes_.count(Lower(className)) != 0;
}

WindowManager::Window* WindowManager::Find(HWND window) {
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : it->second.get();
}

const WindowManager::Window* WindowManager::Find(HWND window) const {
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : it->second.get();
}

HWND WindowManager::CreateWindowEx(uint32_t exStyle, std::string_view className,
                                   std::u16string_view text, uint32_t style, int32_t x,
                                   int32_t y, int32_t width, int32_t height, HWND parent,
                                   int32_t childId, intptr_t instance) {
  auto cls = classes_.find(Lower(className));
  if (cls == classes_.end()) return 0;
  if (parent != 0 && Find(parent) == nullptr) return 0;
  auto window = std::make_unique<Window>();
  window->className = classNames_[cls->first];
  window->text = std::u16string(text);
  window->style = style;
  window->exStyle = exStyle;
  window->id = childId;
  window->instance = instance;
  window->rect = {x, y, width, height};
  window->parent = parent;
  window->procedure = cls->second;
  HWND handle = nextHandle_;
  nextHandle_ += 4;
  windows_[handle] = std::move(window);
  if (parent != 0) Find(parent)->children.push_back(handle);
  if (SendMessage(handle, WM_CREATE, 0, 0) == -1) {
    DestroyWindow(handle);
    return 0;
  }
  return IsWindow(handle) ? handle : 0;
}

bool WindowManager::DestroyWindow(HWND window) {
  Window* w = Find(window);
  if (w == nullptr || w->destroying) return false;
  // The focus leaves the window (or the child of it that has it) first.
  for (HWND f = focus_; f != 0; f = GetParent(f)) {
    if (f == window) {
      HWND old = focus_;
      focus_ = 0;
      SendMessage(old, WM_KILLFOCUS, 0, 0);
      break;
    }
  }
  DestroyTree(window);
  return true;
}

void WindowManager::DestroyTree(HWND window) {
  Window* w = Find(window);
  if (w == nullptr) return;
  w->destroying = true;
  SendMessage(window, WM_DESTROY, 0, 0);
  std::vector<HWND> children = Find(window)->children;
  for (HWND child : children) DestroyTree(child);
  SendMessage(window, WM_NCDESTROY, 0, 0);
  w = Find(window);
  if (w->parent != 0) {
    if (Window* p = Find(w->parent)) {
      auto& siblings = p->children;
      siblings.erase(std::remove(siblings.begin(), siblings.end(), window), siblings.end());
    }
  }
  if (focus_ == window) focus_ = 0;
  windows_.erase(window);
}

bool WindowManager::IsWindow(HWND window) const { return Find(window) != nullptr; }

HWND WindowManager::GetParent(HWND window) const {
  const Window* w = Find(window);
  return w == nullptr ? 0 : w->parent;
}

std::vector<HWND> WindowManager::Children(HWND window) const {
  const Window* w = Find(window);
  return w == nullptr ? std::vector<HWND>{} : w->children;
}

std::string WindowManager::ClassName(HWND window) const {
  const Window* w = Find(window);
  return w == nullptr ? std::string() : w->className;
}

intptr_t WindowManager::Instance(HWND window) const {
  const Window* w = Find(window);
  return w == nullptr ? 0 : w->instance;
}

LRESULT WindowManager::SendMessage(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam) {
  const Window* w = Find(window);
  if (w == nullptr) return 0;
  return CallWindowProc(w->procedure, window, message, wParam, lParam);
}

LRESULT WindowManager::CallWindowProc(WNDPROC procedure, HWND window, uint32_t message,
                                      WPARAM wParam, LPARAM lParam) {
  if (procedure <= 0 || static_cast<size_t>(procedure) > procedures_.size()) return 0;
  // The deque keeps its elements in place, so the procedure may register others meanwhile.
  const WindowProcedure& proc = procedures_[static_cast<size_t>(procedure) - 1];
  return proc ? proc(window, message, wParam, lParam) : 0;
}

LRESULT WindowManager::DefWindowProc(HWND window, uint32_t message, WPARAM wParam,
                                     LPARAM lParam) {
  Window* w = Find(window);
  if (w == nullptr) return 0;
  switch (message) {
    case WM_SETTEXT: {
      const auto* text = reinterpret_cast<const char16_t*>(lParam);
      w->text = text == nullptr ? std::u16string() : std::u16string(text);
      return 1;
    }
    case WM_GETTEXT: {
      auto* buffer = reinterpret_cast<char16_t*>(lParam);
      if (buffer == nullptr || wParam == 0) return 0;
      size_t count = std::min<size_t>(w->text.size(), wParam - 1);
      std::copy_n(w->text.data(), count, buffer);
      buffer[count] = u'\0';
      return static_cast<LRESULT>(count);
    }
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(w->text.size());
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    default:
      return 0;
  }
}

int32_t WindowManager::SetWindowLong(HWND window, int32_t index, int32_t value) {
  Window* w = Find(window);
  if (w == nullptr) return 0;
  int32_t previous = 0;
  switch (index) {
    case GWL_WNDPROC:
      if (value <= 0 || static_cast<size_t>(value) > procedures_.size()) return 0;
      previous = w->procedure;
      w->procedure = value;
      return previous;
    case GWL_STYLE:
      previous = static_cast<int32_t>(w->style);
      w->style = static_cast<uint32_t>(value);
      return previous;
    case GWL_EXSTYLE:
      previous = static_cast<int32_t>(w->exStyle);
      w->exStyle = static_cast<uint32_t>(value);
      return previous;
    case GWL_ID:
      previous = w->id;
      w->id = value;
      return previous;
    default:
      return 0;
  }
}

int32_t WindowManager::GetWindowLong(HWND window, int32_t index) const {
  const Window* w = Find(window);
  if (w == nullptr) return 0;
  switch (index) {
    case GWL_WNDPROC:
      return w->procedure;
    case GWL_STYLE:
      return static_cast<int32_t>(w->style);
    case GWL_EXSTYLE:
      return static_cast<int32_t>(w->exStyle);
    case GWL_ID:
      return w->id;
    default:
      return 0;
  }
}

bool WindowManager::SetWindowText(HWND window, std::u16string_view text) {
  if (!IsWindow(window)) return false;
  std::u16string copy(text);
  return SendMessage(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(copy.c_str())) != 0;
}

std::u16string WindowManager::GetWindowText(HWND window) {
  if (!IsWindow(window)) return {};
  auto length = SendMessage(window, WM_GETTEXTLENGTH, 0, 0);
  std::u16string buffer(static_cast<size_t>(std::max<LRESULT>(length, 0)) + 1, u'\0');
  auto copied = SendMessage(window, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
  buffer.resize(static_cast<size_t>(std::clamp<LRESULT>(copied, 0, length)));
  return buffer;
}

bool WindowManager::SetWindowPos(HWND window, HWND insertAfter, int32_t x, int32_t y,
                                 int32_t width, int32_t height, uint32_t flags) {
  Window* w = Find(window);
  if (w == nullptr) return false;
  if ((flags & SWP_NOZORDER) == 0) {
    if (insertAfter == HWND_TOPMOST) w->exStyle |= WS_EX_TOPMOST;
    if (insertAfter == HWND_NOTOPMOST) w->exStyle &= ~WS_EX_TOPMOST;
  }
  if ((flags & SWP_SHOWWINDOW) != 0) w->style |= WS_VISIBLE;
  if ((flags & SWP_HIDEWINDOW) != 0) w->style &= ~WS_VISIBLE;
  WindowRect old = w->rect;
  if ((flags & SWP_NOMOVE) == 0) {
    w->rect.x = x;
    w->rect.y = y;
  }
  if ((flags & SWP_NOSIZE) == 0) {
    w->rect.width = width;
    w->rect.height = height;
  }
  WindowRect now = w->rect;
  if (now.x != old.x || now.y != old.y) {
    SendMessage(window, WM_MOVE, 0,
                MAKELPARAM(static_cast<uint16_t>(now.x), static_cast<uint16_t>(now.y)));
  }
  if (now.width != old.width || now.height != old.height) {
    SendMessage(window, WM_SIZE, 0,
                MAKELPARAM(static_cast<uint16_t>(now.width), static_cast<uint16_t>(now.height)));
  }
  return true;
}

bool WindowManager::MoveWindow(HWND window, int32_t x, int32_t y, int32_t width, int32_t height) {
  return SetWindowPos(window, 0, x, y, width, height, SWP_NOZORDER);
}

WindowRect WindowManager::GetWindowRect(HWND window) const {
  const Window* w = Find(window);
  return w == nullptr ? WindowRect{} : w->rect;
}

bool WindowManager::IsTopmost(HWND window) const {
  const Window* w = Find(window);
  return w != nullptr && (w->exStyle & WS_EX_TOPMOST) != 0;
}

bool WindowManager::ShowWindow(HWND window, bool show) {
  Window* w = Find(window);
  if (w == nullptr) return false;
  bool was = (w->style & WS_VISIBLE) != 0;
  if (was != show) {
    w->style = show ? (w->style | WS_VISIBLE) : (w->style & ~WS_VISIBLE);
    SendMessage(window, WM_SHOWWINDOW, show ? 1 : 0, 0);
  }
  return was;
}

bool WindowManager::IsWindowVisible(HWND window) const {
  const Window* w = Find(window);
  return w != nullptr && (w->style & WS_VISIBLE) != 0;
}

bool WindowManager::EnableWindow(HWND window, bool enable) {
  Window* w = Find(window);
  if (w == nullptr) return false;
  bool wasDisabled = (w->style & WS_DISABLED) != 0;
  if (wasDisabled == enable) {
    w->style = enable ? (w->style & ~WS_DISABLED) : (w->style | WS_DISABLED);
    SendMessage(window, WM_ENABLE, enable ? 1 : 0, 0);
  }
  return wasDisabled;
}

bool WindowManager::IsWindowEnabled(HWND window) const {
  const Window* w = Find(window);
  return w != nullptr && (w->style & WS_DISABLED) == 0;
}

HWND WindowManager::SetFocus(HWND window) {
  if (window != 0 && !IsWindow(window)) return 0;
  HWND old = focus_;
  if (old == window) return old;
  focus_ = window;
  if (old != 0) SendMessage(old, WM_KILLFOCUS, static_cast<WPARAM>(window), 0);
  // The old window's handler may have moved the focus on; only a focus still here is told.
  if (window != 0 && focus_ == window) {
    SendMessage(window, WM_SETFOCUS, static_cast<WPARAM>(old), 0);
  }
  return old;
}

HWND WindowManager::GetFocus() const { return focus_; }

}  // namespace win
