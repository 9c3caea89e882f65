// The Unicode text box on its edit window: texts in any script, the styles of its properties,
// re-creation of the edit window, the saved properties and the events raised from the
// intercepted messages.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/uni_textbox.h"
#include "platform/forms/form.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/runtime.h"
#include "platform/runtime/text.h"
#include "platform/win/edit_control.h"
#include "platform/win/services.h"

namespace velmora {
namespace {

using runtime::Utf8ToUtf16;

struct BoxWindow : forms::Form {
  explicit BoxWindow(forms::Runtime& runtime) : forms::Form(runtime, "OknoZolvex") {}
  UniTextbox Text_UserSolid{*this, "Text_UserSolid"};
  forms::PictureBox Picture{*this, "Picture"};
};

// A loaded window whose box is 1500 x 300 twips (100 x 20 pixels), with the events logged.
struct BoxTest : ::testing::Test {
  forms::Runtime runtime;
  win::Services services;
  BoxWindow window{runtime};
  UniTextbox& box = window.Text_UserSolid;
  std::vector<std::string> events;

  void SetUp() override {
    box.SetServices(&services);
    box.Move(0, 0, 1500, 300);
    window.Load();
    box.onChange = [this] { events.push_back("Change"); };
    box.onClick = [this] { events.push_back("Click"); };
    box.onDbClick = [this] { events.push_back("DbClick"); };
    box.onMouseLeave = [this] { events.push_back("MouseLeave"); };
    box.onKeyPress = [this](int16_t& c) { events.push_back("KeyPress " + std::to_string(c)); };
    auto key = [this](const char* name) {
      return [this, name](int16_t& code, int16_t& shift) {
        events.push_back(std::string(name) + " " + std::to_string(code) + " " +
                         std::to_string(shift));
      };
    };
    box.onKeyDown = key("KeyDown");
    box.onKeyUp = key("KeyUp");
    auto mouse = [this](const char* name) {
      return [this, name](int16_t& button, int16_t& shift, float& x, float& y) {
        events.push_back(std::string(name) + " " + std::to_string(button) + " " +
                         std::to_string(shift) + " " + std::to_string(static_cast<int>(x)) + " " +
                         std::to_string(static_cast<int>(y)));
      };
    };
    box.onMouseDown = mouse("MouseDown");
    box.onMouseUp = mouse("MouseUp");
    box.onMouseMove = mouse("MouseMove");
  }

