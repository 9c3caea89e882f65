// ZolvexDll: the six methods the launcher calls.
#include "host/zolvex_dll.h"

#include "detailing/okno_detailing.h"
#include "detailing/okno_func_atribut.h"
#include "detailing/okno_func_leader_atribut.h"
#include "detailing/okno_leader_excel_export_import.h"
#include "host/start_program.h"
#include "host/startup_steps.h"
#include "leaders/okno_leader.h"
#include "platform/runtime/error.h"
#include "settings/ini.h"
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

// Unloads a window's single instance, making it first when it does not exist yet.
template <class W>
void UnloadWindow(Component& c) {
  // The guard sits around one unload, so a window that fails to load or unload does not keep
  // ZbxStop from going on to the next.
  runtime::Guard([&] { c.Window<W>().Unload(forms::kUnloadFormCode); });
}

}  // namespace

runtime::Variant ZolvexDll::ZbxStart(const std::string& NameProgram,
                                     const std::string& LangPrograma) {
  runtime::Guard([&] { StartProgram(c_, NameProgram, LangPrograma); });
  return {};
}

int32_t ZolvexDll::ZbxParent() {
  // Stays 0 when the window cannot be created or its handle cannot be read, so 0 is the launcher's
  // only sign of failure.
  int32_t handle = 0;
  runtime::Guard([&] { handle = c_.Window<OknoZolvex>().hWnd(); });
  return handle;
}

runtime::Variant ZolvexDll::ZbxShow(const std::string& NameProgram,
                                    const std::string& LangPrograma) {
  // The interface fixes both parameters; the casts only keep the compiler from warning that they
  // are unused.
  static_cast<void>(NameProgram);
  static_cast<void>(LangPrograma);
  runtime::Guard([&] { c_.Window<OknoZolvex>().Show(forms::ShowMode::Modeless, nullptr); });
  return {};
}

runtime::Variant ZolvexDll::ZbxResize(int32_t ScaleWidth, int32_t ScaleHeight) {
  // Load and Move are guarded separately, so the move is still tried when loading fails.
  runtime::Guard([&] { c_.Window<OknoZolvex>().Load(); });
  runtime::Guard([&] { c_.Window<OknoZolvex>().Move(0, 0, ScaleWidth, ScaleHeight); });
  return {};
}

std::string ZolvexDll::ZbxGetPutPapkaINI() {
  // When this fails, the path is returned as it stands in the component's variables.
  runtime::Guard([&] { InitSettingsPath(c_); });
  return c_.vars.SettingsIniPath;
}

runtime::Variant ZolvexDll::ZbxStop() {
  // Runs before any window is unloaded; a failed save does not hold up the shutdown.
  runtime::Guard([&] { SaveIniOknoZolvex(c_); });
  // Must be set before the first unload. HideInsteadOfClosing cancels an unload and hides the
  // window while this flag is false, and kUnloadFormCode is not the reason it exempts, so a window
  // using that rule would otherwise stay loaded.
  c_.vars.ProgramStopping = true;
  UnloadWindow<OknoAPIMSHFlexGrid>(c_);
  UnloadWindow<OknoLang>(c_);
  UnloadWindow<OknoObnovlenie>(c_);
  UnloadWindow<OknoOProgramme>(c_);
  UnloadWindow<OknoProcess>(c_);
  UnloadWindow<OknoOption>(c_);
  UnloadWindow<OknoLeader>(c_);
  UnloadWindow<OknoDetailing>(c_);
  UnloadWindow<OknoFuncAtribut>(c_);
  UnloadWindow<OknoFuncLeaderAtribut>(c_);
  UnloadWindow<OknoLeaderExcelExportImport>(c_);
  UnloadWindow<Okno_News>(c_);
  UnloadWindow<OknoZolvex>(c_);
  return {};
}

}  // namespace velmora
