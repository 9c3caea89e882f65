// UniTextbox: the edit window's styles and messages, the interception of the host's and the
// edit window's messages, and the sixteen saved properties.
//
// property       saved as (default)                    on set
// Font           "Font" (ambient font)                 host font; notify; edit gets it
// ForeColor      "ForeColor" (ambient fore colour)     host colour; notify; edit gets the font
// BackColor      "BackColor" (ambient back colour)     host colour; notify
// Text           "Text" (display name; name on save)   write the edit window; notify; Change
// PasswordChar   "PasswordChar" ("")                   first character; mask; notify
// Multiline      "MultiLine" (false)                   notify; re-create
// Appearance     "Appearance" (1)                      host appearance; notify; re-create
// Locked         "Locked" (false)                      notify; read-only
// Enabled        "Enabled" (true)                      host enabled; notify; re-create
// BorderStyle    "BorderStyle" (1)                     notify; re-create
// Scrollbar      "Scrollbar" (0)                       notify; re-create
// Alignment      "Alignment" (0)                       notify; re-create
// HideSelection  "HideSelection" (false)               notify; re-create
// TextConvert    "TextConvert" (0)                     notify; re-create
// NumberOnly     "NumberOnly" (false)                  notify; re-create
// MaxLength      "MaxLength" (0)                       text limit; notify
#include "controls/uni_textbox.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/forms/form.h"
#include "platform/forms/runtime.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"
#include "platform/win/edit_control.h"
#include "platform/win/services.h"

