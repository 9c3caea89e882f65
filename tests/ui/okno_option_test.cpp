// The settings dialog: Save writes its section and says whether it could, Close puts the stored
// options back and rebuilds the table when asked to, and the density box's key filter.
#include "ui/okno_option.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/startup_steps.h"
#include "platform/win/services.h"
#include "settings/unicode_files.h"
#include "support/test_world.h"
#include "ui/okno_zolvex.h"
#include "ui/settings_store.h"

namespace velmora {
namespace {

using testing::TestWorld;
namespace fs = std::filesystem;

// A started component whose settings dialog is open, as the menu opens it.
struct DialogWorld {
  DialogWorld() {
    w.Start("Velmora");
    main.SetEnabled(false);
    dialog.Show();
  }
  TestWorld w;
  Component& c = w.component;
  OknoOption& dialog = c.Window<OknoOption>();
  OknoZolvex& main = c.Window<OknoZolvex>();
};

TEST(OknoOptionSave, WritesTheElevenKeysInOrderAndSaysSo) {
  DialogWorld d;
  d.dialog.Check_PlosadM3.SetValue(1);
  d.dialog.Option_EdiniciChertej(2).SetValue(true);
  d.dialog.Check_SummaColor.SetValue(1);
  d.dialog.Text_Plotnost.SetText("1000,5");
  d.w.win.QueueMessageBoxAnswer(win::kIdCancel);
  ASSERT_TRUE(d.dialog.Command_Save.Click());

  std::string section = UnicodeReadTextFile(d.c, d.c.vars.SettingsIniPath);
  EXPECT_EQ(section,
            "[OknoOption]\r\n"
            "CheckObiemM3=0\r\n"
            "CheckPlosadM3=1\r\n"
            "OptionEdiniciChertej0=False\r\n"
            "OptionEdiniciChertej1=False\r\n"
            "OptionEdiniciChertej2=True\r\n"
            "CheckSummaLayer=0\r\n"
            "CheckSummaColor=1\r\n"
            "CheckSummaDlina=0\r\n"
            "TextPlotnost=1000,5\r\n"
            "CheckProverkaObnovlenia=1\r\n"
            "CheckUpdateTablica=0\r\n");
  ASSERT_EQ(d.w.Boxes().size(), 1u);
  EXPECT_EQ(d.w.Boxes()[0], (win::MessageBoxCall{"Настройки сохранены", 65, "Velmora"}));
  // Either answer leaves the dialog open.
  EXPECT_TRUE(d.dialog.Visible());
  EXPECT_FALSE(d.main.Enabled());
}

// The failure text is a message text like the others: built-in Russian, English from a file.
TEST(OknoOptionSave, SaysTheSettingsWereNotSavedWhenTheFileCannotBeWritten) {
  DialogWorld d;
  d.c.vars.SettingsIniPath = (d.w.appData / "gone" / "UniZolvex.ini").string();
  ASSERT_TRUE(d.dialog.Command_Save.Click());
  ASSERT_EQ(d.w.Boxes().size(), 1u);
  EXPECT_EQ(d.w.Boxes()[0], (win::MessageBoxCall{"Настройки не сохранены - " +
                                                     d.c.vars.SettingsIniPath,
                                                 16, "Velmora"}));

  d.c.vars.MsgText0053 = "Settings not saved";  // as the English language file sets it
  ASSERT_TRUE(d.dialog.Command_Save.Click());
  ASSERT_EQ(d.w.Boxes().size(), 2u);
  EXPECT_EQ(d.w.Boxes()[1],
            (win::MessageBoxCall{"Settings not saved - " + d.c.vars.SettingsIniPath, 16, "Velmora"}));
}

TEST(OknoOptionClose, PutsTheStoredOptionsBackHidesAndGivesTheMainWindowBack) {
  DialogWorld d;
  d.dialog.Text_Plotnost.SetText("2700");
  ASSERT_TRUE(d.dialog.Command_Save.Click());
  d.dialog.Text_Plotnost.SetText("8900");
  d.dialog.Check_SummaLayer.SetValue(1);
  ASSERT_TRUE(d.dialog.Command_Close.Click());
  EXPECT_EQ(d.dialog.Text_Plotnost.Text(), "2700");
  EXPECT_EQ(d.dialog.Check_SummaLayer.Value(), 0);
  EXPECT_FALSE(d.dialog.Visible());
  EXPECT_TRUE(d.dialog.IsLoaded());
  EXPECT_TRUE(d.main.Enabled());
}

TEST(OknoOptionClose, KeepsAChangeWhoseKeyWasNeverSaved) {
  DialogWorld d;
  d.dialog.Text_Plotnost.SetText("8900");
  ASSERT_TRUE(d.dialog.Command_Close.Click());
  EXPECT_EQ(d.dialog.Text_Plotnost.Text(), "8900");
}

// A selection of one 100 x 200 x 300 mm box has been made, so the work table holds a solid.
struct SelectedWorld : DialogWorld {
  SelectedWorld() {
    w.AddBox({100, 200, 300});
    int16_t mode = 5;
    main.SubSozdatSpecif(mode);
    boxesBefore = w.Boxes().size();
  }
  size_t ProcessingFinishedBoxes() const {
    size_t n = 0;
    for (size_t i = boxesBefore; i < w.Boxes().size(); ++i) {
      if (w.Boxes()[i].text == c.vars.MsgText0050) ++n;
    }
    return n;
  }
  size_t boxesBefore = 0;
};

TEST(OknoOptionClose, RebuildsTheTableWithTheStoredOptionsWhenTheStoredSwitchIsTicked) {
  SelectedWorld d;
  d.dialog.Text_Plotnost.SetText("1000");
  d.dialog.Check_UpdateTablica.SetValue(1);
  ASSERT_TRUE(d.dialog.Command_Save.Click());
  d.dialog.Text_Plotnost.SetText("5");  // not saved: Close puts 1000 back before the refill
  const size_t before = d.w.Boxes().size();
  ASSERT_TRUE(d.dialog.Command_Close.Click());
  EXPECT_EQ(d.w.Boxes().size(), before + 1);
  EXPECT_EQ(d.ProcessingFinishedBoxes(), 1u);
  EXPECT_DOUBLE_EQ(d.c.vars.Density, 1000);
}

TEST(OknoOptionClose, DoesNotRebuildWhenTheStoredSwitchIsCleared) {
  SelectedWorld d;
  ASSERT_TRUE(d.dialog.Command_Save.Click());  // stores CheckUpdateTablica=0
  d.dialog.Check_UpdateTablica.SetValue(1);
  const size_t before = d.w.Boxes().size();
  ASSERT_TRUE(d.dialog.Command_Close.Click());
  EXPECT_EQ(d.dialog.Check_UpdateTablica.Value(), 0);
  EXPECT_EQ(d.w.Boxes().size(), before);
}

struct KeyCase {
  const char* name;
  bool comma;
  const char* typed;
  const char* shown;
};

class DensityKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DensityKeys, TakeDigitsBackspaceAndOneSeparatorOfTheLocale) {
  DialogWorld d;
  d.c.vars.DecimalIsComma = GetParam().comma;
  d.dialog.Text_Plotnost.SetText("");
  ASSERT_TRUE(d.dialog.Text_Plotnost.Type(GetParam().typed));
  EXPECT_EQ(d.dialog.Text_Plotnost.Text(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DensityKeys,
    ::testing::Values(KeyCase{"CommaLocale", true, "7.8,5-e", "7,85"},
                      KeyCase{"PointLocale", false, "7,8.5-e", "7.85"},
                      KeyCase{"Backspace", false, "78\b9", "79"}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace velmora
