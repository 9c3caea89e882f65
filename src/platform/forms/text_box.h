// TextBox: an editable text. Positions (SelStart, SelLength) count UTF-16 units from 0, as the
// runtime's text box does. Setting Text from code puts the caret at 0 and raises Change when
// the text differs.
//
// What a person's typing does, per character: KeyDown(KeyCode, Shift), KeyPress(KeyAscii) with
// the code passed by reference (0 drops the character, another code types that character
// instead), the character replaces the selection unless the box is Locked, Change, KeyUp.
// Backspace (8) deletes the selection or the character before the caret; Enter (13) inserts a
// line break only in a multi-line box.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/forms/control.h"

namespace forms {

class TextBox : public Control {
 public:
  using Control::Control;

  std::string Text() const;  // UTF-8
  void SetText(std::string_view text);
  int32_t SelStart() const { return selStart_; }
  void SetSelStart(int32_t start);    // beyond the end: the end; negative: error 380
  int32_t SelLength() const { return selLength_; }
  void SetSelLength(int32_t length);  // cut at the end; negative: error 380
  std::string SelText() const;
  bool Locked() const { return locked_; }
  void SetLocked(bool locked) { locked_ = locked; }
  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool multiLine) { multiLine_ = multiLine; }  // design time
  int32_t MaxLength() const { return maxLength_; }  // 0: no limit
  void SetMaxLength(int32_t maxLength) { maxLength_ = maxLength; }

  std::function<void()> onChange;
  std::function<void(int16_t& KeyAscii)> onKeyPress;
  std::function<void(int16_t& KeyCode, int16_t Shift)> onKeyDown;
  std::function<void(int16_t& KeyCode, int16_t Shift)> onKeyUp;
  std::function<void()> onClick;
  std::function<void()> onDblClick;

  // A person types the text (UTF-8) at the caret; the box takes the focus first. The key code
  // of a character is its code point (characters beyond U+7FFF are typed without KeyPress).
  // False when it cannot take input.
  bool Type(std::string_view text);
  // A person presses one key that is not a character (KeyDown, KeyUp only).
  bool PressKey(int16_t keyCode, int16_t shift = 0);

 private:
  void TypeUnit(char16_t unit);
  void Changed();

  std::u16string text_;
  int32_t selStart_ = 0;
  int32_t selLength_ = 0;
  bool locked_ = false;
  bool multiLine_ = false;
  int32_t maxLength_ = 0;
};

}  // namespace forms