  win::WindowManager& windows() { return runtime.Windows(); }
  win::HWND edit() const { return box.EditWindow(); }
  win::LRESULT Send(uint32_t message, win::WPARAM wParam = 0, win::LPARAM lParam = 0) {
    return windows().SendMessage(edit(), message, wParam, lParam);
  }
  // A person's key press of one character: key down, the character, key up.
  void Type(std::u16string_view text) {
    for (char16_t unit : text) {
      win::WPARAM key = (unit >= u'a' && unit <= u'z') ? unit - 32 : unit;
      Send(win::WM_KEYDOWN, key);
      Send(win::WM_CHAR, unit);
      Send(win::WM_KEYUP, key);
    }
  }
  std::u16string EditText() { return windows().GetWindowText(edit()); }
  uint32_t Style() {
    return static_cast<uint32_t>(windows().GetWindowLong(edit(), win::GWL_STYLE));
  }
  uint32_t ExStyle() {
    return static_cast<uint32_t>(windows().GetWindowLong(edit(), win::GWL_EXSTYLE));
  }
};

TEST_F(BoxTest, NewInstanceShowsItsNameInAnEditChildOfItsHost) {
  EXPECT_EQ(box.Text(), "Text_UserSolid");
  ASSERT_NE(edit(), 0);
  EXPECT_EQ(windows().ClassName(edit()), "Edit");
  EXPECT_EQ(windows().GetParent(edit()), box.HandleIfCreated());
  EXPECT_EQ(windows().GetWindowLong(edit(), win::GWL_ID), 1);
  EXPECT_EQ(Style(), 0x54010000u | win::ES_AUTOHSCROLL);
  EXPECT_EQ(ExStyle(), win::WS_EX_CLIENTEDGE);
  EXPECT_EQ(windows().GetWindowRect(edit()), (win::WindowRect{0, 0, 100, 20}));
  box.Move(0, 0, 3000, 450);
  EXPECT_EQ(windows().GetWindowRect(edit()), (win::WindowRect{0, 0, 200, 30}));
}

TEST_F(BoxTest, TextsOfAnyScriptRoundTrip) {
  for (std::string text : {"Деталь №5 «лист»", "板材 部品表", "😀 emoji", "", "a\r\nb"}) {
    box.SetText(text);
    EXPECT_EQ(box.Text(), text);
    EXPECT_EQ(EditText(), Utf8ToUtf16(text)) << text;
  }
}

struct StyleCase {
  const char* name;
  std::function<void(UniTextbox&)> set;
  uint32_t style;  // beyond WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP
  uint32_t exStyle;
};

class StyleTest : public BoxTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(StyleTest, PropertiesBecomeEditStyles) {
  GetParam().set(box);
  EXPECT_EQ(Style(), 0x54010000u | GetParam().style);
  EXPECT_EQ(ExStyle(), GetParam().exStyle);
}

constexpr uint32_t kSingle = win::ES_AUTOHSCROLL;
constexpr uint32_t kMulti = win::ES_MULTILINE | win::ES_AUTOVSCROLL;
constexpr uint32_t kEdge = win::WS_EX_CLIENTEDGE;

INSTANTIATE_TEST_SUITE_P(
    Box, StyleTest,
    ::testing::Values(
        StyleCase{"FlatBorder", [](UniTextbox& b) { b.SetAppearance(0); }, kSingle | win::WS_BORDER,
                  0},
        StyleCase{"NoBorder", [](UniTextbox& b) { b.SetBorderStyle(0); }, kSingle, 0},
        StyleCase{"Multiline", [](UniTextbox& b) { b.SetMultiline(true); }, kMulti, kEdge},
        StyleCase{"MultilineHorizontal",
                  [](UniTextbox& b) {
                    b.SetMultiline(true);
                    b.SetScrollbar(1);
                  },
                  kMulti | win::WS_HSCROLL, kEdge},
        StyleCase{"MultilineVertical",
                  [](UniTextbox& b) {
                    b.SetMultiline(true);
                    b.SetScrollbar(2);
                  },
                  kMulti | win::WS_VSCROLL, kEdge},
        StyleCase{"MultilineBoth",
                  [](UniTextbox& b) {
                    b.SetMultiline(true);
                    b.SetScrollbar(3);
                  },
                  kMulti | win::WS_HSCROLL | win::WS_VSCROLL, kEdge},
        StyleCase{"MultilineUnknownScrollbar",
                  [](UniTextbox& b) {
                    b.SetMultiline(true);
                    b.SetScrollbar(4);
                  },
                  kMulti, kEdge},
        StyleCase{"SingleLineIgnoresScrollbar", [](UniTextbox& b) { b.SetScrollbar(3); }, kSingle,
                  kEdge},
        StyleCase{"HideSelection", [](UniTextbox& b) { b.SetHideSelection(true); },
                  kSingle | win::ES_NOHIDESEL, kEdge},
        StyleCase{"Locked", [](UniTextbox& b) { b.SetLocked(true); }, kSingle | win::ES_READONLY,
                  kEdge},
        StyleCase{"Unlocked",
                  [](UniTextbox& b) {
                    b.SetLocked(true);
                    b.SetLocked(false);
                  },
                  kSingle, kEdge},
        StyleCase{"NumberOnly", [](UniTextbox& b) { b.SetNumberOnly(true); },
                  kSingle | win::ES_NUMBER, kEdge},
        StyleCase{"PasswordStar",
                  [](UniTextbox& b) {
                    b.SetPasswordChar("*");
                    b.SetBorderStyle(1);
                  },
                  kSingle | win::ES_PASSWORD, kEdge},
        StyleCase{"PasswordStarMultiline",
                  [](UniTextbox& b) {
                    b.SetPasswordChar("*");
                    b.SetMultiline(true);
                  },
                  kMulti, kEdge},
        StyleCase{"AlignRight", [](UniTextbox& b) { b.SetAlignment(1); }, kSingle | win::ES_RIGHT,
                  kEdge},
        StyleCase{"AlignCentre", [](UniTextbox& b) { b.SetAlignment(2); }, kSingle | win::ES_CENTER,
                  kEdge},
        StyleCase{"AlignUnknown", [](UniTextbox& b) { b.SetAlignment(3); }, kSingle, kEdge},
        StyleCase{"LowerCase", [](UniTextbox& b) { b.SetTextConvert(1); },
                  kSingle | win::ES_LOWERCASE, kEdge},
        StyleCase{"UpperCase", [](UniTextbox& b) { b.SetTextConvert(2); },
                  kSingle | win::ES_UPPERCASE, kEdge},
        StyleCase{"ConvertUnknown", [](UniTextbox& b) { b.SetTextConvert(5); }, kSingle, kEdge}),
    [](const ::testing::TestParamInfo<StyleCase>& p) { return std::string(p.param.name); });

TEST_F(BoxTest, RecreatedEditWindowKeepsTheTypedTextFontAndLimit) {
  box.SetText("Деталь");
  Send(win::WM_KEYDOWN, win::kVkEnd);
  Type(u"7");  // only the edit window knows this character yet
  box.SetMaxLength(12);
  win::HWND before = edit();
  win::LRESULT font = Send(win::WM_GETFONT);
  box.SetMultiline(true);
  EXPECT_NE(edit(), before);
  EXPECT_FALSE(windows().IsWindow(before));
  EXPECT_EQ(EditText(), u"Деталь7");
  EXPECT_EQ(Send(win::EM_GETLIMITTEXT), 12);
  EXPECT_EQ(Send(win::WM_GETFONT), font);
  // The new window is intercepted as the old one was.
  events.clear();
  Type(u"x");
  EXPECT_EQ(events.size(), 4u);
}

TEST_F(BoxTest, PasswordCharMasksSingleLineBoxes) {
  box.SetText("abc");
  box.SetPasswordChar("*");
  box.SetBorderStyle(1);  // re-created: the style shows the system's own mask
  EXPECT_EQ(win::EditDisplayText(windows(), edit()), u"\u25CF\u25CF\u25CF");
  box.SetPasswordChar("#x");
  EXPECT_EQ(box.PasswordChar(), "#");
  EXPECT_EQ(win::EditDisplayText(windows(), edit()), u"###");
  box.SetBorderStyle(1);  // re-created with another character than "*"
  EXPECT_EQ(win::EditDisplayText(windows(), edit()), u"###");
  EXPECT_EQ(Style() & win::ES_PASSWORD, win::ES_PASSWORD);
  box.SetPasswordChar("");
  EXPECT_EQ(win::EditDisplayText(windows(), edit()), u"abc");
  box.SetPasswordChar("#");
  box.SetMultiline(true);
  EXPECT_EQ(win::EditDisplayText(windows(), edit()), u"abc");
}

TEST_F(BoxTest, DefaultsAreNotSavedAndEveryValueLoadsBack) {
  // A new instance holds every default (its colours are the host's own, not the ambient ones).
  box.SaveDesign();
  for (const char* key : {"Font", "Text", "PasswordChar", "MultiLine", "Appearance", "Locked",
                          "Enabled", "BorderStyle", "Scrollbar", "Alignment", "HideSelection",
                          "TextConvert", "NumberOnly", "MaxLength"}) {
    EXPECT_FALSE(box.Design().Has(key)) << key;
  }

  forms::Font font{"Arial", 12, true, false, 204};
  box.SetFont(font);
  box.SetForeColor(0x123456);
  box.SetBackColor(0x654321);
  box.SetText("Лист 板");
  box.SetPasswordChar("#");
  box.SetAppearance(0);
  box.SetLocked(true);
  box.SetEnabled(false);
  box.SetBorderStyle(0);
  box.SetScrollbar(2);
  box.SetAlignment(2);
  box.SetHideSelection(true);
  box.SetTextConvert(2);
  box.SetNumberOnly(true);
  box.SetMaxLength(40);
  box.SetMultiline(true);
  box.SaveDesign();
  window.Unload();

  BoxWindow again(runtime);
  UniTextbox& loaded = again.Text_UserSolid;
  loaded.SaveDesign();  // the window's design holds the control: its load reads the bag
  loaded.Design() = box.Design();
  again.Load();
  EXPECT_EQ(loaded.Font(), font);
  EXPECT_EQ(loaded.ForeColor(), 0x123456);
  EXPECT_EQ(loaded.BackColor(), 0x654321);
  EXPECT_EQ(loaded.Text(), "Лист 板");
  EXPECT_EQ(loaded.PasswordChar(), "#");
  EXPECT_TRUE(loaded.Multiline());
  EXPECT_EQ(loaded.Appearance(), 0);
  EXPECT_TRUE(loaded.Locked());
  EXPECT_FALSE(loaded.Enabled());
  EXPECT_FALSE(runtime.Windows().IsWindowEnabled(loaded.HandleIfCreated()));
  EXPECT_EQ(loaded.BorderStyle(), 0);
  EXPECT_EQ(loaded.Scrollbar(), 2);
  EXPECT_EQ(loaded.Alignment(), 2);
  EXPECT_TRUE(loaded.HideSelection());
  EXPECT_EQ(loaded.TextConvert(), 2);
  EXPECT_TRUE(loaded.NumberOnly());
  EXPECT_EQ(loaded.MaxLength(), 40);
  // The edit window is made from the loaded values.
  auto style =
      static_cast<uint32_t>(runtime.Windows().GetWindowLong(loaded.EditWindow(), win::GWL_STYLE));
  EXPECT_EQ(style, 0x54010000u | kMulti | win::WS_VSCROLL | win::ES_CENTER | win::ES_NOHIDESEL |
                       win::ES_READONLY | win::ES_NUMBER | win::ES_UPPERCASE);
  EXPECT_EQ(runtime.Windows().GetWindowText(loaded.EditWindow()), u"Лист 板");
}

TEST_F(BoxTest, MissingKeysLoadTheirDefaults) {
  box.SaveDesign();
  box.Design().WriteProperty("Locked", true, false);  // the only key in the bag
  box.SetText("changed since");
  box.SetMaxLength(9);
  box.SetEnabled(false);
  window.Unload();
  window.Load();
  EXPECT_EQ(box.Text(), "Text_UserSolid");
  EXPECT_TRUE(box.Locked());
  EXPECT_EQ(box.MaxLength(), 0);
  EXPECT_TRUE(box.Enabled());
}

TEST_F(BoxTest, TypingRaisesKeyEventsAndChangeOnTheRelease) {
  box.SetText("");
  events.clear();
  std::u16string atKeyPress;
  box.onKeyPress = [&](int16_t& c) {
    events.push_back("KeyPress " + std::to_string(c));
    atKeyPress = EditText();
    c = 0;  // not used: the character is typed anyway
  };
  Type(u"ж");
  EXPECT_EQ(events, (std::vector<std::string>{"KeyDown 1078 0", "KeyPress 1078", "Change",
                                              "KeyUp 1078 0"}));
  EXPECT_EQ(atKeyPress, u"");  // raised before the edit window inserts the character
  EXPECT_EQ(EditText(), u"ж");

  events.clear();
  services.SetKeyDown(win::kVkShift, true);
  services.SetKeyDown(win::kVkMenu, true);
  Send(win::WM_KEYDOWN, win::kVkLeft);
  Send(win::WM_KEYUP, 0x18000 | win::kVkLeft);  // bits 15 and above are cleared
  EXPECT_EQ(events, (std::vector<std::string>{"KeyDown 37 5", "Change", "KeyUp 37 5"}));
}

TEST_F(BoxTest, MouseEventsGiveTwipsAndTheButtonWord) {
  auto at = [](int x, int y) {
    return win::MAKELPARAM(static_cast<uint16_t>(x), static_cast<uint16_t>(y));
  };
  services.SetKeyDown(win::kVkControl, true);
  Send(win::WM_LBUTTONDOWN, 0x8001, at(10, 4));
  Send(win::WM_LBUTTONUP, 0, at(10, 4));
  Send(win::WM_RBUTTONDOWN, 2, at(0, -2));
  Send(win::WM_RBUTTONUP, 0, at(0, -2));
  Send(win::WM_LBUTTONDBLCLK, 1, at(1, 1));
  Send(win::WM_RBUTTONDBLCLK, 2, at(1, 1));
  Send(win::WM_MOUSEMOVE, 16 | 4, at(65535, 3));
  Send(win::WM_MOUSELEAVE);
  EXPECT_EQ(events,
            (std::vector<std::string>{"MouseDown 1 2 150 60", "MouseUp 0 2 150 60", "Click",
                                      "MouseDown 2 2 0 -30", "MouseUp 0 2 0 -30", "DbClick",
                                      "DbClick", "MouseMove 20 2 983025 45", "MouseLeave"}));
  EXPECT_EQ(windows().GetFocus(), edit());  // the click still reached the edit window
}

TEST_F(BoxTest, TextRaisesChangeOnceAndSelTextNone) {
  box.SetText("abcdef");
  EXPECT_EQ(events, std::vector<std::string>{"Change"});
  box.SetSelLength(2);
  box.SetSelText("XY");
  EXPECT_EQ(events, std::vector<std::string>{"Change"});
  EXPECT_EQ(box.Text(), "XYcdef");
}

TEST_F(BoxTest, SelectionReadsFromOneAndSetsFromZero) {
  box.SetText("абвгде");
  EXPECT_EQ(box.SelStart(), 1);  // the caret before the first character
  EXPECT_EQ(box.SelLength(), 0);
  box.SetSelStart(box.SelStart());
  EXPECT_EQ(box.SelStart(), 2);  // now after it
  box.SetSelStart(0);

  // SelLength selects from the stored SelStart (0), not from where the caret is.
  Send(win::EM_SETSEL, 4, 4);
  box.SetSelLength(3);
  EXPECT_EQ(box.SelText(), "абв");
  EXPECT_EQ(box.SelStart(), 1);
  EXPECT_EQ(box.SelLength(), 3);
  box.SetSelStart(2);
  EXPECT_EQ(box.SelText(), "вгд");
}

TEST_F(BoxTest, SelectionBeyondThe16BitHalvesReadsTheFullPositions) {
  box.SetText(std::string(70000, 'a'));
  Send(win::EM_SETSEL, 40000, 69000);
  EXPECT_EQ(box.SelStart(), 40001);
  EXPECT_EQ(box.SelLength(), 29000);
}

struct TypingCase {
  const char* name;
  std::function<void(UniTextbox&)> set;
  std::u16string typed;
  std::u16string shown;
};

class TypingTest : public BoxTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TypingTest, EditWindowFiltersWhatIsTyped) {
  box.SetText("");
  GetParam().set(box);
  Type(GetParam().typed);
  EXPECT_EQ(EditText(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Box, TypingTest,
    ::testing::Values(
        TypingCase{"NumberOnlyRefusesLetters", [](UniTextbox& b) { b.SetNumberOnly(true); },
                   u"a1б2", u"12"},
        TypingCase{"UpperCase", [](UniTextbox& b) { b.SetTextConvert(2); }, u"aбz", u"AБZ"},
        TypingCase{"LowerCase", [](UniTextbox& b) { b.SetTextConvert(1); }, u"AБZ", u"aбz"},
        TypingCase{"MaxLength", [](UniTextbox& b) { b.SetMaxLength(3); }, u"abcd", u"abc"},
        TypingCase{"Locked", [](UniTextbox& b) { b.SetLocked(true); }, u"ab", u""},
        TypingCase{"EnterOnlyInMultiline", [](UniTextbox& b) { b.SetMultiline(true); }, u"a\rb",
                   u"a\r\nb"},
        TypingCase{"EnterIgnoredInSingleLine", [](UniTextbox&) {}, u"a\rb", u"ab"},
        TypingCase{"Backspace", [](UniTextbox&) {}, u"ab\bc", u"ac"}),
    [](const ::testing::TestParamInfo<TypingCase>& p) { return std::string(p.param.name); });

TEST_F(BoxTest, NumberOnlyShowsASetTextUnchanged) {
  box.SetNumberOnly(true);
  box.SetText("ab12");
  EXPECT_EQ(EditText(), u"ab12");
}

TEST_F(BoxTest, HideSelectionTrueKeepsTheSelectionShownWithoutFocus) {
  for (bool hide : {true, false}) {
    box.SetHideSelection(hide);
    box.SetText("abcdef");
    box.SetSelLength(3);
    box.Focus();
    EXPECT_TRUE(win::EditShowsSelection(windows(), edit()));
    windows().SetFocus(window.Picture.HandleIfCreated());
    EXPECT_EQ(win::EditShowsSelection(windows(), edit()), hide);
  }
}

TEST_F(BoxTest, HostFocusGoesToTheEditWindowAndTabLeavesIt) {
  windows().SetFocus(box.HandleIfCreated());
  EXPECT_EQ(windows().GetFocus(), edit());
  events.clear();
  Send(win::WM_CHAR, win::kVkTab);
  EXPECT_EQ(windows().GetFocus(), window.hWnd());
  EXPECT_EQ(events, std::vector<std::string>{"KeyPress 9"});
}

TEST_F(BoxTest, FontComesFromTheHostWindow) {
  win::LRESULT first = windows().SendMessage(box.HandleIfCreated(), win::WM_GETFONT, 0, 0);
  EXPECT_EQ(Send(win::WM_GETFONT), first);
  box.SetFont(forms::Font{"Tahoma", 10, false, false, 204});
  win::LRESULT second = windows().SendMessage(box.HandleIfCreated(), win::WM_GETFONT, 0, 0);
  EXPECT_NE(second, first);
  EXPECT_EQ(Send(win::WM_GETFONT), second);
}

TEST_F(BoxTest, EnabledSetsTheHostAndRecreatesTheEditWindow) {
  win::HWND before = edit();
  box.SetEnabled(false);
  EXPECT_FALSE(windows().IsWindowEnabled(box.HandleIfCreated()));
  EXPECT_NE(edit(), before);
  EXPECT_EQ(box.Text(), "Text_UserSolid");
  EXPECT_EQ(box.ChangedProperties().back(), "Enabled");
}

TEST_F(BoxTest, EndingRemovesTheInterceptionAndTheEditWindow) {
  win::HWND host = box.HandleIfCreated();
  int32_t plain = windows().GetWindowLong(window.Picture.HandleIfCreated(), win::GWL_WNDPROC);
  box.Text();  // a paused and resumed interception
  EXPECT_NE(windows().GetWindowLong(host, win::GWL_WNDPROC), plain);
  win::HWND editWindow = edit();
  box.UserControl_Terminate();
  EXPECT_FALSE(windows().IsWindow(editWindow));
  EXPECT_EQ(windows().GetWindowLong(host, win::GWL_WNDPROC), plain);
  events.clear();
  windows().SendMessage(host, win::WM_SETFOCUS, 0, 0);
  EXPECT_EQ(edit(), 0);
  box.Focus();  // nothing without an edit window
  box.SetText("kept");
  EXPECT_EQ(box.Text(), "kept");
}

TEST_F(BoxTest, AboutShowsAnOkBoxWithoutIcon) {
  box.About();
  ASSERT_EQ(services.MessageBoxes().size(), 1u);
  EXPECT_EQ(services.MessageBoxes()[0].buttons, 0);
  EXPECT_NE(services.MessageBoxes()[0].text.find("UniTextbox"), std::string::npos);
}

}  // namespace
}  // namespace velmora
