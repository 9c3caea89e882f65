// Reading the user's text files at scale: a list file of growing length through the list-file
// reader, and the component's start (ZbxGetPutPapkaINI, ZbxStart) with a 10 MB settings file or
// a language file holding a 2 MB value. Each file is made once, outside the timed loop.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <stdlib.h>

#include "host/component.h"
#include "host/zolvex_dll.h"
#include "leaders/leader_lists.h"
#include "platform/forms/runtime.h"
#include "platform/runtime/text.h"
#include "platform/simcad/world.h"
#include "platform/win/services.h"
#include "settings/list_file.h"

namespace {

namespace fs = std::filesystem;

std::string Utf16WithMark(const std::string& text) {
  std::string bytes = "\xFF\xFE";
  for (const char16_t unit : runtime::Utf8ToUtf16(text)) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

// A temporary folder for one benchmark, removed with it.
struct Folder {
  fs::path path;
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "velmora-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path = pattern;
  }
  ~Folder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

// A file that has lain on disk a while, as a user's settings file has when the program starts.
void WriteOldFile(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
  fs::last_write_time(file, fs::last_write_time(file) - std::chrono::hours(1));
}

void BM_ReadListFile(benchmark::State& state) {
  Folder folder;
  const fs::path file = folder.path / "List" / "LeaderAtribut.ini";
  std::string text;
  for (int64_t i = 0; i < state.range(0); ++i) {
    text += "Тег" + std::to_string(i) + ";Текст позиции " + std::to_string(i) + "\r\n";
  }
  WriteOldFile(file, Utf16WithMark(text));
  for (auto _ : state) {
    auto entries = velmora::ParseLeaderList(velmora::ReadListFileBytes(file.string()), ";");
    benchmark::DoNotOptimize(entries);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(file)));
}
BENCHMARK(BM_ReadListFile)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);

// One start of the component as the launcher makes it, on fresh stand-ins.
void StartOnce(const fs::path& componentFolder, const fs::path& appData) {
  win::Services win;
  forms::Runtime forms;
  simcad::World cad;
  win.SetEnvironmentVariable("APPDATA", appData.string());
  velmora::Platform p;
  p.win = &win;
  p.forms = &forms;
  p.cad = &cad;
  p.componentFolder = componentFolder;
  velmora::Component component(std::move(p));
  velmora::ZolvexDll dll(component);
  dll.ZbxGetPutPapkaINI();
  dll.ZbxStart("Velmora bench", "Rus");
  benchmark::DoNotOptimize(component.vars.Density);
}

// The settings file: the window sections a start reads, then about 150,000 keys of a user's
// history, about 10 MB in UTF-16.
void BM_StartWithSettingsFile(benchmark::State& state) {
  Folder folder;
  std::string text = "[OknoOption]\r\nTextPlotnost=7850\r\n[OknoZolvex]\r\nCheckTolkoVSloe=1\r\n[History]\r\n";
  for (int i = 0; text.size() < 7'400'000; ++i) {
    text += "Entry" + std::to_string(i) + "=Деталь номер " + std::to_string(i) + " из сборки\r\n";
  }
  const fs::path settings = folder.path / "appdata" / "Korvane" / "UniZolvex.ini";
  WriteOldFile(settings, Utf16WithMark(text));
  fs::create_directories(folder.path / "component");
  for (auto _ : state) StartOnce(folder.path / "component", folder.path / "appdata");
  state.counters["file_MB"] = static_cast<double>(fs::file_size(settings)) / 1e6;
}
BENCHMARK(BM_StartWithSettingsFile)->Unit(benchmark::kMillisecond);

// A chosen language whose file holds one value of 2 MB besides its texts.
void BM_StartWithLanguageFile(benchmark::State& state) {
  Folder folder;
  const fs::path component = folder.path / "component";
  WriteOldFile(component / "Languages" / "Lang.ini",
               Utf16WithMark("[LangList]\r\n1=English\r\n[Lang]\r\nLang=English\r\n"));
  std::string text = "[MSG]\r\nMSG0001=Connect?\r\n[Notes]\r\nLong=" + std::string(1'000'000, 'x') + "\r\n";
  WriteOldFile(component / "Languages" / "English.ini", Utf16WithMark(text));
  fs::create_directories(folder.path / "appdata");
  for (auto _ : state) StartOnce(component, folder.path / "appdata");
}
BENCHMARK(BM_StartWithLanguageFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
