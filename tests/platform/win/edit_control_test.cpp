// The edit window class: selection messages and their packing, the text limit, the mask
// character, and a person's editing keys over UTF-16 text.
#include <gtest/gtest.h>

#include <string>

#include "platform/win/edit_control.h"
#include "platform/win/window_manager.h"

namespace win {
namespace {

// Drives the edit window class through window messages, the way a program would, and checks the
// text, selection and style that come back. Each test starts from an empty edit window created in
// SetUp on its own WindowManager, and the helpers wrap the messages so that a test reads as a list
// of steps. Text, caret, limit and mask live in the window, so the steps inside a test depend on
// the ones before them. Positions count UTF-16 units, so a surrogate pair takes two.
struct EditTest : ::testing::Test {
  WindowManager windows;
  HWND edit = 0;

  void SetUp() override {
    ASSERT_TRUE(RegisterEditClass(windows));
    ASSERT_TRUE(RegisterEditClass(windows));  // a second registration keeps the first
    edit = Create(u"", 0);
  }
  HWND Create(std::u16string_view text, uint32_t style) {
    return windows.CreateWindowEx(0, "eDiT", text, WS_CHILD | WS_VISIBLE | style, 0, 0, 100, 20, 0,
                                  1);
  }
  // A window of 0 stands for the fixture's own edit; tests with a second window pass its handle
  // last.
  LRESULT Send(uint32_t message, WPARAM wParam = 0, LPARAM lParam = 0, HWND window = 0) {
    return windows.SendMessage(window == 0 ? edit : window, message, wParam, lParam);
  }
  void SetText(const char16_t* text) { Send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)); }
  std::u16string Text() { return windows.GetWindowText(edit); }
  std::pair<uint32_t, uint32_t> Sel() {
    uint32_t first = 0, last = 0;
    // The pointer form returns full 32-bit positions, which the packed result of the same message
    // cannot hold beyond 65535.
    Send(EM_GETSEL, reinterpret_cast<WPARAM>(&first), reinterpret_cast<LPARAM>(&last));
    return {first, last};
  }
  void Select(intptr_t start, intptr_t end) {
    Send(EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(end));
  }
  uint32_t Style() { return static_cast<uint32_t>(windows.GetWindowLong(edit, GWL_STYLE)); }
};

TEST_F(EditTest, CreationTextIsTheEditText) {
  HWND other = Create(u"Лист", 0);
  EXPECT_EQ(windows.GetWindowText(other), u"Лист");
  EXPECT_EQ(Send(WM_GETTEXTLENGTH, 0, 0, other), 4);
  windows.DestroyWindow(other);
  EXPECT_EQ(Send(WM_GETTEXTLENGTH, 0, 0, other), 0);
}

TEST_F(EditTest, SelectionMessages) {
  SetText(u"0123456789");
  struct Case {
    intptr_t start, end;
    uint32_t first, last;
  };
  // In turn: plain, ends given backwards and put in order, -1 as the end of the text, an end past
  // the text cut to 10, and a negative start raised to 0.
  for (Case c : {Case{2, 5, 2, 5}, Case{5, 2, 2, 5}, Case{0, -1, 0, 10}, Case{3, 99, 3, 10},
                 Case{-5, 4, 0, 4}}) {
    Select(c.start, c.end);
    EXPECT_EQ(Sel(), std::make_pair(c.first, c.last)) << c.start << ", " << c.end;
    // The packed result has the start in the low 16 bits and the end in the high 16: 2 and 5 give
    // 2 + 5 * 65536 = 327682.
    EXPECT_EQ(Send(EM_GETSEL), static_cast<LRESULT>(c.first | (c.last << 16)));
  }
  // The loop's last case left 0 to 4 selected, which is why both ends land on 4 here.
  Select(-1, 0);  // drops the selection at the caret
  EXPECT_EQ(Sel(), std::make_pair(4u, 4u));
  SetText(u"new");  // a new text puts the caret at its start
  EXPECT_EQ(Sel(), std::make_pair(0u, 0u));
}

