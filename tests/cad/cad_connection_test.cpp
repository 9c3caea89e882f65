// The connection to the CAD program against the stand-in CAD: binding by name, the offer to
// start a program, a program without a drawing, and the side database's identifier.
#include "cad/cad_connection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_world.h"

namespace velmora {
namespace {

using testing::TestWorld;

// Runs ConnectToCad in simulated worlds and checks what it leaves in the shared state and which
// message boxes it shows. A test registers the programs it needs, starts the component, queues an
// answer where a question is expected, and then connects. The full list of boxes is compared, so
// an extra box fails a test just as a lacking one does. The later tests vary the program name, the
// version that selects the side database, and the place CadName comes from.
constexpr int32_t kQuestion = 36;
// These are Windows message-box flags added together: 4112 is the stop icon 16 plus system modal
// 4096, 4160 the information icon 64 plus 4096, and 36 above is the question icon 32 plus the Yes
// and No buttons 4.
constexpr int32_t kCritical = 4112;
constexpr int32_t kInformation = 4160;

win::MessageBoxCall Box(const std::string& text, int32_t buttons, const std::string& title) {
  return win::MessageBoxCall{text, buttons, title};
}

simcad::ProgramSetup NotRunning(simcad::ProgramState state = simcad::ProgramState::kNotRunning) {
  simcad::ProgramSetup setup;
  setup.state = state;
  return setup;
}

TEST(ConnectToCad, RunningProgramWithDrawingConnectsSilently) {
  TestWorld w;
  w.Start();
  ConnectToCad(w.component);
  const SharedState& v = w.component.vars;
  EXPECT_TRUE(v.CadConnected);
  EXPECT_EQ(v.CadName, "AutoCAD");  // empty means AutoCAD
  EXPECT_EQ(v.CadApp, w.program);
  EXPECT_EQ(v.CadDoc, w.program->ActiveDrawing());
  // Ends the test when no side database was made, because back() on an empty list is undefined.
  ASSERT_NE(v.CadDbxDoc, nullptr);
  EXPECT_EQ(v.CadDbxDoc, w.program->SideDatabases().back());
  EXPECT_TRUE(w.Boxes().empty());
}

TEST(ConnectToCad, NoProgramRunningAndAnswerNoEndsWithNoDrawingBox) {
  TestWorld w(TestWorld::kNoCad);
  w.cad.AddProgram(NotRunning());
  w.Start("Prog", "Rus");
  // The answer has to be queued before the call, since the box is shown and answered inside
  // ConnectToCad.
  w.win.QueueMessageBoxAnswer(win::kIdNo);
  ConnectToCad(w.component);
  const SharedState& v = w.component.vars;
  EXPECT_FALSE(v.CadConnected);
  EXPECT_EQ(v.CadApp, nullptr);
  EXPECT_EQ(v.CadDbxDoc, nullptr);
  EXPECT_EQ(w.Boxes(), (std::vector<win::MessageBoxCall>{
                           Box("CAD не открыт ! Открыть CAD ?", kQuestion, "Выбрать"),
                           Box("Нет открытого чертежа ! Программа остановлена.", kCritical, "Prog"),
                       }));
  EXPECT_EQ(w.cad.FindProgram("AutoCAD.Application")->State(),
            simcad::ProgramState::kNotRunning);
}

TEST(ConnectToCad, NoProgramRunningAndAnswerYesStartsAVisibleInstance) {
  TestWorld w(TestWorld::kNoCad);
  auto program = w.cad.AddProgram(NotRunning());
  w.Start("Prog", "Rus");
  w.win.QueueMessageBoxAnswer(win::kIdYes);
  ConnectToCad(w.component);
  const SharedState& v = w.component.vars;
  EXPECT_TRUE(v.CadConnected);
  EXPECT_EQ(program->State(), simcad::ProgramState::kRunning);
  EXPECT_TRUE(program->Visible());
  EXPECT_EQ(v.CadDoc, program->ActiveDrawing());
  // Two null pointers would pass the comparison above, so this line rules that case out.
  EXPECT_NE(v.CadDoc, nullptr);
  EXPECT_EQ(w.Boxes(), (std::vector<win::MessageBoxCall>{
                           Box("CAD не открыт ! Открыть CAD ?", kQuestion, "Выбрать"),
                           Box("CAD открыт и подключен !", kInformation, "Prog"),
                       }));
}

// A failed start ends with its own box; the no-drawing box that follows a refused start must not
// appear as well.
TEST(ConnectToCad, ProgramThatFailsToStartShowsCannotConnectOnly) {
  TestWorld w(TestWorld::kNoCad);
  w.cad.AddProgram(NotRunning(simcad::ProgramState::kFailsToStart));
  w.Start("Prog", "Rus");
  w.win.QueueMessageBoxAnswer(win::kIdYes);
  ConnectToCad(w.component);
  EXPECT_FALSE(w.component.vars.CadConnected);
  EXPECT_EQ(w.Boxes(), (std::vector<win::MessageBoxCall>{
                           Box("CAD не открыт ! Открыть CAD ?", kQuestion, "Выбрать"),
                           Box("Невозможно подключится к CAD !", kCritical, "Prog"),
                       }));
}

// After a failed connection CadDoc can still hold the earlier drawing and CadApp the program, so
// CadConnected is the field that tells whether the connection stands.
TEST(ConnectToCad, ProgramWithoutDrawingKeepsThePreviousDocument) {
  TestWorld w;
  w.Start("Prog", "Rus");
  ConnectToCad(w.component);
  ASSERT_TRUE(w.component.vars.CadConnected);
  const cad::DocumentPtr first = w.component.vars.CadDoc;

  w.program->CloseAll();
  ConnectToCad(w.component);
  EXPECT_FALSE(w.component.vars.CadConnected);
  EXPECT_EQ(w.component.vars.CadDoc, first);
  EXPECT_EQ(w.component.vars.CadApp, w.program);
  // The list covers both connections, so this also shows that the first one was silent.
  EXPECT_EQ(w.Boxes(), (std::vector<win::MessageBoxCall>{Box(
                           "Нет открытого чертежа ! Программа остановлена.", kCritical, "Prog")}));
}

TEST(ConnectToCad, UnknownCadNameBindsNothingAndAsksNothing) {
  TestWorld w;
  w.Start("Prog", "Rus");
  // A program is running in this world, so a null CadApp below shows that an unknown name does not
  // fall back to it.
  w.component.vars.CadName = "FooCAD";
  ConnectToCad(w.component);
  EXPECT_FALSE(w.component.vars.CadConnected);
  EXPECT_EQ(w.component.vars.CadApp, nullptr);
  EXPECT_EQ(w.Boxes(), (std::vector<win::MessageBoxCall>{Box(
                           "Нет открытого чертежа ! Программа остановлена.", kCritical, "Prog")}));
}

// Every one of the six names, written in another letter case, binds the program registered
// under its identifier, with all six running.
TEST(ConnectToCad, EachNameBindsItsOwnProgramWithoutRegardToCase) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"autocad", "AutoCAD.Application"},   {"NANOCAD", "nanoCAD.Application"},
      {"zwCAD+", "ZWcad+.Application"},     {"Zwcad", "ZWcad.Application"},
      {"bricscad", "BricscadApp.AcadApplication"}, {"GSTARCAD", "GCAD.Application"},
  };
  for (const auto& [name, progId] : cases) {
    SCOPED_TRACE(name);
    TestWorld w(TestWorld::kNoCad);
    for (const std::string& id : simcad::kKnownProgIds) {
      simcad::ProgramSetup setup;
      setup.progId = id;
      w.cad.AddProgram(setup);
    }
    w.Start();
    w.component.vars.CadName = name;
    ConnectToCad(w.component);
    EXPECT_TRUE(w.component.vars.CadConnected);
    // With all six running, a wrongly chosen identifier would still connect. Only this comparison
    // tells, for example, that zwCAD+ and Zwcad, one character apart, reach different programs.
    EXPECT_EQ(w.component.vars.CadApp, w.cad.FindProgram(progId));
    EXPECT_TRUE(w.Boxes().empty());
  }
}

