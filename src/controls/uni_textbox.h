// UniTextbox: a text box that holds and shows any UTF-16 text. Its host window carries one
// child window of the edit class; the properties become that window's styles or edit
// messages, and the edit window's keyboard and mouse messages become the control's events by
// intercepting the messages of both windows. Texts are UTF-8 here, UTF-16 in the edit window.
//
// Order of events: a typed character raises KeyDown (after the edit window's own handling),
// KeyPress (before the edit window inserts it), then on the release Change and KeyUp; a left
// click MouseDown, then MouseUp and Click; a double click DbClick. Setting Text raises Change.
//
// Kept as hosts may rely on them: SelStart reads the selection's start counted from 1 but is
// set counted from 0; SelStart and SelLength select from the last value the other one was set
// to, not from the edit window's selection; key and character codes keep their low 15 bits.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/message_interception.h"
#include "platform/forms/user_control.h"
#include "platform/win/window_manager.h"

namespace win {
class Services;
}

namespace velmora {

class UniTextbox : public forms::UserControl {
 public:
  UniTextbox(forms::Form& form, std::string name, forms::Control* container = nullptr,
             int16_t index = -1);
  ~UniTextbox() override;

  // The Windows services for the keyboard state of the events and the About box (none: the
  // shift state reads 0 and About shows nothing).
  void SetServices(win::Services* services) { services_ = services; }

  // ---- properties (see the table of each in the .cpp)
  const forms::Font& Font() const { return HostFont(); }
  void SetFont(const forms::Font& font);
  int32_t ForeColor() const { return forms::UserControl::ForeColor(); }
  void SetForeColor(int32_t color);
  int32_t BackColor() const { return forms::UserControl::BackColor(); }
  void SetBackColor(int32_t color);
  // The edit window's whole text (kept in the text cache); setting it raises Change.
  std::string Text();
  void SetText(std::string_view text);
  // The mask character of a single-line box; "" for none. Cut to its first character.
  const std::string& PasswordChar() const { return passwordChar_; }
  void SetPasswordChar(std::string_view mask);
  bool Multiline() const { return multiline_; }
  void SetMultiline(bool multiline);
  // 1 sunken edge, 0 flat.
  int32_t Appearance() const { return appearance_; }
  void SetAppearance(int32_t appearance);
  bool Locked() const { return locked_; }
  void SetLocked(bool locked);
  // Also the host's enabled state.
  void SetEnabled(bool enabled) override;
  // 1 with border, 0 none.
  int32_t BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int32_t borderStyle);
  // 0 none, 1 horizontal, 2 vertical, 3 both (multi-line only).
  int32_t Scrollbar() const { return scrollbar_; }
  void SetScrollbar(int32_t scrollbar);
  // 0 left, 1 right, 2 centred.
  int32_t Alignment() const { return alignment_; }
  void SetAlignment(int32_t alignment);
  // True keeps the selection shown while the box does not have the focus.
  bool HideSelection() const { return hideSelection_; }
  void SetHideSelection(bool hideSelection);
  // 0 as typed, 1 lower case, 2 upper case.
  int32_t TextConvert() const { return textConvert_; }
  void SetTextConvert(int32_t textConvert);
  bool NumberOnly() const { return numberOnly_; }
  void SetNumberOnly(bool numberOnly);
  // 0: the edit window's largest limit.
  int32_t MaxLength() const { return maxLength_; }
  void SetMaxLength(int32_t maxLength);
  // The selection's start counted from 1 (read); the new start counted from 0 (set).
  int32_t SelStart();
  void SetSelStart(int32_t start);
  int32_t SelLength();
  void SetSelLength(int32_t length);
  std::string SelText();
  void SetSelText(std::string_view text);

  // ---- methods
  void Focus();
  void About();

  // ---- events; the arguments are passed by reference, what a handler assigns is not used
  std::function<void()> onChange;
  std::function<void()> onClick;
  std::function<void()> onDbClick;
  std::function<void(int16_t& KeyCode, int16_t& Shift)> onKeyDown;
  std::function<void(int16_t& KeyAscii)> onKeyPress;
  std::function<void(int16_t& KeyCode, int16_t& Shift)> onKeyUp;
  std::function<void(int16_t& Button, int16_t& Shift, float& X, float& Y)> onMouseDown;
  std::function<void(int16_t& Button, int16_t& Shift, float& X, float& Y)> onMouseUp;
  std::function<void(int16_t& Button, int16_t& Shift, float& X, float& Y)> onMouseMove;
  std::function<void()> onMouseLeave;

  // The edit window (0 when there is none) and the host's font handle, as WM_GETFONT gives it.
  win::HWND EditWindow() const { return edit_; }
  win::WPARAM HostFontHandle();

  // ---- lifecycle
  void UserControl_InitProperties() override;
  void UserControl_ReadProperties(forms::PropertyBag& PropBag) override;
  void UserControl_WriteProperties(forms::PropertyBag& PropBag) override;
  void UserControl_Resize() override;
  void UserControl_Terminate() override;
  win::LRESULT HandleMessage(uint32_t message, win::WPARAM wParam, win::LPARAM lParam) override;

 private:
  win::WindowManager& Windows() const;
  win::HWND Host() const { return HandleIfCreated(); }
  bool HasEdit() const;
  int32_t InnerWidthPixels() const;
  int32_t InnerHeightPixels() const;

  void CreateEditWindow();
  void Recreate();
  void DestroyEditWindow();
  void InstallInterception();
  void RemoveInterception();
  // Pauses the interception of both windows around one exchange with the edit window.
  template <class F>
  void Paused(F&& exchange);
  std::u16string ReadEditText();
  void WriteEditText(std::u16string_view text);
  void ApplyFont();
  void Select(int64_t start, int64_t length);
  void RegisterMessages();
  // Whether to raise events: in design mode the interception removes itself instead.
  bool RunMode();
  int16_t ShiftState() const;
  void RaiseMouse(const std::function<void(int16_t&, int16_t&, float&, float&)>& event,
                  win::WPARAM wParam, win::LPARAM lParam);

  win::Services* services_ = nullptr;
  win::HWND edit_ = 0;
  std::string textCache_;
  std::string passwordChar_;
  bool multiline_ = false;
  bool locked_ = false;
  bool hideSelection_ = false;
  bool numberOnly_ = false;
  int32_t scrollbar_ = 0;
  int32_t borderStyle_ = 1;
  int32_t alignment_ = 0;
  int32_t appearance_ = 1;
  int32_t textConvert_ = 0;
  int32_t maxLength_ = 0;
  int32_t selLength_ = 0;
  int32_t selStart_ = 0;
  std::vector<forms::Font> fontHandles_;  // handle n is fontHandles_[n - 1]
  MessageInterception hostInterception_;
  MessageInterception editInterception_;
};

}  // namespace velmora
