// A fresh test world in one line: `velmora::testing::TestWorld w;` gives
//   w.win        Windows services; APPDATA points into a temporary folder
//   w.forms      the forms runtime (event pump, virtual clock)
//   w.cad        the stand-in CAD world, with AutoCAD registered and running with one empty
//                drawing (w.program, w.Drawing()); w.cad.Failures() and w.cad.User() script it
//   w.componentFolder  a temporary folder for the component's own file (Languages, List below)
//   w.component  the velmora::Component wired to all of the above (excel and inet left null)
//   w.dll        the component's public class
// Everything lives in a temporary folder that is removed with the world.
//
//   TestWorld w;
//   cad::ObjectId a = w.AddBox({10, 20, 30}, {0, 0, 0});
//   w.Start();                       // ZbxGetPutPapkaINI, then ZbxStart("Velmora test", "Rus")
//   ConnectToCad(w.component);
//   EXPECT_EQ(w.Boxes().size(), 0u);
//
// TestWorld(TestWorld::kNoCad) makes no program at all; register one with w.cad.AddProgram or
// w.cad.LoadDrawing(w.Fixture("drawings/x.json")).
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/component.h"
#include "host/zolvex_dll.h"
#include "platform/cad/types.h"
#include "platform/forms/runtime.h"
#include "platform/simcad/drawing.h"
#include "platform/simcad/world.h"
#include "platform/win/services.h"

namespace velmora::testing {

class TestWorld {
 public:
  struct NoCad {};
  static constexpr NoCad kNoCad{};

  // AutoCAD running with one empty drawing.
  TestWorld();
  // No CAD program registered.
  explicit TestWorld(NoCad);
  ~TestWorld();
  TestWorld(const TestWorld&) = delete;
  TestWorld& operator=(const TestWorld&) = delete;

  // ZbxGetPutPapkaINI, then ZbxStart with these arguments.
  void Start(const std::string& nameProgram = "Velmora test",
             const std::string& langPrograma = "Rus");

  // The active drawing of `program` (the default program must exist and have one).
  simcad::Drawing& Drawing();
  // A box solid from `corner` to corner + size, in model space of the active drawing.
  cad::ObjectId AddBox(const cad::Point3& size, const cad::Point3& corner = {0, 0, 0},
                       const std::string& layer = "0");

  // Every message box shown so far.
  const std::vector<win::MessageBoxCall>& Boxes() const { return win.MessageBoxes(); }
  // A path below tests/fixtures.
  static std::filesystem::path Fixture(const std::string& relative);

 private:
  std::filesystem::path root_;

 public:
  std::filesystem::path componentFolder;
  std::filesystem::path appData;
  win::Services win;
  forms::Runtime forms;
  simcad::World cad;
  std::shared_ptr<simcad::Program> program;  // null with kNoCad
  Component component;
  ZolvexDll dll;
};

}  // namespace velmora::testing
