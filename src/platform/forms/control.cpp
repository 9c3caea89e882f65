// Control: geometry, state, focus and the control's window handle.
#include "platform/forms/control.h"

#include <cmath>

#include "platform/forms/errors.h"
#include "platform/forms/form.h"
#include "platform/forms/runtime.h"

namespace forms {

namespace {
int32_t Pixels(double twips) { return static_cast<int32_t>(std::lround(twips / 15.0)); }
}  // namespace

Control::Control(Form& form, std::string name, Control* container, int16_t index)
    : form_(form), name_(std::move(name)), container_(container), index_(index) {
  form_.AddControl(this);
}

Control::~Control() {
  DestroyHandle();
  form_.RemoveControl(this);
}

Runtime& Control::FormsRuntime() const { return form_.FormsRuntime(); }

void Control::Move(double left, std::optional<double> top, std::optional<double> width,
                   std::optional<double> height) {
  double newWidth = width.value_or(width_);
  double newHeight = height.value_or(height_);
  if (newWidth < 0 || newHeight < 0) Raise(kErrInvalidPropertyValue);
  bool resized = newWidth != width_ || newHeight != height_;
  left_ = left;
  top_ = top.value_or(top_);
  width_ = newWidth;
  height_ = newHeight;
  if (hwnd_ != 0) {
    FormsRuntime().Windows().MoveWindow(hwnd_, Pixels(left_), Pixels(top_), Pixels(width_),
                                        Pixels(height_));
  }
  if (resized) Resized();
}

void Control::SetVisible(bool visible) {
  visible_ = visible;
  if (hwnd_ == 0) return;
  win::WindowManager& windows = FormsRuntime().Windows();
  windows.ShowWindow(hwnd_, visible);
  if (!visible && FocusInside()) windows.SetFocus(0);
}

void Control::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (hwnd_ == 0) return;
  win::WindowManager& windows = FormsRuntime().Windows();
  windows.EnableWindow(hwnd_, enabled);
  if (!enabled && FocusInside()) windows.SetFocus(0);
}

bool Control::Shown() const {
  for (const Control* c = this; c != nullptr; c = c->container_) {
    if (!c->visible_) return false;
  }
  return true;
}

bool Control::EnabledInChain() const {
  for (const Control* c = this; c != nullptr; c = c->container_) {
    if (!c->enabled_) return false;
  }
  return true;
}

bool Control::TakesInput() const { return Shown() && EnabledInChain() && form_.TakesInput(); }

void Control::SetFocus() {
  // As for a person's input: hidden, disabled, or on a window that another modal one blocks.
  if (!Focusable() || !TakesInput()) Raise(kErrInvalidProcedureCall);
  FormsRuntime().Windows().SetFocus(hwnd_);
}

bool Control::HasFocus() const {
  return hwnd_ != 0 && FormsRuntime().Windows().GetFocus() == hwnd_;
}

bool Control::FocusInside() const {
  const win::WindowManager& windows = FormsRuntime().Windows();
  for (win::HWND f = windows.GetFocus(); f != 0; f = windows.GetParent(f)) {
    if (f == hwnd_) return true;
  }
  return false;
}

void Control::FocusByPerson() {
  if (Focusable() && hwnd_ != 0) FormsRuntime().Windows().SetFocus(hwnd_);
}

win::HWND Control::hWnd() const {
  if (!Windowed()) return 0;
  form_.Load();
  return hwnd_;
}

void Control::CreateHandle(win::HWND parentWindow) {
  if (!Windowed() || hwnd_ != 0) return;
  uint32_t style = win::WS_CHILD | (visible_ ? win::WS_VISIBLE : 0u) |
                   (enabled_ ? 0u : win::WS_DISABLED);
  Runtime& runtime = FormsRuntime();
  hwnd_ = runtime.Windows().CreateWindowEx(0, Runtime::kControlClass, u"", style, Pixels(left_),
                                           Pixels(top_), Pixels(width_), Pixels(height_),
                                           parentWindow, 0);
  VELMORA_CHECK(hwnd_ != 0);
  runtime.MapHandle(hwnd_, this);
}

void Control::DestroyHandle() {
  if (hwnd_ == 0) return;
  Runtime& runtime = FormsRuntime();
  win::HWND window = hwnd_;
  hwnd_ = 0;
  runtime.UnmapHandle(window);
  runtime.Windows().DestroyWindow(window);  // false when its container's window took it along
}

win::LRESULT Control::HandleMessage(uint32_t message, win::WPARAM wParam, win::LPARAM lParam) {
  switch (message) {
    case win::WM_SETFOCUS:
      FormsRuntime().SetActiveForm(&form_);
      if (onGotFocus) onGotFocus();
      return 0;
    case win::WM_KILLFOCUS:
      if (onLostFocus) onLostFocus();
      return 0;
    default:
      return FormsRuntime().Windows().DefWindowProc(hwnd_, message, wParam, lParam);
  }
}

}  // namespace forms
