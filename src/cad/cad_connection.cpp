// ConnectToCad and GetDbxDocument. Run-time errors are ignored statement by statement and the
// error state is looked at only after binding, after starting the program and after reading
// the active document.
#include "cad/cad_connection.h"

#include <string>

#include "platform/cad/application.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"
#include "platform/runtime/variant.h"
#include "platform/win/services.h"

namespace velmora {

namespace {

constexpr int32_t kQuestionBox = 36;     // Yes and No, question icon
constexpr int32_t kCriticalBox = 4112;   // OK, critical icon, system-modal
constexpr int32_t kInformationBox = 4160;  // OK, information icon, system-modal
constexpr const char* kDbxProgId = "ObjectDBX.AxDbDocument";
constexpr int32_t kFirstVersionedDbx = 16;

cad::Automation& AutomationOf(Component& c) {
  if (c.platform.cad == nullptr) {
    throw runtime::Error(runtime::kErrCannotCreateObject, "ActiveX component can't create object");
  }
  return *c.platform.cad;
}

cad::Application& App(Component& c) {
  if (!c.vars.CadApp) throw runtime::Error(runtime::kErrObjectRequired, "Object required");
  return *c.vars.CadApp;
}

int32_t Box(Component& c, const std::string& text, int32_t buttons, const std::string& title) {
  int32_t answer = 0;
  runtime::Guard([&] { answer = c.platform.win->MessageBox(text, buttons, title); });
  return answer;
}

// The row whose name equals `name` without regard to case; null when none does.
const CadProgram* ProgramNamed(std::string_view name) {
  for (const CadProgram& program : kCadPrograms) {
    if (runtime::EqualsNoCase(name, program.name)) return &program;
  }
  return nullptr;
}

}  // namespace

void ConnectToCad(Component& c) {
  SharedState& v = c.vars;
  // 1, 2.
  if (v.CadName.empty()) v.CadName = "AutoCAD";
  v.CadConnected = false;
  v.CadApp = nullptr;

  // 3. The running program of the matching row; a name that matches no row binds nothing and
  // asks nothing.
  const CadProgram* program = ProgramNamed(v.CadName);
  const bool bindFailed =
      program != nullptr &&
      !runtime::Guard([&] { v.CadApp = AutomationOf(c).GetObject(std::string(program->progId)); });

  // 4. None running: offer to start it.
  if (bindFailed && Box(c, v.MsgText0001, kQuestionBox, v.MsgText0002) == win::kIdYes) {
    const bool started =
        runtime::Guard(
            [&] { v.CadApp = AutomationOf(c).CreateObject(std::string(program->progId)); }) &&
        runtime::Guard([&] { App(c).SetVisible(true); });
    if (!started) {
      Box(c, v.MsgText0003, kCriticalBox, v.NameProgram);
      return;
    }
    Box(c, v.MsgText0004, kInformationBox, v.NameProgram);
  }

  // 5 to 8. The side database, then the active document.
  v.CadDbxDoc = GetDbxDocument(c);
  if (!runtime::Guard([&] { v.CadDoc = App(c).ActiveDocument(); })) {
    Box(c, v.MsgText0005, kCriticalBox, v.NameProgram);
    return;
  }
  // 9.
  v.CadConnected = true;
}

cad::DatabasePtr GetDbxDocument(Component& c) {
  std::string major;
  runtime::Guard([&] { major = runtime::Left(App(c).Version(), 2); });
  int32_t version = 0;
  runtime::Guard([&] { version = runtime::Variant(major).AsLong(); });
  const std::string progId =
      version >= kFirstVersionedDbx ? std::string(kDbxProgId) + "." + major : kDbxProgId;
  cad::DatabasePtr dbx;
  runtime::Guard([&] { dbx = App(c).GetInterfaceObject(progId); });
  return dbx;
}

}  // namespace velmora
