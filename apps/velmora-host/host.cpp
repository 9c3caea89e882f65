// The launcher stand-in's options, its world, the launcher's calls and the report.
#include "host.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <locale>
#include <new>
#include <sstream>

#include "host/start_program.h"
#include "platform/excel/application.h"
#include "platform/excel/workbook.h"
#include "platform/excel/workbooks.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"
#include "platform/simcad/drawing_file.h"
#include "platform/simcad/svg_view.h"
#include "printable.h"
#include "script.h"
#include "session.h"
#include "ui/okno_process.h"

namespace velmora::host {

namespace {

// The size the launcher gives the main window, twips (1024 by 720 pixels at 15 twips each).
constexpr int32_t kLauncherWidth = 15360;
constexpr int32_t kLauncherHeight = 10800;

// The widths a picture may have, pixels.
constexpr int32_t kMinViewPixels = 100;
constexpr int32_t kMaxViewPixels = 20000;

constexpr const char* kDescription =
    "velmora-host: the launcher stand-in. Starts the component on the stand-in CAD program and\n"
    "Excel, carries out a script of what a person does (one command a line, from -e and the\n"
    "script file) and prints what the component shows.\n";
constexpr const char* kFooter =
    "Script commands: click, set, dblclick, select, header, answer, pick, point, entity, cancel,\n"
    "open-file, cancel-file, after, advance, dump, controls, layout, space, save-view,\n"
    "save-drawing, stop. docs/host.md describes each, and the main window's controls.";

// Splits -e text into lines at new lines and ";".
void AddInlineLines(const std::string& text, std::vector<ScriptLine>& lines, int& counter) {
  std::string line;
  auto flush = [&] {
    lines.push_back(ScriptLine{"-e:" + std::to_string(++counter), line});
    line.clear();
  };
  for (char ch : text) {
    if (ch == '\n' || ch == ';') {
      flush();
    } else {
      line += ch;
    }
  }
  flush();
}

void AddScriptFile(const std::filesystem::path& path, std::vector<ScriptLine>& lines) {
  std::ifstream in(path);
  if (!in) throw UsageError(path.string() + ": cannot read the script");
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    ++number;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    lines.push_back(ScriptLine{path.string() + ":" + std::to_string(number), text});
  }
  if (in.bad()) throw UsageError(path.string() + ": cannot read the script");
}

// The values of the options, as CLI11 fills them.
struct Values {
  std::string drawing, appData, componentDir, name, lang, locale, out, cadName, siteRu, siteIntl,
      view, viewSize, script;
  std::vector<std::string> inlineScripts;
  bool noCad = false, progress = false, fresh = false;
};

// The parser of the options. Unknown options and a second script file are left over and told
// by ParseOptions, in today's words.
void Describe(CLI::App& app, Values& v) {
  app.description(kDescription);
  app.footer(kFooter);
  app.allow_extras();
  // An option given twice: the last one counts.
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.set_help_flag("-h,--help", "print this help and exit");
  app.set_version_flag("--version", std::string("velmora-host ") + kVersionNumber,
                       "print the component's version and exit");
  app.add_option("--drawing", v.drawing, "open this drawing file in the stand-in CAD program")
      ->type_name("FILE");
  app.add_flag("--no-cad", v.noCad, "no CAD program at all");
  app.add_option("--appdata", v.appData, "the folder that APPDATA names (made when missing)")
      ->type_name("DIR");
  app.add_flag("--fresh", v.fresh,
               "start from fresh settings: APPDATA is a new, empty folder, removed at the end");
  app.add_option("--component-dir", v.componentDir,
                 "the component's folder, holding Languages and List (default: .)")
      ->type_name("DIR");
  app.add_option("--name", v.name, "the program name the launcher passes (default Velmora)")
      ->type_name("TEXT");
  app.add_option("--lang", v.lang, "the language argument the launcher passes")->type_name("TEXT");
  app.add_option("--locale", v.locale, "the decimal separator of the user's locale")
      ->type_name("comma|point");
  app.add_option("--cad-name", v.cadName, "the CAD program the launcher names")->type_name("TEXT");
  app.add_option("--site-ru", v.siteRu, "the base address of the Russian-language web site")
      ->type_name("URL");
  app.add_option("--site-intl", v.siteIntl, "the base address of the international web site")
      ->type_name("URL");
  app.add_option("--out", v.out, "where the workbooks and drawing.json are saved (default: .)")
      ->type_name("DIR");
  app.add_option("--view", v.view, "write a picture of the CAD window as SVG at the end")
      ->type_name("FILE.svg");
  app.add_option("--view-size", v.viewSize, "the width of the pictures, pixels (default 1000)")
      ->type_name("PIXELS");
  app.add_flag("--progress", v.progress,
               "print a line per tenth of each long loop on the error stream");
  app.add_option("-e", v.inlineScripts, "commands, separated by new lines or \";\"; repeatable")
      ->type_name("TEXT")
      ->expected(1)
      ->allow_extra_args(false)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  app.add_option("script-file", v.script, "a file of commands, one a line")->type_name("FILE");
}

// Today's words for a value missing after an option ("--drawing: 1 required TEXT missing").
[[noreturn]] void ValueMissing(const std::string& message) {
  const std::string option = message.substr(0, message.find(':'));
  throw UsageError("option " + option + ": a value is missing");
}

}  // namespace

