// The two attribute windows as a person meets them: their texts with and without a language
// file, the multileader window's stored options, the list buttons and the close rule.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "detailing/okno_func_atribut.h"
#include "detailing/okno_func_leader_atribut.h"
#include "platform/win/services.h"
#include "support/test_world.h"

namespace velmora::testing {
namespace {

namespace fs = std::filesystem;

// Returns void because ASSERT_TRUE needs that. A failed write therefore ends only this helper, and
// the calling test goes on.
void Put(TestWorld& w, const fs::path& file, const std::string& section, const std::string& key,
         const std::string& value) {
  fs::create_directories(file.parent_path());
  ASSERT_TRUE(w.win.WritePrivateProfileString(section, key, value, file));
}

TEST(AtributWindowTexts, ThreeMultileaderTextsComeFromTheBlockWindowsSection) {
  TestWorld w(TestWorld::kNoCad);
  const fs::path languages = w.componentFolder / "Languages";
  // Lang.ini names the language and the texts stand in the file of that name, so the value "Test"
  // here and the file name Test.ini below must agree. All of it is written before Start.
  Put(w, languages / "Lang.ini", "Lang", "Lang", "Test");
  const fs::path file = languages / "Test.ini";
  // Read from the multileader window's own section: no effect.
  Put(w, file, "OknoFuncLeaderAtribut", "CheckORNameAtribute", "Oder");
  Put(w, file, "OknoFuncAtribut", "TXTStartRows", "Erste Zeile");
  // The same key stands in both sections with different values, so a window that read the other
  // one's section would show the wrong text.
  Put(w, file, "OknoFuncAtribut", "TXTRazdelitel", "Trenner (Blöcke):");
  Put(w, file, "OknoFuncLeaderAtribut", "TXTRazdelitel", "Trenner:");
  Put(w, file, "OknoFuncLeaderAtribut", "OptionSelectMetod1", "Aus Excel");
  w.Start();

  auto& leader = w.component.Window<OknoFuncLeaderAtribut>();
  auto& block = w.component.Window<OknoFuncAtribut>();
  // "Or" is the English fallback: neither the "Oder" written to the multileader section nor the
  // built-in "Или", which shows when there is no language file.
  EXPECT_EQ(leader.Check_ORNameAtribute.Caption(), "Or");
  EXPECT_EQ(leader.TXT_StartRows.Caption(), "Erste Zeile");
  // This label takes neither of the two TXTRazdelitel texts; it falls back to English because the
  // file has no text for it.
  EXPECT_EQ(leader.TXT_RazdelitelExcel.Caption(), "Delimiter:");
  EXPECT_EQ(leader.TXT_Razdelitel.Caption(), "Trenner:");
  EXPECT_EQ(leader.Option_SelectMetod(1).Caption(), "Aus Excel");
  EXPECT_EQ(block.TXT_Razdelitel.Caption(), "Trenner (Blöcke):");
  // A key the file lacks gives the English text, which differs from the built-in one here.
  EXPECT_EQ(block.TXT_ZamenaAtribut2.Caption(), "1=Attribute 1;:;New Value;:;Attribute 2");
  // Texts without a key keep their design texts.
  EXPECT_EQ(leader.Label1.Caption(), "Find Value Atribute");
  EXPECT_EQ(leader.TXT_ZamenaAtribut5.Caption(), "Find Value Atribute;Name Atribute;New Value");
}

TEST(AtributWindowTexts, WithoutALanguageFileTheWindowsShowTheirBuiltInTexts) {
  TestWorld w(TestWorld::kNoCad);
  w.Start();
  auto& leader = w.component.Window<OknoFuncLeaderAtribut>();
  auto& block = w.component.Window<OknoFuncAtribut>();
  EXPECT_EQ(block.Caption(), "Обработка атрибутов");
  // Without a language file the English fallback plays no part either: it would read "1=Attribute
  // 1;:;New Value;:;Attribute 2", as in the test above.
  EXPECT_EQ(block.TXT_ZamenaAtribut2.Caption(), "Attribute 1;New Value;Attribute 2");
  EXPECT_EQ(leader.Caption(), "Изменить атрибуты в мультивыноске");
  EXPECT_EQ(leader.Check_ORNameAtribute.Caption(), "Или");
  EXPECT_EQ(leader.Label3.Caption(), "New Value");
}

// The 13 stored options as a person sets them, and as the first start shows them.
void ExpectDesignOptions(OknoFuncLeaderAtribut& o) {
  // Serves as the expected state both for a first start and for a start after unsaved changes, so
  // it has to differ from what ChangeOptions sets.
  EXPECT_TRUE(o.Option_SelectMetod(0).Value());
  EXPECT_FALSE(o.Option_SelectMetod(1).Value());
  EXPECT_EQ(o.Text_Razdelitel.Text(), ";");
  EXPECT_EQ(o.Text_StolbecFindValueAtribute.Text(), "A");
  EXPECT_EQ(o.Text_StolbecNameAtribute.Text(), "B");
  EXPECT_EQ(o.Text_StolbecNewValue1.Text(), "C");
  EXPECT_EQ(o.Text_StolbecNewValue2.Text(), "D");
  EXPECT_EQ(o.Text_StolbecNewValue3.Text(), "E");
  EXPECT_EQ(o.Text_StolbecNewValue4.Text(), "F");
  EXPECT_EQ(o.Check_ORNameAtribute.Value(), 0);
  EXPECT_EQ(o.Text_AllStolbecNameAtribute.Text(), "Typ");
  // The start reads every key with the control's value as the default, which comes back
  // with its blanks.
  EXPECT_EQ(o.Text_RazdelitelExcel.Text(), " - ");
  EXPECT_EQ(o.Text_StartRows.Text(), "1");
}

// Each value set here differs from the design one, except the " - " of Text_RazdelitelExcel. A
// default read at the next start can therefore not pass for a stored value; for " - " the lost
// blanks show that it was stored.
void ChangeOptions(OknoFuncLeaderAtribut& o) {
  // Only the second option is set; the first is expected to go off with it, which the save test
  // checks after the restart.
  o.Option_SelectMetod(1).SetValue(true);
  o.Text_Razdelitel.SetText("|");
  o.Text_StolbecFindValueAtribute.SetText("B");
  o.Text_StolbecNameAtribute.SetText("C");
  o.Text_StolbecNewValue1.SetText("D");
  // An emptied column must come back empty and not as its default "D".
  o.Text_StolbecNewValue2.SetText("");
  o.Text_StolbecNewValue3.SetText("G");
  o.Text_StolbecNewValue4.SetText("H");
  o.Check_ORNameAtribute.SetValue(1);
  o.Text_AllStolbecNameAtribute.SetText("Позиция");
  o.Text_RazdelitelExcel.SetText(" - ");
  o.Text_StartRows.SetText("3");
}

TEST(LeaderAtributSettings, TheSaveButtonKeepsTheOptionsForTheNextStart) {
  TestWorld first(TestWorld::kNoCad);
  first.Start();
  auto& o = first.component.Window<OknoFuncLeaderAtribut>();
  // Checked before the change, so that the values found after the restart can only come from the
  // save.
  ExpectDesignOptions(o);
  ChangeOptions(o);
  o.Show();
  ASSERT_TRUE(o.Command_Save.Click());
  ASSERT_FALSE(first.Boxes().empty());
  EXPECT_EQ(first.Boxes().back().text, first.component.vars.MsgText0051);
  EXPECT_EQ(first.Boxes().back().buttons, 65);
  first.dll.ZbxStop();

  TestWorld second(TestWorld::kNoCad);
  // The second world gets the first one's settings folder. This has to happen before Start,
  // because the start is what reads the options.
  second.win.SetEnvironmentVariable("APPDATA", first.appData.string());
  second.Start();
  auto& r = second.component.Window<OknoFuncLeaderAtribut>();
  EXPECT_FALSE(r.Option_SelectMetod(0).Value());
  EXPECT_TRUE(r.Option_SelectMetod(1).Value());
  EXPECT_EQ(r.Text_Razdelitel.Text(), "|");
  EXPECT_EQ(r.Text_StolbecFindValueAtribute.Text(), "B");
  EXPECT_EQ(r.Text_StolbecNameAtribute.Text(), "C");
  EXPECT_EQ(r.Text_StolbecNewValue1.Text(), "D");
  EXPECT_EQ(r.Text_StolbecNewValue2.Text(), "");
  EXPECT_EQ(r.Text_StolbecNewValue3.Text(), "G");
  EXPECT_EQ(r.Text_StolbecNewValue4.Text(), "H");
  EXPECT_EQ(r.Check_ORNameAtribute.Value(), 1);
  EXPECT_EQ(r.Text_AllStolbecNameAtribute.Text(), "Позиция");
  // The store keeps no blanks at the ends of a value.
  EXPECT_EQ(r.Text_RazdelitelExcel.Text(), "-");
  EXPECT_EQ(r.Text_StartRows.Text(), "3");
}

TEST(LeaderAtributSettings, ClosingAndStoppingDoNotSave) {
  TestWorld first(TestWorld::kNoCad);
  first.Start();
  auto& o = first.component.Window<OknoFuncLeaderAtribut>();
  o.Show();
  // The changes are made after Show and left unsaved, so both the close and the stop that follow
  // have something they could wrongly store.
  ChangeOptions(o);
  EXPECT_FALSE(o.UserClose());  // only hidden
  EXPECT_FALSE(o.Visible());
  // The typed value survives the hiding, so the window still holds the changed options when the
  // component stops.
  EXPECT_EQ(o.Text_StartRows.Text(), "3");
  first.dll.ZbxStop();

  TestWorld second(TestWorld::kNoCad);
  second.win.SetEnvironmentVariable("APPDATA", first.appData.string());
  second.Start();
  // One check covers both ways out: had either the close or the stop saved, the design values
  // would be gone here.
  ExpectDesignOptions(second.component.Window<OknoFuncLeaderAtribut>());
}

// The list button of either window: which file it opens and what it says when it cannot.
struct ListButtonCase {
  const char* name;
  bool multileader;
};

class AtributListButton : public ::testing::TestWithParam<ListButtonCase> {
 protected:
  // `w` is declared last but is already built when the constructor body runs, so each test starts
  // with a running component.
  AtributListButton() { w.Start(); }
  // The two windows are different types, hence the two branches. A failed ASSERT leaves only
  // Press, so the test checks the outcome itself after each call.
  void Press() {
    if (GetParam().multileader) {
      auto& window = w.component.Window<OknoFuncLeaderAtribut>();
      window.Show();
      ASSERT_TRUE(window.Command_ListAtribut.Click());
    } else {
      auto& window = w.component.Window<OknoFuncAtribut>();
      window.Show();
      ASSERT_TRUE(window.Command_ListAtribut.Click());
    }
  }
  std::string Path() const {
    return GetParam().multileader ? w.component.vars.ListReplaceAtributLeaderPath
                                  : w.component.vars.ListRAtributPath;
  }
  TestWorld w{TestWorld::kNoCad};
};

// Three presses in one world go through the three outcomes: no file, file opened, no program for
// the file. The recorded boxes and shell calls add up over the presses, so the counts to expect
// are 1, 1 and 2 boxes.
TEST_P(AtributListButton, OpensTheListFileOrSaysWhyNot) {
  const SharedState& v = w.component.vars;
  EXPECT_EQ(fs::path(Path()).filename(),
            GetParam().multileader ? "ReplaceAtributLeader.ini" : "RAtribut.ini");
  Press();
  ASSERT_EQ(w.Boxes().size(), 1u);
  EXPECT_EQ(w.Boxes()[0], (win::MessageBoxCall{v.MsgText0030 + " - " + Path(), 16, v.NameProgram}));
  // With the file missing, the shell is not even asked to open it.
  EXPECT_TRUE(w.win.ShellExecutes().empty());

  // The folder is made first because an ofstream creates none. The stream is a temporary, so the
  // file is closed and on disk before the next press.
  fs::create_directories(fs::path(Path()).parent_path());
  std::ofstream(Path()) << "\xFF\xFE";
  Press();
  // Still the one box of the first press: a successful opening says nothing.
  EXPECT_EQ(w.Boxes().size(), 1u);
  ASSERT_EQ(w.win.ShellExecutes().size(), 1u);
  EXPECT_EQ(w.win.ShellExecutes()[0],
            (win::ShellExecuteCall{"open", Path(), "", w.componentFolder.string(), 1}));

  // The file is still there, so this time the refusal comes from the shell.
  w.win.SetShellExecuteResult(win::kShellNoAssociation);
  Press();
  ASSERT_EQ(w.Boxes().size(), 2u);
  // The path is left out here, unlike in the box for a missing file, which tells the two failures
  // apart.
  EXPECT_EQ(w.Boxes()[1], (win::MessageBoxCall{v.MsgText0030, 16, v.NameProgram}));
}

INSTANTIATE_TEST_SUITE_P(Windows, AtributListButton,
                         ::testing::Values(ListButtonCase{"BlockAttributes", false},
                                           ListButtonCase{"MultileaderAttributes", true}),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace velmora::testing
