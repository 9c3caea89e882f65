// The window layer: classes, creation and destruction, messages through replaced procedures,
// default text handling, focus and z-order.
#include "platform/win/window_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using win::HWND;
using win::LPARAM;
using win::LRESULT;
using win::WPARAM;

// A class whose procedure records every message it gets and then does the default.
struct RecordingClass {
  // The procedure's lambda holds this pointer, so the object must stay in place while its windows
  // receive messages; a copy would leave the procedure writing to the first object's log.
  explicit RecordingClass(win::WindowManager& manager, const char* name = "Probe") : wm(manager) {
    proc = manager.AddressOf([this](HWND h, uint32_t m, WPARAM w, LPARAM l) -> LRESULT {
      // Logged before the default runs, so a message that the default sends in turn appears after
      // the one that caused it.
      log.push_back({h, m, w});
      // A result of -1 to WM_CREATE makes CreateWindowEx give 0. The flag is read at each
      // creation, so a test can set it long after registering the class.
      if (m == win::WM_CREATE && refuseCreate) return -1;
      return this->wm.DefWindowProc(h, m, w, l);
    });
    EXPECT_TRUE(manager.RegisterClass(name, proc));
  }
  struct Entry {
    HWND window;
    uint32_t message;
    WPARAM wParam;
  };
  // Filters the shared log by window and keeps the order of arrival; order between different
  // windows is lost, so tests of that read the log itself.
  std::vector<uint32_t> MessagesTo(HWND h) const {
    std::vector<uint32_t> out;
    for (const Entry& e : log) {
      if (e.window == h) out.push_back(e.message);
    }
    return out;
  }
  win::WindowManager& wm;
  win::WNDPROC proc = 0;
  std::vector<Entry> log;
  bool refuseCreate = false;
};

TEST(WindowManager, ClassNamesMatchWithoutCaseAndUnknownClassesGiveNoWindow) {
  win::WindowManager wm;
  RecordingClass edit(wm, "Edit");
  EXPECT_FALSE(wm.RegisterClass("EDIT", edit.proc));  // the same class again
  // The lookup ignores case, yet ClassName below gives the registered spelling "Edit", not the
  // "eDit" passed here. The last two arguments come back as GWL_ID (1) and Instance (77).
  HWND h = wm.CreateWindowEx(0, "eDit", u"abc", 0x54010000, 0, 0, 10, 10, 0, 1, 77);
  ASSERT_NE(h, 0);
  EXPECT_EQ(wm.ClassName(h), "Edit");
  EXPECT_EQ(wm.GetWindowLong(h, win::GWL_STYLE), 0x54010000);
  EXPECT_EQ(wm.GetWindowLong(h, win::GWL_ID), 1);
  EXPECT_EQ(wm.Instance(h), 77);
  EXPECT_EQ(wm.CreateWindowEx(0, "Button", u"", 0, 0, 0, 1, 1, 0, 0), 0);
  EXPECT_EQ(wm.CreateWindowEx(0, "Edit", u"", 0, 0, 0, 1, 1, /*parent*/ 12345, 0), 0);
  // Set only now, so that the first creation could succeed. Class and parent are valid in the next
  // call, which leaves the procedure's refusal as the reason for the 0.
  edit.refuseCreate = true;
  EXPECT_EQ(wm.CreateWindowEx(0, "Edit", u"", 0, 0, 0, 1, 1, 0, 0), 0);
}

