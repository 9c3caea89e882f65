// Form: the base of every window of the system. A window class derives from it, holds its
// controls as members (each registers itself with the window it is made with) and overrides
// the event handlers it has. Sizes and positions are in twips.
//
// Order of events:
//   Load            the window and its windowed controls get their handles, the user controls
//                   read their properties (or init them), then Form_Load
//   Show            Load if needed, visible, active; Form_Resize at the first show after a load;
//                   a modal Show then pumps until the window is hidden or unloaded
//   Move / resize   docked picture boxes are laid out first (each raising its own Resize),
//                   then Form_Resize (only while loaded)
//   Unload(mode)    Form_QueryUnload(Cancel, mode), Form_Unload(Cancel); either may cancel;
//                   then hidden, the user controls terminate and the handles are destroyed.
//                   The object stays, with its property values, and can be loaded again.
// Reading hWnd, Show and Hide load the window first, as the runtime's default instances do.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/font.h"
#include "platform/win/window_messages.h"

namespace forms {

class Runtime;
class Control;

// UnloadMode values of Form_QueryUnload.
inline constexpr int16_t kUnloadFormControlMenu = 0;  // the user closed the window
inline constexpr int16_t kUnloadFormCode = 1;         // Unload from code
inline constexpr int16_t kUnloadAppWindows = 2;       // Windows is shutting down or logging off
inline constexpr int16_t kUnloadAppTaskManager = 3;
inline constexpr int16_t kUnloadFormOwner = 5;

enum class ShowMode { Modeless, Modal };

class Form {
 public:
  Form(Runtime& runtime, std::string name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  Runtime& FormsRuntime() const { return runtime_; }
  const std::string& Name() const { return name_; }

  // ---- event handlers, overridden by the window classes
  virtual void Form_Load() {}
  virtual void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) {
    static_cast<void>(Cancel);
    static_cast<void>(UnloadMode);
  }
  virtual void Form_Unload(int16_t& Cancel) { static_cast<void>(Cancel); }
  virtual void Form_Resize() {}

  // ---- life
  void Load();  // nothing when loaded
  // Unloads the window; false when a handler cancelled (or it was not loaded).
  bool Unload(int16_t unloadMode = kUnloadFormCode);
  bool IsLoaded() const { return loaded_; }
  // Modeless or modal, with an owner or none. A modal show of a shown window raises error 400.
  void Show(ShowMode mode = ShowMode::Modeless, Form* owner = nullptr);
  void Hide();
  Form* Owner() const { return owner_; }
  bool IsShownModal() const { return shownModal_; }
  // What a person's click on the close box does (Form_QueryUnload with mode 0 first).
  bool UserClose() { return Unload(kUnloadFormControlMenu); }

  win::HWND hWnd();  // loads the window

  // ---- properties
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);  // true shows modeless, false hides
  bool Topmost() const;           // the window layer's z-order state of its handle
  double Left() const { return left_; }
  double Top() const { return top_; }
  double Width() const { return width_; }
  double Height() const { return height_; }
  void SetLeft(double v) { Move(v); }
  void SetTop(double v) { Move(left_, v); }
  void SetWidth(double v) { Move(left_, top_, v); }
  void SetHeight(double v) { Move(left_, top_, width_, v); }
  // Move(left[, top[, width[, height]]]); a negative width or height raises error 380.
  void Move(double left, std::optional<double> top = std::nullopt,
            std::optional<double> width = std::nullopt,
            std::optional<double> height = std::nullopt);
  // The inner (client) size: the size less the frame of the window's border style.
  float ScaleWidth() const;
  float ScaleHeight() const;
  // The frame that the border style and caption take from the size (0, 0 for a borderless
  // window); set by the window's design, before it sets its client size.
  void SetFrameSize(double horizontal, double vertical);
  // Sets the size so that the inner size is width by height.
  void SetClientSize(double width, double height);
  // The window's font, which its user controls get as the ambient font.
  const Font& FormFont() const { return font_; }
  void SetFormFont(Font font) { font_ = std::move(font); }
  // Repaint; the count is kept so that tests can see it.
  void Refresh() { ++refreshCount_; }
  int RefreshCount() const { return refreshCount_; }
  // Activates the window (the "bring back into use" call); error 5 when it is hidden.
  void SetFocus();

  // A person can act on the window: loaded, shown, enabled, and no other window modal.
  bool TakesInput() const;

  // ---- used by the controls
  const std::vector<Control*>& Controls() const { return controls_; }
  void AddControl(Control* control);
  void RemoveControl(Control* control);
  // Lays the docked picture boxes out along the inner size.
  void LayOutDocked();

 private:
  void ResizeChanged();

  Runtime& runtime_;
  std::string name_;
  std::string caption_;
  std::vector<Control*> controls_;
  Form* owner_ = nullptr;
  win::HWND hwnd_ = 0;
  bool loaded_ = false;
  bool loading_ = false;
  bool visible_ = false;
  bool enabled_ = true;
  bool shownModal_ = false;
  bool resizedSinceLoad_ = false;
  double left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
  double frameWidth_ = 0, frameHeight_ = 0;
  int refreshCount_ = 0;
  int64_t loadOrder_ = 0;
  Font font_;
  friend class Runtime;
};

}  // namespace forms
