// Programs and the world: binding to running programs, starting them, their drawings and side
// databases.
#include "platform/simcad/world.h"

#include <algorithm>
#include <cctype>

#include "platform/runtime/text.h"
#include "platform/simcad/drawing_file.h"

namespace simcad {
namespace {

// Programs are looked up by identifier without regard to case, and a lookup that finds nothing
// usable ends in this one error. The world gives its programs one shared session, so planned
// failures and object ids span them all. Most automation calls on a program pass through Enter
// before they touch its state. Drawings sit in a list whose last element is the active one; those
// loaded for a program that is not running wait in a second list until Start moves them over.
[[noreturn]] void CannotCreate(const std::string& progId) {
  throw runtime::Error(runtime::kErrCannotCreateObject,
                       "ActiveX component can't create object: " + progId);
}

// The side-database identifier a program of that version registers.
std::string DbxProgIdFor(const std::string& version) {
  // The text 24.1s gives 24 and so a suffixed identifier, 15.0 gives 15 and the plain one, and 9.0
  // gives "9.", which fails the digit test and also takes the plain one.
  const std::string major = version.substr(0, 2);
  // Both characters are tested first because std::stoi throws on text that is no number. The casts
  // are needed since std::isdigit is undefined for negative char values.
  const bool digits = major.size() == 2 && std::isdigit(static_cast<unsigned char>(major[0])) &&
                      std::isdigit(static_cast<unsigned char>(major[1]));
  if (digits && std::stoi(major) >= 16) return "ObjectDBX.AxDbDocument." + major;
  return "ObjectDBX.AxDbDocument";
}

}  // namespace

// ---- Program ----

Program::Program(std::shared_ptr<Session> session, ProgramSetup setup)
    : session_(std::move(session)), setup_(std::move(setup)) {
  // Identifiers given in the setup replace the derived one; they are not added to it.
  if (setup_.dbxProgIds.empty()) setup_.dbxProgIds.push_back(DbxProgIdFor(setup_.version));
}

void Program::Enter(const char* member) {
  // A caller can still hold a program after SetState has stopped it, so the state is tested on
  // each call. It comes before the planned failures, so a stopped program reports itself
  // unavailable even when another error was planned.
  if (setup_.state != ProgramState::kRunning) {
    throw runtime::Error(runtime::kErrAutomation, "The remote server machine does not exist or is unavailable");
  }
  session_->failures.Check("Application", member);
}

bool Program::Visible() {
  Enter("Visible");
  return visible_;
}

void Program::SetVisible(bool visible) {
  Enter("Visible");
  visible_ = visible;
}

cad::DocumentPtr Program::ActiveDocument() {
  Enter("ActiveDocument");
  auto d = ActiveDrawing();
  // Callers get an error and no null pointer when the program runs without a drawing.
  if (!d) throw runtime::Error(runtime::kErrFail, "No document is open");
  return d;
}

std::string Program::Version() {
  Enter("Version");
  return setup_.version;
}

std::string Program::Caption() {
  Enter("Caption");
  if (!setup_.caption.empty()) return setup_.caption;
  auto d = ActiveDrawing();
  // Without a drawing the title is "simcad - []".
  return "simcad - [" + (d ? d->Name() : std::string()) + "]";
}

cad::DatabasePtr Program::GetInterfaceObject(const std::string& progId) {
  Enter("GetInterfaceObject");
  for (const auto& id : setup_.dbxProgIds) {
    if (runtime::EqualsNoCase(id, progId)) {
      auto side = Drawing::Create(session_, weak_from_this(), "", true, {"Layout1"});
      // Side databases are kept apart from drawings_, so making one does not change the active
      // drawing.
      sideDatabases_.push_back(side);
      return side;
    }
  }
  CannotCreate(progId);
}

void Program::ZoomWindow(const cad::Point3& lowerLeft, const cad::Point3& upperRight) {
  Enter("ZoomWindow");
  auto d = ActiveDrawing();
  if (!d) throw runtime::Error(runtime::kErrFail, "No document is open");
  d->Events().push_back(ViewEvent{"ZoomWindow", {lowerLeft[0], lowerLeft[1], lowerLeft[2],
                                                 upperRight[0], upperRight[1], upperRight[2]}});
  // The view centre is the midpoint of the two corners: (0,0,0) and (10,4,0) give (5,2,0).
  d->viewCenter = geom::Scale(geom::Add(lowerLeft, upperRight), 0.5);
}

void Program::ZoomExtents() {
  Enter("ZoomExtents");
  auto d = ActiveDrawing();
  if (!d) throw runtime::Error(runtime::kErrFail, "No document is open");
  // The event is recorded before the viewport is looked at, so it appears even when no view
  // changes.
  d->Events().push_back(ViewEvent{"ZoomExtents", {}});
  // Inside an unlocked paper-space viewport the view centres on the extents of what it shows
  // and the scale makes them fit.
  PViewportEntity* v = d->ViewportInUse();
  if (v == nullptr || v->locked) return;
  // Until a first point is taken, lo and hi hold zeros that must not enter the minimum and
  // maximum, or the origin would count as part of the extents.
  bool any = false;
  geom::Vec3 lo{}, hi{};
  for (const auto& e : d->Model().Entities()) {
    if (!e->Displayed() || v->Freezes(e->layer)) continue;
    const auto box = e->Bounds();
    if (!box) continue;
    // The view may be turned against the model axes, so any of the eight corners can be the
    // outermost one once converted.
    const std::array<geom::Vec3, 8> corners = geom::Corners(*box);
    for (size_t corner = 0; corner < corners.size(); ++corner) {
      const geom::Vec3 p = v->view.ToDcs(corners[corner], false);
      for (int k = 0; k < 3; ++k) {
        lo[k] = any ? std::min(lo[k], p[k]) : p[k];
        hi[k] = any ? std::max(hi[k], p[k]) : p[k];
      }
      any = true;
    }
  }
  if (!any) return;
  v->viewCenter = {(lo[0] + hi[0]) / 2, (lo[1] + hi[1]) / 2};
  const double w = hi[0] - lo[0], h = hi[1] - lo[1];
  // The smaller ratio wins so that both directions fit: a 200 by 100 viewport showing extents of
  // 50 by 50 gives 4 and 2, hence 2. A direction of zero size sets no limit and is not divided by;
  // if both are zero the scale stays as it was.
  double fit = 0;
  if (w > 0) fit = v->width / w;
  if (h > 0) fit = fit > 0 ? std::min(fit, v->height / h) : v->height / h;
  if (fit > 0) {
    v->scale = fit;
    v->standardScale = cad::kVpCustomScale;
  }
}

// Preferences.Display: the one preference the system sets, recorded in the active drawing.
class Program::PreferencesObject : public cad::Preferences, public cad::PreferencesDisplay {
 public:
  // Holds a plain reference because the program owns this object; a shared pointer back would keep
  // both alive for good.
  explicit PreferencesObject(Program& p) : p_(p) {}
  cad::PreferencesDisplay& Display() override {
    p_.Enter("Preferences.Display");
    // One object serves both interfaces, so the display part needs no object of its own.
    return *this;
  }
  bool LayoutCreateViewport() override {
    p_.Enter("LayoutCreateViewport");
    return p_.layoutCreateViewport_;
  }
  void SetLayoutCreateViewport(bool create) override {
    p_.Enter("LayoutCreateViewport");
    p_.layoutCreateViewport_ = create;
    if (auto d = p_.ActiveDrawing()) {
      d->Events().push_back(ViewEvent{"LayoutCreateViewport", {create ? 1.0 : 0.0}});
    }
  }