std::string UsageText() {
  CLI::App app("", "velmora-host");
  Values v;
  Describe(app, v);
  return app.help();
}

Options ParseOptions(const std::vector<std::string>& args) {
  CLI::App app("", "velmora-host");
  Values v;
  Describe(app, v);
  // CLI11 takes the arguments last first.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  Options o;
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    o.info = app.help();
    return o;
  } catch (const CLI::CallForVersion&) {
    o.info = std::string("velmora-host ") + kVersionNumber + "\n";
    return o;
  } catch (const CLI::ArgumentMismatch& e) {
    const std::string message = e.what();
    if (message.find("missing") != std::string::npos) ValueMissing(message);
    throw UsageError(message);
  } catch (const CLI::ParseError& e) {
    throw UsageError(e.what());
  }
  for (const std::string& extra : app.remaining()) {
    if (!extra.empty() && extra[0] == '-') throw UsageError("unknown option " + extra);
    throw UsageError("only one script file: " + extra);
  }

  auto given = [&](const char* name) { return app.count(name) > 0; };
  if (given("--drawing")) o.drawing = v.drawing;
  o.noCad = v.noCad;
  if (given("--appdata")) o.appData = v.appData;
  if (given("--component-dir")) o.componentDir = v.componentDir;
  if (given("--name")) o.name = v.name;
  o.lang = v.lang;
  if (given("--locale")) {
    if (v.locale == "comma") {
      o.decimalSeparator = ',';
    } else if (v.locale == "point") {
      o.decimalSeparator = '.';
    } else {
      throw UsageError("option --locale: expected comma or point, not \"" + v.locale + "\"");
    }
  }
  if (given("--out")) o.out = v.out;
  if (given("--cad-name")) o.cadName = v.cadName;
  if (given("--site-ru")) o.siteRussian = v.siteRu;
  if (given("--site-intl")) o.siteInternational = v.siteIntl;
  if (given("--view")) o.view = v.view;
  if (given("--view-size")) {
    int32_t pixels = 0;
    const char* end = v.viewSize.data() + v.viewSize.size();
    auto [p, ec] = std::from_chars(v.viewSize.data(), end, pixels);
    if (ec != std::errc() || p != end || pixels < kMinViewPixels || pixels > kMaxViewPixels) {
      throw UsageError("option --view-size: expected a whole number of pixels from " +
                       std::to_string(kMinViewPixels) + " to " + std::to_string(kMaxViewPixels) +
                       ", not \"" + v.viewSize + "\"");
    }
    o.viewSize = pixels;
  }
  o.progress = v.progress;
  o.fresh = v.fresh;
  if (o.noCad && o.drawing) throw UsageError("--no-cad and --drawing exclude each other");
  if (o.fresh && o.appData) throw UsageError("--fresh and --appdata exclude each other");

  // The -e texts and the script file, in the order given.
  int inlineCounter = 0;
  size_t nextInline = 0;
  for (const CLI::Option* option : app.parse_order()) {
    if (option->check_name("-e")) {
      if (nextInline < v.inlineScripts.size()) {
        AddInlineLines(v.inlineScripts[nextInline++], o.lines, inlineCounter);
      }
    } else if (option->check_name("script-file")) {
      AddScriptFile(v.script, o.lines);
    }
  }
  return o;
}

