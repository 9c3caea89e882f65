// The edit window class: one state per window (text, selection, limit, mask, font), kept by
// the class procedure and dropped when the window is destroyed.
#include "platform/win/edit_control.h"

#include <algorithm>
#include <map>
#include <memory>

#include "platform/runtime/text.h"

namespace win {
namespace {

struct EditState {
  std::u16string text;
  int32_t anchor = 0;  // the selection runs from anchor to caret, either way round
  int32_t caret = 0;
  int32_t limit = kEditDefaultLimit;
  char16_t passwordChar = 0;
  WPARAM font = 0;

  int32_t Length() const { return static_cast<int32_t>(text.size()); }
  int32_t SelFirst() const { return std::min(anchor, caret); }
  int32_t SelLast() const { return std::max(anchor, caret); }
  void Collapse(int32_t at) { anchor = caret = at; }
  // Replaces the selection by insert and puts the caret after it.
  void ReplaceSelection(std::u16string_view insert) {
    int32_t first = SelFirst();
    text.replace(static_cast<size_t>(first), static_cast<size_t>(SelLast() - first), insert);
    Collapse(first + static_cast<int32_t>(insert.size()));
  }
};

bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Upper- or lower-case form of one unit, when the case mapping keeps it one unit.
char16_t ConvertCase(char16_t unit, bool upper) {
  if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) return unit;
  std::string utf8 = runtime::Utf16ToUtf8(std::u16string(1, unit));
  std::u16string converted =
      runtime::Utf8ToUtf16(upper ? runtime::UCase(utf8) : runtime::LCase(utf8));
  return converted.size() == 1 ? converted[0] : unit;
}

std::u16string TextAt(LPARAM lParam) {
  const auto* p = reinterpret_cast<const char16_t*>(lParam);
  return p == nullptr ? std::u16string() : std::u16string(p);
}

class EditClass {
 public:
  explicit EditClass(WindowManager& windows) : windows_(windows) {}

  LRESULT Procedure(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) {
      Create(window);
      return 0;
    }
    auto found = states_.find(window);
    if (found == states_.end()) return windows_.DefWindowProc(window, message, wParam, lParam);
    EditState& s = found->second;
    switch (message) {
      case WM_NCDESTROY:
        states_.erase(found);
        return windows_.DefWindowProc(window, message, wParam, lParam);
      case WM_SETTEXT:
        s.text = TextAt(lParam);
        s.Collapse(0);
        windows_.DefWindowProc(window, message, wParam, lParam);
        return 1;
      case WM_GETTEXT: {
        if (wParam == 0 || lParam == 0) return 0;
        auto* buffer = reinterpret_cast<char16_t*>(lParam);
        size_t count = std::min(s.text.size(), static_cast<size_t>(wParam) - 1);
        std::copy_n(s.text.begin(), count, buffer);
        buffer[count] = 0;
        return static_cast<LRESULT>(count);
      }
      case WM_GETTEXTLENGTH:
        return s.Length();
      case EM_GETSEL:
        return GetSel(s, wParam, lParam);
      case EM_SETSEL:
        SetSel(s, static_cast<intptr_t>(wParam), lParam);
        return 0;
      case EM_REPLACESEL:
        ReplaceSel(s, TextAt(lParam));
        return 0;
      case EM_LIMITTEXT: {
        uintptr_t limit = wParam;
        s.limit = (limit == 0 || limit > static_cast<uintptr_t>(kEditLargestLimit))
                      ? kEditLargestLimit
                      : static_cast<int32_t>(limit);
        return 0;
      }
      case EM_GETLIMITTEXT:
        return s.limit;
      case EM_SETPASSWORDCHAR:
        SetPasswordChar(window, s, static_cast<char16_t>(wParam & 0xFFFF));
        return 0;
      case EM_GETPASSWORDCHAR:
        return s.passwordChar;
      case EM_SETREADONLY:
        SetStyleBit(window, ES_READONLY, wParam != 0);
        return 1;
      case WM_SETFONT:
        s.font = wParam;
        return 0;
      case WM_GETFONT:
        return static_cast<LRESULT>(s.font);
      case WM_CHAR:
        Type(window, s, static_cast<char16_t>(wParam & 0xFFFF));
        return 0;
      case WM_KEYDOWN:
        KeyDown(window, s, static_cast<int32_t>(wParam & 0xFFFF));
        return 0;
      case WM_LBUTTONDOWN:
      case WM_RBUTTONDOWN:
        windows_.SetFocus(window);
        return 0;
      default:
        return windows_.DefWindowProc(window, message, wParam, lParam);
    }
  }

 private:
  uint32_t Style(HWND window) const {
    return static_cast<uint32_t>(windows_.GetWindowLong(window, GWL_STYLE));
  }

  void SetStyleBit(HWND window, uint32_t bit, bool on) {
    uint32_t style = Style(window);
    style = on ? (style | bit) : (style & ~bit);
    windows_.SetWindowLong(window, GWL_STYLE, static_cast<int32_t>(style));
  }

  void Create(HWND window) {
    EditState s;
    auto length = windows_.DefWindowProc(window, WM_GETTEXTLENGTH, 0, 0);
    if (length > 0) {
      std::u16string buffer(static_cast<size_t>(length) + 1, u'\0');
      windows_.DefWindowProc(window, WM_GETTEXT, buffer.size(),
                             reinterpret_cast<LPARAM>(buffer.data()));
      buffer.resize(static_cast<size_t>(length));
      s.text = std::move(buffer);
    }
    uint32_t style = Style(window);
    if ((style & ES_PASSWORD) != 0 && (style & ES_MULTILINE) == 0) {
      s.passwordChar = kSystemPasswordChar;
    }
    states_[window] = std::move(s);
  }

