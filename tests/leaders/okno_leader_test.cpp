// The leader window: its first-start state, its settings section written by the Save button
// and by a close with auto-save, read back by a fresh component, and its texts.
#include "leaders/okno_leader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "settings/unicode_files.h"
#include "support/settings_file.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using testing::TestWorld;
namespace fs = std::filesystem;

using testing::SectionLines;

// A second component started on the settings file of the first.
void StartOnSettingsOf(TestWorld& next, TestWorld& first) {
  // The path is built from the appData folder because next has not been started yet. The file must
  // be in place before Start, so that the component comes up on the settings of first and not on
  // its own first-start state.
  const fs::path file = next.appData / "Korvane" / "UniZolvex.ini";
  fs::create_directories(file.parent_path());
  // Takes the file as it is on disk now: whatever first should hand over must be saved before this
  // call. copy_file throws if the source is missing, which fails the test.
  fs::copy_file(first.component.vars.SettingsIniPath, file, fs::copy_options::overwrite_existing);
  next.Start();
}

// Index of the first selected button in the group, or -1 when none is selected. Since -1 matches
// no real index, a group with nothing chosen fails the comparisons below.
int Chosen(const forms::ControlArray<forms::OptionButton>& group) {
  for (int16_t i = 0; i < group.Count(); ++i) {
    if (group(i).Value()) return i;
  }
  return -1;
}

TEST(OknoLeader, FirstStartHasTheDesignOptions) {
  TestWorld w;
  w.Start();
  OknoLeader& leader = w.component.Window<OknoLeader>();
  // Indexes count from 0, so 1 is the second button of its group.
  EXPECT_EQ(Chosen(leader.Option_SolidOrBlock), 1);
  EXPECT_EQ(Chosen(leader.Option_BlockName), 0);
  EXPECT_EQ(Chosen(leader.Option_StringParam), 6);
  EXPECT_EQ(Chosen(leader.Option_StringTag1Param), 5);
  EXPECT_EQ(Chosen(leader.Option_StringTag2Param), 5);
  EXPECT_EQ(leader.Text_StepLeader.Text(), "10");
  EXPECT_EQ(leader.Check_InsertPoint.Value(), 1);
  EXPECT_EQ(leader.Check_Zoom.Value(), 1);
  EXPECT_EQ(leader.Check_AutoSave.Value(), 0);
  EXPECT_EQ(leader.Text_Razdelitel.Text(), ";");
  EXPECT_EQ(leader.Text_ObrabotkaTagAttribut1.Text(), "Tag1");
  EXPECT_EQ(leader.Text_ObrabotkaTagAttribut2.Text(), "Tag1");
  EXPECT_EQ(leader.Text_NameLayerIsertText.Text(), "D_TEXT");
  // Built-in texts without a language file, the key-less captions too.
  EXPECT_EQ(leader.Caption(), "Выноски");
  EXPECT_EQ(leader.Check_LeaderListNameBlock.Caption(), "Список - если имя содержит");
  EXPECT_EQ(leader.Frame2.Caption(), "Tag2");
}