// ---- the output

LineFlushingBuffer::int_type LineFlushingBuffer::overflow(int_type ch) {
  if (traits_type::eq_int_type(ch, traits_type::eof())) return sync() == 0 ? 0 : traits_type::eof();
  if (traits_type::eq_int_type(target_->sputc(traits_type::to_char_type(ch)), traits_type::eof())) {
    return traits_type::eof();
  }
  if (traits_type::to_char_type(ch) == '\n' && sync() != 0) return traits_type::eof();
  return ch;
}

int LineFlushingBuffer::sync() { return target_->pubsync(); }

// ---- the session

Session::Session(const Options& options, std::ostream& out, std::ostream& err)
    : options_(options),
      out_(out),
      err_(err),
      excel_(options.out),
      component_([&] {
        Platform p;
        p.win = &win_;
        p.forms = &forms_;
        p.cad = &cad_;
        p.excel = &excel_;
        p.inet = &inet_;
        p.componentFolder = std::filesystem::absolute(options.componentDir);
        if (options.siteRussian) p.siteRussian = *options.siteRussian;
        if (options.siteInternational) p.siteInternational = *options.siteInternational;
        return p;
      }()),
      dll_(component_) {
  if (options.decimalSeparator) locale_.emplace(*options.decimalSeparator);
  // The launcher's choice of CAD program; start-up keeps it unless the settings file names one.
  if (options.cadName) component_.vars.CadName = *options.cadName;
  if (options.appData) {
    std::error_code error;
    std::filesystem::create_directories(*options.appData, error);
    if (error) throw UsageError("option --appdata: " + options.appData->string() + ": " + error.message());
    win_.SetEnvironmentVariable("APPDATA", std::filesystem::absolute(*options.appData).string());
  }
  if (options.drawing) {
    try {
      cad_.LoadDrawing(*options.drawing);
    } catch (const simcad::DrawingFileError& e) {
      throw UsageError(std::string("option --drawing: ") + e.what());
    }
  } else if (!options.noCad) {
    cad_.AddProgram(simcad::ProgramSetup{});
  }
  // What the CAD window shows and the prompts nobody answered are said as they happen.
  cad_.GetSession()->observer = this;
  cad_.User().onUnanswered = [this](const simcad::PromptRecord& prompt) {
    Report();
    // Blanks and line breaks at the ends only; a line break inside is printed as one.
    std::string_view text = prompt.prompt;
    const size_t b = text.find_first_not_of(" \r\n"), e = text.find_last_not_of(" \r\n");
    text = b == std::string_view::npos ? std::string_view() : text.substr(b, e - b + 1);
    out_ << "cad: prompt \"" << Printable(text) << "\" cancelled\n";
  };
  if (options.progress) forms_.onPump = [this] { WatchProgress(); };
  ReportSpaces();
  if (options.fresh) {
    // A folder of its own under the temporary folder, so that no earlier run's settings
    // come back and this run's are gone afterwards.
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = (std::filesystem::path(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") /
                           "velmora-appdata.XXXXXX")
                              .string();
    if (mkdtemp(pattern.data()) == nullptr) {
      throw UsageError("option --fresh: cannot make a folder under " +
                       std::filesystem::path(pattern).parent_path().string());
    }
    freshAppData_ = pattern;
    win_.SetEnvironmentVariable("APPDATA", freshAppData_.string());
  }
}

Session::~Session() {
  cad_.GetSession()->observer = nullptr;
  cad_.User().onUnanswered = nullptr;
  forms_.onPump = nullptr;
  if (!freshAppData_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(freshAppData_, ignored);
  }
}

void Session::Start() {
  dll_.ZbxGetPutPapkaINI();
  CheckSettingsFolder();
  dll_.ZbxStart(options_.name, options_.lang);
  dll_.ZbxParent();
  dll_.ZbxShow(options_.name, options_.lang);
  dll_.ZbxResize(kLauncherWidth, kLauncherHeight);
  Report();
  ReportWindows(false);
}

namespace {

// What keeps the settings from being read and saved, or nothing when the folder and the file
// are there.
std::string SettingsProblem(const std::string& folder, const std::string& file) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (folder.empty()) return "there is no settings folder";
  const fs::file_status folderStatus = fs::status(folder, error);
  if (fs::exists(folderStatus) && !fs::is_directory(folderStatus)) {
    return folder + " is not a folder (a file is in its place)";
  }
  if (!fs::is_directory(folderStatus)) return "the folder " + folder + " could not be made";
  const fs::file_status fileStatus = fs::status(file, error);
  if (fs::exists(fileStatus) && !fs::is_regular_file(fileStatus)) return file + " is not a file";
  if (!fs::exists(fileStatus)) return file + " could not be made";
  return {};
}

}  // namespace