// The side database's identifier: with a suffix from major version 16 on, without it below or
// when the version does not begin with a number. The program registers only `registered`, so
// a wrong identifier leaves CadDbxDoc empty; the connection succeeds either way.
TEST(ConnectToCad, SideDatabaseIdentifierFollowsTheMajorVersion) {
  struct Case {
    std::string version;
    std::string registered;
    bool made;
  };
  // 18.2s gives the major version 18, which is at least 16, so the side database is asked for with
  // the suffix .18 and the bare name finds nothing. 15 is below the limit and R14 does not begin
  // with a number, so both use the bare name. 16.0 is the first version that takes a suffix.
  const std::vector<Case> cases = {
      {"15.0s (LMS Tech)", "ObjectDBX.AxDbDocument", true},
      {"15.0s (LMS Tech)", "ObjectDBX.AxDbDocument.15", false},
      {"18.2s (LMS Tech)", "ObjectDBX.AxDbDocument.18", true},
      {"18.2s (LMS Tech)", "ObjectDBX.AxDbDocument", false},
      {"16.0", "ObjectDBX.AxDbDocument.16", true},
      {"R14", "ObjectDBX.AxDbDocument", true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.version + " / " + k.registered);
    TestWorld w(TestWorld::kNoCad);
    simcad::ProgramSetup setup;
    setup.version = k.version;
    setup.dbxProgIds = {k.registered};
    w.cad.AddProgram(setup);
    w.Start();
    ConnectToCad(w.component);
    EXPECT_TRUE(w.component.vars.CadConnected);
    EXPECT_EQ(w.component.vars.CadDbxDoc != nullptr, k.made);
    EXPECT_TRUE(w.Boxes().empty());
  }
}

