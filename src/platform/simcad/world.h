// The stand-in CAD world: the programs registered by program identifier, each running, not
// running, failing to start or running without a drawing, as a test or the host sets them up;
// and the session they share (the scripted user, failure injection, object ids).
//
//   simcad::World world;
//   auto program = world.LoadDrawing(VELMORA_FIXTURES "/drawings/selection.json");
//   world.User().QueuePoint({0, 0, 0});
//   world.Failures().Fail("Utility.GetCorner", runtime::kErrUnexpected);
//   component.platform.cad = &world;
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/cad/application.h"
#include "platform/simcad/drawing.h"
#include "platform/simcad/session.h"

namespace simcad {

enum class ProgramState {
  kRunning,       // bound by GetObject
  kNotRunning,    // GetObject fails; CreateObject starts it
  kFailsToStart,  // GetObject and CreateObject fail
};

struct ProgramSetup {
  std::string progId = "AutoCAD.Application";
  // The version text; its first two characters are the major version.
  std::string version = "24.1s (LMS Tech)";
  // The main window's title; empty gives "simcad - [<drawing name>]".
  std::string caption;
  ProgramState state = ProgramState::kRunning;
  // Running (or, once started, comes up) with one new empty drawing; false: without a drawing.
  bool withDrawing = true;
  // The side-database identifiers the program has registered, compared without regard to
  // case. Empty: the one its version implies, "ObjectDBX.AxDbDocument.<major>" for a major
  // version of 16 or more, else "ObjectDBX.AxDbDocument".
  std::vector<std::string> dbxProgIds;
};

// The six program identifiers the system knows.
inline const std::vector<std::string> kKnownProgIds = {
    "AutoCAD.Application", "nanoCAD.Application",        "ZWcad+.Application",
    "ZWcad.Application",   "BricscadApp.AcadApplication", "GCAD.Application"};

class Program : public cad::Application, public std::enable_shared_from_this<Program> {
 public:
  Program(std::shared_ptr<Session> session, ProgramSetup setup);

  bool Visible() override;
  void SetVisible(bool visible) override;
  cad::DocumentPtr ActiveDocument() override;
  std::string Version() override;
  std::string Caption() override;
  cad::DatabasePtr GetInterfaceObject(const std::string& progId) override;
  void ZoomWindow(const cad::Point3& lowerLeft, const cad::Point3& upperRight) override;
  void ZoomExtents() override;
  cad::Preferences& Preferences() override;

  // Preferences.Display.LayoutCreateViewport.
  bool LayoutCreateViewport() const { return layoutCreateViewport_; }

  const ProgramSetup& Setup() const { return setup_; }
  ProgramState State() const { return setup_.state; }
  void SetState(ProgramState state) { setup_.state = state; }
  // Starts the program as CreateObject does: running, hidden, with its start-up drawings.
  void Start();

  // A new empty drawing ("Drawing<n>.dwg"), made the active one.
  std::shared_ptr<Drawing> NewDrawing();
  // Reads a drawing file and makes it the active drawing; throws DrawingFileError.
  std::shared_ptr<Drawing> OpenDrawing(const std::filesystem::path& path);
  // Adds a drawing that is opened when the program starts (for a program not yet running).
  void OpenOnStart(std::shared_ptr<Drawing> drawing);
  void CloseAll();
  std::shared_ptr<Drawing> ActiveDrawing() const;
  const std::vector<std::shared_ptr<Drawing>>& Drawings() const { return drawings_; }
  // Every side database GetInterfaceObject made, in order.
  const std::vector<std::shared_ptr<Drawing>>& SideDatabases() const { return sideDatabases_; }
  // Adopts a drawing made elsewhere (a loaded file) as the active one.
  void AddDrawing(std::shared_ptr<Drawing> drawing);
  Session& GetSession() { return *session_; }

 private:
  void Enter(const char* member);

  class PreferencesObject;

  std::shared_ptr<Session> session_;
  std::shared_ptr<PreferencesObject> preferences_;
  bool layoutCreateViewport_ = true;
  ProgramSetup setup_;
  bool visible_ = true;
  int newDrawings_ = 0;
  std::vector<std::shared_ptr<Drawing>> drawings_;
  std::vector<std::shared_ptr<Drawing>> startupDrawings_;
  std::vector<std::shared_ptr<Drawing>> sideDatabases_;
};

class World : public cad::Automation {
 public:
  // Object ids start at firstObjectId and step by 8.
  explicit World(cad::ObjectId firstObjectId = 2130706432);

  cad::ApplicationPtr GetObject(const std::string& progId) override;
  cad::ApplicationPtr CreateObject(const std::string& progId) override;

  // Registers a program (replacing one of the same identifier).
  std::shared_ptr<Program> AddProgram(ProgramSetup setup);
  // The program of that identifier (without regard to case), or null.
  std::shared_ptr<Program> FindProgram(const std::string& progId) const;
  // Reads a drawing file, sets up the program its "cad" section names (registering it when it
  // is new) and opens the drawing in it: active at once when the program runs, at start when
  // it is not running. Throws DrawingFileError naming the file and the field.
  std::shared_ptr<Program> LoadDrawing(const std::filesystem::path& path);

  FailurePlan& Failures() { return session_->failures; }
  ScriptedUser& User() { return session_->user; }
  const std::shared_ptr<Session>& GetSession() const { return session_; }

 private:
  std::shared_ptr<Program> Register(ProgramSetup setup, bool newDrawing);

  std::shared_ptr<Session> session_;
  std::vector<std::shared_ptr<Program>> programs_;
};

}  // namespace simcad
