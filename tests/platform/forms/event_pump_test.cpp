// The event pump with scheduled user actions, and timers on the virtual clock.
#include "platform/forms/runtime.h"

#include <gtest/gtest.h>

#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/timer.h"

namespace {

// The shape of a progress window: a Cancel button that sets a flag and pumps four times.
class ProgressWindow : public forms::Form {
 public:
  explicit ProgressWindow(forms::Runtime& runtime) : Form(runtime, "OknoProcess") {
    Command_Cancel.onClick = [this] {
      cancelProcess = true;
      for (int i = 0; i < 4; ++i) FormsRuntime().DoEvents();
    };
  }
  forms::CommandButton Command_Cancel{*this, "Command_Cancel"};
  bool cancelProcess = false;
};

TEST(EventPump, AScheduledClickRunsInsideAPumpingLoop) {
  forms::Runtime rt;
  ProgressWindow progress(rt);
  progress.Show();
  int pumpAtClick = 0;
  rt.AtPump(3, [&] {
    pumpAtClick = static_cast<int>(rt.PumpCount());
    progress.Command_Cancel.Click();
  });
  int done = 0;
  for (int item = 1; item <= 250; ++item) {
    rt.DoEvents();  // once per item, as a long loop does
    if (progress.cancelProcess) break;
    ++done;
  }
  EXPECT_EQ(pumpAtClick, 3);
  EXPECT_EQ(done, 2);  // items 1 and 2 ran; the flag was seen after the third pump
  EXPECT_EQ(rt.PumpCount(), 3 + 4);  // the Cancel handler's own pumps count on
}

TEST(EventPump, ActionsRunInOrderAndNestedPumpsRunLaterActions) {
  forms::Runtime rt;
  std::vector<std::string> order;
  rt.AtPump(1, [&] {
    order.push_back("a");
    rt.DoEvents();  // pump 2, inside pump 1: runs b (still due) and then c
    order.push_back("a end");
  });
  rt.AtPump(1, [&] { order.push_back("b"); });
  rt.AtPump(2, [&] {
    order.push_back("c");
    rt.Post([&] { order.push_back("posted"); });  // the pump after this one
  });
  rt.DoEvents();
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "a end"}));
  EXPECT_TRUE(rt.HasScheduledActions());
  EXPECT_EQ(rt.PumpUntilIdle(), 1);
  EXPECT_EQ(order.back(), "posted");
}

class UpdateWindow : public forms::Form {
 public:
  explicit UpdateWindow(forms::Runtime& runtime) : Form(runtime, "OknoObnovlenie") {
    Timer1.SetInterval(1000);
    Timer1.onTimer = [this] {
      ++ticks;
      firedAt.push_back(FormsRuntime().Now());
      if (ticks >= 10) Timer1.SetEnabled(false);
    };
  }
  forms::Timer Timer1{*this, "Timer1"};
  int ticks = 0;
  std::vector<int64_t> firedAt;
};

TEST(Timer, FiresEachIntervalOfTheVirtualClockWhileEnabledAndLoaded) {
  forms::Runtime rt;
  UpdateWindow w(rt);
  rt.AdvanceClock(5000);
  EXPECT_EQ(w.ticks, 0);  // not loaded: no timer runs
  w.Load();               // the count starts at the load
  rt.AdvanceClock(999);
  EXPECT_EQ(w.ticks, 0);
  rt.AdvanceClock(1);
  EXPECT_EQ(w.ticks, 1);
  rt.AdvanceClock(8500);
  EXPECT_EQ(w.ticks, 9);
  rt.AdvanceClock(500);  // the tenth tick stops it
  EXPECT_EQ(w.ticks, 10);
  EXPECT_EQ(w.firedAt.back(), 5000 + 10000);
  rt.AdvanceClock(60000);
  EXPECT_EQ(w.ticks, 10);
  // Enabling again starts a fresh count; Interval 0 stops it.
  w.Timer1.SetEnabled(true);
  rt.AdvanceClock(1500);
  EXPECT_EQ(w.ticks, 11);
  EXPECT_EQ(w.firedAt.back(), rt.Now() - 500);
  w.Timer1.SetInterval(0);
  rt.AdvanceClock(10000);
  EXPECT_EQ(w.ticks, 11);
}

TEST(Timer, TimersDueTogetherFireInTimeOrder) {
  forms::Runtime rt;
  class TwoTimers : public forms::Form {
   public:
    explicit TwoTimers(forms::Runtime& r) : Form(r, "Two") {
      Fast.SetInterval(300);
      Slow.SetInterval(700);
      Fast.onTimer = [this] { log.push_back("fast " + std::to_string(FormsRuntime().Now())); };
      Slow.onTimer = [this] { log.push_back("slow " + std::to_string(FormsRuntime().Now())); };
    }
    forms::Timer Slow{*this, "Slow"};
    forms::Timer Fast{*this, "Fast"};
    std::vector<std::string> log;
  } w(rt);
  w.Load();
  rt.AdvanceClock(1000);
  EXPECT_EQ(w.log, (std::vector<std::string>{"fast 300", "fast 600", "slow 700", "fast 900"}));
}

}  // namespace
