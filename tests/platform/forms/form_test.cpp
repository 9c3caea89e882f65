// Windows of the forms runtime: load and unload with their events, show and hide, the modal
// loop, docking and resize, focus, the registry by caption.
#include "platform/forms/form.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/forms/command_button.h"
#include "platform/forms/errors.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/runtime.h"
#include "platform/forms/text_box.h"

namespace {

// A window that records its events and can be told to cancel its unload.
class LoggingWindow : public forms::Form {
 public:
  LoggingWindow(forms::Runtime& runtime, std::string name) : Form(runtime, std::move(name)) {
    PictureVerh.SetAlign(forms::Align::Top);
    PictureVerh.SetHeight(1875);
    PictureNiz.SetAlign(forms::Align::Bottom);
    PictureNiz.SetHeight(900);
    PictureLeft.SetAlign(forms::Align::Left);
    PictureLeft.onResize = [this] { log.push_back("PictureLeft_Resize"); };
    PictureVerh.onResize = [this] { log.push_back("PictureVerh_Resize"); };
  }
  void Form_Load() override {
    log.push_back("Load");
    buttonHandleAtLoad = Command_Ok.hWnd();
  }
  void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override {
    log.push_back("QueryUnload " + std::to_string(UnloadMode));
    if (cancelQueryUnload) Cancel = 1;
  }
  void Form_Unload(int16_t&) override { log.push_back("Unload"); }
  void Form_Resize() override {
    log.push_back("Resize");
    PictureLeft.SetWidth(ScaleWidth());
  }

