// The component's public class and its start-up, driven the way the launcher drives it.
#include "host/zolvex_dll.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "detailing/okno_detailing.h"
#include "detailing/okno_func_atribut.h"
#include "detailing/okno_func_leader_atribut.h"
#include "detailing/okno_leader_excel_export_import.h"
#include "leaders/okno_leader.h"
#include "support/test_world.h"
#include "ui/okno_apimsh_flex_grid.h"
#include "ui/okno_lang.h"
#include "ui/okno_news.h"
#include "ui/okno_o_programme.h"
#include "ui/okno_obnovlenie.h"
#include "ui/okno_option.h"
#include "ui/okno_process.h"
#include "ui/okno_zolvex.h"

namespace velmora {
namespace {

using testing::TestWorld;

// Every window of the component with its name, the language window included.
std::vector<forms::Form*> AllWindows(Component& c) {
  // A window class missing from this list of thirteen is simply not looked at by the start test,
  // so a new window has to be added by hand. The pointers refer to windows the component hands out
  // by reference, so keep them no longer than the component.
  return {&c.Window<OknoAPIMSHFlexGrid>(), &c.Window<OknoObnovlenie>(),
          &c.Window<OknoOProgramme>(),     &c.Window<OknoProcess>(),
          &c.Window<OknoZolvex>(),         &c.Window<OknoOption>(),
          &c.Window<OknoLeader>(),         &c.Window<OknoDetailing>(),
          &c.Window<OknoFuncAtribut>(),    &c.Window<OknoFuncLeaderAtribut>(),
          &c.Window<OknoLeaderExcelExportImport>(), &c.Window<Okno_News>(),
          &c.Window<OknoLang>()};
}

// The six windows that only hide themselves while the component runs.
std::vector<forms::Form*> HidingWindows(Component& c) {
  // These six are also in AllWindows. A window that starts or stops hiding on close moves in or
  // out of this list only.
  return {&c.Window<OknoLeader>(),      &c.Window<OknoDetailing>(),
          &c.Window<OknoFuncAtribut>(), &c.Window<OknoFuncLeaderAtribut>(),
          &c.Window<OknoLeaderExcelExportImport>(), &c.Window<Okno_News>()};
}

TEST(ZbxStart, FillsTheSharedStateAndLoadsEveryWindowButTheLanguageOneHidden) {
  TestWorld w;
  w.Start("Velmora Pro", "rUS");
  const SharedState& v = w.component.vars;
  EXPECT_EQ(v.NameProgram, "Velmora Pro");
  // The odd letter case is deliberate input: the language must be stored as it was passed, with no
  // change of case.
  EXPECT_EQ(v.LangPrograma, "rUS");
  EXPECT_EQ(v.VersionNumber, "1.3");
  EXPECT_EQ(v.VersionCaption, "Version 1.3");
  EXPECT_FALSE(v.ProgramStopping);

  const std::filesystem::path list = w.componentFolder / "List";
  // Appending an empty path part gives the folder a trailing separator, which the stored path must
  // have; without it the comparison fails.
  EXPECT_EQ(v.LanguagesPath, (w.componentFolder / "Languages" / "").string());
  EXPECT_EQ(v.LangIniPath, (w.componentFolder / "Languages" / "Lang.ini").string());
  EXPECT_EQ(v.ListRAtributPath, (list / "RAtribut.ini").string());
  EXPECT_EQ(v.ListLeaderAtributPath, (list / "LeaderAtribut.ini").string());
  EXPECT_EQ(v.ListLeaderNameBlockPath, (list / "LeaderNameBlock.ini").string());
  EXPECT_EQ(v.ListReplaceAtributLeaderPath, (list / "ReplaceAtributLeader.ini").string());
  EXPECT_EQ(v.ListUser1Path, (list / "User1.ini").string());
  EXPECT_EQ(v.ListUser5Path, (list / "User5.ini").string());
  EXPECT_EQ(v.ListUser9Path, (list / "User9.ini").string());

  // kTempColumns holds pointers to members of the shared state, and each member must equal its own
  // position in the array: entry 0 holds 0, entry 1 holds 1. Reordering the array without the
  // numbers breaks this.
  for (size_t i = 0; i < kTempColumns.size(); ++i) {
    EXPECT_EQ(v.*kTempColumns[i], static_cast<int32_t>(i));
  }
  // No language folder: the built-in Russian message texts.
  for (const MessageText& m : kMessageTexts) EXPECT_EQ(v.*m.text, m.russian) << m.key;

  // AllWindows asks for the language window too, and it still counts as not loaded below, so
  // asking for a window does not load it.
  for (forms::Form* f : AllWindows(w.component)) {
    SCOPED_TRACE(f->Name());
    EXPECT_EQ(f->IsLoaded(), f->Name() != "OknoLang");
    EXPECT_FALSE(f->Visible());
  }
}

TEST(ZbxStart, LeavesAnEmptyWorkTableOf22ColumnsAnd2Rows) {
  TestWorld w;
  w.Start();
  const flexgrid::Grid& temp = w.component.Window<OknoZolvex>().Tablica_Temp;
  EXPECT_EQ(temp.Cols(), 22);
  EXPECT_EQ(temp.Rows(), 2);
  // Only row 1 is checked for blanks; nothing is claimed here about the texts of row 0.
  for (int32_t col = 0; col < temp.Cols(); ++col) EXPECT_EQ(temp.TextMatrix(1, col), "");
}

TEST(ZbxStart, WindowsThatReadTheNameAtLoadShowIt) {
  TestWorld w;
  w.Start("Velmora Pro", "Eng");
  auto& about = w.component.Window<OknoOProgramme>();
  EXPECT_EQ(about.TXTName.Caption(), "Velmora Pro");
  EXPECT_EQ(about.TXT_Version.Caption(), "Version 1.3");
  auto& process = w.component.Window<OknoProcess>();
  EXPECT_EQ(process.Caption(), "Velmora Pro");
  EXPECT_TRUE(process.Topmost());
  EXPECT_EQ(process.ProgressBar.Max(), 1);
  EXPECT_EQ(process.ProgressBar.Value(), 0);
}

TEST(ZbxParent, BeforeStartCreatesAndLoadsTheMainWindow) {
  TestWorld w;
  // There is no Start before this call, so ZbxParent has to bring the main window up by itself.
  const int32_t handle = w.dll.ZbxParent();
  EXPECT_NE(handle, 0);
  auto& main = w.component.Window<OknoZolvex>();
  EXPECT_TRUE(main.IsLoaded());
  EXPECT_FALSE(main.Visible());
  EXPECT_EQ(main.hWnd(), handle);
  // A second call must find the same window again; a different handle would mean that another one
  // had been made.
  EXPECT_EQ(w.dll.ZbxParent(), handle);
}

TEST(ZbxShowAndResize, ShowModelessAndLayTheMainWindowOut) {
  TestWorld w;
  w.Start();
  w.dll.ZbxShow("", "");
  auto& main = w.component.Window<OknoZolvex>();
  EXPECT_TRUE(main.Visible());
  EXPECT_FALSE(main.IsShownModal());
  EXPECT_EQ(main.Owner(), nullptr);

  // Moved off the origin first, so that the zeros checked below can only come from ZbxResize.
  main.Move(300, 200);
  // A borderless window of 5060 twips: each panel's inner width is 5060 - 2 * 30 = 5000.
  w.dll.ZbxResize(5060, 7000);
  EXPECT_EQ(main.Left(), 0);
  EXPECT_EQ(main.Top(), 0);
  EXPECT_EQ(main.Width(), 5060);
  EXPECT_EQ(main.Height(), 7000);
  EXPECT_EQ(main.PictureLeft.Width(), 5060);
  // 7000 - 1875 - 900 leaves 4225 twips for the panel's height, while its width is the full 5060.
  EXPECT_EQ(main.PictureLeft.Height(), 7000 - 1875 - 900);
  // The table fills the panel's inner area, so it is compared with the scale sizes and not with
  // the outer 5060 by 4225.
  EXPECT_EQ(main.Tablica.Width(), main.PictureLeft.ScaleWidth());
  EXPECT_EQ(main.Tablica.Height(), main.PictureLeft.ScaleHeight());
  // Both frames are placed back from the right edge of the inner width: 5000 - 3735 - 50 = 1215
  // here and 5000 - 4575 - 50 = 375 below. Counting from the outer 5060 would put them 60 too far
  // right.
  EXPECT_EQ(main.Frame_KnopkiPoisk.Left(), 5000 - 3735 - 50);
  EXPECT_EQ(main.Frame_KnopkiCAD.Left(), 5000 - 4575 - 50);
}

TEST(ZbxGetPutPapkaINI, SecondCallGivesTheSamePathAndKeepsTheFile) {
  TestWorld w;
  const std::string path = w.dll.ZbxGetPutPapkaINI();
  EXPECT_EQ(std::filesystem::path(path), w.appData / "Korvane" / "UniZolvex.ini");
  // Written between the two calls: if the second call made the file afresh, this value would be
  // gone.
  ASSERT_TRUE(w.win.WritePrivateProfileString("OknoOption", "TextPlotnost", "7800", path));
  EXPECT_EQ(w.dll.ZbxGetPutPapkaINI(), path);
  std::string value;
  w.win.GetPrivateProfileString("OknoOption", "TextPlotnost", "", value, 256, path);
  EXPECT_EQ(value, "7800");
}

TEST(ZbxStop, UnloadsEveryWindowEvenThoseNeverOpened) {
  TestWorld w;
  w.dll.ZbxParent();  // only the main window exists
  w.dll.ZbxStop();
  EXPECT_TRUE(w.component.vars.ProgramStopping);
  // ZbxStop has to cope with windows nobody asked for before it, and must not leave any of them
  // loaded through its own unloading.
  EXPECT_TRUE(w.forms.LoadedForms().empty());
}

// While running, closing one of the six only hides it; Windows ending the session closes it;
// ZbxStop unloads what was only hidden, so its flag is set before the first unload.
TEST(SecondaryWindows, HideOnCloseWhileRunningAndGoAtStop) {
  TestWorld w;
  w.Start();
  for (forms::Form* f : HidingWindows(w.component)) {
    SCOPED_TRACE(f->Name());
    f->Show();
    // False means the close was refused: the window disappears but stays loaded, with its state.
    EXPECT_FALSE(f->UserClose());
    EXPECT_TRUE(f->IsLoaded());
    EXPECT_FALSE(f->Visible());
  }
  forms::Form& news = w.component.Window<Okno_News>();
  // The same window gives way when the unload reason is the session's end. It is then already gone
  // when ZbxStop runs, so the stop meets one unloaded window and five hidden ones.
  EXPECT_TRUE(news.Unload(forms::kUnloadAppWindows));
  EXPECT_FALSE(news.IsLoaded());

  w.dll.ZbxStop();
  for (forms::Form* f : HidingWindows(w.component)) EXPECT_FALSE(f->IsLoaded()) << f->Name();
}

TEST(ZbxStart, WithoutTheSettingsCallReadsNoSettings) {
  TestWorld w;
  // Calls the entry point directly, with no ZbxGetPutPapkaINI before it; the main window must load
  // all the same.
  w.dll.ZbxStart("Prog", "Rus");
  EXPECT_EQ(w.component.vars.SettingsIniPath, "");
  EXPECT_EQ(w.component.vars.CadName, "");
  EXPECT_TRUE(w.component.Window<OknoZolvex>().IsLoaded());
}

}  // namespace
}  // namespace velmora