void Session::CheckSettingsFolder() {
  const std::string problem =
      SettingsProblem(component_.vars.SettingsFolder, component_.vars.SettingsIniPath);
  if (problem.empty()) return;
  settingsUnusable_ = true;
  out_ << "settings: " << Printable(problem)
       << "; the run starts from the default settings and cannot save them\n";
}

void Session::Stop() {
  if (stopped_) return;
  stopped_ = true;
  dll_.ZbxStop();
  Report();
  const std::string problem =
      SettingsProblem(component_.vars.SettingsFolder, component_.vars.SettingsIniPath);
  // Each settings file not saved is said on the output and kept as an error of the run.
  const auto notSaved = [this](const std::string& why) {
    out_ << "settings: not saved: " << Printable(why) << "\n";
    stopErrors_.push_back("settings: not saved: " + why);
  };
  if (settingsUnusable_ || !problem.empty()) {
    notSaved(problem.empty() ? "the settings folder was not usable at the start" : problem);
    return;
  }
  // Settings files the run could not write (read-only, say), each once, naming the file.
  for (const std::string& error : win_.ProfileWriteErrors()) notSaved(error);
}

namespace {

// A workbook made in Excel and never saved, with the number of its name ("Book3": 3).
struct NewWorkbook {
  int64_t number = 0;
  std::string name;
  excel::WorkbookPtr book;
};

// The workbooks made by Workbooks.Add that are still open and were never saved, in the order
// Excel named them. Those of an application that quit are gone with it.
std::vector<NewWorkbook> NewWorkbooks(const simexcel::Excel& excel) {
  std::vector<NewWorkbook> found;
  for (const excel::ApplicationPtr& app : excel.Applications()) {
    runtime::Guard([&] {
      const excel::WorkbooksPtr books = app->Workbooks();
      const int32_t count = books->Count();
      for (int32_t i = 1; i <= count; ++i) {
        const excel::WorkbookPtr book = books->Item(i);
        const std::string name = book->Name();
        // A workbook read from a file or saved has the file's full path as its full name.
        if (book->FullName() != name) continue;
        int64_t number = INT64_MAX;
        if (name.size() > 4 && name.compare(0, 4, "Book") == 0) {
          std::from_chars(name.data() + 4, name.data() + name.size(), number);
        }
        found.push_back({number, name, book});
      }
    });
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const NewWorkbook& a, const NewWorkbook& b) { return a.number < b.number; });
  return found;
}

}  // namespace

