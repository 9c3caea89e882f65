// The scripted user at the prompts, the command line's display commands, and injected failures.
#include "simcad_support.h"

namespace simcad::testing {
namespace {

// Drives a simulated drawing through its automation calls and checks what comes back, which error
// number is raised and what was recorded on the way. Answers and failures have to be set up before
// the call that meets them: prompts draw on the user's queue, while armed failures cut a member
// short. Command lines travel as one string, and their effect is read back from the drawing's
// display state and its command records. Each test builds its own world, so no queue, failure or
// record carries over to the next.
TEST(PromptTest, QueuedAnswersReachThePromptsInTurnAndEachPromptIsRecorded) {
  OneDrawing w;
  auto box = AddBox(*w.drawing, {1, 1, 1});
  auto& user = w.world.User();
  user.QueuePoint({1, 2, 3});
  user.QueuePoint({4, 5, 6});
  user.QueueEntity(box->id, {0.5, 0.5, 1});
  // An error takes a place in the queue like an answer does: it is met by the fourth prompt, after
  // the two points and the pick.
  user.QueueError(runtime::kErrUnexpected);
  cad::Utility& u = w.doc.Utility();
  ExpectNear3(u.GetPoint(std::nullopt, "\r\nEnter the start point: "), {1, 2, 3}, 0);
  ExpectNear3(u.GetCorner({1, 2, 3}, "\r\nEnter the end point: "), {4, 5, 6}, 0);
  const cad::EntityPick pick = u.GetEntity("Select VIEWPORT");
  EXPECT_EQ(pick.object, box);
  ExpectNear3(pick.pickedPoint, {0.5, 0.5, 1}, 0);
  EXPECT_EQ(ErrorOf([&] { u.GetCorner({0, 0, 0}, "again"); }), runtime::kErrUnexpected);
  // With nothing left in the queue the user presses Esc.
  EXPECT_EQ(ErrorOf([&] { u.GetPoint(std::nullopt, "Insert point: "); }), runtime::kErrUserCancelled);
  const auto& prompts = user.Prompts();
  // Five, because the prompt that met the queued error and the cancelled one are recorded too. The
  // assertion stops the test before the indexing below could run past the end.
  ASSERT_EQ(prompts.size(), 5u);
  EXPECT_EQ(prompts[0].call, "GetPoint");
  EXPECT_EQ(prompts[0].prompt, "\r\nEnter the start point: ");
  EXPECT_EQ(prompts[1].call, "GetCorner");
  EXPECT_EQ(prompts[2].call, "GetEntity");
}

// The user picks only in the space being worked in: the model layout's model space, a paper
// layout's sheet, or the model seen through the viewport the user is inside.
TEST(PromptTest, GetEntityPicksNothingOutsideTheActiveSpace) {
  OneDrawing w;
  w.doc.Application()->Preferences().Display().SetLayoutCreateViewport(false);
  auto box = AddBox(*w.drawing, {1, 1, 1});
  w.doc.SetActiveLayout(w.doc.Layouts().Item("Layout1"));
  cad::PViewportPtr viewport = w.doc.PaperSpace()->AddPViewport({150, 100, 0}, 200, 100);
  viewport->Display(true);
  auto& user = w.world.User();
  cad::Utility& u = w.doc.Utility();
  // Queues one pick of the given object and prompts for it at once. True means that very object
  // came back; a refusal gives false and must carry kErrFail, so another error number fails the
  // test instead of passing for "not pickable".
  auto picks = [&](cad::ObjectId id) {
    user.QueueEntity(id);
    try {
      return u.GetEntity("Select VIEWPORT").object->ObjectID() == id;
    } catch (const runtime::Error& e) {
      EXPECT_EQ(e.Number(), runtime::kErrFail);
      return false;
    }
  };
  // On the sheet: the viewport, not the model's solid.
  EXPECT_TRUE(picks(viewport->ObjectID()));
  EXPECT_FALSE(picks(box->id));
  // Inside the viewport: the model's solid, not the sheet's viewport.
  w.doc.SetMSpace(true);
  w.doc.SetActivePViewport(viewport);
  EXPECT_TRUE(picks(box->id));
  EXPECT_FALSE(picks(viewport->ObjectID()));
  // In the model layout: model space only.
  w.doc.SetActiveLayout(w.doc.Layouts().Item("Model"));
  EXPECT_TRUE(picks(box->id));
  EXPECT_FALSE(picks(viewport->ObjectID()));
  // Six picks were queued and three refused; a refused pick is used up as well, or it would answer
  // the next prompt.
  EXPECT_EQ(user.Pending(), 0u);
}

TEST(PromptTest, AnAnswerOfTheWrongKindFailsThePrompt) {
  OneDrawing w;
  // A pick waits where a point is asked for. The prompt fails with kErrFail, not with the cancel
  // an empty queue gives, and the answer is still consumed.
  w.world.User().QueuePick({});
  EXPECT_EQ(ErrorOf([&] { w.doc.Utility().GetPoint(std::nullopt, "p"); }), runtime::kErrFail);
  EXPECT_EQ(w.world.User().Pending(), 0u);
}

struct AngleCase {
  const char* name;
  cad::Point3 from;
  cad::Point3 to;
  double angle;
};

class AngleFromXAxisTest : public ::testing::TestWithParam<AngleCase> {};

// Angles are in radians. DownY shows two rules: the 7 in Z has no effect, and -pi/2 is reported as
// 3 pi/2. SamePoint has no direction and gives 0. Near 3 pi/2 neighbouring doubles lie about 9e-16
// apart, so the tolerance leaves room for one rounding step.
TEST_P(AngleFromXAxisTest, IsMeasuredCounterClockwiseFromZeroToTwoPi) {
  OneDrawing w;
  EXPECT_NEAR(w.doc.Utility().AngleFromXAxis(GetParam().from, GetParam().to), GetParam().angle, 1e-15);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AngleFromXAxisTest,
    ::testing::Values(AngleCase{"AlongX", {1, 1, 0}, {5, 1, 0}, 0}, AngleCase{"AlongY", {0, 0, 0}, {0, 2, 0}, kPi / 2},
                      AngleCase{"BackAlongX", {3, 0, 0}, {1, 0, 0}, kPi},
                      AngleCase{"DownY", {0, 0, 0}, {0, -1, 7}, 3 * kPi / 2},
                      AngleCase{"Diagonal", {0, 0, 0}, {-1, -1, 0}, 5 * kPi / 4},
                      AngleCase{"SamePoint", {2, 2, 2}, {2, 2, 2}, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(PromptTest, AngleFromXAxisIsMeasuredInTheCurrentUcs) {
  OneDrawing w;
  // X axis along world Y and Y axis along world -X: a quarter turn. The direction (0, 1, 0), at
  // pi/2 in the world, is therefore at 0 here.
  auto ucs = w.doc.UserCoordinateSystems().Add({0, 0, 0}, {0, 1, 0}, {-1, 0, 0}, "Turned");
  w.doc.SetActiveUCS(ucs);
  EXPECT_NEAR(w.doc.Utility().AngleFromXAxis({0, 0, 0}, {0, 1, 0}), 0, 1e-15);
}

const char kCr[] = "\r";

// Three equal boxes set apart along X. Members are initialised in the order they are declared, so
// the drawing has to stay ahead of the boxes added to it.
struct Row {
  OneDrawing w;
  std::shared_ptr<SolidEntity> a = AddBox(*w.drawing, {1, 1, 1});
  std::shared_ptr<SolidEntity> b = AddBox(*w.drawing, {1, 1, 1}, {5, 0, 0});
  std::shared_ptr<SolidEntity> c = AddBox(*w.drawing, {1, 1, 1}, {9, 0, 0});
  void Group(const std::string& name, std::vector<cad::EntityPtr> members) {
    w.doc.Groups().Add(name)->AppendItems(members);
  }
  // Always in the order a, b, c, so one comparison covers both the boxes a command changed and
  // those it had to leave alone.
  std::vector<bool> Shown() const {
    return {w.drawing->IsDisplayed(a->id), w.drawing->IsDisplayed(b->id), w.drawing->IsDisplayed(c->id)};
  }
};

TEST(CommandLineTest, HideIsolateAndUnisolateActOnTheGroupsMembers) {
  Row r;
  r.Group("7777777", {r.a});
  // Each carriage return is an Enter: the command, the "_g" option, the group's name, then an
  // empty Enter that closes the selection.
  r.w.doc.SendCommand(std::string("_HideObjects") + kCr + "_g" + kCr + "7777777" + kCr + kCr);
  EXPECT_EQ(r.Shown(), (std::vector<bool>{false, true, true}));
  r.Group("88888888", {r.b});
  r.w.doc.SendCommand(std::string("_UnIsolateObjects") + kCr);
  r.w.doc.SendCommand(std::string("_IsolateObjects") + kCr + "_g" + kCr + "88888888" + kCr + kCr);
  EXPECT_EQ(r.Shown(), (std::vector<bool>{false, true, false}));
  r.w.doc.SendCommand(std::string("_UnIsolateObjects") + kCr);
  EXPECT_EQ(r.Shown(), (std::vector<bool>{true, true, true}));
  // The objects' own Visible property is not what the commands change.
  EXPECT_TRUE(r.a->Visible());
  ASSERT_EQ(r.w.drawing->Sent().size(), 4u);
  EXPECT_EQ(r.w.drawing->Sent()[1], "_UnIsolateObjects\r");
  const auto& commands = r.w.drawing->Commands();
  ASSERT_EQ(commands.size(), 4u);
  EXPECT_EQ(commands[2].command, "_IsolateObjects");
  // The empty closing Enter is not kept among the answers.
  EXPECT_EQ(commands[2].answers, (std::vector<std::string>{"_g", "88888888"}));
  for (const auto& c : commands) EXPECT_EQ(c.status, CommandRecord::Status::kDone) << c.command;
}

TEST(CommandLineTest, UnknownIncompleteAndFailedCommandsAreRecordedAndDoNothing) {
  Row r;
  r.Group("G", {r.a});
  r.w.doc.SendCommand(std::string("_PURGE") + kCr + "_all" + kCr);
  r.w.doc.SendCommand(std::string("_HideObjects") + kCr + "_g" + kCr + "G" + kCr);  // no closing Enter
  // Complete this time, but naming a group that doesn't exist: it ends as kFailed, where the
  // missing Enter above gave kIncomplete.
  r.w.doc.SendCommand(std::string("_HideObjects") + kCr + "_g" + kCr + "NoSuchGroup" + kCr + kCr);
  const auto& commands = r.w.drawing->Commands();
  // One record per string sent: "_all" counts as an answer to the unknown command, not as a
  // command of its own.
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0].status, CommandRecord::Status::kUnknown);
  EXPECT_EQ(commands[0].answers, std::vector<std::string>{"_all"});
  EXPECT_EQ(commands[1].status, CommandRecord::Status::kIncomplete);
  EXPECT_EQ(commands[2].status, CommandRecord::Status::kFailed);
  EXPECT_EQ(r.Shown(), (std::vector<bool>{true, true, true}));
}

TEST(FailureTest, AMemberFailsOnceAlwaysOrAfterSomeCallsWithTheGivenNumber) {
  OneDrawing w;
  auto box = AddBox(*w.drawing, {1, 1, 1});
  auto& plan = w.world.Failures();
  plan.Fail("Solid3D.Volume", -123);
  EXPECT_EQ(ErrorOf([&] { box->Volume(); }), -123);
  // ErrorOf gives 0 when nothing is thrown: without a count, the failure fires once and is spent.
  EXPECT_EQ(ErrorOf([&] { box->Volume(); }), 0);
  // A bare member name fails it on every class; `skip` lets the first calls pass.
  plan.Fail("GetBoundingBox", runtime::kErrFail, 2, 1);
  auto line = w.doc.ModelSpace()->AddLine({0, 0, 0}, {1, 0, 0});
  // The skip and the count are shared by all classes: this call uses up the one skip, the line and
  // then the box take the two failures, and the fourth call passes.
  EXPECT_EQ(ErrorOf([&] { box->GetBoundingBox(); }), 0);
  EXPECT_EQ(ErrorOf([&] { line->GetBoundingBox(); }), runtime::kErrFail);
  EXPECT_EQ(ErrorOf([&] { box->GetBoundingBox(); }), runtime::kErrFail);
  EXPECT_EQ(ErrorOf([&] { box->GetBoundingBox(); }), 0);
  // The name matches whatever its case; the record below still shows "Utility.GetCorner".
  plan.FailAlways("utility.getcorner", runtime::kErrUnexpected);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(ErrorOf([&] { w.doc.Utility().GetCorner({0, 0, 0}, ""); }), runtime::kErrUnexpected);
  }
  // The prompt failed before the user was asked.
  EXPECT_TRUE(w.world.User().Prompts().empty());
  // Only calls that were made to fail are listed, in order and under the class they hit, even
  // where the failure was armed by a bare member name.
  EXPECT_EQ(plan.Fired(), (std::vector<std::string>{"Solid3D.Volume", "Line.GetBoundingBox", "Solid3D.GetBoundingBox",
                                                    "Utility.GetCorner", "Utility.GetCorner", "Utility.GetCorner"}));
}

TEST(FailureTest, BindingAndTheSideDatabaseCanBeMadeToFail) {
  World world;
  auto program = world.AddProgram(ProgramSetup{});
  world.Failures().Fail("Automation.GetObject", runtime::kErrCannotCreateObject);
  world.Failures().Fail("Application.GetInterfaceObject", runtime::kErrFail);
  EXPECT_EQ(ErrorOf([&] { world.GetObject("AutoCAD.Application"); }), runtime::kErrCannotCreateObject);
  EXPECT_EQ(ErrorOf([&] { program->GetInterfaceObject("ObjectDBX.AxDbDocument.24"); }), runtime::kErrFail);
  // The same binding now succeeds, so the first error came from the armed failure and not from a
  // program that could not be found.
  EXPECT_EQ(ErrorOf([&] { world.GetObject("AutoCAD.Application"); }), 0);
}

}  // namespace
}  // namespace simcad::testing