  static LRESULT GetSel(const EditState& s, WPARAM wParam, LPARAM lParam) {
    auto first = static_cast<uint32_t>(s.SelFirst());
    auto last = static_cast<uint32_t>(s.SelLast());
    if (auto* p = reinterpret_cast<uint32_t*>(wParam)) *p = first;
    if (auto* p = reinterpret_cast<uint32_t*>(lParam)) *p = last;
    if (first > 0xFFFF || last > 0xFFFF) return -1;
    return static_cast<LRESULT>(first | (last << 16));
  }

  static void SetSel(EditState& s, intptr_t start, intptr_t end) {
    int32_t length = s.Length();
    if (start == -1) {
      s.Collapse(s.caret);
      return;
    }
    auto clamp = [length](intptr_t v) {
      return static_cast<int32_t>(std::clamp<intptr_t>(v, 0, length));
    };
    s.anchor = clamp(start);
    s.caret = end < 0 ? length : clamp(end);
  }

  static void ReplaceSel(EditState& s, std::u16string insert) {
    int64_t room = static_cast<int64_t>(s.limit) - (s.Length() - (s.SelLast() - s.SelFirst()));
    if (room < static_cast<int64_t>(insert.size()))
      insert.resize(static_cast<size_t>(std::max<int64_t>(room, 0)));
    s.ReplaceSelection(insert);
  }

  void SetPasswordChar(HWND window, EditState& s, char16_t mask) {
    if ((Style(window) & ES_MULTILINE) != 0) return;
    s.passwordChar = mask;
    SetStyleBit(window, ES_PASSWORD, mask != 0);
  }

  void Type(HWND window, EditState& s, char16_t unit) {
    uint32_t style = Style(window);
    bool readOnly = (style & ES_READONLY) != 0;
    bool multiLine = (style & ES_MULTILINE) != 0;
    if (unit == kVkBack) {
      if (readOnly) return;
      if (s.anchor == s.caret && s.caret > 0) {
        int32_t back = s.caret - 1;
        auto at = [&s](int32_t i) { return s.text[static_cast<size_t>(i)]; };
        if (back > 0 && IsLowSurrogate(at(back)) && IsHighSurrogate(at(back - 1))) --back;
        s.anchor = back;
      }
      s.ReplaceSelection(u"");
      return;
    }
    std::u16string insert;
    if (unit == kVkReturn || unit == kVkTab) {
      if (!multiLine) return;
      insert = unit == kVkReturn ? u"\r\n" : u"\t";
    } else if (unit < 0x20) {
      return;
    } else {
      if ((style & ES_NUMBER) != 0 && (unit < u'0' || unit > u'9')) return;
      if ((style & ES_UPPERCASE) != 0) {
        unit = ConvertCase(unit, true);
      } else if ((style & ES_LOWERCASE) != 0) {
        unit = ConvertCase(unit, false);
      }
      insert.assign(1, unit);
    }
    if (readOnly) return;
    int64_t after = static_cast<int64_t>(s.Length()) - (s.SelLast() - s.SelFirst()) +
                    static_cast<int64_t>(insert.size());
    if (after > s.limit) return;
    s.ReplaceSelection(insert);
  }

  void KeyDown(HWND window, EditState& s, int32_t key) {
    switch (key) {
      case kVkLeft:
        s.Collapse(s.anchor != s.caret ? s.SelFirst() : std::max(0, s.caret - 1));
        break;
      case kVkRight:
        s.Collapse(s.anchor != s.caret ? s.SelLast() : std::min(s.Length(), s.caret + 1));
        break;
      case kVkHome:
        s.Collapse(0);
        break;
      case kVkEnd:
        s.Collapse(s.Length());
        break;
      case kVkDelete:
        if ((Style(window) & ES_READONLY) != 0) return;
        if (s.anchor == s.caret && s.caret < s.Length()) {
          auto at = [&s](int32_t i) { return s.text[static_cast<size_t>(i)]; };
          int32_t next = s.caret + 1;
          if (next < s.Length() && IsHighSurrogate(at(s.caret)) && IsLowSurrogate(at(next))) ++next;
          s.caret = next;
        }
        s.ReplaceSelection(u"");
        break;
      default:
        break;
    }
  }

  WindowManager& windows_;
  std::map<HWND, EditState> states_;
};

}  // namespace

bool RegisterEditClass(WindowManager& windows) {
  if (windows.IsClassRegistered(kEditClass)) return true;
  // The class state lives in the procedure, which the window layer keeps as long as itself.
  auto editClass = std::make_shared<EditClass>(windows);
  WNDPROC procedure =
      windows.AddressOf([editClass](HWND window, uint32_t message, WPARAM wParam, LPARAM lParam) {
        return editClass->Procedure(window, message, wParam, lParam);
      });
  return windows.RegisterClass(kEditClass, procedure);
}

std::u16string EditDisplayText(WindowManager& windows, HWND edit) {
  std::u16string text = windows.GetWindowText(edit);
  auto mask = static_cast<char16_t>(windows.SendMessage(edit, EM_GETPASSWORDCHAR, 0, 0));
  if (mask == 0) return text;
  std::u16string shown;
  for (size_t i = 0; i < text.size(); ++i) {
    if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) ++i;
    shown.push_back(mask);
  }
  return shown;
}

bool EditShowsSelection(WindowManager& windows, HWND edit) {
  uint32_t first = 0;
  uint32_t last = 0;
  windows.SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&first),
                      reinterpret_cast<LPARAM>(&last));
  if (first == last) return false;
  auto style = static_cast<uint32_t>(windows.GetWindowLong(edit, GWL_STYLE));
  return windows.GetFocus() == edit || (style & ES_NOHIDESEL) != 0;
}

}  // namespace win