TEST_F(EditTest, SelectionBeyond65535IsMinusOneWithTheFullPositions) {
  std::u16string text(70000, u'x');
  SetText(text.c_str());
  // 66000 does not fit in 16 bits, so the packed form must give up while the pointer form still
  // works.
  Select(100, 66000);
  EXPECT_EQ(Send(EM_GETSEL), -1);
  EXPECT_EQ(Sel(), std::make_pair(100u, 66000u));
}

TEST_F(EditTest, TextLimitHoldsTypingAndReplacingButNotSetting) {
  EXPECT_EQ(Send(EM_GETLIMITTEXT), kEditDefaultLimit);
  Send(EM_LIMITTEXT, 4);
  SetText(u"abcdef");  // set from code: not limited
  EXPECT_EQ(Text(), u"abcdef");
  SetText(u"ab");
  Select(2, 2);
  // Two of the four units are taken, so the insertion is cut to the two that fit, XY, and the
  // caret ends up behind them.
  Send(EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(u"XYZ"));
  EXPECT_EQ(Text(), u"abXY");
  EXPECT_EQ(Sel(), std::make_pair(4u, 4u));
  Send(WM_CHAR, u'q');
  EXPECT_EQ(Text(), u"abXY");
  // A limit of 0 asks for the largest one, not for an edit that takes no text.
  Send(EM_LIMITTEXT, 0);
  EXPECT_EQ(Send(EM_GETLIMITTEXT), kEditLargestLimit);
}

TEST_F(EditTest, GetTextCopiesWhatFitsTheBuffer) {
  SetText(u"абвгд");
  char16_t buffer[4] = {u'?', u'?', u'?', u'?'};
  // The size counts the closing NUL, so a buffer of four takes three letters.
  EXPECT_EQ(Send(WM_GETTEXT, 4, reinterpret_cast<LPARAM>(buffer)), 3);
  EXPECT_EQ(std::u16string(buffer), u"абв");
}

TEST_F(EditTest, EditingKeysKeepSurrogatePairsWhole) {
  SetText(u"a\U0001F600b");  // a, the pair, b
  // The text is four units long. End puts the caret at 4, Left moves it to 3, and Backspace must
  // then remove units 1 and 2 together, or half a pair would stay behind.
  Send(WM_KEYDOWN, kVkEnd);
  Send(WM_KEYDOWN, kVkLeft);
  Send(WM_CHAR, kVkBack);
  EXPECT_EQ(Text(), u"ab");
  SetText(u"a\U0001F600b");
  Send(WM_KEYDOWN, kVkHome);
  Send(WM_KEYDOWN, kVkRight);
  Send(WM_KEYDOWN, kVkDelete);
  EXPECT_EQ(Text(), u"ab");
  Send(EM_SETREADONLY, 1);
  EXPECT_EQ(Style() & ES_READONLY, ES_READONLY);
  // The caret stands between a and b, so either key would remove a letter if the read-only style
  // did not stop it.
  Send(WM_KEYDOWN, kVkDelete);
  Send(WM_CHAR, kVkBack);
  EXPECT_EQ(Text(), u"ab");
}

TEST_F(EditTest, MaskCharacterFollowsThePasswordStyle) {
  SetText(u"ab\U0001F600");
  EXPECT_EQ(EditDisplayText(windows, edit), u"ab\U0001F600");
  Send(EM_SETPASSWORDCHAR, u'#');
  EXPECT_EQ(Style() & ES_PASSWORD, ES_PASSWORD);
  // Four UTF-16 units but three characters, so three marks.
  EXPECT_EQ(EditDisplayText(windows, edit), u"###");  // one per character
  Send(EM_SETPASSWORDCHAR, 0);
  EXPECT_EQ(Style() & ES_PASSWORD, 0u);

  HWND masked = Create(u"abc", ES_PASSWORD);
  EXPECT_EQ(EditDisplayText(windows, masked), u"\u25CF\u25CF\u25CF");
  HWND multi = Create(u"abc", ES_PASSWORD | ES_MULTILINE);
  // A multiline edit shows its text even with the password style and a mask character set.
  Send(EM_SETPASSWORDCHAR, u'#', 0, multi);
  EXPECT_EQ(EditDisplayText(windows, multi), u"abc");
}

}  // namespace
}  // namespace win