std::vector<std::string> Session::SaveResults() {
  std::vector<std::string> errors;
  // A folder that cannot be made shows in the error of every file that was to go there.
  std::error_code ignored;
  std::filesystem::create_directories(options_.out, ignored);
  auto notSaved = [&](const char* kind, const std::string& file, const std::string& why,
                      const char* option) {
    out_ << kind << ": not saved " << Printable(file) << ": " << Printable(why) << "\n";
    errors.push_back(std::string(option) + ": " + file + ": " + why);
  };
  for (const NewWorkbook& workbook : NewWorkbooks(excel_)) {
    const std::string file = workbook.name + ".xlsx";
    try {
      workbook.book->SaveAs((options_.out / file).string());
      out_ << "excel: saved " << Printable(file) << "\n";
    } catch (const runtime::Error& e) {
      notSaved("excel", file, e.what(), "option --out");
      // Closed unsaved, so that nothing writes it later without a line.
      runtime::Guard([&] { workbook.book->Close(); });
    }
  }
  if (simcad::Drawing* drawing = ActiveDrawing()) {
    try {
      drawing->Save(options_.out / "drawing.json");
      out_ << "drawing: saved drawing.json\n";
    } catch (const std::exception& e) {
      notSaved("drawing", "drawing.json", e.what(), "option --out");
    }
  }
  if (options_.view) {
    const std::string file = options_.view->filename().string();
    simcad::Drawing* drawing = ActiveDrawing();
    std::string error;
    if (drawing == nullptr) {
      notSaved("view", file, "no drawing is open", "option --view");
    } else if (!simcad::SaveSvgView(*drawing, *options_.view, &error, ViewOptions())) {
      notSaved("view", file, error, "option --view");
    } else {
      out_ << "view: saved " << Printable(file) << "\n";
    }
  }
  return errors;
}

void Session::DiscardWorkbooks() {
  for (const NewWorkbook& workbook : NewWorkbooks(excel_)) {
    runtime::Guard([&] { workbook.book->Close(); });
  }
}

simcad::SvgViewOptions Session::ViewOptions() const {
  simcad::SvgViewOptions view;
  view.widthPixels = options_.viewSize;
  return view;
}

simcad::Drawing* Session::ActiveDrawing() const {
  for (const std::string& progId : simcad::kKnownProgIds) {
    std::shared_ptr<simcad::Program> program = cad_.FindProgram(progId);
    if (program && program->State() == simcad::ProgramState::kRunning &&
        program->ActiveDrawing()) {
      return program->ActiveDrawing().get();
    }
  }
  return nullptr;
}

void Session::Report() {
  if (!pendingAfterCommand_) FlushEffect();
  ReportDialogs();
  const auto& boxes = win_.MessageBoxes();
  for (; boxesReported_ < boxes.size(); ++boxesReported_) {
    const win::MessageBoxCall& b = boxes[boxesReported_];
    out_ << "msgbox: " << Printable(b.title) << " | " << Printable(b.text) << " | " << b.buttons
         << "\n";
  }
  const auto& shells = win_.ShellExecutes();
  for (; shellsReported_ < shells.size(); ++shellsReported_) {
    const win::ShellExecuteCall& s = shells[shellsReported_];
    out_ << "shell: " << Printable(s.verb) << " " << Printable(s.file) << "\n";
  }
  for (const std::string& progId : simcad::kKnownProgIds) {
    std::shared_ptr<simcad::Program> program = cad_.FindProgram(progId);
    if (!program) continue;
    for (const std::shared_ptr<simcad::Drawing>& drawing : program->Drawings()) {
      size_t& reported = commandsReported_[drawing.get()];
      const auto& commands = drawing->Commands();
      for (; reported < commands.size(); ++reported) {
        const simcad::CommandRecord& r = commands[reported];
        out_ << "cad: " << Printable(r.command);
        for (const std::string& answer : r.answers) out_ << " " << Printable(answer);
        switch (r.status) {
          case simcad::CommandRecord::Status::kDone: break;
          case simcad::CommandRecord::Status::kUnknown: out_ << " (unknown command)"; break;
          case simcad::CommandRecord::Status::kIncomplete: out_ << " (incomplete)"; break;
          case simcad::CommandRecord::Status::kFailed: out_ << " (failed)"; break;
        }
        out_ << "\n";
      }
    }
  }
  FlushEffect();
}

