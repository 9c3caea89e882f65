// TextBox: text, selection, and what a person's typing does.
#include "platform/forms/text_box.h"

#include <algorithm>

#include "platform/forms/errors.h"
#include "platform/runtime/text.h"

namespace forms {

namespace {
constexpr char16_t kBackspace = 8;
constexpr char16_t kEnter = 13;
bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
}  // namespace

std::string TextBox::Text() const { return runtime::Utf16ToUtf8(text_); }

void TextBox::SetText(std::string_view text) {
  std::u16string value = runtime::Utf8ToUtf16(text);
  bool changed = value != text_;
  text_ = std::move(value);
  // The caret and selection are reset even when the text is the same; only Change depends on a
  // difference.
  selStart_ = 0;
  selLength_ = 0;
  if (changed) Changed();
}

void TextBox::SetSelStart(int32_t start) {
  if (start < 0) Raise(kErrInvalidPropertyValue);
  selStart_ = std::min(start, static_cast<int32_t>(text_.size()));
  // Moving the start drops the selection, so set SelStart before SelLength.
  selLength_ = 0;
}

void TextBox::SetSelLength(int32_t length) {
  if (length < 0) Raise(kErrInvalidPropertyValue);
  // With "abc" and a start of 1, a length of 9 is cut to 3 - 1 = 2, so the selection stays inside
  // the text.
  selLength_ = std::min(length, static_cast<int32_t>(text_.size()) - selStart_);
}

std::string TextBox::SelText() const {
  return runtime::Utf16ToUtf8(
      std::u16string_view(text_).substr(static_cast<size_t>(selStart_),
                                        static_cast<size_t>(selLength_)));
}

void TextBox::Changed() {
  if (onChange) onChange();
}

bool TextBox::Type(std::string_view text) {
  if (!TakesInput()) return false;
  FocusByPerson();
  std::u16string units = runtime::Utf8ToUtf16(text);
  for (size_t i = 0; i < units.size(); ++i) {
    // Both halves go in as one step, so Change never sees half a character: U+1F600 is D83D DE00
    // and moves the caret by 2. In a locked box the halves reach TypeUnit, which drops them.
    if (IsHighSurrogate(units[i]) && i + 1 < units.size() && !locked_) {
      // A character beyond U+FFFF has no 16-bit key code: it is inserted as it is.
      text_.replace(static_cast<size_t>(selStart_), static_cast<size_t>(selLength_),
                    units.substr(i, 2));
      selStart_ += 2;
      selLength_ = 0;
      ++i;
      Changed();
      continue;
    }
    TypeUnit(units[i]);
  }
  return true;
}

void TextBox::TypeUnit(char16_t unit) {
  // 0x7FFF is the largest int16_t; a higher unit would become a negative key code.
  if (unit > 0x7FFF) {
    // No 16-bit key code: inserted without key events.
    if (locked_) return;
    text_.replace(static_cast<size_t>(selStart_), static_cast<size_t>(selLength_), 1, unit);
    ++selStart_;
    selLength_ = 0;
    Changed();
    return;
  }
  int16_t keyCode = static_cast<int16_t>(unit);
  if (onKeyDown) onKeyDown(keyCode, 0);
  int16_t keyAscii = static_cast<int16_t>(unit);
  if (onKeyPress) onKeyPress(keyAscii);
  if (keyAscii != 0 && !locked_) {
    // Read after the key handlers, which may have moved the selection or replaced the text.
    auto start = static_cast<size_t>(selStart_);
    auto length = static_cast<size_t>(selLength_);
    // The copy limits Change to real differences: typing "a" over a selected "a" moves the caret
    // but raises nothing.
    std::u16string before = text_;
    if (keyAscii == kBackspace) {
      if (length > 0) {
        text_.erase(start, length);
      } else if (start > 0) {
        text_.erase(start - 1, 1);
        --selStart_;
      }
    } else if (keyAscii == kEnter) {
      if (multiLine_) {
        text_.replace(start, length, u"\r\n");
        selStart_ += 2;
      }
    } else if (keyAscii > 0 &&
               (maxLength_ == 0 || static_cast<int32_t>(text_.size() - length) < maxLength_)) {
      // The selection does not count against maxLength_, as it is replaced: at a limit of 5, five
      // units with two selected give 3 < 5, so the character fits.
      text_.replace(start, length, 1, static_cast<char16_t>(keyAscii));
      ++selStart_;
    }
    selLength_ = 0;
    if (text_ != before) Changed();
  }
  // KeyUp follows even when the character was dropped or the box is locked, with keyCode as
  // onKeyDown left it.
  if (onKeyUp) onKeyUp(keyCode, 0);
}

bool TextBox::PressKey(int16_t keyCode, int16_t shift) {
  if (!TakesInput()) return false;
  FocusByPerson();
  if (onKeyDown) onKeyDown(keyCode, shift);
  if (onKeyUp) onKeyUp(keyCode, shift);
  return true;
}

}  // namespace forms
