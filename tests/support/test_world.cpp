// The fresh test world: temporary folders, the platform stand-ins and the component on them.
#include "support/test_world.h"

#include <stdexcept>
#include <string>

#include <stdlib.h>

#include "platform/simcad/entities.h"
#include "platform/simcad/geom/solid.h"

namespace velmora::testing {

namespace {

// Builds and tears down the world the tests run in. The private constructor chain makes a unique
// temporary root, derives the component and APPDATA folders from it, and wires the services, forms
// and CAD world into the component through PlatformFor. Start and AddBox then work on that world,
// and the destructor removes the root.
std::filesystem::path MakeTempRoot() {
  std::string pattern = (std::filesystem::temp_directory_path() / "velmora-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

Platform PlatformFor(win::Services& win, forms::Runtime& forms, simcad::World& cad,
                     const std::filesystem::path& componentFolder) {
  Platform p;
  p.win = &win;
  p.forms = &forms;
  p.cad = &cad;
  p.componentFolder = componentFolder;
  return p;
}

}  // namespace

TestWorld::TestWorld(NoCad)
    : root_(MakeTempRoot()),
      componentFolder(root_ / "component"),
      appData(root_ / "appdata"),
      component(PlatformFor(win, forms, cad, componentFolder)),
      dll(component) {
  std::filesystem::create_directories(componentFolder);
  std::filesystem::create_directories(appData);
  win.SetEnvironmentVariable("APPDATA", appData.string());
}

// Once the delegated constructor has finished, a throw from AddProgram still runs the destructor,
// so the folder is removed.
TestWorld::TestWorld() : TestWorld(kNoCad) {
  program = cad.AddProgram(simcad::ProgramSetup{});
}

TestWorld::~TestWorld() {
  std::error_code ignored;
  // The error_code overload reports failure without throwing, which would end the program inside a
  // destructor.
  std::filesystem::remove_all(root_, ignored);
}

void TestWorld::Start(const std::string& nameProgram, const std::string& langPrograma) {
  dll.ZbxGetPutPapkaINI();
  dll.ZbxStart(nameProgram, langPrograma);
}

simcad::Drawing& TestWorld::Drawing() {
  if (!program || !program->ActiveDrawing()) throw std::logic_error("no active drawing");
  return *program->ActiveDrawing();
}

cad::ObjectId TestWorld::AddBox(const cad::Point3& size, const cad::Point3& corner,
                                const std::string& layer) {
  auto shape = simcad::geom::Solid::Box(size);
  if (!shape) throw std::logic_error("bad box: " + shape.Message());
  simcad::SolidSource source;
  source.kind = simcad::SolidSource::Kind::kBox;
  source.size = size;
  auto solid = std::make_shared<simcad::SolidEntity>(std::move(shape).Value(), source);
  solid->layer = layer;
  simcad::Drawing& d = Drawing();
  d.Add(d.Model(), solid);
  // The solid is built at the origin and shifted: size {10,20,30} with corner {5,0,0} spans x from
  // 5 to 15.
  solid->Move({0, 0, 0}, corner);
  return solid->ObjectID();
}

std::filesystem::path TestWorld::Fixture(const std::string& relative) {
  return std::filesystem::path(VELMORA_FIXTURES) / relative;
}

}  // namespace velmora::testing
