// Highlight, hide, isolate and show all for the objects of a result-table row, against the
// stand-in CAD's command line and view.
#include "cad/row_objects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/cad_connection.h"
#include "platform/cad/cad.h"
#include "support/test_world.h"
#include "ui/okno_zolvex.h"

namespace velmora {
namespace {

using testing::TestWorld;

// Drives the row tools on a simulated drawing and checks the exact command text sent, which
// objects stay displayed and which groups remain. The tools take the object identifiers from the
// grid's current row, put the objects in a temporary group and name that group in the command.
// SetUp therefore fills the grid, selects row 1 and connects before a test acts. The user's group
// Frames has to survive throughout.
constexpr int32_t kIdColumn = 3;
// Each \r stands for Enter: the command name, the group option, the group's name, then two more to
// finish. The name 7777777 belongs to hiding and 88888888 to isolating, so the text must match the
// temporary group of its tool.
const std::string kHide = "_HideObjects\r_g\r7777777\r\r";
const std::string kUnIsolate = "_UnIsolateObjects\r";
const std::string kIsolate = "_IsolateObjects\r_g\r88888888\r\r";

// Three boxes a, b, c in row 1 of the result table, a fourth box d in no row, and a group of
// the user's own holding d.
class RowObjects : public ::testing::Test {
 protected:
  void SetUp() override {
    a = w.AddBox({10, 10, 10}, {0, 0, 0});
    b = w.AddBox({5, 5, 5}, {20, 0, 0});
    c = w.AddBox({5, 5, 5}, {40, 0, 0});
    d = w.AddBox({5, 5, 5}, {60, 0, 0});
    w.Drawing().AddGroup("Frames").AppendItems({Entity(d)});
    w.Start();
    flexgrid::Grid& grid = w.component.Window<OknoZolvex>().Tablica;
    // Columns count from 0, so column 3 needs four of them.
    grid.SetCols(kIdColumn + 1);
    grid.SetRows(3);
    SetRow(1, "1", Ids({a, b, c}));
    SetRow(2, "", Ids({d}));  // column 1 empty: the row counts as empty
    grid.SetRow(1);
    ConnectToCad(w.component);
    ASSERT_TRUE(w.component.vars.CadConnected);
  }

  cad::EntityPtr Entity(cad::ObjectId id) {
    return cad::As<cad::Entity>(w.Drawing().ObjectIdToObject(id));
  }
  static std::string Ids(const std::vector<cad::ObjectId>& ids) {
    std::string text;
    // Joins the identifiers with colons and puts none in front of the first: 5, 6 and 7 give
    // 5:6:7.
    for (cad::ObjectId id : ids) text += (text.empty() ? "" : ":") + std::to_string(id);
    return text;
  }
  void SetRow(int32_t row, const std::string& first, const std::string& ids) {
    flexgrid::Grid& grid = w.component.Window<OknoZolvex>().Tablica;
    grid.SetTextMatrix(row, 1, first);
    grid.SetTextMatrix(row, kIdColumn, ids);
  }
  std::vector<bool> Displayed() {
    std::vector<bool> shown;
    // The order a, b, c, d is the order of the expected lists in the tests.
    for (cad::ObjectId id : {a, b, c, d}) shown.push_back(w.Drawing().IsDisplayed(id));
    return shown;
  }
  std::vector<std::string> GroupNames() {
    std::vector<std::string> names;
    for (const auto& g : w.Drawing().GroupList()) names.push_back(g->name);
    return names;
  }