 private:
  Program& p_;
};

cad::Preferences& Program::Preferences() {
  Enter("Preferences");
  // Made on first use and then kept, so the reference handed out stays valid as long as the
  // program lives.
  if (!preferences_) preferences_ = std::make_shared<PreferencesObject>(*this);
  return *preferences_;
}

void Program::Start() {
  setup_.state = ProgramState::kRunning;
  // A started program is hidden until the caller shows it, unlike one that was set up as running.
  visible_ = false;
  if (!startupDrawings_.empty()) {
    // The order of loading is kept, so the drawing loaded last becomes the active one. When such
    // drawings exist no empty drawing is added.
    for (auto& d : startupDrawings_) drawings_.push_back(std::move(d));
    startupDrawings_.clear();
  } else if (setup_.withDrawing && drawings_.empty()) {
    NewDrawing();
  }
}

std::shared_ptr<Drawing> Program::NewDrawing() {
  // weak_from_this needs a program already held by a shared pointer, so this cannot run from the
  // constructor. The counter is raised before use, giving Drawing1.dwg first, and CloseAll does
  // not reset it.
  auto d = Drawing::Create(session_, weak_from_this(),
                           "Drawing" + std::to_string(++newDrawings_) + ".dwg", false);
  drawings_.push_back(d);
  return d;
}

std::shared_ptr<Drawing> Program::OpenDrawing(const std::filesystem::path& path) {
  LoadedDrawing loaded = ReadDrawingFile(path, session_, weak_from_this());
  drawings_.push_back(loaded.drawing);
  return loaded.drawing;
}

void Program::OpenOnStart(std::shared_ptr<Drawing> drawing) {
  startupDrawings_.push_back(std::move(drawing));
}

void Program::CloseAll() { drawings_.clear(); }

std::shared_ptr<Drawing> Program::ActiveDrawing() const {
  return drawings_.empty() ? nullptr : drawings_.back();
}

void Program::AddDrawing(std::shared_ptr<Drawing> drawing) { drawings_.push_back(std::move(drawing)); }

// ---- World ----

World::World(cad::ObjectId firstObjectId) : session_(std::make_shared<Session>(firstObjectId)) {}

std::shared_ptr<Program> World::FindProgram(const std::string& progId) const {
  for (const auto& p : programs_) {
    if (runtime::EqualsNoCase(p->Setup().progId, progId)) return p;
  }
  return nullptr;
}

std::shared_ptr<Program> World::AddProgram(ProgramSetup setup) {
  return Register(std::move(setup), true);
}

std::shared_ptr<Program> World::Register(ProgramSetup setup, bool newDrawing) {
  // A replaced program can no longer be found, but callers that hold it keep a working object.
  std::erase_if(programs_, [&](const auto& p) { return runtime::EqualsNoCase(p->Setup().progId, setup.progId); });
  auto p = std::make_shared<Program>(session_, std::move(setup));
  // Has to follow make_shared, since NewDrawing passes on a weak reference to the program.
  if (newDrawing && p->State() == ProgramState::kRunning && p->Setup().withDrawing) p->NewDrawing();
  programs_.push_back(p);
  return p;
}

cad::ApplicationPtr World::GetObject(const std::string& progId) {
  session_->failures.Check("Automation", "GetObject");
  auto p = FindProgram(progId);
  // A program that is registered but not running is refused here; CreateObject would start it.
  if (!p || p->State() != ProgramState::kRunning) CannotCreate(progId);
  return p;
}

cad::ApplicationPtr World::CreateObject(const std::string& progId) {
  session_->failures.Check("Automation", "CreateObject");
  auto p = FindProgram(progId);
  if (!p || p->State() == ProgramState::kFailsToStart) CannotCreate(progId);
  // A running program hands out a new instance in reality; one instance per identifier is
  // enough for the stand-in, so a running one is returned as it is.
  if (p->State() == ProgramState::kNotRunning) p->Start();
  return p;
}

std::shared_ptr<Program> World::LoadDrawing(const std::filesystem::path& path) {
  // The program is needed before the drawing (the drawing refers to it), so the file is read
  // once for its setup and the drawing is then adopted by the program.
  LoadedDrawing loaded = ReadDrawingFile(path, session_, {});
  std::shared_ptr<Program> program = FindProgram(loaded.setup->progId);
  if (!program) {
    // Passing false avoids an empty drawing beside the one being loaded.
    program = Register(*loaded.setup, false);
  } else {
    // A program already registered takes over just the state from the file; its version, caption
    // and other settings stay.
    program->SetState(loaded.setup->state);
  }
  // The drawing was read with an empty program reference, so it is attached before it is handed
  // over.
  loaded.drawing->AttachProgram(program);
  if (!loaded.setup->withDrawing) return program;
  if (program->State() == ProgramState::kRunning) {
    program->AddDrawing(loaded.drawing);
  } else {
    program->OpenOnStart(loaded.drawing);
  }
  return program;
}

}  // namespace simcad