// ---- the open-file dialogs and the windows that came up

namespace {

// A file-name pattern of a dialog's filter ("*.xls*", "data?.csv") against a name, without
// regard to letter case; "*.*" takes every name, as the dialog does. The runtime's pattern
// operator reads "*" and "?" as the dialog does (a filter holds no "#" or "[").
bool MatchesPattern(std::string_view name, std::string_view pattern) {
  return pattern == "*.*" || runtime::Like(name, pattern, true);
}

// The pair of the dialog's filter that it shows first: its description and its patterns
// (separated by ";"), from "desc\0pattern\0...\0\0" and the 1-based index.
std::pair<std::string, std::string> ShownFilter(const win::OpenFileName& dialog) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t nul = dialog.filter.find('\0'); nul != std::string::npos;
       nul = dialog.filter.find('\0', start)) {
    if (nul == start) break;  // the double NUL ends the list
    pieces.push_back(dialog.filter.substr(start, nul - start));
    start = nul + 1;
  }
  const size_t pairs = pieces.size() / 2;
  if (pairs == 0) return {};
  size_t index = dialog.filterIndex >= 1 ? static_cast<size_t>(dialog.filterIndex) - 1 : 0;
  if (index >= pairs) index = 0;
  return {pieces[2 * index], pieces[2 * index + 1]};
}

bool FilterShows(const std::string& patterns, const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  const std::string_view name = slash == std::string::npos
                                    ? std::string_view(path)
                                    : std::string_view(path).substr(slash + 1);
  size_t start = 0;
  for (;;) {
    const size_t semicolon = patterns.find(';', start);
    const std::string pattern = runtime::Trim(std::string_view(patterns).substr(
        start, semicolon == std::string::npos ? std::string::npos : semicolon - start));
    if (!pattern.empty() && MatchesPattern(name, pattern)) return true;
    if (semicolon == std::string::npos) return false;
    start = semicolon + 1;
  }
}

}  // namespace

void Session::QueueOpenFile(std::optional<std::string> choice) {
  if (choice) {
    win_.QueueOpenFileChoice(*choice);
  } else {
    win_.QueueOpenFileCancel();
  }
  openFileChoices_.push_back(std::move(choice));
}

void Session::ReportDialogs() {
  const auto& dialogs = win_.OpenFileDialogs();
  for (; dialogsReported_ < dialogs.size(); ++dialogsReported_) {
    const win::OpenFileName& dialog = dialogs[dialogsReported_];
    // Each dialog takes the next queued choice, as the stand-in dialog does.
    if (openFileChoices_.empty()) {
      out_ << "dialog: open-file cancelled (no open-file answer queued)\n";
      continue;
    }
    const std::optional<std::string> choice = std::move(openFileChoices_.front());
    openFileChoices_.pop_front();
    if (!choice) continue;
    if (runtime::Len(*choice) + 1 > dialog.maxFile) {
      out_ << "dialog: open-file cancelled: " << Printable(*choice)
           << " is longer than the dialog takes (" << dialog.maxFile - 1 << " characters)\n";
      continue;
    }
    const auto [description, patterns] = ShownFilter(dialog);
    if (!patterns.empty() && !FilterShows(patterns, *choice)) {
      out_ << "dialog: open-file " << Printable(*choice) << " is not shown by the filter \""
           << Printable(description) << "\" (" << Printable(patterns) << ")\n";
    }
  }
}

void Session::ReportWindows(bool say) {
  std::set<const forms::Form*> shown;
  for (const forms::Form* form : forms_.AllForms()) {
    if (form->IsLoaded() && form->Visible()) shown.insert(form);
  }
  if (say) {
    for (const forms::Form* form : forms_.AllForms()) {
      if (!shown.count(form) || windowsShown_.count(form)) continue;
      out_ << "window: " << form->Name() << " \"" << Printable(form->Caption()) << "\" shown"
           << (forms_.ModalForm() == form ? " modal" : "") << "\n";
    }
  }
  windowsShown_ = std::move(shown);
}

