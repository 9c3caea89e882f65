// Form: load, show, hide, unload, move and the docking of picture boxes.
#include "platform/forms/form.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/control.h"
#include "platform/forms/errors.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/runtime.h"
#include "platform/runtime/text.h"

namespace forms {

namespace {
int32_t Pixels(double twips) { return static_cast<int32_t>(std::lround(twips / 15.0)); }
}  // namespace

Form::Form(Runtime& runtime, std::string name) : runtime_(runtime), name_(std::move(name)) {
  runtime_.AddForm(this);
}

Form::~Form() {
  // The controls (members of the derived window) are gone already, with their handles.
  if (hwnd_ != 0) {
    runtime_.UnmapHandle(hwnd_);
    runtime_.Windows().DestroyWindow(hwnd_);
  }
  runtime_.RemoveForm(this);
}

void Form::Load() {
  if (loaded_ || loading_) return;
  loading_ = true;
  win::WindowManager& windows = runtime_.Windows();
  hwnd_ = windows.CreateWindowEx(0, Runtime::kFormClass, runtime::Utf8ToUtf16(caption_), 0,
                                 Pixels(left_), Pixels(top_), Pixels(width_), Pixels(height_), 0,
                                 0);
  VELMORA_CHECK(hwnd_ != 0);
  runtime_.MapHandle(hwnd_, this);
  // Containers are made before the controls inside them, so their handles exist already.
  for (Control* c : controls_) {
    win::HWND parent = hwnd_;
    if (c->Container() != nullptr && c->Container()->HandleIfCreated() != 0) {
      parent = c->Container()->HandleIfCreated();
    }
    c->CreateHandle(parent);
  }
  loaded_ = true;
  loadOrder_ = ++runtime_.loadSequence_;
  resizedSinceLoad_ = false;
  for (Control* c : controls_) c->AfterLoad();
  Form_Load();
  loading_ = false;
}

bool Form::Unload(int16_t unloadMode) {
  if (!loaded_) return false;
  int16_t cancel = 0;
  Form_QueryUnload(cancel, unloadMode);
  if (cancel != 0) return false;
  Form_Unload(cancel);
  if (cancel != 0) return false;
  if (!loaded_) return true;  // a handler unloaded it meanwhile
  visible_ = false;
  shownModal_ = false;
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) (*it)->BeforeUnload();
  for (Control* c : controls_) c->DestroyHandle();
  runtime_.UnmapHandle(hwnd_);
  runtime_.Windows().DestroyWindow(hwnd_);
  hwnd_ = 0;
  loaded_ = false;
  owner_ = nullptr;
  runtime_.FormGone(this);
  return true;
}

void Form::Show(ShowMode mode, Form* owner) {
  Load();
  if (!loaded_) return;
  if (mode == ShowMode::Modal && visible_) Raise(kErrAlreadyShownModal);
  owner_ = owner;
  visible_ = true;
  runtime_.Windows().ShowWindow(hwnd_, true);
  runtime_.SetActiveForm(this);
  if (!resizedSinceLoad_) {
    resizedSinceLoad_ = true;
    LayOutDocked();
    Form_Resize();
  }
  if (mode == ShowMode::Modal) {
    shownModal_ = true;
    runtime_.RunModal(*this);
    shownModal_ = false;
  }
}

void Form::Hide() {
  Load();
  if (!loaded_) return;
  visible_ = false;
  runtime_.Windows().ShowWindow(hwnd_, false);
  runtime_.FormHidden(this);
  if (runtime_.ActiveForm() == this) runtime_.SetActiveForm(nullptr);
}

win::HWND Form::hWnd() {
  Load();
  return hwnd_;
}

void Form::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  if (hwnd_ != 0) runtime_.Windows().SetWindowText(hwnd_, runtime::Utf8ToUtf16(caption_));
}

void Form::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (hwnd_ != 0) runtime_.Windows().EnableWindow(hwnd_, enabled);
}

void Form::SetVisible(bool visible) {
  if (visible) {
    Show();
  } else {
    Hide();
  }
}

bool Form::Topmost() const { return hwnd_ != 0 && runtime_.Windows().IsTopmost(hwnd_); }

void Form::Move(double left, std::optional<double> top, std::optional<double> width,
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
    runtime_.Windows().MoveWindow(hwnd_, Pixels(left_), Pixels(top_), Pixels(width_),
                                  Pixels(height_));
  }
  if (resized) ResizeChanged();
}

void Form::ResizeChanged() {
  if (!loaded_) return;
  LayOutDocked();
  Form_Resize();
}

float Form::ScaleWidth() const { return static_cast<float>(std::max(0.0, width_ - frameWidth_)); }
float Form::ScaleHeight() const {
  return static_cast<float>(std::max(0.0, height_ - frameHeight_));
}

void Form::SetFrameSize(double horizontal, double vertical) {
  frameWidth_ = horizontal;
  frameHeight_ = vertical;
}

void Form::SetClientSize(double width, double height) {
  Move(left_, top_, width + frameWidth_, height + frameHeight_);
}

void Form::SetFocus() {
  if (!TakesInput()) Raise(kErrInvalidProcedureCall);
  runtime_.SetActiveForm(this);
}

bool Form::TakesInput() const {
  Form* modal = runtime_.ModalForm();
  return loaded_ && visible_ && enabled_ && (modal == nullptr || modal == this);
}

void Form::AddControl(Control* control) { controls_.push_back(control); }

void Form::RemoveControl(Control* control) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
}

void Form::LayOutDocked() {
  double width = ScaleWidth();
  double top = 0;
  double bottom = ScaleHeight();
  std::vector<PictureBox*> sides;
  for (Control* c : controls_) {
    auto* box = dynamic_cast<PictureBox*>(c);
    if (box == nullptr || box->Container() != nullptr || !box->Visible()) continue;
    switch (box->Alignment()) {
      case Align::None:
        break;
      case Align::Top:
        box->Move(0, top, width, box->Height());
        top += box->Height();
        break;
      case Align::Bottom:
        bottom -= box->Height();
        box->Move(0, bottom, width, box->Height());
        break;
      case Align::Left:
      case Align::Right:
        sides.push_back(box);
        break;
    }
  }
  double left = 0;
  double right = width;
  double band = std::max(0.0, bottom - top);
  for (PictureBox* box : sides) {
    if (box->Alignment() == Align::Left) {
      box->Move(left, top, box->Width(), band);
      left += box->Width();
    } else {
      right -= box->Width();
      box->Move(right, top, box->Width(), band);
    }
  }
}

}  // namespace forms
