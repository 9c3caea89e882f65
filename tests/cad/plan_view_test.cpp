// The plan view against the stand-in CAD's model view.
#include "cad/plan_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cad/cad_connection.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using testing::TestWorld;

// Where the view is left alone, the active viewport is made to fail on every call: a call
// would show up in the failures that fired.
TEST(SetTopViewInModel, TurnsTheModelViewToPlanUnlessItIsPlanAlready) {
  struct Case {
    std::string name;
    bool paperActive;
    bool tileModeUnreadable;
    simcad::geom::Vec3 before;
    simcad::geom::Vec3 after;
  };
  const std::vector<Case> cases = {
      {"plan already", false, false, {0, 0, 1}, {0, 0, 1}},
      {"almost plan", false, false, {0, 0, 1.0000001}, {0, 0, 1}},
      {"from below", false, false, {0, 0, -1}, {0, 0, 1}},
      {"south-west", false, false, {-1, -1, 1}, {0, 0, 1}},
      {"paper layout active", true, false, {-1, -1, 1}, {-1, -1, 1}},
      {"TILEMODE unreadable", false, true, {-1, -1, 1}, {-1, -1, 1}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TestWorld w;
    w.Drawing().viewDirection = k.before;
    if (k.paperActive) w.Drawing().SetActiveLayoutName("Layout1");
    w.Start();
    ConnectToCad(w.component);
    ASSERT_TRUE(w.component.vars.CadConnected);
    const bool leftAlone = k.before == k.after;
    if (leftAlone) w.cad.Failures().FailAlways("Document.ActiveViewport", runtime::kErrFail);
    if (k.tileModeUnreadable) w.cad.Failures().FailAlways("Document.GetVariable", runtime::kErrFail);

    SetTopViewInModel(w.component);

    EXPECT_EQ(w.Drawing().viewDirection, k.after);
    const auto& fired = w.cad.Failures().Fired();
    EXPECT_EQ(std::count(fired.begin(), fired.end(), "Document.ActiveViewport"), 0);
  }
}

}  // namespace
}  // namespace velmora