// ---- what the CAD window shows

namespace {

std::string Num(double v) {
  if (!std::isfinite(v)) return "?";
  if (std::abs(v) < 1e-12) v = 0;
  std::ostringstream s;
  s.imbue(std::locale::classic());
  s << std::setprecision(10) << v;
  return s.str();
}

std::string PointText(double x, double y, double z) {
  return "(" + Num(x) + ", " + Num(y) + ", " + Num(z) + ")";
}

std::string IdText(double id) {
  std::ostringstream s;
  s.imbue(std::locale::classic());
  s << std::fixed << std::setprecision(0) << id;
  return s.str();
}

// Where the user works: the layout, and in a paper layout the space (and the viewport).
std::string SpaceText(const simcad::Drawing& drawing) {
  const simcad::LayoutRecord* layout = drawing.ActiveLayoutRecord();
  if (layout == nullptr) return {};
  std::string text = layout->space->LayoutName();
  if (!layout->space->IsPaper()) return text;
  if (const simcad::PViewportEntity* v = drawing.ViewportInUse()) {
    return text + ", model space in viewport " + std::to_string(v->id);
  }
  return text + ", paper space";
}

}  // namespace

void Session::Effect(const std::string& what, const std::vector<std::string>& words, bool merges,
                     bool afterCommand) {
  if (merges && what == pendingWhat_) {
    pendingWords_.insert(pendingWords_.end(), words.begin(), words.end());
    return;
  }
  // Whatever happened before it is said first.
  Report();
  pendingWhat_ = what;
  pendingWords_ = words;
  pendingAfterCommand_ = afterCommand;
  if (!merges && !afterCommand) FlushEffect();
}

void Session::FlushEffect() {
  if (pendingWhat_.empty()) return;
  out_ << "cad: " << pendingWhat_;
  for (const std::string& w : pendingWords_) out_ << " " << Printable(w);
  out_ << "\n";
  pendingWhat_.clear();
  pendingWords_.clear();
  pendingAfterCommand_ = false;
}

void Session::ViewEventRecorded(const simcad::Drawing&, const simcad::ViewEvent& event) {
  const std::vector<double>& v = event.values;
  if (event.what == "Highlight" && v.size() == 2) {
    Effect(v[1] != 0 ? "highlight" : "unhighlight", {IdText(v[0])}, true);
  } else if (event.what == "ZoomWindow" && v.size() == 6) {
    Effect("zoom window", {PointText(v[0], v[1], v[2]), PointText(v[3], v[4], v[5])}, false);
  } else if (event.what == "ZoomExtents") {
    Effect("zoom extents", {}, false);
  } else if (event.what == "Regen") {
    Effect("regen", {}, false);
  }
}

void Session::ObjectsDisplayed(const simcad::Drawing&, const std::string& what,
                               const std::vector<cad::ObjectId>& ids) {
  std::vector<std::string> words;
  for (cad::ObjectId id : ids) words.push_back(std::to_string(id));
  if (what == "show") words.push_back("all");
  // Said after the line of the command that did it, which is recorded once it is done.
  Effect(what, words, false, true);
}

void Session::SpaceSet(const simcad::Drawing& drawing) {
  const std::string now = SpaceText(drawing);
  auto [said, isNew] = spaceSaid_.try_emplace(&drawing, now);
  if (!isNew && said->second == now) return;
  said->second = now;
  Effect("layout", {now}, false);
}

void Session::ViewSet(const simcad::Drawing& drawing) {
  const simcad::geom::Vec3& d = drawing.viewDirection;
  Effect("view direction", {PointText(d[0], d[1], d[2])}, false);
}

