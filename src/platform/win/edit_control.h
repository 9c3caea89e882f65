// The system's edit window class "Edit": a Unicode text with a selection, answering the
// standard edit messages and the keyboard and mouse messages of a person's typing.
//
// Messages it answers (texts are UTF-16, NUL-terminated char16_t buffers):
//   WM_SETTEXT / WM_GETTEXT / WM_GETTEXTLENGTH   the whole text; setting it puts the caret at 0
//   EM_GETSEL     wParam, lParam: optional uint32_t* for the start and end; the result packs the
//                 start in the low and the end in the high 16 bits, -1 when either is above 65535
//   EM_SETSEL     (start, end): -1 as start drops the selection, a negative end is the text's end
//   EM_REPLACESEL lParam: the new text for the selection, cut to the text limit; caret after it
//   EM_LIMITTEXT  wParam: the most characters a person can type (0: the largest limit)
//   EM_SETPASSWORDCHAR  wParam: the mask character (0: no mask); sets or clears ES_PASSWORD;
//                 a multi-line window ignores it
//   EM_SETREADONLY      wParam: non-zero sets ES_READONLY, zero clears it
//   WM_SETFONT / WM_GETFONT   the font handle
//   WM_CHAR       one typed UTF-16 unit: backspace, Enter and Tab (multi-line only), printable
//                 units filtered by ES_NUMBER, converted by ES_UPPERCASE / ES_LOWERCASE, refused
//                 by ES_READONLY and by the text limit
//   WM_KEYDOWN    Left, Right, Home, End move the caret; Delete deletes
//   WM_LBUTTONDOWN, WM_RBUTTONDOWN   the window takes the keyboard focus (the caret stays)
// Styles are read from the window's GWL_STYLE at each message, so SetWindowLong changes apply.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/win/window_manager.h"

namespace win {

inline constexpr std::string_view kEditClass = "Edit";

inline constexpr uint32_t EM_GETPASSWORDCHAR = 0x00D2;
inline constexpr uint32_t EM_GETLIMITTEXT = 0x00D5;

// The mask character that ES_PASSWORD shows (a black circle).
inline constexpr char16_t kSystemPasswordChar = u'\u25CF';
// The text limit before EM_LIMITTEXT, and the largest one.
inline constexpr int32_t kEditDefaultLimit = 32767;
inline constexpr int32_t kEditLargestLimit = 0x7FFFFFFE;

// Virtual-key codes the edit window and the key-state reader use.
inline constexpr int32_t kVkBack = 0x08;
inline constexpr int32_t kVkTab = 0x09;
inline constexpr int32_t kVkReturn = 0x0D;
inline constexpr int32_t kVkShift = 0x10;
inline constexpr int32_t kVkControl = 0x11;
inline constexpr int32_t kVkMenu = 0x12;  // Alt
inline constexpr int32_t kVkEnd = 0x23;
inline constexpr int32_t kVkHome = 0x24;
inline constexpr int32_t kVkLeft = 0x25;
inline constexpr int32_t kVkRight = 0x27;
inline constexpr int32_t kVkDelete = 0x2E;

// Registers the class on that window layer unless a class of its name is there already.
// True when the class is registered afterwards.
bool RegisterEditClass(WindowManager& windows);

// What the edit window would draw: its text, each character replaced by the mask character
// when it has one.
std::u16string EditDisplayText(WindowManager& windows, HWND edit);
// Whether the selection is drawn: it is not empty, and the window has the keyboard focus or
// the style ES_NOHIDESEL.
bool EditShowsSelection(WindowManager& windows, HWND edit);

}  // namespace win