namespace velmora {
namespace {

constexpr float kTwipsPerPixel = 15.0f;
constexpr uint32_t kBaseStyle =
    win::WS_CHILD | win::WS_VISIBLE | win::WS_CLIPSIBLINGS | win::WS_TABSTOP;  // 0x54010000
constexpr win::HWND kEditChildId = 1;

// The low 15 bits of a key or character code.
int16_t Code15(win::WPARAM wParam) { return static_cast<int16_t>(wParam & 0x7FFF); }

}  // namespace

UniTextbox::UniTextbox(forms::Form& form, std::string name, forms::Control* container,
                       int16_t index)
    : forms::UserControl(form, std::move(name), container, index),
      hostInterception_(form.FormsRuntime().Windows()),
      editInterception_(form.FormsRuntime().Windows()) {
  RegisterMessages();
}

UniTextbox::~UniTextbox() {
  DestroyEditWindow();
  RemoveInterception();
}

win::WindowManager& UniTextbox::Windows() const { return FormsRuntime().Windows(); }

bool UniTextbox::HasEdit() const { return edit_ != 0 && Windows().IsWindow(edit_); }

int32_t UniTextbox::InnerWidthPixels() const {
  return static_cast<int32_t>(std::lround(ScaleWidth() / kTwipsPerPixel));
}

int32_t UniTextbox::InnerHeightPixels() const {
  return static_cast<int32_t>(std::lround(ScaleHeight() / kTwipsPerPixel));
}

template <class F>
void UniTextbox::Paused(F&& exchange) {
  win::HWND host = hostInterception_.Window();
  win::HWND edit = editInterception_.Window();
  RemoveInterception();
  std::forward<F>(exchange)();
  if (host != 0) hostInterception_.Install(host);
  if (edit != 0) editInterception_.Install(edit);
}

// ---- properties

void UniTextbox::SetFont(const forms::Font& font) {
  SetHostFont(font);
  PropertyChanged("Font");
  ApplyFont();
}

void UniTextbox::SetForeColor(int32_t color) {
  forms::UserControl::SetForeColor(color);
  PropertyChanged("ForeColor");
  ApplyFont();
}

void UniTextbox::SetBackColor(int32_t color) {
  forms::UserControl::SetBackColor(color);
  PropertyChanged("BackColor");
}

std::string UniTextbox::Text() {
  if (HasEdit()) textCache_ = runtime::Utf16ToUtf8(ReadEditText());
  return textCache_;
}

void UniTextbox::SetText(std::string_view text) {
  WriteEditText(runtime::Utf8ToUtf16(text));
  textCache_ = std::string(text);
  PropertyChanged("Text");
  if (onChange) onChange();
}

void UniTextbox::SetPasswordChar(std::string_view mask) {
  std::u16string units = runtime::Utf8ToUtf16(mask);
  // The first character: one unit, or two for a surrogate pair.
  size_t first = units.empty()                                                    ? 0
                 : (units.size() > 1 && units[0] >= 0xD800 && units[0] <= 0xDBFF) ? 2
                                                                                  : 1;
  passwordChar_ = runtime::Utf16ToUtf8(units.substr(0, first));
  win::WPARAM code = (!passwordChar_.empty() && !multiline_) ? units[0] : 0;
  if (HasEdit()) Windows().SendMessage(edit_, win::EM_SETPASSWORDCHAR, code, 0);
  PropertyChanged("PasswordChar");
}

void UniTextbox::SetMultiline(bool multiline) {
  multiline_ = multiline;
  PropertyChanged("MultiLine");
  Recreate();
}

void UniTextbox::SetAppearance(int32_t appearance) {
  appearance_ = appearance;
  runtime::Guard([&] {
    if (appearance < std::numeric_limits<int16_t>::min() ||
        appearance > std::numeric_limits<int16_t>::max()) {
      throw runtime::Error(runtime::kErrOverflow, "Overflow");
    }
    forms::UserControl::SetAppearance(static_cast<int16_t>(appearance));
  });
  PropertyChanged("Appearance");
  Recreate();
}

void UniTextbox::SetLocked(bool locked) {
  locked_ = locked;
  PropertyChanged("Locked");
  if (HasEdit()) Windows().SendMessage(edit_, win::EM_SETREADONLY, locked ? 1 : 0, 0);
}

void UniTextbox::SetEnabled(bool enabled) {
  forms::UserControl::SetEnabled(enabled);
  PropertyChanged("Enabled");
  Recreate();
}

void UniTextbox::SetBorderStyle(int32_t borderStyle) {
  borderStyle_ = borderStyle;
  PropertyChanged("BorderStyle");
  Recreate();
}

void UniTextbox::SetScrollbar(int32_t scrollbar) {
  scrollbar_ = scrollbar;
  PropertyChanged("Scrollbar");
  Recreate();
}

void UniTextbox::SetAlignment(int32_t alignment) {
  alignment_ = alignment;
  PropertyChanged("Alignment");
  Recreate();
}

void UniTextbox::SetHideSelection(bool hideSelection) {
  hideSelection_ = hideSelection;
  PropertyChanged("HideSelection");
  Recreate();
}

void UniTextbox::SetTextConvert(int32_t textConvert) {
  textConvert_ = textConvert;
  PropertyChanged("TextConvert");
  Recreate();
}

void UniTextbox::SetNumberOnly(bool numberOnly) {
  numberOnly_ = numberOnly;
  PropertyChanged("NumberOnly");
  Recreate();
}

void UniTextbox::SetMaxLength(int32_t maxLength) {
  maxLength_ = maxLength;
  if (HasEdit()) {
    Windows().SendMessage(edit_, win::EM_LIMITTEXT, static_cast<uint32_t>(maxLength), 0);
  }
  PropertyChanged("MaxLength");
}

namespace {

// The edit window's selection, from the one 32-bit result whose low half is the start
// (unsigned) and whose high half the end (signed). Beyond 32767 the halves cannot hold the
// positions, and the full ones that the message also gives are taken instead.
struct Selection {
  int32_t start = 0;
  int32_t end = 0;
};

Selection ReadSelection(win::WindowManager& windows, win::HWND edit) {
  uint32_t first = 0;
  uint32_t last = 0;
  auto packed = static_cast<uint32_t>(windows.SendMessage(edit, win::EM_GETSEL,
                                                          reinterpret_cast<win::WPARAM>(&first),
                                                          reinterpret_cast<win::LPARAM>(&last)));
  if (first > 32767 || last > 32767) {
    return {static_cast<int32_t>(first), static_cast<int32_t>(last)};
  }
  return {win::LOWORD(packed), static_cast<int16_t>(win::HIWORD(packed))};
}

}  // namespace

int32_t UniTextbox::SelStart() { return ReadSelection(Windows(), edit_).start + 1; }

int32_t UniTextbox::SelLength() {
  Selection selection = ReadSelection(Windows(), edit_);
  return selection.end - selection.start;
}

std::string UniTextbox::SelText() {
  std::u16string text = runtime::Utf8ToUtf16(Text());
  Selection selection = ReadSelection(Windows(), edit_);
  auto start = static_cast<size_t>(std::max(selection.start, 0));
  auto length = static_cast<size_t>(std::max(selection.end - selection.start, 0));
  if (start >= text.size()) return {};
  return runtime::Utf16ToUtf8(text.substr(start, length));
}

void UniTextbox::SetSelStart(int32_t start) {
  selStart_ = start;
  Select(selStart_, selLength_);
  PropertyChanged("SelStart");
}

void UniTextbox::SetSelLength(int32_t length) {
  selLength_ = length;
  Select(selStart_, selLength_);
  PropertyChanged("SelLength");
}

void UniTextbox::SetSelText(std::string_view text) {
  std::u16string units = runtime::Utf8ToUtf16(text);
  Paused([&] {
    Windows().SendMessage(edit_, win::EM_REPLACESEL, 0,
                          reinterpret_cast<win::LPARAM>(units.c_str()));
  });
  PropertyChanged("SelText");
}

void UniTextbox::Select(int64_t start, int64_t length) {
  int64_t end = start + length;
  // The end as a 32-bit number, as the selection message takes it; beyond that nothing moves.
  if (!HasEdit() || end < std::numeric_limits<int32_t>::min() ||
      end > std::numeric_limits<int32_t>::max()) {
    return;
  }
  Windows().SendMessage(edit_, win::EM_SETSEL, static_cast<win::WPARAM>(start),
                        static_cast<win::LPARAM>(end));
}

// ---- methods

void UniTextbox::Focus() {
  if (HasEdit()) Windows().SetFocus(edit_);
}

void UniTextbox::About() {
  if (services_ == nullptr) return;
  services_->MessageBox("UniTextbox 1.0: a text box for any Unicode text", 0, "About UniTextbox");
}

// ---- the edit window

void UniTextbox::CreateEditWindow() {
  win::WindowManager& windows = Windows();
  win::HWND host = Host();
  if (host == 0 || !windows.IsWindow(host) || !win::RegisterEditClass(windows)) return;

  uint32_t style = kBaseStyle;
  uint32_t exStyle = 0;
  if (borderStyle_ == 1) {
    if (appearance_ == 1) {
      exStyle |= win::WS_EX_CLIENTEDGE;
    } else {
      style |= win::WS_BORDER;
    }
  }
  if (multiline_) {
    style |= win::ES_MULTILINE | win::ES_AUTOVSCROLL;
    if (scrollbar_ == 1 || scrollbar_ == 3) style |= win::WS_HSCROLL;
    if (scrollbar_ == 2 || scrollbar_ == 3) style |= win::WS_VSCROLL;
  } else {
    style |= win::ES_AUTOHSCROLL;
  }
  if (hideSelection_) style |= win::ES_NOHIDESEL;
  if (locked_) style |= win::ES_READONLY;
  if (numberOnly_) style |= win::ES_NUMBER;
  if (!passwordChar_.empty() && !multiline_ && passwordChar_ == "*") style |= win::ES_PASSWORD;
  if (alignment_ == 1) style |= win::ES_RIGHT;
  if (alignment_ == 2) style |= win::ES_CENTER;
  if (textConvert_ == 1) style |= win::ES_LOWERCASE;
  if (textConvert_ == 2) style |= win::ES_UPPERCASE;

  win::HWND edit = windows.CreateWindowEx(exStyle, "eDit", runtime::Utf8ToUtf16(textCache_), style,
                                          0, 0, InnerWidthPixels(), InnerHeightPixels(), host,
                                          kEditChildId, windows.Instance(host));
  edit_ = edit > 0 ? edit : 0;
  if (edit_ == 0 || multiline_) return;
  if (passwordChar_.empty()) {
    windows.SendMessage(edit_, win::EM_SETPASSWORDCHAR, 0, 0);
  } else if (passwordChar_ != "*") {
    windows.SendMessage(edit_, win::EM_SETPASSWORDCHAR, runtime::Utf8ToUtf16(passwordChar_)[0], 0);
  }
}

void UniTextbox::Recreate() {
  if (HasEdit()) textCache_ = runtime::Utf16ToUtf8(ReadEditText());
  DestroyEditWindow();
  RemoveInterception();
  CreateEditWindow();
  InstallInterception();
  WriteEditText(runtime::Utf8ToUtf16(textCache_));
  ApplyFont();
  if (HasEdit()) {
    win::WindowManager& windows = Windows();
    windows.SendMessage(edit_, win::EM_LIMITTEXT, static_cast<uint32_t>(maxLength_), 0);
    windows.SetWindowPos(edit_, win::HWND_TOP, 0, 0, InnerWidthPixels(), InnerHeightPixels(), 0);
  }
}

void UniTextbox::DestroyEditWindow() {
  if (HasEdit()) Windows().DestroyWindow(edit_);
  edit_ = 0;
}

void UniTextbox::InstallInterception() {
  if (Host() != 0) hostInterception_.Install(Host());
  if (HasEdit()) editInterception_.Install(edit_);
}

void UniTextbox::RemoveInterception() {
  hostInterception_.Remove();
  editInterception_.Remove();
}

std::u16string UniTextbox::ReadEditText() {
  std::u16string text;
  if (!HasEdit()) return text;
  Paused([&] {
    win::WindowManager& windows = Windows();
    auto length = windows.SendMessage(edit_, win::WM_GETTEXTLENGTH, 0, 0);
    std::u16string buffer(static_cast<size_t>(std::max<win::LRESULT>(length, 0)) + 1, u'\0');
    auto copied = windows.SendMessage(edit_, win::WM_GETTEXT, buffer.size(),
                                      reinterpret_cast<win::LPARAM>(buffer.data()));
    buffer.resize(static_cast<size_t>(std::clamp<win::LRESULT>(copied, 0, length)));
    text = std::move(buffer);
  });
  return text;
}

void UniTextbox::WriteEditText(std::u16string_view text) {
  if (!HasEdit()) return;
  std::u16string buffer(text);
  Paused([&] {
    Windows().SendMessage(edit_, win::WM_SETTEXT, 0, reinterpret_cast<win::LPARAM>(buffer.c_str()));
  });
}

void UniTextbox::ApplyFont() {
  if (!HasEdit()) return;
  win::WindowManager& windows = Windows();
  auto font = static_cast<win::WPARAM>(windows.SendMessage(Host(), win::WM_GETFONT, 0, 0));
  windows.SendMessage(edit_, win::WM_SETFONT, font, 1);
}

win::WPARAM UniTextbox::HostFontHandle() {
  auto found = std::find(fontHandles_.begin(), fontHandles_.end(), HostFont());
  if (found == fontHandles_.end()) found = fontHandles_.insert(fontHandles_.end(), HostFont());
  return static_cast<win::WPARAM>(found - fontHandles_.begin()) + 1;
}

win::LRESULT UniTextbox::HandleMessage(uint32_t message, win::WPARAM wParam, win::LPARAM lParam) {
  if (message == win::WM_GETFONT) return static_cast<win::LRESULT>(HostFontHandle());
  return forms::UserControl::HandleMessage(message, wParam, lParam);
}

// ---- interception and events

bool UniTextbox::RunMode() {
  if (Ambient().userMode) return true;
  RemoveInterception();
  return false;
}

int16_t UniTextbox::ShiftState() const {
  if (services_ == nullptr) return 0;
  int16_t shift = 0;
  if (services_->GetAsyncKeyState(win::kVkShift) < 0) shift += 1;
  if (services_->GetAsyncKeyState(win::kVkControl) < 0) shift += 2;
  if (services_->GetAsyncKeyState(win::kVkMenu) < 0) shift += 4;
  return shift;
}

void UniTextbox::RaiseMouse(const std::function<void(int16_t&, int16_t&, float&, float&)>& event,
                            win::WPARAM wParam, win::LPARAM lParam) {
  if (!event) return;
  auto button = static_cast<int16_t>(win::LOWORD(wParam) & 0x7FFF);
  int16_t shift = ShiftState();
  float x = static_cast<float>(win::LOWORD(static_cast<uintptr_t>(lParam))) * kTwipsPerPixel;
  float y = static_cast<float>(static_cast<int16_t>(win::HIWORD(static_cast<uintptr_t>(lParam)))) *
            kTwipsPerPixel;
  event(button, shift, x, y);
}

void UniTextbox::RegisterMessages() {
  using win::LPARAM;
  using win::WPARAM;
  hostInterception_.After(win::WM_SETFOCUS, [this](WPARAM, LPARAM) {
    if (RunMode()) Focus();
  });

  editInterception_.Before(win::WM_CHAR, [this](WPARAM wParam, LPARAM) {
    if (!RunMode()) return;
    if (wParam == static_cast<WPARAM>(win::kVkTab)) {
      // The focus leaves the edit window for the window that holds the control.
      runtime::Guard([&] { Windows().SetFocus(Parent().hWnd()); });
    }
    int16_t keyAscii = Code15(wParam);
    if (onKeyPress) onKeyPress(keyAscii);
  });
  editInterception_.After(win::WM_KEYDOWN, [this](WPARAM wParam, LPARAM) {
    if (!RunMode()) return;
    int16_t keyCode = Code15(wParam);
    int16_t shift = ShiftState();
    if (onKeyDown) onKeyDown(keyCode, shift);
  });
  editInterception_.After(win::WM_KEYUP, [this](WPARAM wParam, LPARAM) {
    if (!RunMode()) return;
    if (onChange) onChange();
    int16_t keyCode = Code15(wParam);
    int16_t shift = ShiftState();
    if (onKeyUp) onKeyUp(keyCode, shift);
  });
  auto mouseDown = [this](WPARAM wParam, LPARAM lParam) {
    if (RunMode()) RaiseMouse(onMouseDown, wParam, lParam);
  };
  editInterception_.After(win::WM_LBUTTONDOWN, mouseDown);
  editInterception_.After(win::WM_RBUTTONDOWN, mouseDown);
  editInterception_.After(win::WM_LBUTTONUP, [this](WPARAM wParam, LPARAM lParam) {
    if (!RunMode()) return;
    RaiseMouse(onMouseUp, wParam, lParam);
    if (onClick) onClick();
  });
  editInterception_.After(win::WM_RBUTTONUP, [this](WPARAM wParam, LPARAM lParam) {
    if (RunMode()) RaiseMouse(onMouseUp, wParam, lParam);
  });
  auto doubleClick = [this](WPARAM, LPARAM) {
    if (RunMode() && onDbClick) onDbClick();
  };
  editInterception_.After(win::WM_LBUTTONDBLCLK, doubleClick);
  editInterception_.After(win::WM_RBUTTONDBLCLK, doubleClick);
  editInterception_.After(win::WM_MOUSEMOVE, [this](WPARAM wParam, LPARAM lParam) {
    if (RunMode()) RaiseMouse(onMouseMove, wParam, lParam);
  });
  editInterception_.After(win::WM_MOUSELEAVE, [this](WPARAM, LPARAM) {
    if (RunMode() && onMouseLeave) onMouseLeave();
  });
}

// ---- lifecycle

void UniTextbox::UserControl_InitProperties() {
  SetHostFont(Ambient().font);
  textCache_ = Name();
  Recreate();
}

void UniTextbox::UserControl_ReadProperties(forms::PropertyBag& PropBag) {
  forms::AmbientProperties ambient = Ambient();
  auto read = [&](std::string_view key, runtime::Variant defaultValue, auto&& store) {
    runtime::Guard([&] { store(PropBag.ReadProperty(key, std::move(defaultValue))); });
  };
  runtime::Guard([&] { SetHostFont(PropBag.ReadFont("Font", ambient.font)); });
  read("ForeColor", ambient.foreColor,
       [&](const runtime::Variant& v) { forms::UserControl::SetForeColor(v.AsLong()); });
  read("BackColor", ambient.backColor,
       [&](const runtime::Variant& v) { forms::UserControl::SetBackColor(v.AsLong()); });
  read("Text", ambient.displayName, [&](const runtime::Variant& v) { textCache_ = v.AsString(); });
  read("PasswordChar", "", [&](const runtime::Variant& v) { passwordChar_ = v.AsString(); });
  read("MultiLine", false, [&](const runtime::Variant& v) { multiline_ = v.AsBool(); });
  read("Appearance", 1, [&](const runtime::Variant& v) { appearance_ = v.AsLong(); });
  read("Locked", false, [&](const runtime::Variant& v) { locked_ = v.AsBool(); });
  read("Enabled", true,
       [&](const runtime::Variant& v) { forms::UserControl::SetEnabled(v.AsBool()); });
  read("BorderStyle", 1, [&](const runtime::Variant& v) { borderStyle_ = v.AsLong(); });
  read("Scrollbar", 0, [&](const runtime::Variant& v) { scrollbar_ = v.AsLong(); });
  read("Alignment", 0, [&](const runtime::Variant& v) { alignment_ = v.AsLong(); });
  read("HideSelection", false, [&](const runtime::Variant& v) { hideSelection_ = v.AsBool(); });
  read("TextConvert", 0, [&](const runtime::Variant& v) { textConvert_ = v.AsLong(); });
  read("NumberOnly", false, [&](const runtime::Variant& v) { numberOnly_ = v.AsBool(); });
  read("MaxLength", 0, [&](const runtime::Variant& v) { maxLength_ = v.AsLong(); });
  Recreate();
}

void UniTextbox::UserControl_WriteProperties(forms::PropertyBag& PropBag) {
  forms::AmbientProperties ambient = Ambient();
  auto write = [&](std::string_view key, runtime::Variant value, runtime::Variant defaultValue) {
    runtime::Guard([&] { PropBag.WriteProperty(key, std::move(value), std::move(defaultValue)); });
  };
  runtime::Guard([&] { PropBag.WriteFont("Font", HostFont(), ambient.font); });
  write("ForeColor", ForeColor(), ambient.foreColor);
  write("BackColor", BackColor(), ambient.backColor);
  write("Text", textCache_, Name());
  write("PasswordChar", passwordChar_, "");
  write("MultiLine", multiline_, false);
  write("Appearance", appearance_, 1);
  write("Locked", locked_, false);
  write("Enabled", Enabled(), true);
  write("BorderStyle", borderStyle_, 1);
  write("Scrollbar", scrollbar_, 0);
  write("Alignment", alignment_, 0);
  write("HideSelection", hideSelection_, false);
  write("TextConvert", textConvert_, 0);
  write("NumberOnly", numberOnly_, false);
  write("MaxLength", maxLength_, 0);
}

void UniTextbox::UserControl_Resize() {
  if (!HasEdit()) return;
  Windows().SetWindowPos(edit_, win::HWND_TOP, 0, 0, InnerWidthPixels(), InnerHeightPixels(),
                         win::SWP_NOZORDER);
}

void UniTextbox::UserControl_Terminate() {
  DestroyEditWindow();
  RemoveInterception();
}

}  // namespace velmora