void Session::ReportSpaces() {
  for (const std::string& progId : simcad::kKnownProgIds) {
    std::shared_ptr<simcad::Program> program = cad_.FindProgram(progId);
    if (!program) continue;
    for (const auto& drawing : program->Drawings()) {
      spaceSaid_.try_emplace(drawing.get(), SpaceText(*drawing));
    }
  }
}

void Session::WatchProgress() {
  forms::Form* window = nullptr;
  for (forms::Form* form : forms_.AllForms()) {
    if (form->Name() == "OknoProcess") window = form;
  }
  auto* process = dynamic_cast<OknoProcess*>(window);
  if (process == nullptr || !process->Visible()) {
    progressTotal_ = -1;
    return;
  }
  const std::string caption = process->Caption();
  const int32_t total = process->ProgressBar.Max();
  const int32_t done = process->ProgressBar.Value();
  if (caption != progressCaption_ || total != progressTotal_) {
    progressCaption_ = caption;
    progressTotal_ = total;
    progressTenth_ = 0;
  }
  if (total <= 0) return;
  const int64_t tenth = static_cast<int64_t>(done) * 10 / total;
  if (tenth <= progressTenth_) return;
  progressTenth_ = tenth;
  err_ << "progress: " << Printable(caption) << " " << done << " of " << total << "\n";
}

// ---- the run

namespace {

int RunChecked(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    // Nothing to do: say how, and write nothing.
    err << UsageText();
    return kExitUsage;
  }
  Options options;
  std::vector<Command> commands;
  try {
    options = ParseOptions(args);
    if (options.info) {
      out << *options.info;
      return kExitOk;
    }
    // Every line is read before anything runs: a bad line stops the run before it starts.
    for (const ScriptLine& line : options.lines) {
      if (std::optional<Command> command = ParseCommand(line)) {
        commands.push_back(std::move(*command));
      }
    }
  } catch (const UsageError& e) {
    err << "velmora-host: " << Printable(e.what()) << "\n";
    return kExitUsage;
  }

  std::optional<Session> session;
  try {
    session.emplace(options, out, err);
  } catch (const UsageError& e) {
    err << "velmora-host: " << Printable(e.what()) << "\n";
    return kExitUsage;
  }
  // The line that stopped the script, if one did.
  std::optional<std::string> stoppedBy;
  // Lives until the end of the run: actions scheduled with `after` hold it, and the stop and
  // the saves may still pump.
  std::optional<ScriptRunner> runner;
  try {
    session->Start();
    runner.emplace(*session);
    for (const Command& command : commands) {
      runner->Run(command);
      if (session->Stopped()) break;
    }
  } catch (const UsageError& e) {
    stoppedBy = e.what();
  } catch (...) {
    // A fault: nothing more is written, not even the workbooks left open.
    session->DiscardWorkbooks();
    throw;
  }
  // However the script ended, the component is stopped and what the run made is saved, each
  // file with its line.
  std::vector<std::string> errors;
  try {
    session->Stop();
    errors = session->StopErrors();
    const std::vector<std::string> saveErrors = session->SaveResults();
    errors.insert(errors.end(), saveErrors.begin(), saveErrors.end());
  } catch (...) {
    session->DiscardWorkbooks();
    throw;
  }
  out.flush();
  if (stoppedBy) errors.insert(errors.begin(), *stoppedBy);
  for (const std::string& error : errors) err << "velmora-host: " << Printable(error) << "\n";
  return errors.empty() ? kExitOk : kExitUsage;
}

}  // namespace

int RunHost(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // The boundary: whatever escapes the run is said, and the status is not 0.
  try {
    return RunChecked(args, out, err);
  } catch (const std::bad_alloc&) {
    out.flush();
    err << "velmora-host: out of memory\n";
  } catch (const std::exception& e) {
    out.flush();
    err << "velmora-host: the run failed: " << Printable(e.what()) << "\n";
  } catch (...) {
    out.flush();
    err << "velmora-host: the run failed with an unknown fault\n";
  }
  return kExitFault;
}

}  // namespace velmora::host