  TestWorld w;
  cad::ObjectId a = 0, b = 0, c = 0, d = 0;
};

TEST_F(RowObjects, HideActsOnAllThreeObjectsAndDropsItsGroup) {
  HideRowObjects(w.component, kIdColumn);
  EXPECT_EQ(w.Drawing().Sent(), std::vector<std::string>{kHide});
  EXPECT_EQ(Displayed(), (std::vector<bool>{false, false, false, true}));
  EXPECT_EQ(GroupNames(), std::vector<std::string>{"Frames"});
}

TEST_F(RowObjects, IsolateEndsTheLastIsolationThenShowsOnlyTheRow) {
  IsolateRowObjects(w.component, kIdColumn);
  // The earlier isolation is ended before the new one starts, and the order of the two commands is
  // part of the check.
  EXPECT_EQ(w.Drawing().Sent(), (std::vector<std::string>{kUnIsolate, kIsolate}));
  EXPECT_EQ(Displayed(), (std::vector<bool>{true, true, true, false}));
  EXPECT_EQ(GroupNames(), std::vector<std::string>{"Frames"});

  ShowAllObjects(w.component);
  EXPECT_EQ(Displayed(), (std::vector<bool>{true, true, true, true}));
  ASSERT_FALSE(w.Drawing().Events().empty());
  EXPECT_EQ(w.Drawing().Events().back().what, "Regen");
  EXPECT_EQ(w.Drawing().Events().back().values, std::vector<double>{cad::kRegenActiveViewport});
}

TEST_F(RowObjects, ShowAllBringsBackHiddenObjects) {
  HideRowObjects(w.component, kIdColumn);
  ShowAllObjects(w.component);
  EXPECT_EQ(w.Drawing().Sent(), (std::vector<std::string>{kHide, kUnIsolate}));
  EXPECT_EQ(Displayed(), (std::vector<bool>{true, true, true, true}));
}

TEST_F(RowObjects, RowWhoseSolidsAreErasedSendsNoCommandAndLeavesNoGroup) {
  // The cell still lists the three identifiers, but they no longer lead to objects, so there is
  // nothing to group.
  for (cad::ObjectId id : {a, b, c}) Entity(id)->Erase();
  HideRowObjects(w.component, kIdColumn);
  IsolateRowObjects(w.component, kIdColumn);
  EXPECT_TRUE(w.Drawing().Sent().empty());
  EXPECT_EQ(GroupNames(), std::vector<std::string>{"Frames"});
  EXPECT_EQ(GroupRowObjects(w.component, kIdColumn), 0);
}

TEST_F(RowObjects, GroupThatCannotBeMadeSendsNoCommand) {
  // Without a group the command would have no name to select by, so both tools have to stop before
  // sending anything.
  w.cad.Failures().FailAlways("Groups.Add", runtime::kErrFail);
  EXPECT_EQ(GroupRowObjects(w.component, kIdColumn), 0);
  HideRowObjects(w.component, kIdColumn);
  IsolateRowObjects(w.component, kIdColumn);
  EXPECT_TRUE(w.Drawing().Sent().empty());
  EXPECT_EQ(Displayed(), (std::vector<bool>{true, true, true, true}));
  EXPECT_EQ(GroupNames(), std::vector<std::string>{"Frames"});
}

TEST_F(RowObjects, PiecesThatNameNoObjectAreSkipped) {
  // abc is no number and 999 belongs to no object, so of the three pieces only b is counted and
  // the result is 1.
  SetRow(1, "1", "abc:" + Ids({b}) + ":999");
  EXPECT_EQ(GroupRowObjects(w.component, kIdColumn), 1);
  HideRowObjects(w.component, kIdColumn);
  EXPECT_EQ(Displayed(), (std::vector<bool>{true, false, true, true}));
}

TEST_F(RowObjects, GroupsLeftByAnInterruptedActionGoWhileTheUsersSurvive) {
  // Both temporary names are taken in advance, each holding d. If hiding reused the old 7777777
  // group, d would vanish with the row; the group left by isolating has to go too, though this
  // test only hides.
  w.Drawing().AddGroup("7777777").AppendItems({Entity(d)});
  w.Drawing().AddGroup("88888888").AppendItems({Entity(d)});
  HideRowObjects(w.component, kIdColumn);
  // Only the row's objects were hidden: d, in the stale group, stays.
  EXPECT_EQ(Displayed(), (std::vector<bool>{false, false, false, true}));
  EXPECT_EQ(GroupNames(), std::vector<std::string>{"Frames"});
  EXPECT_EQ(w.Drawing().FindGroup("Frames")->Members().size(), 1u);
}

TEST_F(RowObjects, EmptyRowDoesNothingWhicheverToolIsUsed) {
  // Row 2 does list d in the identifier column, so the tools must go by the empty column 1 and not
  // by lacking identifiers.
  w.component.Window<OknoZolvex>().Tablica.SetRow(2);
  const size_t eventsBefore = w.Drawing().Events().size();
  HighlightRowObject(w.component, kIdColumn);
  HideRowObjects(w.component, kIdColumn);
  IsolateRowObjects(w.component, kIdColumn);
  EXPECT_TRUE(w.Drawing().Sent().empty());
  EXPECT_EQ(w.Drawing().Events().size(), eventsBefore);
  EXPECT_EQ(Displayed(), (std::vector<bool>{true, true, true, true}));
}

TEST_F(RowObjects, HighlightZoomsToTheFirstObjectOnlyAndRaisesTheCadWindow) {
  HighlightRowObject(w.component, kIdColumn);
  std::vector<simcad::ViewEvent> events = w.Drawing().Events();
  // Exactly two events means b and c were neither zoomed to nor highlighted; it also keeps the
  // indexes below in range.
  ASSERT_EQ(events.size(), 2u);
  // Box a runs from the origin to (10, 10, 10).
  EXPECT_EQ(events[0].what, "ZoomWindow");
  EXPECT_EQ(events[0].values, (std::vector<double>{0, 0, 0, 10, 10, 10}));
  EXPECT_EQ(events[1].what, "Highlight");
  // The values are the identifier of a and 1 for switching the highlight on.
  EXPECT_EQ(events[1].values, (std::vector<double>{static_cast<double>(a), 1}));
  ASSERT_FALSE(w.forms.ForegroundLog().empty());
  EXPECT_EQ(w.forms.ForegroundLog().back(), w.program->Caption());
  EXPECT_TRUE(w.Drawing().Sent().empty());
}

}  // namespace
}  // namespace velmora
