// The mouse-wheel hook: a wheel message that reaches the hooked grid's window scrolls the
// focused grid by one row within its rows and goes no further; other messages reach the grid.
#include <gtest/gtest.h>

#include <cstdint>

#include "controls/modul_huk.h"
#include "platform/flexgrid/grid.h"
#include "platform/forms/form.h"
#include "platform/forms/runtime.h"
#include "platform/forms/text_box.h"

namespace velmora {
namespace {

struct MainWindow : forms::Form {
  explicit MainWindow(forms::Runtime& runtime) : forms::Form(runtime, "OknoZolvex") {}
  flexgrid::Grid Tablica{*this, "Tablica"};
  flexgrid::Grid Tablica_Temp{*this, "Tablica_Temp"};
  forms::TextBox TextDliaTablici{*this, "TextDliaTablici"};
};

// A wheel message's wParam: the delta in the high word, no keys down.
win::WPARAM Wheel(int16_t delta) {
  return static_cast<win::WPARAM>(static_cast<uint32_t>(static_cast<uint16_t>(delta)) << 16);
}
constexpr int16_t kAway = 120;      // turned away from the user
constexpr int16_t kTowards = -120;  // turned towards the user

struct WheelTest : ::testing::Test {
  forms::Runtime runtime;
  MainWindow window{runtime};
  ModulHUK huk{runtime};
  flexgrid::Grid& grid = window.Tablica;
  int gotFocus = 0;

  void SetUp() override {
    window.Show();
    grid.SetRows(10);  // the header row and rows 1 to 9
    window.Tablica_Temp.SetRows(30);
    grid.onGotFocus = [this] { ++gotFocus; };
    grid.SetFocus();
    huk.HookMouseWheel(grid.hWnd());
  }
  win::LRESULT Send(uint32_t msg, win::WPARAM wParam, win::LPARAM lParam = 0) {
    return runtime.Windows().SendMessage(grid.hWnd(), msg, wParam, lParam);
  }
};

TEST_F(WheelTest, OneMessageMovesOneRowWithinTheRows) {
  struct Case {
    int32_t top;
    win::WPARAM wParam;
    int32_t after;
  };
  for (Case c : {Case{1, Wheel(kAway), 1}, Case{1, Wheel(kTowards), 2}, Case{5, Wheel(kAway), 4},
                 Case{9, Wheel(kTowards), 9}, Case{9, Wheel(kAway), 8}, Case{3, Wheel(30), 2},
                 Case{3, Wheel(-30), 4}, Case{3, Wheel(kAway) | 0x0008, 2}, Case{3, 0, 3},
                 Case{3, 0x0004, 2}}) {
    grid.SetTopRow(c.top);
    EXPECT_EQ(Send(win::WM_MOUSEWHEEL, c.wParam), 0);
    EXPECT_EQ(grid.TopRow(), c.after) << "top " << c.top << " wParam " << c.wParam;
  }
}

TEST_F(WheelTest, OtherMessagesReachTheGridUnchanged) {
  gotFocus = 0;
  Send(win::WM_SETFOCUS, 0);
  EXPECT_EQ(gotFocus, 1);
  EXPECT_EQ(Send(win::WM_SETTEXT, 0, reinterpret_cast<win::LPARAM>(u"abc")), 1);
  EXPECT_EQ(runtime.Windows().GetWindowText(grid.hWnd()), u"abc");
  EXPECT_EQ(Send(win::WM_GETTEXTLENGTH, 0), 3);
}

TEST_F(WheelTest, TheFocusedControlScrollsWhateverWindowGotTheMessage) {
  grid.SetTopRow(4);
  window.Tablica_Temp.SetTopRow(10);
  window.Tablica_Temp.SetFocus();
  Send(win::WM_MOUSEWHEEL, Wheel(kTowards));
  EXPECT_EQ(window.Tablica_Temp.TopRow(), 11);
  EXPECT_EQ(grid.TopRow(), 4);

  window.TextDliaTablici.SetFocus();  // no TopRow: nothing scrolls
  EXPECT_EQ(Send(win::WM_MOUSEWHEEL, Wheel(kTowards)), 0);
  EXPECT_EQ(window.Tablica_Temp.TopRow(), 11);
  EXPECT_EQ(grid.TopRow(), 4);
}

TEST_F(WheelTest, ARefusedTopRowEndsTheHandling) {
  grid.SetFixedRows(0);
  grid.SetTopRow(0);
  EXPECT_EQ(Send(win::WM_MOUSEWHEEL, Wheel(kAway)), 0);  // row -1 is refused
  EXPECT_EQ(grid.TopRow(), 0);
}

TEST_F(WheelTest, HookingTwiceIsHarmless) {
  win::WNDPROC previous = huk.PrevWndProc(grid.hWnd());
  ASSERT_NE(previous, 0);
  huk.HookMouseWheel(grid.hWnd());
  ModulHUK other(runtime);  // a second module hooks over the first
  other.HookMouseWheel(grid.hWnd());
  other.HookMouseWheel(grid.hWnd());
  EXPECT_EQ(huk.PrevWndProc(grid.hWnd()), previous);

  gotFocus = 0;
  Send(win::WM_SETFOCUS, 0);
  EXPECT_EQ(gotFocus, 1);
  grid.SetTopRow(5);
  Send(win::WM_MOUSEWHEEL, Wheel(kTowards));
  EXPECT_EQ(grid.TopRow(), 6);
}

TEST_F(WheelTest, AReloadedWindowIsHookedAfresh) {
  win::HWND first = grid.hWnd();
  window.Unload();
  window.Show();
  win::HWND second = grid.hWnd();
  ASSERT_NE(second, first);
  huk.HookMouseWheel(second);
  EXPECT_EQ(huk.PrevWndProc(first), 0);
  EXPECT_NE(huk.PrevWndProc(second), 0);
  grid.SetFocus();
  grid.SetTopRow(2);
  Send(win::WM_MOUSEWHEEL, Wheel(kTowards));
  EXPECT_EQ(grid.TopRow(), 3);
}

}  // namespace
}  // namespace velmora
