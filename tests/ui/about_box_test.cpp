// The about box as the main window's menu shows it: the name and version from the start-up,
// the site label that opens the site, and Close giving the main window back.
#include <gtest/gtest.h>

#include <vector>

#include "platform/forms/runtime.h"
#include "platform/win/services.h"
#include "support/test_world.h"
#include "ui/okno_o_programme.h"
#include "ui/okno_zolvex.h"

namespace velmora::testing {
namespace {

TEST(AboutBox, ShowsTheStartedNameAndVersionAndOpensTheSite) {
  TestWorld w(TestWorld::kNoCad);
  w.component.platform.siteRussian = "http://127.0.0.1:8/site";
  w.Start("Velmora Pro", "Eng");
  auto& about = w.component.Window<OknoOProgramme>();
  auto& main = w.component.Window<OknoZolvex>();
  EXPECT_EQ(about.TXTName.Caption(), "Velmora Pro");
  EXPECT_EQ(about.TXT_Version.Caption(), "Version 1.3");
  EXPECT_EQ(about.TXT_Sait.Caption(), "http://127.0.0.1:8/site/");

  // Through the main window's menu: the main window disabled while the box is shown modal.
  main.Show();
  const int repaints = main.RefreshCount();
  w.forms.Post([&] {
    EXPECT_TRUE(about.IsShownModal());
    EXPECT_FALSE(main.Enabled());
    EXPECT_TRUE(about.TXT_Sait.Click());
    EXPECT_TRUE(about.Command_Close.Click());
  });
  EXPECT_TRUE(main.mnuAbout.Click());

  const std::vector<win::ShellExecuteCall> opened{{"open", "http://127.0.0.1:8/site/", "", "", 5}};
  EXPECT_EQ(w.win.ShellExecutes(), opened);
  EXPECT_TRUE(w.forms.AbandonedModalShows().empty()) << "Close ended the modal show";
  EXPECT_FALSE(about.Visible());
  EXPECT_TRUE(main.Enabled());
  EXPECT_GT(main.RefreshCount(), repaints);
}

}  // namespace
}  // namespace velmora::testing