TEST(SaveIniOknoLeader, TheSaveButtonWritesEveryOptionAndAFreshStartRestoresThem) {
  TestWorld first;
  first.Start();
  OknoLeader& leader = first.component.Window<OknoLeader>();
  // The values set here differ from the first-start ones wherever that test names them
  // (SolidOrBlock 0 against 1, BlockName 2 against 0, StringParam 3 against 6), so a setting that
  // was not restored cannot pass for a restored one.
  leader.Option_SolidOrBlock(0).SetValue(true);
  leader.Option_BlockName(2).SetValue(true);
  leader.Check_InsertPoint.SetValue(0);
  leader.Check_Repeat.SetValue(1);
  leader.Option_StringParam(3).SetValue(true);
  leader.Option_StringTag1Param(0).SetValue(true);
  leader.Option_StringTag2Param(6).SetValue(true);
  leader.Check_ListNameBlockTag2.SetValue(1);
  // Cyrillic letters, and a space in the next value, must survive the trip through the file.
  leader.Text_SelectBlockName.SetText("Опора");
  leader.Text_StringParam2.SetText("Значение 2");
  leader.Text_Razdelitel.SetText("|");
  leader.Text_ObrabotkaTagAttribut2.SetText("POS");
  leader.Check_TolkoAttributPusto.SetValue(1);
  leader.Command_Save.onClick();
  // ASSERT rather than EXPECT: the next check reads element 0, which exists only if a box was
  // recorded.
  ASSERT_EQ(first.Boxes().size(), 1u);
  EXPECT_EQ(first.Boxes()[0], (win::MessageBoxCall{first.component.vars.MsgText0051, 65,
                                                    first.component.vars.NameProgram}));

  const std::vector<std::string> lines = SectionLines(first.component, "OknoLeader");
  // Stops the test before the fixed positions below are read from a shorter list.
  ASSERT_EQ(lines.size(), 51u);
  EXPECT_EQ(lines.front(), "OptionSolidOrBlock0=True");
  // The positions pin the order of the section: a key added ahead of these shifts them. An option
  // button has a line of its own ending in True, a check box is written as a number.
  EXPECT_EQ(lines[4], "OptionBlockName2=True");
  EXPECT_EQ(lines[9], "CheckInsertPoint=0");
  EXPECT_EQ(lines.back(), "CheckTolkoAttributPusto=1");

  TestWorld next;
  StartOnSettingsOf(next, first);
  OknoLeader& restored = next.component.Window<OknoLeader>();
  EXPECT_EQ(Chosen(restored.Option_SolidOrBlock), 0);
  EXPECT_EQ(Chosen(restored.Option_BlockName), 2);
  EXPECT_EQ(restored.Check_InsertPoint.Value(), 0);
  EXPECT_EQ(restored.Check_Repeat.Value(), 1);
  EXPECT_EQ(Chosen(restored.Option_StringParam), 3);
  EXPECT_EQ(Chosen(restored.Option_StringTag1Param), 0);
  EXPECT_EQ(Chosen(restored.Option_StringTag2Param), 6);
  EXPECT_EQ(restored.Check_ListNameBlockTag2.Value(), 1);
  EXPECT_EQ(restored.Text_SelectBlockName.Text(), "Опора");
  EXPECT_EQ(restored.Text_StringParam2.Text(), "Значение 2");
  EXPECT_EQ(restored.Text_Razdelitel.Text(), "|");
  // Left untouched above, so it keeps its first-start text while its neighbour comes back as POS;
  // mixing up the two keys would show here.
  EXPECT_EQ(restored.Text_ObrabotkaTagAttribut1.Text(), "Tag1");
  EXPECT_EQ(restored.Text_ObrabotkaTagAttribut2.Text(), "POS");
  EXPECT_EQ(restored.Check_TolkoAttributPusto.Value(), 1);
  // Every written line reads back to the same line.
  EXPECT_EQ(SectionLines(next.component, "OknoLeader"), lines);
}

TEST(SaveIniOknoLeader, AFailedWriteIsNotReportedAsSaved) {
  TestWorld w;
  w.Start();
  // The settings file's folder is replaced by a file: nothing can be written there.
  const fs::path folder = fs::path(w.component.vars.SettingsIniPath).parent_path();
  // The folder has to go first, as a file cannot take its name while it exists. The stream below
  // is a temporary, so the file is closed before the button is clicked.
  fs::remove_all(folder);
  { std::ofstream(folder) << "x"; }
  w.component.Window<OknoLeader>().Command_Save.onClick();
  ASSERT_EQ(w.Boxes().size(), 1u);
  EXPECT_EQ(w.Boxes()[0].buttons, 16);
  // MsgText0051 is the text shown after a successful save, so it must not appear here.
  EXPECT_NE(w.Boxes()[0].text, w.component.vars.MsgText0051);
}

TEST(OknoLeader, ClosingSavesOnlyWithAutoSaveAndOnlyHides) {
  TestWorld first;
  first.Start();
  OknoLeader& leader = first.component.Window<OknoLeader>();
  leader.Show();
  leader.Text_StepLeader.SetText("20");
  EXPECT_FALSE(leader.UserClose());
  // Auto-save is still off, so the changed step lives only in the window and the section stays
  // empty.
  EXPECT_TRUE(SectionLines(first.component, "OknoLeader").empty());

  // The step stays at 20 from before the first close; only the auto-save option changes, so the
  // second close is what writes it.
  leader.Check_AutoSave.SetValue(1);
  EXPECT_FALSE(leader.UserClose());
  EXPECT_TRUE(leader.IsLoaded());
  EXPECT_FALSE(leader.Visible());
  TestWorld next;
  StartOnSettingsOf(next, first);
  EXPECT_EQ(next.component.Window<OknoLeader>().Text_StepLeader.Text(), "20");
  // The option itself is saved too, so auto-save stays on after the next start.
  EXPECT_EQ(next.component.Window<OknoLeader>().Check_AutoSave.Value(), 1);
}

TEST(OknoLeader, StoppingTheComponentSavesWithAutoSave) {
  TestWorld first;
  first.Start();
  OknoLeader& leader = first.component.Window<OknoLeader>();
  leader.Check_AutoSave.SetValue(1);
  leader.Text_StepLeader.SetText("-5");
  // The window is never closed by the user here, so the save has to come from the stop, and it
  // must be done before the file is copied for next.
  first.dll.ZbxStop();
  TestWorld next;
  StartOnSettingsOf(next, first);
  // The negative step comes back exactly as entered.
  EXPECT_EQ(next.component.Window<OknoLeader>().Text_StepLeader.Text(), "-5");
}

}  // namespace
}  // namespace velmora