TEST(ConnectToCad, CadNameComesFromTheSettingsFile) {
  TestWorld w(TestWorld::kNoCad);
  simcad::ProgramSetup setup;
  setup.progId = "nanoCAD.Application";
  auto nano = w.cad.AddProgram(setup);
  const std::string ini = w.dll.ZbxGetPutPapkaINI();
  // The setting has to be in the file before ZbxStart, as CadName is expected to hold it right
  // after that call.
  ASSERT_TRUE(w.win.WritePrivateProfileString("OknoZolvex", "CadName", "nanoCAD", ini));
  w.dll.ZbxStart("Prog", "Rus");
  EXPECT_EQ(w.component.vars.CadName, "nanoCAD");
  ConnectToCad(w.component);
  EXPECT_TRUE(w.component.vars.CadConnected);
  EXPECT_EQ(w.component.vars.CadApp, nano);
}

// Without the key the name the launcher put in place before the start stays.
TEST(ConnectToCad, CadNameGivenByTheLauncherStaysWithoutASetting) {
  TestWorld w(TestWorld::kNoCad);
  simcad::ProgramSetup setup;
  setup.progId = "BricscadApp.AcadApplication";
  auto brics = w.cad.AddProgram(setup);
  // Only this program is registered, so a start that cleared the name, which would then mean
  // AutoCAD, could not bind it below.
  w.component.vars.CadName = "BricsCAD";
  w.Start();
  EXPECT_EQ(w.component.vars.CadName, "BricsCAD");
  ConnectToCad(w.component);
  EXPECT_TRUE(w.component.vars.CadConnected);
  EXPECT_EQ(w.component.vars.CadApp, brics);
}

}  // namespace
}  // namespace velmora
