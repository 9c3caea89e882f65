// The detailing dialog: its design values and texts, its settings section (Save, the restore at
// start-up, the save on close when Autosave is ticked) and its close rule.
#include <gtest/gtest.h>

#include <string>

#include "detailing/detail_settings_section.h"
#include "detailing/okno_detailing.h"
#include "platform/win/services.h"
#include "settings/unicode_files.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using testing::TestWorld;

// The section as a first start writes it: the dialog's design values.
constexpr const char* kDesignSection =
    "[OknoDetailing]\r\n"
    "TextNameSloiDetal=S_SKID-\r\n"
    "OptionColorSloiDetal0=False\r\n"
    "OptionColorSloiDetal1=True\r\n"
    "TextColorSloiDetal=S_SKID\r\n"
    "CheckUchetVnutriDetal=0\r\n"
    "TextNameSloiVnutri=S_DRILLING\r\n"
    "TextMashtabBumaga=1\r\n"
    "TextMashtabModel=20\r\n"
    "TextViewportPrirachenie=30\r\n"
    "TextViewportStep=10\r\n"
    "TextNameSloiViewport=Defpoints\r\n"
    "CheckZablokirovatViewport=0\r\n"
    "CheckSozdatRazmer=0\r\n"
    "TextNameSloiRazmer=D_DIM\r\n"
    "CheckSozdatNomer=0\r\n"
    "TextNameSloiPos=Pos\r\n"
    "TextPrefixPos=Pos.\r\n"
    "CheckAutoSave=0\r\n"
    "TextNameLayout=Detailing\r\n";

std::string SettingsFile(TestWorld& w) {
  return UnicodeReadTextFile(w.component, w.component.vars.SettingsIniPath);
}

TEST(OknoDetailingDesign, AFirstStartShowsAndSavesTheDesignValues) {
  TestWorld w;
  w.Start("Velmora test");
  OknoDetailing& d = w.component.Window<OknoDetailing>();
  EXPECT_EQ(d.Caption(), "Деталировка");
  EXPECT_EQ(d.Option_ColorSloiDetal(0).Caption(), "Цвет слоя взять из слоя ....");
  EXPECT_EQ(d.Label1.Caption(), "Name Layout");
  EXPECT_EQ(d.Label_03.Caption(), ":");

  d.Show();
  ASSERT_TRUE(d.Command_Save.Click());
  EXPECT_EQ(SettingsFile(w), kDesignSection);
  ASSERT_EQ(w.Boxes().size(), 1u);
  EXPECT_EQ(w.Boxes()[0], (win::MessageBoxCall{"Настройки сохранены", 65, "Velmora test"}));
}

TEST(OknoDetailingSettings, SavedOptionsComeBackAtTheNextStart) {
  TestWorld first;
  first.Start("Velmora test");
  OknoDetailing& d = first.component.Window<OknoDetailing>();
  d.Text_NameSloiDetal.SetText("DET_");
  d.Text_NameSloiViewport.SetText("Видовые");
  d.Text_PrefixPos.SetText("");
  d.Option_ColorSloiDetal(0).SetValue(true);
  d.Check_SozdatNomer.SetValue(1);
  d.Text_MashtabModel.SetText("12,5");
  ASSERT_TRUE(SaveIniOknoDetailing(first.component));

  // The same settings folder, a new component.
  TestWorld second;
  second.win.SetEnvironmentVariable("APPDATA", first.appData.string());
  second.Start("Velmora test");
  OknoDetailing& e = second.component.Window<OknoDetailing>();
  EXPECT_EQ(e.Text_NameSloiDetal.Text(), "DET_");
  EXPECT_EQ(e.Text_NameSloiViewport.Text(), "Видовые");
  EXPECT_EQ(e.Text_PrefixPos.Text(), "");  // an emptied text stays empty
  EXPECT_TRUE(e.Option_ColorSloiDetal(0).Value());
  EXPECT_FALSE(e.Option_ColorSloiDetal(1).Value());
  EXPECT_EQ(e.Check_SozdatNomer.Value(), 1);
  EXPECT_EQ(e.Text_MashtabModel.Text(), "12,5");
  EXPECT_EQ(e.Text_NameLayout.Text(), "Detailing");
}

TEST(OknoDetailingSave, SaysTheSettingsWereNotSavedWhenTheFileCannotBeWritten) {
  TestWorld w;
  w.Start("Velmora test");
  w.component.vars.SettingsIniPath = (w.appData / "gone" / "UniZolvex.ini").string();
  OknoDetailing& d = w.component.Window<OknoDetailing>();
  d.Show();
  ASSERT_TRUE(d.Command_Save.Click());
  ASSERT_EQ(w.Boxes().size(), 1u);
  EXPECT_EQ(w.Boxes()[0],
            (win::MessageBoxCall{"Настройки не сохранены - " + w.component.vars.SettingsIniPath,
                                 16, "Velmora test"}));
}

TEST(OknoDetailingClose, ClosingHidesAndSavesOnlyWithAutosave) {
  TestWorld w;
  w.Start("Velmora test");
  OknoDetailing& d = w.component.Window<OknoDetailing>();
  d.Show();
  d.Text_NameLayout.SetText("Sheets");
  EXPECT_FALSE(d.UserClose());
  EXPECT_FALSE(d.Visible());
  EXPECT_TRUE(d.IsLoaded());
  EXPECT_EQ(SettingsFile(w).find("[OknoDetailing]"), std::string::npos);

  d.Show();
  d.Check_AutoSave.SetValue(1);
  EXPECT_FALSE(d.UserClose());
  EXPECT_FALSE(d.Visible());
  EXPECT_NE(SettingsFile(w).find("TextNameLayout=Sheets\r\n"), std::string::npos);
  EXPECT_EQ(d.Text_NameLayout.Text(), "Sheets");  // the hidden dialog keeps its values
}

TEST(OknoDetailingClose, TheStopSavesWithAutosaveAndUnloads) {
  TestWorld w;
  w.Start("Velmora test");
  OknoDetailing& d = w.component.Window<OknoDetailing>();
  d.Check_AutoSave.SetValue(1);
  d.Text_NameSloiPos.SetText("Номера");
  w.dll.ZbxStop();
  EXPECT_FALSE(d.IsLoaded());
  const std::string file = SettingsFile(w);
  EXPECT_NE(file.find("TextNameSloiPos=Номера\r\n"), std::string::npos);
  EXPECT_NE(file.find("CheckAutoSave=1\r\n"), std::string::npos);
}

}  // namespace
}  // namespace velmora
