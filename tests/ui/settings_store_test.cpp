// The window settings store: the written forms and order of the main window's and the settings
// dialog's sections in a real UTF-16 settings file, the reading rules, and what restoring a
// control sets off.
#include "ui/settings_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "host/startup_steps.h"
#include "platform/win/services.h"
#include "settings/unicode_files.h"
#include "support/settings_file.h"
#include "support/test_world.h"
#include "ui/okno_option.h"
#include "ui/okno_zolvex.h"

namespace velmora {
namespace {

using testing::TestWorld;
namespace fs = std::filesystem;

using testing::SectionLines;

// Puts a settings file in place before the start (the folder the start-up uses).
void PutSetting(TestWorld& w, const std::string& section, const std::string& key,
                const std::string& value) {
  const fs::path file = w.appData / "Korvane" / "UniZolvex.ini";
  fs::create_directories(file.parent_path());
  ASSERT_TRUE(w.win.WritePrivateProfileString(section, key, value, file));
}

TEST(SaveIniOknoZolvex, WritesEveryKeyInOrderAndReadsBackIntoAFreshComponent) {
  TestWorld first;
  first.Start();
  OknoZolvex& main = first.component.Window<OknoZolvex>();
  main.Option_TipObject(4).SetValue(true);
  main.Option_UserSolid(4).SetValue(true);
  main.Text_UserSolid(0).SetText("Труба ∅20");
  main.Text_UserSolid(3).SetText("  a\r\nb  ");
  main.Text_UserSolid(8).SetText("");
  main.Combo_NameSloi.SetText("Слой 1");
  main.Check_SummStroki.SetValue(1);
  main.Check_SummItogo.SetValue(2);
  main.Option_Sort(2).SetValue(true);
  // The stop writes the section first, while every window is still loaded.
  first.dll.ZbxStop();

  const std::vector<std::string> expected{
      "OptionTipObject0=False", "OptionTipObject1=False", "OptionTipObject2=False",
      "OptionTipObject3=False", "OptionTipObject4=True",  "OptionUserSolid0=False",
      "OptionUserSolid1=False", "OptionUserSolid2=False", "OptionUserSolid3=False",
      "OptionUserSolid4=True",  "OptionUserSolid5=False", "OptionUserSolid6=False",
      "OptionUserSolid7=False", "OptionUserSolid8=False", "TextUserSolid0=Труба ∅20",
      "TextUserSolid1=Швеллер", "TextUserSolid2=Тело",    "TextUserSolid3=  a  b  ",
      "TextUserSolid4=Тело",    "TextUserSolid5=Тело",    "TextUserSolid6=Тело",
      "TextUserSolid7=Тело",    "TextUserSolid8=",        "CheckTolkoVSloe=0",
      "ComboNameSloi=Слой 1",   "CheckSummStroki=1",      "CheckSummItogo=2",
      "OptionSort0=False",      "OptionSort1=False",      "OptionSort2=True"};
  EXPECT_EQ(SectionLines(first.component, "OknoZolvex"), expected);
  // The line breaks were replaced in the stored copy only.
  EXPECT_EQ(main.Text_UserSolid(3).Text(), "  a\r\nb  ");
  EXPECT_TRUE(SectionLines(first.component, "OknoOption").empty());  // the stop saves no other

  TestWorld second;
  fs::create_directories(second.appData / "Korvane");
  fs::copy_file(first.component.vars.SettingsIniPath,
                second.appData / "Korvane" / "UniZolvex.ini");
  second.Start();
  OknoZolvex& restored = second.component.Window<OknoZolvex>();
  for (int16_t i = 0; i < 5; ++i) EXPECT_EQ(restored.Option_TipObject(i).Value(), i == 4) << i;
  for (int16_t i = 0; i < 9; ++i) EXPECT_EQ(restored.Option_UserSolid(i).Value(), i == 4) << i;
  for (int16_t i = 0; i < 3; ++i) EXPECT_EQ(restored.Option_Sort(i).Value(), i == 2) << i;
  EXPECT_EQ(restored.Text_UserSolid(0).Text(), "Труба ∅20");
  EXPECT_EQ(restored.Text_UserSolid(3).Text(), "a  b");  // blanks at both ends are lost
  EXPECT_EQ(restored.Text_UserSolid(8).Text(), "");
  EXPECT_EQ(restored.Combo_NameSloi.Text(), "Слой 1");
  EXPECT_EQ(restored.Check_SummStroki.Value(), 1);
  EXPECT_EQ(restored.Check_SummItogo.Value(), 2);
  // Restoring kind 4 raised its click, which enables the custom kinds and disables the sorts.
  EXPECT_TRUE(restored.Option_UserSolid(4).Enabled());
  EXPECT_TRUE(restored.Command_ListUserSolid(0).Enabled());
  EXPECT_FALSE(restored.Option_Sort(0).Enabled());
}

TEST(LoadIniOknoZolvex, AnEmptyFileSelectsTheFirstMemberOfEveryGroup) {
  TestWorld w;
  w.Start();
  const OknoZolvex& main = w.component.Window<OknoZolvex>();
  EXPECT_TRUE(main.Option_TipObject(0).Value());
  EXPECT_TRUE(main.Option_UserSolid(0).Value());
  EXPECT_TRUE(main.Option_Sort(0).Value());  // although the design selects no sort
  EXPECT_FALSE(main.Option_Sort(1).Value());
  const OknoOption& option = w.component.Window<OknoOption>();
  EXPECT_TRUE(option.Option_EdiniciChertej(0).Value());
  EXPECT_EQ(option.Text_Plotnost.Text(), "7850");
  EXPECT_EQ(option.Check_ProverkaObnovlenia.Value(), 1);
  EXPECT_EQ(option.Check_ObiemM3.Value(), 0);
  EXPECT_EQ(option.Check_UpdateTablica.Value(), 0);
  EXPECT_TRUE(SectionLines(w.component, "OknoOption").empty());  // nothing was written
}

TEST(LoadIniOknoZolvex, ATickedLayerFilterConnectsAndThenRestoresTheLayerName) {
  TestWorld w;
  simcad::Drawing& drawing = w.Drawing();
  drawing.AddLayer("Walls");
  drawing.AddLayer("Hidden").SetLayerOn(false);
  drawing.AddLayer("Frozen").SetFreeze(true);
  PutSetting(w, "OknoZolvex", "CheckTolkoVSloe", "1");
  PutSetting(w, "OknoZolvex", "ComboNameSloi", "Walls");
  w.Start();
  const OknoZolvex& main = w.component.Window<OknoZolvex>();
  EXPECT_TRUE(w.component.vars.CadConnected);
  EXPECT_EQ(main.Check_TolkoVSloe.Value(), 1);
  EXPECT_TRUE(main.Combo_NameSloi.Enabled());
  std::vector<std::string> layers;
  for (int16_t i = 0; i < main.Combo_NameSloi.ListCount(); ++i) {
    layers.push_back(main.Combo_NameSloi.List(i));
  }
  EXPECT_EQ(layers, (std::vector<std::string>{"0", "Walls"}));
  EXPECT_EQ(main.Combo_NameSloi.Text(), "Walls");
}

TEST(LoadIniOknoZolvex, TheStoredUserKindNameWinsOverTheLanguageText) {
  TestWorld w;
  const fs::path languages = w.componentFolder / "Languages";
  fs::create_directories(languages);
  ASSERT_TRUE(w.win.WritePrivateProfileString("Lang", "Lang", "Test", languages / "Lang.ini"));
  ASSERT_TRUE(w.win.WritePrivateProfileString("OknoZolvex", "TextUserSolid0", "Tube",
                                              languages / "Test.ini"));
  ASSERT_TRUE(w.win.WritePrivateProfileString("OknoZolvex", "TextUserSolid1", "Beam",
                                              languages / "Test.ini"));
  PutSetting(w, "OknoZolvex", "TextUserSolid0", "Труба стальная");
  w.Start();
  OknoZolvex& main = w.component.Window<OknoZolvex>();
  EXPECT_EQ(main.Text_UserSolid(0).Text(), "Труба стальная");
  EXPECT_EQ(main.Text_UserSolid(1).Text(), "Beam");
}

// The reading rules, on the settings dialog (whose controls raise nothing).
struct ReadCase {
  const char* name;
  const char* key;
  std::optional<std::string> stored;  // nullopt: the key is missing
  std::string before;                 // the control's value in its written form
  std::string after;
};

class ReadingRules : public ::testing::TestWithParam<ReadCase> {};

// The value of the control named by the key, in its written form.
std::string Current(OknoOption& o, const std::string& key) {
  if (key == "CheckSummaLayer") return std::to_string(o.Check_SummaLayer.Value());
  if (key == "OptionEdiniciChertej1") return o.Option_EdiniciChertej(1).Value() ? "True" : "False";
  return o.Text_Plotnost.Text();
}

void SetCurrent(OknoOption& o, const std::string& key, const std::string& value) {
  if (key == "CheckSummaLayer") {
    o.Check_SummaLayer.SetValue(static_cast<int16_t>(std::stoi(value)));
  } else if (key == "OptionEdiniciChertej1") {
    o.Option_EdiniciChertej(1).SetValue(value == "True");
  } else {
    o.Text_Plotnost.SetText(value);
  }
}

TEST_P(ReadingRules, ConvertByKindOrLeaveTheControlAsItWas) {
  TestWorld w(TestWorld::kNoCad);
  w.dll.ZbxGetPutPapkaINI();
  Component& c = w.component;
  OknoOption& option = c.Window<OknoOption>();
  SetCurrent(option, GetParam().key, GetParam().before);
  if (GetParam().stored) {
    ASSERT_TRUE(w.win.WritePrivateProfileString("OknoOption", GetParam().key, *GetParam().stored,
                                                c.vars.SettingsIniPath));
  }
  LoadINIOknoOption(c);
  EXPECT_EQ(Current(option, GetParam().key), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingRules,
    ::testing::Values(
        ReadCase{"CheckTicked", "CheckSummaLayer", "1", "0", "1"},
        ReadCase{"CheckGrey", "CheckSummaLayer", "2", "0", "2"},
        ReadCase{"CheckRefusedState", "CheckSummaLayer", "3", "1", "1"},
        ReadCase{"CheckLetters", "CheckSummaLayer", "ja", "1", "1"},
        ReadCase{"CheckEmpty", "CheckSummaLayer", "", "1", "0"},
        ReadCase{"CheckMissing", "CheckSummaLayer", std::nullopt, "2", "2"},
        ReadCase{"OptionLowerCaseTrue", "OptionEdiniciChertej1", "true", "False", "True"},
        ReadCase{"OptionMinusOne", "OptionEdiniciChertej1", "-1", "False", "True"},
        ReadCase{"OptionZero", "OptionEdiniciChertej1", "0", "True", "False"},
        ReadCase{"OptionEmpty", "OptionEdiniciChertej1", "", "True", "False"},
        ReadCase{"OptionOtherWord", "OptionEdiniciChertej1", "Yes", "True", "True"},
        ReadCase{"OptionMissing", "OptionEdiniciChertej1", std::nullopt, "True", "True"},
        ReadCase{"TextLettersKept", "TextPlotnost", "78a0", "7850", "78a0"},
        ReadCase{"TextTrimmedAndUnquoted", "TextPlotnost", "  \" 7 850 \"  ", "1", " 7 850 "},
        ReadCase{"TextEmpty", "TextPlotnost", "", "7850", ""},
        ReadCase{"TextMissing", "TextPlotnost", std::nullopt, "1000", "1000"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(LoadINIOknoOption, TheLaterOfTwoTrueMembersWinsAndAllFalseLeavesNone) {
  TestWorld w(TestWorld::kNoCad);
  w.dll.ZbxGetPutPapkaINI();
  Component& c = w.component;
  const std::string& file = c.vars.SettingsIniPath;
  OknoOption& option = c.Window<OknoOption>();
  for (const char* key : {"OptionEdiniciChertej0", "OptionEdiniciChertej1", "OptionEdiniciChertej2"}) {
    ASSERT_TRUE(w.win.WritePrivateProfileString("OknoOption", key, "False", file));
  }
  LoadINIOknoOption(c);
  for (int16_t i = 0; i < 3; ++i) EXPECT_FALSE(option.Option_EdiniciChertej(i).Value()) << i;

  ASSERT_TRUE(w.win.WritePrivateProfileString("OknoOption", "OptionEdiniciChertej0", "True", file));
  ASSERT_TRUE(w.win.WritePrivateProfileString("OknoOption", "OptionEdiniciChertej2", "True", file));
  LoadINIOknoOption(c);
  EXPECT_FALSE(option.Option_EdiniciChertej(0).Value());
  EXPECT_TRUE(option.Option_EdiniciChertej(2).Value());
}

TEST(SaveSection, ReportsAFileThatCannotBeWritten) {
  TestWorld w(TestWorld::kNoCad);
  Component& c = w.component;
  c.vars.SettingsIniPath = (w.appData / "missing folder" / "UniZolvex.ini").string();
  EXPECT_FALSE(SaveINIOknoOption(c));
  EXPECT_FALSE(SaveSection(c, kOknoZolvexSettings));
  EXPECT_FALSE(fs::exists(c.vars.SettingsIniPath));

  w.dll.ZbxGetPutPapkaINI();
  EXPECT_TRUE(SaveINIOknoOption(c));
}

}  // namespace
}  // namespace velmora
