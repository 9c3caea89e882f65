// StartProgram: the start-up steps in their order. Every step runs with run-time errors
// ignored: a failing step is skipped and the next one runs.
#include "host/start_program.h"

#include <filesystem>

#include "detailing/okno_detailing.h"
#include "detailing/okno_func_atribut.h"
#include "detailing/okno_func_leader_atribut.h"
#include "detailing/okno_leader_excel_export_import.h"
#include "host/startup_steps.h"
#include "leaders/okno_leader.h"
#include "platform/runtime/error.h"
#include "settings/ini.h"
#include "settings/number_helpers.h"
#include "ui/okno_apimsh_flex_grid.h"
#include "ui/okno_news.h"
#include "ui/okno_o_programme.h"
#include "ui/okno_obnovlenie.h"
#include "ui/okno_option.h"
#include "ui/okno_process.h"
#include "ui/okno_zolvex.h"

namespace velmora {

namespace {

constexpr int32_t kWorkTableColumns = 22;
constexpr int32_t kWorkTableRows = 2;

// Loads a window hidden: its single instance is made when missing, and Hide loads it.
template <class W>
void LoadHidden(Component& c) {
  runtime::Guard([&] { c.Window<W>().Hide(); });
}

std::string InFolder(const std::filesystem::path& folder, const char* sub, const char* file) {
  return (folder / sub / file).string();
}

}  // namespace

void StartProgram(Component& c, const std::string& NameProgram, const std::string& LangPrograma) {
  SharedState& v = c.vars;
  const std::filesystem::path& folder = c.platform.componentFolder;

  // 1. Not stopping.
  v.ProgramStopping = false;

  // 2, 3. Paths of the language and list files.
  v.LanguagesPath = (folder / "Languages").string() + std::filesystem::path::preferred_separator;
  v.LangIniPath = v.LanguagesPath + "Lang.ini";
  v.ListRAtributPath = InFolder(folder, "List", "RAtribut.ini");
  v.ListLeaderAtributPath = InFolder(folder, "List", "LeaderAtribut.ini");
  v.ListLeaderNameBlockPath = InFolder(folder, "List", "LeaderNameBlock.ini");
  v.ListReplaceAtributLeaderPath = InFolder(folder, "List", "ReplaceAtributLeader.ini");
  std::string* const userLists[] = {&v.ListUser1Path, &v.ListUser2Path, &v.ListUser3Path,
                                    &v.ListUser4Path, &v.ListUser5Path, &v.ListUser6Path,
                                    &v.ListUser7Path, &v.ListUser8Path, &v.ListUser9Path};
  for (int n = 1; n <= 9; ++n) {
    *userLists[n - 1] = InFolder(folder, "List", ("User" + std::to_string(n) + ".ini").c_str());
  }

  // 4, 5. The launcher's arguments and the version.
  v.LangPrograma = LangPrograma;
  v.NameProgram = NameProgram;
  v.VersionNumber = kVersionNumber;
  v.VersionCaption = "Version " + v.VersionNumber;

  // 6. The decimal separator.
  runtime::Guard([&] { DetectDecimalSeparator(c); });

  // The CAD program to bind to: the settings name it, else what the launcher gave (empty
  // means AutoCAD, which ConnectToCad applies).
  runtime::Guard([&] {
    v.CadName = ReadIniString(c, v.SettingsIniPath, kCadNameSection, kCadNameKey, v.CadName)
                    .AsString();
  });

  // 7. The work table: 22 columns, then 2 rows. Touching it loads the main window.
  runtime::Guard([&] { c.Window<OknoZolvex>().Load(); });
  runtime::Guard([&] { c.Window<OknoZolvex>().Tablica_Temp.SetCols(kWorkTableColumns); });
  runtime::Guard([&] { c.Window<OknoZolvex>().Tablica_Temp.SetRows(kWorkTableRows); });

  // 8. Its column indices 0..21.
  for (size_t i = 0; i < kTempColumns.size(); ++i) v.*kTempColumns[i] = static_cast<int32_t>(i);

  // 9. Every window but the language window, loaded hidden.
  LoadHidden<OknoAPIMSHFlexGrid>(c);
  LoadHidden<OknoObnovlenie>(c);
  LoadHidden<OknoOProgramme>(c);
  LoadHidden<OknoProcess>(c);
  LoadHidden<OknoZolvex>(c);
  LoadHidden<OknoOption>(c);
  LoadHidden<OknoLeader>(c);
  LoadHidden<OknoDetailing>(c);
  LoadHidden<OknoFuncAtribut>(c);
  LoadHidden<OknoFuncLeaderAtribut>(c);
  LoadHidden<OknoLeaderExcelExportImport>(c);
  LoadHidden<Okno_News>(c);

  // 10. The language; 11 to 15. the window settings, the main window's last.
  runtime::Guard([&] { LoadLanguage(c); });
  runtime::Guard([&] { LoadINIOknoOption(c); });
  runtime::Guard([&] { LoadIniOknoFuncLeaderAtribut(c); });
  runtime::Guard([&] { LoadIniOknoLeader(c); });
  runtime::Guard([&] { LoadIniOknoDetailing(c); });
  runtime::Guard([&] { LoadIniOknoZolvex(c); });

  // 16. The result table for the chosen kind.
  runtime::Guard([&] { SetupTable(c); });

  // 17, 18. The update and news timers.
  runtime::Guard([&] { c.Window<OknoObnovlenie>().SubFormStart(); });
  runtime::Guard([&] { c.Window<Okno_News>().SubFormStart(); });
}

}  // namespace velmora
