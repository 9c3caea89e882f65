// The progress window as the long loops use it: one SubStartProcess per item, the flag tested
// after each, SubEndProcess at the end; Cancel is a person's click handled inside the pump.
#include "ui/okno_process.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace velmora {
namespace {

using testing::TestWorld;

TEST(OknoProcess, ShowsCountsAndReachesTheTotalOnTheLastItem) {
  TestWorld w;
  w.Start();
  auto& process = w.component.Window<OknoProcess>();
  for (int32_t i = 1; i <= 250; ++i) {
    process.SubStartProcess("Получение данных из CAD...", 250, i);
    ASSERT_TRUE(process.Visible());
    ASSERT_EQ(process.TXT_KolVoObrabotano.Caption(), std::to_string(i));
  }
  EXPECT_EQ(process.Caption(), "Получение данных из CAD...");
  EXPECT_EQ(process.TXT_KolVoVsego.Caption(), "250");
  EXPECT_EQ(process.ProgressBar.Max(), 250);
  EXPECT_EQ(process.ProgressBar.Value(), 250);

  process.SubEndProcess();
  EXPECT_FALSE(process.Visible());
  EXPECT_EQ(process.ProgressBar.Min(), 0);
  EXPECT_EQ(process.ProgressBar.Max(), 1);
  EXPECT_EQ(process.ProgressBar.Value(), 0);
  EXPECT_EQ(process.TXT_KolVoVsego.Caption(), "250");  // the labels keep the last values
}

TEST(OknoProcess, CancelClickedDuringTheLoopStopsItAtTheNextTest) {
  TestWorld w;
  w.Start();
  auto& process = w.component.Window<OknoProcess>();
  // The person clicks Cancel while the 40th item is reported.
  w.forms.AtPump(40, [&] { EXPECT_TRUE(process.Command_Cancel.Click()); });
  int32_t done = 0;
  for (int32_t i = 1; i <= 250; ++i) {
    process.SubStartProcess("Заполнить таблицу Temp...", 250, i);
    done = i;
    if (w.component.vars.CancelProcess) break;
  }
  EXPECT_EQ(done, 40);
  EXPECT_TRUE(process.Visible());  // until the caller ends the run
  process.SubEndProcess();
  EXPECT_FALSE(process.Visible());
}

TEST(OknoProcess, ATotalOfZeroGivesABarOfOne) {
  TestWorld w;
  w.Start();
  auto& process = w.component.Window<OknoProcess>();
  process.SubStartProcess("Экспорт в Excel...", 0, 3);
  EXPECT_EQ(process.TXT_KolVoVsego.Caption(), "0");
  EXPECT_EQ(process.ProgressBar.Max(), 1);
  EXPECT_EQ(process.ProgressBar.Value(), 1);
}

}  // namespace
}  // namespace velmora