  forms::PictureBox PictureVerh{*this, "PictureVerh"};
  forms::PictureBox PictureNiz{*this, "PictureNiz"};
  forms::PictureBox PictureLeft{*this, "PictureLeft"};
  forms::CommandButton Command_Ok{*this, "Command_Ok", &PictureNiz};
  forms::TextBox Text_Name{*this, "Text_Name", &PictureVerh};
  std::vector<std::string> log;
  bool cancelQueryUnload = false;
  win::HWND buttonHandleAtLoad = 0;
};

TEST(Form, LoadGivesHandlesBeforeFormLoadAndReadingHwndLoads) {
  forms::Runtime rt;
  LoggingWindow w(rt, "OknoTest");
  EXPECT_FALSE(w.IsLoaded());
  win::HWND h = w.hWnd();
  EXPECT_TRUE(w.IsLoaded());
  EXPECT_FALSE(w.Visible());
  EXPECT_NE(h, 0);
  EXPECT_EQ(w.log, (std::vector<std::string>{"Load"}));
  // The controls had their handles when Form_Load ran, each a child of its container's.
  EXPECT_NE(w.buttonHandleAtLoad, 0);
  EXPECT_EQ(rt.Windows().GetParent(w.Command_Ok.hWnd()), w.PictureNiz.hWnd());
  EXPECT_EQ(rt.Windows().GetParent(w.PictureNiz.hWnd()), h);
  EXPECT_EQ(rt.ControlFromHandle(w.Command_Ok.hWnd()), &w.Command_Ok);
  w.Load();
  EXPECT_EQ(w.log.size(), 1u);  // loading twice does nothing
}

TEST(Form, QueryUnloadCanCancelAndAnUnloadDestroysTheHandles) {
  forms::Runtime rt;
  LoggingWindow w(rt, "OknoTest");
  w.Show();
  win::HWND h = w.hWnd();
  win::HWND button = w.Command_Ok.hWnd();
  w.cancelQueryUnload = true;
  w.log.clear();
  EXPECT_FALSE(w.Unload(forms::kUnloadAppWindows));
  EXPECT_EQ(w.log, (std::vector<std::string>{"QueryUnload 2"}));
  EXPECT_TRUE(w.IsLoaded());
  EXPECT_TRUE(w.Visible());

  w.cancelQueryUnload = false;
  w.log.clear();
  EXPECT_TRUE(w.UserClose());
  EXPECT_EQ(w.log, (std::vector<std::string>{"QueryUnload 0", "Unload"}));
  EXPECT_FALSE(w.IsLoaded());
  EXPECT_FALSE(w.Visible());
  EXPECT_FALSE(rt.Windows().IsWindow(h));
  EXPECT_FALSE(rt.Windows().IsWindow(button));
  EXPECT_EQ(w.Command_Ok.HandleIfCreated(), 0);
  // It can be loaded again, with new handles.
  EXPECT_NE(w.hWnd(), 0);
  EXPECT_NE(w.hWnd(), h);
}

TEST(Form, WmCloseToTheWindowIsAPersonsClose) {
  forms::Runtime rt;
  LoggingWindow w(rt, "OknoTest");
  w.Show();
  w.cancelQueryUnload = true;
  rt.Windows().SendMessage(w.hWnd(), win::WM_CLOSE, 0, 0);
  EXPECT_TRUE(w.IsLoaded());
  EXPECT_EQ(w.log.back(), "QueryUnload 0");
}

TEST(Form, DockedBoxesFollowTheInnerSizeBeforeFormResize) {
  forms::Runtime rt;
  LoggingWindow w(rt, "OknoZolvex");
  w.SetFrameSize(120, 480);
  w.SetClientSize(14535, 10455);
  EXPECT_FLOAT_EQ(w.ScaleWidth(), 14535);
  EXPECT_FLOAT_EQ(w.ScaleHeight(), 10455);
  w.Show();  // the first show after a load lays out and raises Form_Resize
  // The left box gets its height from the docking, then its width from Form_Resize.
  EXPECT_EQ(w.log, (std::vector<std::string>{"Load", "PictureVerh_Resize", "PictureLeft_Resize",
                                             "Resize", "PictureLeft_Resize"}));
  w.log.clear();
  w.Move(0, 0, 5000 + 120, 6000 + 480);
  // Top and bottom boxes take the whole width; the left box the band between them.
  EXPECT_EQ(w.PictureVerh.Top(), 0);
  EXPECT_EQ(w.PictureVerh.Width(), 5000);
  EXPECT_EQ(w.PictureNiz.Top(), 6000 - 900);
  EXPECT_EQ(w.PictureLeft.Top(), 1875);
  EXPECT_EQ(w.PictureLeft.Height(), 6000 - 1875 - 900);
  // Form_Resize gave the left box the inner width; its own inner width is less its border.
  EXPECT_EQ(w.PictureLeft.Width(), 5000);
  EXPECT_FLOAT_EQ(w.PictureLeft.ScaleWidth(), 5000 - 60);
  EXPECT_EQ(w.log, (std::vector<std::string>{"PictureVerh_Resize", "PictureLeft_Resize",
                                             "Resize", "PictureLeft_Resize"}));
  EXPECT_THROW(w.Move(0, 0, -1), runtime::Error);
}

TEST(Form, ModalShowReturnsWhenTheScriptHidesTheWindowOrWhenNothingIsLeftToDo) {
  forms::Runtime rt;
  LoggingWindow main(rt, "OknoZolvex");
  LoggingWindow dialog(rt, "OknoLang");
  main.Show();
  bool clickedMainDuringModal = true;
  int clicks = 0;
  dialog.Command_Ok.onClick = [&] {
    ++clicks;
    dialog.Hide();
  };
  main.Command_Ok.onClick = [&] { ++clicks; };
  rt.AtPump(2, [&] { clickedMainDuringModal = main.Command_Ok.Click(); });
  rt.AtPump(3, [&] { dialog.Command_Ok.Click(); });
  dialog.Show(forms::ShowMode::Modal);
  EXPECT_FALSE(dialog.Visible());
  EXPECT_EQ(rt.PumpCount(), 3);
  EXPECT_FALSE(clickedMainDuringModal);  // the other window takes no input meanwhile
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(rt.AbandonedModalShows().empty());
  EXPECT_TRUE(main.Command_Ok.Click());  // and takes it again afterwards

  dialog.Show(forms::ShowMode::Modal);  // nothing scheduled: a person would have had to act
  EXPECT_TRUE(dialog.Visible());
  EXPECT_EQ(rt.AbandonedModalShows(), std::vector<std::string>{"OknoLang"});
  // The window is still up and still modal: only it takes a person's input until it goes.
  EXPECT_EQ(rt.ModalForm(), &dialog);
  const int clicksBefore = clicks;
  EXPECT_FALSE(main.Command_Ok.Click());
  EXPECT_EQ(clicks, clicksBefore);
  // Nor can code move the focus there, as the runtime refuses it (error 5).
  for (const std::function<void()>& focus :
       {std::function<void()>([&] { main.Command_Ok.SetFocus(); }), std::function<void()>([&] { main.SetFocus(); })}) {
    try {
      focus();
      ADD_FAILURE() << "the focus moved behind a modal window";
    } catch (const runtime::Error& e) {
      EXPECT_EQ(e.Number(), forms::kErrInvalidProcedureCall);
    }
  }
  EXPECT_NO_THROW(dialog.Command_Ok.SetFocus());
  try {
    dialog.Show(forms::ShowMode::Modal);
    ADD_FAILURE() << "a shown window cannot be shown modal";
  } catch (const runtime::Error& e) {
    EXPECT_EQ(e.Number(), forms::kErrAlreadyShownModal);
  }
  ASSERT_TRUE(dialog.Command_Ok.Click());  // hides it
  EXPECT_EQ(rt.ModalForm(), nullptr);
  EXPECT_TRUE(main.Command_Ok.Click());
  // Shown again modeless, the window no longer blocks the others.
  dialog.Show();
  EXPECT_TRUE(main.Command_Ok.Click());
  // An abandoned modal window that is unloaded no longer blocks either.
  dialog.Hide();
  dialog.Show(forms::ShowMode::Modal);
  EXPECT_FALSE(main.Command_Ok.Click());
  dialog.Unload();
  EXPECT_TRUE(main.Command_Ok.Click());
}

TEST(Form, BringToFrontFindsOurWindowsByCaptionAndRecordsEveryCall) {
  forms::Runtime rt;
  LoggingWindow main(rt, "OknoZolvex");
  LoggingWindow option(rt, "OknoOption");
  main.SetCaption("Velmora");
  option.SetCaption("Options");
  main.Show();
  option.Show();
  EXPECT_EQ(rt.ActiveForm(), &option);
  EXPECT_TRUE(rt.BringToFront("Velmora"));
  EXPECT_EQ(rt.ActiveForm(), &main);
  EXPECT_FALSE(rt.BringToFront("Drawing1.dwg - CAD"));
  EXPECT_EQ(rt.ActiveForm(), &main);
  EXPECT_EQ(rt.ForegroundLog(), (std::vector<std::string>{"Velmora", "Drawing1.dwg - CAD"}));
  EXPECT_EQ(rt.FindByCaption("Options"), &option);
  EXPECT_EQ(rt.FindByCaption("OPTIONS"), &option);
  EXPECT_EQ(rt.FindByCaption("Velm"), &main);  // no whole title: a title that begins so
  option.Unload();
  EXPECT_EQ(rt.FindByCaption("Options"), nullptr);
}

TEST(Form, FocusRaisesGotAndLostFocusAndNeedsAShownEnabledControl) {
  forms::Runtime rt;
  LoggingWindow w(rt, "OknoTest");
  std::vector<std::string> events;
  w.Command_Ok.onGotFocus = [&] { events.push_back("Ok got"); };
  w.Command_Ok.onLostFocus = [&] { events.push_back("Ok lost"); };
  w.Text_Name.onGotFocus = [&] { events.push_back("Name got"); };
  EXPECT_THROW(w.Command_Ok.SetFocus(), runtime::Error);  // the window is not shown
  w.Show();
  w.Command_Ok.SetFocus();
  w.Text_Name.SetFocus();
  EXPECT_EQ(events, (std::vector<std::string>{"Ok got", "Ok lost", "Name got"}));
  EXPECT_EQ(rt.ActiveControl(), &w.Text_Name);
  // Focus given through the window layer (as a subclass does) is the same focus.
  rt.Windows().SetFocus(w.Command_Ok.hWnd());
  EXPECT_EQ(rt.ActiveControl(), &w.Command_Ok);
  w.PictureNiz.SetVisible(false);  // hides the button inside it, which loses the focus
  EXPECT_EQ(rt.ActiveControl(), nullptr);
  try {
    w.Command_Ok.SetFocus();
    ADD_FAILURE() << "a hidden control cannot take the focus";
  } catch (const runtime::Error& e) {
    EXPECT_EQ(e.Number(), forms::kErrInvalidProcedureCall);
  }
  EXPECT_FALSE(w.Command_Ok.Click());
}

}  // namespace
