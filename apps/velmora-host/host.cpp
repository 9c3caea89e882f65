// The launcher stand-in's options, its world, the launcher's calls and the report.
#include "host.h"

#include <fstream>

#include "platform/simcad/drawing_file.h"
#include "script.h"
#include "session.h"

namespace velmora::host {

namespace {

// The size the launcher gives the main window, twips (1024 by 720 pixels at 15 twips each).
constexpr int32_t kLauncherWidth = 15360;
constexpr int32_t kLauncherHeight = 10800;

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
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& args) {
  Options o;
  int inlineCounter = 0;
  bool haveScript = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw UsageError("option " + a + ": a value is missing");
      return args[++i];
    };
    if (a == "--drawing") {
      o.drawing = value();
    } else if (a == "--no-cad") {
      o.noCad = true;
    } else if (a == "--appdata") {
      o.appData = value();
    } else if (a == "--component-dir") {
      o.componentDir = value();
    } else if (a == "--name") {
      o.name = value();
    } else if (a == "--lang") {
      o.lang = value();
    } else if (a == "--locale") {
      const std::string& v = value();
      if (v == "comma") {
        o.decimalSeparator = ',';
      } else if (v == "point") {
        o.decimalSeparator = '.';
      } else {
        throw UsageError("option --locale: expected comma or point, not \"" + v + "\"");
      }
    } else if (a == "--out") {
      o.out = value();
    } else if (a == "--cad-name") {
      o.cadName = value();
    } else if (a == "--site-ru") {
      o.siteRussian = value();
    } else if (a == "--site-intl") {
      o.siteInternational = value();
    } else if (a == "-e") {
      AddInlineLines(value(), o.lines, inlineCounter);
    } else if (!a.empty() && a[0] == '-') {
      throw UsageError("unknown option " + a);
    } else {
      if (haveScript) throw UsageError("only one script file: " + a);
      haveScript = true;
      AddScriptFile(a, o.lines);
    }
  }
  if (o.noCad && o.drawing) throw UsageError("--no-cad and --drawing exclude each other");
  return o;
}

// ---- the session

Session::Session(const Options& options, std::ostream& out)
    : options_(options),
      out_(out),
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
    std::filesystem::create_directories(*options.appData);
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
}

Session::~Session() = default;

void Session::Start() {
  dll_.ZbxGetPutPapkaINI();
  dll_.ZbxStart(options_.name, options_.lang);
  dll_.ZbxParent();
  dll_.ZbxShow(options_.name, options_.lang);
  dll_.ZbxResize(kLauncherWidth, kLauncherHeight);
  Report();
}

void Session::Stop() {
  if (stopped_) return;
  stopped_ = true;
  dll_.ZbxStop();
  Report();
}

void Session::SaveResults() {
  try {
    std::filesystem::create_directories(options_.out);
    for (const std::filesystem::path& book : excel_.Finish()) {
      out_ << "excel: saved " << book.filename().string() << "\n";
    }
    if (simcad::Drawing* drawing = ActiveDrawing()) {
      drawing->Save(options_.out / "drawing.json");
      out_ << "drawing: saved drawing.json\n";
    }
  } catch (const std::exception& e) {
    // An output folder that cannot be written is a bad option.
    throw UsageError(std::string("option --out: ") + e.what());
  }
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
  const auto& boxes = win_.MessageBoxes();
  for (; boxesReported_ < boxes.size(); ++boxesReported_) {
    const win::MessageBoxCall& b = boxes[boxesReported_];
    out_ << "msgbox: " << b.title << " | " << b.text << " | " << b.buttons << "\n";
  }
  const auto& shells = win_.ShellExecutes();
  for (; shellsReported_ < shells.size(); ++shellsReported_) {
    const win::ShellExecuteCall& s = shells[shellsReported_];
    out_ << "shell: " << s.verb << " " << s.file << "\n";
  }
  for (const std::string& progId : simcad::kKnownProgIds) {
    std::shared_ptr<simcad::Program> program = cad_.FindProgram(progId);
    if (!program) continue;
    for (const std::shared_ptr<simcad::Drawing>& drawing : program->Drawings()) {
      size_t& reported = commandsReported_[drawing.get()];
      const auto& commands = drawing->Commands();
      for (; reported < commands.size(); ++reported) {
        const simcad::CommandRecord& r = commands[reported];
        out_ << "cad: " << r.command;
        for (const std::string& answer : r.answers) out_ << " " << answer;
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
}

// ---- the run

int RunHost(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Options options;
  std::vector<Command> commands;
  try {
    options = ParseOptions(args);
    // Every line is read before anything runs: a bad line stops the run before it starts.
    for (const ScriptLine& line : options.lines) {
      if (std::optional<Command> command = ParseCommand(line)) {
        commands.push_back(std::move(*command));
      }
    }
  } catch (const UsageError& e) {
    err << "velmora-host: " << e.what() << "\n";
    return kExitUsage;
  }

  try {
    Session session(options, out);
    session.Start();
    ScriptRunner runner(session);
    for (const Command& command : commands) {
      runner.Run(command);
      if (session.Stopped()) break;
    }
    session.Stop();
    session.SaveResults();
  } catch (const UsageError& e) {
    out.flush();
    err << "velmora-host: " << e.what() << "\n";
    return kExitUsage;
  }
  return kExitOk;
}

}  // namespace velmora::host
