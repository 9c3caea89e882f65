// Control: the base of every control on a window. It registers itself with its window when
// made; its container (a frame, a picture box, or none for the window itself) decides option
// button groups and docking. Positions are in twips in the container's coordinates.
// Windowed controls get a handle of the window layer when their window loads; the handle's
// procedure turns WM_SETFOCUS and WM_KILLFOCUS into GotFocus and LostFocus, so a procedure
// that replaces it (a subclass) sees every message first.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/win/window_messages.h"

namespace forms {

class Form;
class Runtime;

class Control {
 public:
  // index: the element's Index in a control array, or -1 for a single control.
  Control(Form& form, std::string name, Control* container = nullptr, int16_t index = -1);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Form& Parent() const { return form_; }
  Runtime& FormsRuntime() const;
  const std::string& Name() const { return name_; }
  int16_t Index() const { return index_; }
  bool InArray() const { return index_ >= 0; }
  Control* Container() const { return container_; }
  void SetContainer(Control* container) { container_ = container; }

  // ---- geometry (twips); a negative width or height raises error 380
  double Left() const { return left_; }
  double Top() const { return top_; }
  double Width() const { return width_; }
  double Height() const { return height_; }
  void SetLeft(double v) { Move(v); }
  void SetTop(double v) { Move(left_, v); }
  void SetWidth(double v) { Move(left_, top_, v); }
  void SetHeight(double v) { Move(left_, top_, width_, v); }
  void Move(double left, std::optional<double> top = std::nullopt,
            std::optional<double> width = std::nullopt,
            std::optional<double> height = std::nullopt);

  // ---- state
  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool enabled);
  int32_t BackColor() const { return backColor_; }
  void SetBackColor(int32_t color) { backColor_ = color; }
  int32_t ForeColor() const { return foreColor_; }
  void SetForeColor(int32_t color) { foreColor_ = color; }

  // Visible and enabled here and in every container up to the window.
  bool Shown() const;
  // A person can act on it: shown, and its window takes input.
  bool TakesInput() const;

  // ---- focus
  // Gives the control the keyboard focus; error 5 when it cannot have it (windowless, hidden,
  // disabled, or its window not shown).
  void SetFocus();
  bool HasFocus() const;
  std::function<void()> onGotFocus;
  std::function<void()> onLostFocus;

  // Repaint; the count is kept so that tests can see it.
  virtual void Refresh() { ++refreshCount_; }
  int RefreshCount() const { return refreshCount_; }

  // The handle of the control's window (0 for a windowless control); loads the window.
  win::HWND hWnd() const;

  // ---- used by the window and the runtime
  virtual bool Windowed() const { return true; }
  virtual bool Focusable() const { return Windowed(); }
  void CreateHandle(win::HWND parentWindow);
  void DestroyHandle();
  win::HWND HandleIfCreated() const { return hwnd_; }
  // The window procedure of the control's window, before DefWindowProc.
  virtual win::LRESULT HandleMessage(uint32_t message, win::WPARAM wParam, win::LPARAM lParam);
  // Called after the window has loaded and before it unloads (user controls hook in here).
  virtual void AfterLoad() {}
  virtual void BeforeUnload() {}

 protected:
  // Called after the width or height changed.
  virtual void Resized() {}
  // A person's click or typing moves the focus to the control first (when it has a window).
  void FocusByPerson();
  bool EnabledInChain() const;
  // The focus is on the control or on a window inside it.
  bool FocusInside() const;

 private:
  Form& form_;
  std::string name_;
  Control* container_;
  int16_t index_;
  double left_ = 0, top_ = 0, width_ = 1215, height_ = 495;
  bool visible_ = true;
  bool enabled_ = true;
  int32_t backColor_ = 0;
  int32_t foreColor_ = 0;
  int refreshCount_ = 0;
  win::HWND hwnd_ = 0;
};

// A container control: option buttons inside it form one group, and picture boxes docked in
// the window follow the window's size.
class ContainerControl : public Control {
 public:
  using Control::Control;
  // The inner size, less the border.
  virtual float ScaleWidth() const { return static_cast<float>(Width()); }
  virtual float ScaleHeight() const { return static_cast<float>(Height()); }
};

}  // namespace forms
