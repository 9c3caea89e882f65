// The main window: what each kind option enables, the list-file buttons, the layer filter, the
// panels' resize rule and the menu.
#include <fstream>

#include <gtest/gtest.h>

#include "detailing/okno_detailing.h"
#include "detailing/okno_func_atribut.h"
#include "detailing/okno_func_leader_atribut.h"
#include "detailing/okno_leader_excel_export_import.h"
#include "host_run.h"
#include "leaders/okno_leader.h"
#include "support/test_world.h"
#include "ui/okno_o_programme.h"
#include "ui/okno_option.h"
#include "ui/okno_zolvex.h"

namespace velmora::testing {
namespace {

TEST(KindOptions, EnableTheSortOptionsForBoxesAndTheCustomControlsForTheCustomKind) {
  const std::string probe =
      "dump OknoZolvex.Option_Sort(2)\ndump OknoZolvex.Option_UserSolid(8)\n"
      "dump OknoZolvex.Text_UserSolid(8)\ndump OknoZolvex.Command_ListUserSolid(8)\n";
  HostRun run("", probe + "click OknoZolvex.Option_TipObject(4)\n" + probe +
                      "click OknoZolvex.Option_TipObject(2)\n" + probe +
                      "click OknoZolvex.Option_TipObject(0)\n" + probe);
  ASSERT_EQ(run.status, 0) << run.err;
  auto flags = [&](size_t probeIndex) {
    std::vector<bool> disabled;
    for (size_t k = 0; k < 4; ++k) {
      disabled.push_back(run.Dump(probeIndex * 4 + k)[0].find("[disabled]") != std::string::npos);
    }
    return disabled;
  };
  // Sort option, custom option, name box, list button: disabled or not.
  EXPECT_EQ(flags(0), (std::vector<bool>{false, true, false, true}));  // design: kind 0
  EXPECT_EQ(flags(1), (std::vector<bool>{true, false, false, false}));  // custom kind
  EXPECT_EQ(flags(2), (std::vector<bool>{true, true, true, true}));     // sheet kind
  EXPECT_EQ(flags(3), (std::vector<bool>{false, true, true, true}));    // box kind again
}

TEST(ListFileButtons, OpenAnExistingListAndNameAMissingOne) {
  HostRun run("",
              "click OknoZolvex.Option_TipObject(4)\nclick OknoZolvex.Command_ListUserSolid(0)\n"
              "click OknoZolvex.Command_ListUserSolid(4)\n",
              {}, {{"component/List/User1.ini", "[User1]\n"}});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::filesystem::path list = run.dir / "component" / "List";
  EXPECT_EQ(run.LinesStartingWith("shell: "),
            std::vector<std::string>{"shell: open " + (list / "User1.ini").string()});
  EXPECT_EQ(run.LinesStartingWith("msgbox: "),
            std::vector<std::string>{"msgbox: Velmora | File not found. - " +
                                     (list / "User5.ini").string() + " | 16"});
}

// The three answers of the list button: a file opened in its program, a file type with no
// program (31), a missing file.
struct ListCase {
  const char* name;
  bool fileExists;
  int32_t shellAnswer;
  bool opened;           // the shell was asked to open the file
  const char* boxSuffix;  // after MsgText0030, or nullptr for no box
};

class ListFileButton : public ::testing::TestWithParam<ListCase> {};

TEST_P(ListFileButton, OpensTheFileOrSaysWhy) {
  const ListCase& p = GetParam();
  TestWorld w;
  std::filesystem::create_directories(w.componentFolder / "List");
  const std::filesystem::path user3 = w.componentFolder / "List" / "User3.ini";
  if (p.fileExists) std::ofstream(user3) << "[User3]\n";
  w.Start();
  w.dll.ZbxShow("", "");
  w.win.SetShellExecuteResult(p.shellAnswer);
  OknoZolvex& z = w.component.Window<OknoZolvex>();
  ASSERT_TRUE(z.Option_TipObject(4).Click());
  ASSERT_TRUE(z.Command_ListUserSolid(2).Click());

  if (p.opened) {
    ASSERT_EQ(w.win.ShellExecutes().size(), 1u);
    EXPECT_EQ(w.win.ShellExecutes()[0],
              (win::ShellExecuteCall{"open", user3.string(), "", w.componentFolder.string(), 1}));
  } else {
    EXPECT_TRUE(w.win.ShellExecutes().empty());
  }
  if (p.boxSuffix == nullptr) {
    EXPECT_TRUE(w.Boxes().empty());
  } else {
    ASSERT_EQ(w.Boxes().size(), 1u);
    const std::string suffix = std::string(p.boxSuffix) == "path" ? " - " + user3.string() : "";
    EXPECT_EQ(w.Boxes()[0],
              (win::MessageBoxCall{w.component.vars.MsgText0030 + suffix, 16, "Velmora test"}));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ListFileButton,
                         ::testing::Values(ListCase{"Opened", true, 42, true, nullptr},
                                           ListCase{"NoProgram", true, 31, true, ""},
                                           ListCase{"OtherShellFailure", true, 2, true, nullptr},
                                           ListCase{"Missing", false, 42, false, "path"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(LayerFilter, ListsOnlyTheLayersThatAreOnAndThawed) {
  const std::string drawing = DrawingOf(
      {BoxAt(0, 10, 10, 10)},
      R"({"name": "A", "color": 1}, {"name": "Off", "on": false}, {"name": "Frozen", "frozen": true})");
  HostRun run(drawing, "dump OknoZolvex.Combo_NameSloi\nclick OknoZolvex.Check_TolkoVSloe\n"
                       "dump OknoZolvex.Combo_NameSloi\nset OknoZolvex.Combo_NameSloi A\n"
                       "click OknoZolvex.Check_TolkoVSloe\ndump OknoZolvex.Combo_NameSloi\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.Dump(0), std::vector<std::string>{" [disabled]"});
  // Layer "0" is in every drawing; the layer that is off and the frozen one are left out.
  EXPECT_EQ(run.Dump(1), (std::vector<std::string>{"", "  [0] 0", "  [1] A"}));
  // Cleared again: disabled, with its text and list kept.
  EXPECT_EQ(run.Dump(2), (std::vector<std::string>{"A [disabled]", "  [0] 0", "  [1] A"}));
}

TEST(MainWindowResize, KeepsTheSelectionAndExportFramesAtTheRightEdge) {
  TestWorld w;
  w.Start();
  OknoZolvex& z = w.component.Window<OknoZolvex>();
  // The panels have a border of 30 twips on each side: a window 5060 wide gives them an inner
  // width of 5000.
  w.dll.ZbxResize(5060, 8000);
  ASSERT_EQ(z.PictureVerh.ScaleWidth(), 5000);
  EXPECT_EQ(z.Frame_KnopkiPoisk.Left(), 5000 - 3735 - 50);
  EXPECT_EQ(z.Frame_KnopkiCAD.Left(), 5000 - 4575 - 50);
  // The middle panel takes the whole width and the grid the panel's inside.
  EXPECT_EQ(z.PictureLeft.Width(), z.ScaleWidth());
  EXPECT_EQ(z.Tablica.Width(), z.PictureLeft.ScaleWidth());
}

TEST(Menu, OpensEachWindowAsItsItemSays) {
  TestWorld w;
  w.Start();
  w.dll.ZbxShow("", "");
  OknoZolvex& z = w.component.Window<OknoZolvex>();
  struct Owned {
    forms::MenuItem& item;
    forms::Form& window;
  };
  for (Owned o : {Owned{z.mnuLeader, w.component.Window<OknoLeader>()},
                  Owned{z.mnuDetailing, w.component.Window<OknoDetailing>()},
                  Owned{z.mnuExcelExportImport, w.component.Window<OknoLeaderExcelExportImport>()},
                  Owned{z.mnuFunctionLeaderAtribut, w.component.Window<OknoFuncLeaderAtribut>()},
                  Owned{z.mnuFunctionAtribut, w.component.Window<OknoFuncAtribut>()}}) {
    ASSERT_TRUE(o.item.Click()) << o.item.Name();
    EXPECT_TRUE(o.window.Visible()) << o.item.Name();
    EXPECT_EQ(o.window.Owner(), &z) << o.item.Name();
    EXPECT_FALSE(o.window.IsShownModal()) << o.item.Name();
  }
  EXPECT_TRUE(z.Enabled());

  // The settings dialog: modeless without an owner, the main window disabled meanwhile.
  ASSERT_TRUE(z.mnuOption.Click());
  OknoOption& option = w.component.Window<OknoOption>();
  EXPECT_TRUE(option.Visible());
  EXPECT_EQ(option.Owner(), nullptr);
  EXPECT_FALSE(z.Enabled());
}

TEST(Menu, TheAboutBoxIsModalAndDisablesTheMainWindow) {
  TestWorld w;
  w.Start();
  w.dll.ZbxShow("", "");
  OknoZolvex& z = w.component.Window<OknoZolvex>();
  // Nothing is scheduled, so the modal show ends at once with the box still up (a person
  // would have had to close it).
  ASSERT_TRUE(z.mnuAbout.Click());
  OknoOProgramme& about = w.component.Window<OknoOProgramme>();
  EXPECT_TRUE(about.Visible());
  EXPECT_EQ(w.forms.AbandonedModalShows(), std::vector<std::string>{"OknoOProgramme"});
  EXPECT_EQ(about.Owner(), nullptr);
  EXPECT_FALSE(z.Enabled());
}

}  // namespace
}  // namespace velmora::testing
