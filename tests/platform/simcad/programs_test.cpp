// Binding to the programs by identifier, starting them, and their side databases.
#include "simcad_support.h"

namespace simcad::testing {
namespace {

// Checks how a program is reached in each of its states and which side database it hands out. Each
// test builds its own World, registers one program with AddProgram, then goes through GetObject,
// CreateObject or GetInterfaceObject. ErrorOf turns a raised error into a number, 0 meaning none,
// so success and failure are compared alike. The two parameterised tests take their rows from the
// tables that follow them.
struct StateCase {
  const char* name;
  ProgramState state;
  bool withDrawing;
  int32_t getObject;     // 0 = binds
  int32_t createObject;  // 0 = starts or binds
  // Compared only when CreateObject gave an application, so the 0 in the FailsToStart row is never
  // looked at.
  int32_t activeDocument;
};

class ProgramStateTest : public ::testing::TestWithParam<StateCase> {};

TEST_P(ProgramStateTest, BindsStartsAndOpensAsSetUp) {
  const StateCase& c = GetParam();
  World world;
  ProgramSetup setup;
  setup.progId = "ZWcad+.Application";
  setup.state = c.state;
  setup.withDrawing = c.withDrawing;
  world.AddProgram(setup);
  // Identifiers are compared without regard to case.
  EXPECT_EQ(ErrorOf([&] { world.GetObject("zwcad+.application"); }), c.getObject);
  cad::ApplicationPtr app;
  // Must come after GetObject: a stopped program is started here, and GetObject would then find it
  // running. In the NotRunning row the same identifier first fails and then gives 0.
  EXPECT_EQ(ErrorOf([&] { app = world.CreateObject("ZWCAD+.Application"); }), c.createObject);
  if (app) {
    EXPECT_EQ(ErrorOf([&] { app->ActiveDocument(); }), c.activeDocument);
  }
}

INSTANTIATE_TEST_SUITE_P(
    States, ProgramStateTest,
    ::testing::Values(
        StateCase{"Running", ProgramState::kRunning, true, 0, 0, 0},
        StateCase{"NotRunning", ProgramState::kNotRunning, true, runtime::kErrCannotCreateObject, 0, 0},
        StateCase{"FailsToStart", ProgramState::kFailsToStart, true, runtime::kErrCannotCreateObject,
                  runtime::kErrCannotCreateObject, 0},
        StateCase{"RunningWithoutDrawing", ProgramState::kRunning, false, 0, 0, runtime::kErrFail}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ProgramTest, AnUnregisteredIdentifierBindsNothing) {
  World world;
  // One program is registered, so the two errors come from the unknown identifier and not from an
  // empty world.
  world.AddProgram(ProgramSetup{});
  EXPECT_EQ(ErrorOf([&] { world.GetObject("GCAD.Application"); }), runtime::kErrCannotCreateObject);
  EXPECT_EQ(ErrorOf([&] { world.CreateObject("GCAD.Application"); }), runtime::kErrCannotCreateObject);
}

TEST(ProgramTest, AStartedProgramIsHiddenUntilMadeVisibleAndFoundRunningAfterwards) {
  World world;
  ProgramSetup setup;
  setup.state = ProgramState::kNotRunning;
  world.AddProgram(setup);
  auto app = world.CreateObject("AutoCAD.Application");
  EXPECT_FALSE(app->Visible());
  app->SetVisible(true);
  EXPECT_TRUE(app->Visible());
  // Comparing the pointers shows that GetObject returns the application just started and not a
  // second one.
  EXPECT_EQ(world.GetObject("AutoCAD.Application"), app);
  EXPECT_EQ(app->ActiveDocument()->Name(), "Drawing1.dwg");
  EXPECT_EQ(app->Caption(), "simcad - [Drawing1.dwg]");
}

struct DbxCase {
  const char* name;
  const char* version;
  const char* accepted;
  const char* refused;
};

class SideDatabaseTest : public ::testing::TestWithParam<DbxCase> {};

// A program registers the side database under the identifier its major version implies.
TEST_P(SideDatabaseTest, IsRegisteredUnderTheIdentifierOfItsVersion) {
  World world;
  ProgramSetup setup;
  setup.version = GetParam().version;
  auto program = world.AddProgram(setup);
  EXPECT_EQ(program->Version(), GetParam().version);
  EXPECT_EQ(ErrorOf([&] { program->GetInterfaceObject(GetParam().refused); }),
            runtime::kErrCannotCreateObject);
  cad::DatabasePtr side = program->GetInterfaceObject(GetParam().accepted);
  ASSERT_TRUE(side);
  EXPECT_EQ(side->ModelSpace()->Count(), 0);
  // A side database is no document: the document's members are not there.
  auto* asDocument = dynamic_cast<cad::Document*>(side.get());
  // The cast is expected to succeed, so it cannot tell a side database from a document; the
  // refusal comes only when a member is called.
  ASSERT_NE(asDocument, nullptr);
  EXPECT_EQ(ErrorOf([&] { asDocument->Utility(); }), cad::kErrNotSupported);
}

// "24.1s (LMS Tech)" leads to the suffix .24 and "16.2" to .16, while "15.0" takes no suffix at
// all. "R14" does not begin with a number and also goes without one; .R1, its first two
// characters, is refused. The Major16 row is in lower case, so case does not count here either.
INSTANTIATE_TEST_SUITE_P(
    Versions, SideDatabaseTest,
    ::testing::Values(DbxCase{"Major24", "24.1s (LMS Tech)", "ObjectDBX.AxDbDocument.24", "ObjectDBX.AxDbDocument"},
                      DbxCase{"Major16", "16.2", "objectdbx.axdbdocument.16", "ObjectDBX.AxDbDocument"},
                      DbxCase{"Major15", "15.0", "ObjectDBX.AxDbDocument", "ObjectDBX.AxDbDocument.15"},
                      DbxCase{"Letters", "R14", "ObjectDBX.AxDbDocument", "ObjectDBX.AxDbDocument.R1"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ProgramTest, AProgramThatStoppedRunningIsNoLongerReached) {
  World world;
  auto program = world.AddProgram(ProgramSetup{});
  cad::ApplicationPtr app = world.GetObject("AutoCAD.Application");
  program->SetState(ProgramState::kNotRunning);
  EXPECT_EQ(ErrorOf([&] { world.GetObject("AutoCAD.Application"); }), runtime::kErrCannotCreateObject);
  // The pointer was taken while the program ran and is still held. Only a failure is required, not
  // a particular number.
  EXPECT_NE(ErrorOf([&] { app->ActiveDocument(); }), 0);
}

}  // namespace
}  // namespace simcad::testing