TEST(WindowManager, DestroyingAParentDestroysItsChildrenAndTheHandlesDie) {
  win::WindowManager wm;
  RecordingClass probe(wm);
  HWND parent = wm.CreateWindowEx(0, "Probe", u"", 0, 0, 0, 100, 100, 0, 0);
  HWND child = wm.CreateWindowEx(0, "Probe", u"", win::WS_CHILD, 0, 0, 10, 10, parent, 1);
  HWND grandchild = wm.CreateWindowEx(0, "Probe", u"", win::WS_CHILD, 0, 0, 5, 5, child, 2);
  ASSERT_TRUE(parent != 0 && child != 0 && grandchild != 0);
  EXPECT_NE(parent, child);
  EXPECT_EQ(wm.GetParent(grandchild), child);
  // Only direct children are listed: the grandchild belongs to child and is missing here.
  EXPECT_EQ(wm.Children(parent), std::vector<HWND>{child});

  // Creation is logged too, so the log is emptied to leave nothing but the messages of
  // destruction.
  probe.log.clear();
  EXPECT_TRUE(wm.DestroyWindow(parent));
  // WM_DESTROY parent first, then down the tree; WM_NCDESTROY children first.
  std::vector<std::pair<HWND, uint32_t>> order;
  for (const auto& e : probe.log) order.emplace_back(e.window, e.message);
  // The comparison is exact, so one additional message would fail it. No window here was given the
  // focus, and no focus message is expected among the six.
  std::vector<std::pair<HWND, uint32_t>> expected{
      {parent, win::WM_DESTROY},        {child, win::WM_DESTROY},
      {grandchild, win::WM_DESTROY},    {grandchild, win::WM_NCDESTROY},
      {child, win::WM_NCDESTROY},       {parent, win::WM_NCDESTROY}};
  EXPECT_EQ(order, expected);
  EXPECT_FALSE(wm.IsWindow(parent) || wm.IsWindow(child) || wm.IsWindow(grandchild));
  EXPECT_FALSE(wm.DestroyWindow(child));
  EXPECT_EQ(wm.SendMessage(child, win::WM_GETTEXTLENGTH, 0, 0), 0);
  // A new window never gets a dead handle back.
  HWND again = wm.CreateWindowEx(0, "Probe", u"", 0, 0, 0, 1, 1, 0, 0);
  EXPECT_TRUE(again != parent && again != child && again != grandchild);
}

TEST(WindowManager, AReplacedProcedureSeesMessagesFirstAndForwardsTheRest) {
  win::WindowManager wm;
  RecordingClass probe(wm);
  HWND h = wm.CreateWindowEx(0, "Probe", u"", 0, 0, 0, 10, 10, 0, 0);
  std::vector<int32_t> wheel;
  win::WNDPROC previous = 0;
  // Captures previous by reference, because the old procedure is known only once SetWindowLong has
  // returned it. A capture by value would forward to 0. Returning the result of CallWindowProc is
  // what lets callers still see the class procedure's answer.
  win::WNDPROC hook = wm.AddressOf([&](HWND w, uint32_t m, WPARAM wp, LPARAM lp) -> LRESULT {
    if (m == win::WM_MOUSEWHEEL) {
      // Narrowing to 32 bits brings the sign back: -120 in the high word is 0xFF880000, a large
      // positive number as a WPARAM but -7864320 as int32_t.
      wheel.push_back(static_cast<int32_t>(wp));
      return 0;  // swallowed
    }
    return wm.CallWindowProc(previous, w, m, wp, lp);
  });
  previous = wm.SetWindowLong(h, win::GWL_WNDPROC, hook);
  EXPECT_EQ(previous, probe.proc);
  EXPECT_EQ(wm.GetWindowLong(h, win::GWL_WNDPROC), hook);

  probe.log.clear();
  // A wheel turn towards the user: the high word of wParam holds -120.
  wm.SendMessage(h, win::WM_MOUSEWHEEL, static_cast<WPARAM>(static_cast<uint32_t>(-120 << 16)), 0);
  EXPECT_TRUE(probe.log.empty());
  ASSERT_EQ(wheel.size(), 1u);
  EXPECT_LT(wheel[0], 0);
  // Other messages still reach the class procedure, and its result comes back.
  EXPECT_TRUE(wm.SetWindowText(h, u"Привет"));
  EXPECT_EQ(wm.GetWindowText(h), u"Привет");
  // Only the first entry is checked, so the test does not depend on which messages GetWindowText
  // may add after WM_SETTEXT.
  EXPECT_EQ(probe.MessagesTo(h).front(), win::WM_SETTEXT);
  // An address that names no procedure is refused and changes nothing.
  EXPECT_EQ(wm.SetWindowLong(h, win::GWL_WNDPROC, 999), 0);
  EXPECT_EQ(wm.GetWindowLong(h, win::GWL_WNDPROC), hook);
}

TEST(WindowManager, GetTextCopiesWhatFitsTheBuffer) {
  win::WindowManager wm;
  RecordingClass probe(wm);
  HWND h = wm.CreateWindowEx(0, "Probe", u"abcdef", 0, 0, 0, 1, 1, 0, 0);
  char16_t buffer[4] = {u'x', u'x', u'x', u'x'};
  // The size of 4 counts the terminator, the result does not: three characters are copied, the
  // fourth place takes the null, and 3 comes back. The buffer starts full of x, so a missing
  // terminator would show in the string built from it.
  EXPECT_EQ(wm.SendMessage(h, win::WM_GETTEXT, 4, reinterpret_cast<LPARAM>(buffer)), 3);
  EXPECT_EQ(std::u16string(buffer), u"abc");
  // The length is that of the whole text, whatever an earlier buffer could hold.
  EXPECT_EQ(wm.SendMessage(h, win::WM_GETTEXTLENGTH, 0, 0), 6);
}

TEST(WindowManager, FocusMovesWithKillThenSetAndLeavesADestroyedWindow) {
  win::WindowManager wm;
  RecordingClass probe(wm);
  HWND a = wm.CreateWindowEx(0, "Probe", u"", 0, 0, 0, 1, 1, 0, 0);
  HWND b = wm.CreateWindowEx(0, "Probe", u"", 0, 0, 0, 1, 1, 0, 0);
  EXPECT_EQ(wm.SetFocus(a), 0);
  probe.log.clear();
  EXPECT_EQ(wm.SetFocus(b), a);
  // Exactly two messages, each naming the other window in wParam: a is told who gains the focus,
  // then b is told who lost it.
  ASSERT_EQ(probe.log.size(), 2u);
  EXPECT_EQ(probe.log[0].window, a);
  EXPECT_EQ(probe.log[0].message, win::WM_KILLFOCUS);
  EXPECT_EQ(probe.log[0].wParam, static_cast<WPARAM>(b));
  EXPECT_EQ(probe.log[1].window, b);
  EXPECT_EQ(probe.log[1].message, win::WM_SETFOCUS);
  EXPECT_EQ(probe.log[1].wParam, static_cast<WPARAM>(a));
  EXPECT_EQ(wm.SetFocus(4242), 0);  // a dead handle: the focus stays
  EXPECT_EQ(wm.GetFocus(), b);
  wm.DestroyWindow(b);
  // The focus goes to no window; it does not return to a, which still exists.
  EXPECT_EQ(wm.GetFocus(), 0);
}

TEST(WindowManager, SetWindowPosKeepsWhatItsFlagsExcludeAndTracksTopmost) {
  win::WindowManager wm;
  RecordingClass probe(wm);
  HWND h = wm.CreateWindowEx(0, "Probe", u"", 0, 10, 20, 300, 40, 0, 0);
  probe.log.clear();
  // The two flags make the four zeros count for nothing. Without them the rectangle checked below
  // would change from 10, 20, 300, 40.
  EXPECT_TRUE(wm.SetWindowPos(h, win::HWND_TOPMOST, 0, 0, 0, 0, win::SWP_NOSIZE | win::SWP_NOMOVE));
  EXPECT_TRUE(wm.IsTopmost(h));
  EXPECT_EQ(wm.GetWindowRect(h), (win::WindowRect{10, 20, 300, 40}));
  EXPECT_TRUE(probe.log.empty());  // nothing moved, nothing resized
  // Both the position (10, 20 to 0, 0) and the width (300 to 200) change, so WM_MOVE and then
  // WM_SIZE are expected. The topmost state must survive the move.
  EXPECT_TRUE(wm.MoveWindow(h, 0, 0, 200, 40));
  EXPECT_TRUE(wm.IsTopmost(h));
  auto messages = probe.MessagesTo(h);
  EXPECT_EQ(messages, (std::vector<uint32_t>{win::WM_MOVE, win::WM_SIZE}));
  // The first argument lands in the low word: 40 * 65536 + 200 = 2621640, whose low 16 bits are
  // 200.
  EXPECT_EQ(win::LOWORD(static_cast<uintptr_t>(win::MAKELPARAM(200, 40))), 200);
}

}  // namespace
