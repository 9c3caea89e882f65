// The document's records: UCSs and the variables that follow them, the view, layers, groups,
// ids, copies into another database, tables and text styles.
#include <algorithm>

#include "simcad_support.h"

namespace simcad::testing {
namespace {

// Unpacks a point held in a Variant so that it can be compared with a plain list of numbers.
std::vector<double> Doubles(const runtime::Variant& v) { return v.AsDoubles(); }

TEST(UcsTest, AddOfAnExistingNameRedefinesItAndUcsNameFollowsTheActiveOne) {
  OneDrawing w;
  auto& ucss = w.doc.UserCoordinateSystems();
  EXPECT_EQ(w.doc.GetVariable("UCSNAME").AsString(), "");
  auto first = ucss.Add({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, "TempTOP");
  w.doc.SetActiveUCS(first);
  EXPECT_EQ(w.doc.GetVariable("ucsname").AsString(), "TempTOP");
  // The Y point need not be perpendicular: only its part across X counts.
  auto again = ucss.Add({1, 2, 3}, {1, 3, 3}, {-4, 7, 3}, "temptop");
  // The same object is redefined, not replaced, so the pointer taken first sees the new axes as
  // well.
  EXPECT_EQ(again, first);
  EXPECT_EQ(ucss.Count(), 1);
  // X is (1, 3, 3) - (1, 2, 3) = (0, 1, 0). The Y point less the origin is (-5, 5, 0); without its
  // part along X, (0, 5, 0), it leaves (-5, 0, 0), at unit length (-1, 0, 0).
  ExpectNear3(again->XVector(), {0, 1, 0}, 1e-15);
  ExpectNear3(again->YVector(), {-1, 0, 0}, 1e-15);
  // Origin moves the UCS and keeps its axes.
  again->SetOrigin({10, 0, 0});
  // The axes are the matrix's columns and the origin is column 3, so m(1, 0) is the y of X, and
  // m(2, 2) the z of Z = X x Y = (0, 0, 1).
  const cad::Matrix4 m = again->GetUCSMatrix();
  EXPECT_EQ(m(0, 3), 10);
  EXPECT_NEAR(m(1, 0), 1, 1e-15);
  EXPECT_NEAR(m(2, 2), 1, 1e-15);
  EXPECT_EQ(m(3, 3), 1);
  // Both points lie on one line through the origin, so Y has no part across X and no plane is
  // defined.
  EXPECT_EQ(ErrorOf([&] { ucss.Add({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, "Flat"); }), cad::kErrInvalidArgument);
  // This is the active UCS; once it is gone UCSNAME is empty again, as before one was set.
  ucss.Item("TEMPTOP")->Delete();
  EXPECT_EQ(ucss.Count(), 0);
  EXPECT_EQ(w.doc.GetVariable("UCSNAME").AsString(), "");
  EXPECT_EQ(ErrorOf([&] { ucss.Item("TempTOP"); }), cad::kErrKeyNotFound);
}

TEST(ViewTest, ViewDirFollowsTheViewportOnlyWhenItIsMadeActiveAgain) {
  OneDrawing w;
  EXPECT_EQ(w.doc.GetVariable("TILEMODE").AsInteger(), 1);
  EXPECT_EQ(Doubles(w.doc.GetVariable("VIEWDIR")), (std::vector<double>{0, 0, 1}));
  // The viewport takes the new direction at once, but VIEWDIR still gives the old one.
  w.doc.ActiveViewport()->SetDirection({0, 0, -1});
  EXPECT_EQ(Doubles(w.doc.GetVariable("VIEWDIR")), (std::vector<double>{0, 0, 1}));
  // Setting the same viewport active again looks idle, yet it is the step that brings the
  // direction into VIEWDIR.
  w.doc.SetActiveViewport(w.doc.ActiveViewport());
  EXPECT_EQ(Doubles(w.doc.GetVariable("VIEWDIR")), (std::vector<double>{0, 0, -1}));
  // A paper layout active: TILEMODE 0.
  w.doc.SetActiveLayout(w.doc.Layouts().Item("Layout1"));
  EXPECT_EQ(w.doc.GetVariable("TILEMODE").AsInteger(), 0);
  EXPECT_EQ(w.doc.ActiveLayout()->Name(), "Layout1");
  // Found as "model"; CTAB gives the layout's own spelling.
  w.doc.SetActiveLayout(w.doc.Layouts().Item("model"));
  EXPECT_EQ(w.doc.GetVariable("CTAB").AsString(), "Model");
  EXPECT_EQ(ErrorOf([&] { w.doc.GetVariable("NOSUCHVAR"); }), cad::kErrInvalidArgument);
}

TEST(ViewTest, ZoomRegenAndHighlightAreRecorded) {
  OneDrawing w;
  auto box = AddBox(*w.drawing, {1, 2, 3});
  const cad::Extents e = box->GetBoundingBox();
  w.doc.Application()->ZoomWindow(e.min, e.max);
  // Must come before Regen: the last check rests on the regeneration clearing this flag.
  box->Highlight(true);
  w.doc.Regen(cad::kRegenActiveViewport);
  const auto& events = w.drawing->Events();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].what, "ZoomWindow");
  // The two corners one after the other, least first: the box stands with a corner at the origin.
  EXPECT_EQ(events[0].values, (std::vector<double>{0, 0, 0, 1, 2, 3}));
  EXPECT_EQ(events[1].what, "Highlight");
  EXPECT_EQ(events[2].what, "Regen");
  EXPECT_FALSE(box->highlighted);  // a regeneration draws it normally again
}

TEST(LayerTest, LayersAreFoundWithoutRegardToCaseAndAddReturnsTheExistingOne) {
  LoadedWorld w("selection.json");
  auto& layers = w.drawing->Layers();
  EXPECT_EQ(layers.Item(0)->Name(), "0");
  auto c = layers.Item("c");
  EXPECT_EQ(c->Color(), 3);
  // Add on a known name finds that layer, compared here by pointer, and so cannot make a second
  // "C".
  EXPECT_EQ(layers.Add("C"), c);
  auto a = layers.Item("A");
  EXPECT_FALSE(a->LayerOn());
  EXPECT_TRUE(layers.Item("B")->Freeze());
  EXPECT_EQ(ErrorOf([&] { layers.Item("Z"); }), cad::kErrKeyNotFound);
  EXPECT_EQ(ErrorOf([&] { layers.Add("bad*name"); }), cad::kErrInvalidArgument);
  EXPECT_EQ(ErrorOf([&] { layers.Item("0")->SetFreeze(true); }), cad::kErrInvalidArgument);
  EXPECT_EQ(ErrorOf([&] { c->Delete(); }), cad::kErrInvalidArgument);  // in use
}

TEST(GroupTest, GroupsHoldObjectsUntilDeletedAndErasedMembersDropOut) {
  OneDrawing w;
  auto a = AddBox(*w.drawing, {1, 1, 1});
  auto b = AddBox(*w.drawing, {1, 1, 1});
  auto& groups = w.doc.Groups();
  auto g = groups.Add("7777777");
  g->AppendItems({a});
  g->AppendItems({b});
  // Appending a member again changes nothing: three calls leave two members.
  g->AppendItems({a});
  EXPECT_EQ(g->Count(), 2);
  // Unlike layers, text styles and UCSs, a group's name cannot be added twice.
  EXPECT_EQ(ErrorOf([&] { groups.Add("7777777"); }), cad::kErrDuplicateKey);
  b->Delete();
  EXPECT_EQ(g->Count(), 1);
  OneDrawing other;
  auto stranger = AddBox(*other.drawing, {1, 1, 1});
  // A group takes objects of its own drawing only.
  EXPECT_EQ(ErrorOf([&] { g->AppendItems({stranger}); }), cad::kErrInvalidArgument);
  groups.Item("7777777")->Delete();
  EXPECT_EQ(groups.Count(), 0);
}

TEST(ObjectIdTest, IdsNameTheirObjectsUntilTheyAreDeleted) {
  OneDrawing w;
  auto box = AddBox(*w.drawing, {1, 1, 1});
  auto line = w.doc.ModelSpace()->AddLine({0, 0, 0}, {3, 4, 0});
  EXPECT_EQ(line->Length(), 5);
  EXPECT_EQ(w.doc.ObjectIdToObject(box->ObjectID()), box);
  EXPECT_EQ(cad::As<cad::Line>(w.doc.ObjectIdToObject(line->ObjectID())), line);
  line->Erase();
  // The erased line still gives its id through the pointer held here, but the drawing no longer
  // resolves that id.
  EXPECT_EQ(ErrorOf([&] { w.doc.ObjectIdToObject(line->ObjectID()); }), runtime::kErrUnknownObject);
  EXPECT_EQ(w.doc.ModelSpace()->Count(), 1);
}

// Deleting leaves the other entities in their order, by index and whole, wherever the deleted
// ones stood: the first, the middle, the last, most of them, and new ones added after.
TEST(ModelSpaceTest, DeletedEntitiesLeaveTheOthersInOrder) {
  OneDrawing w;
  std::vector<cad::LinePtr> lines;
  std::vector<double> kept;  // the start x of each line still there, in order
  // Each line's x is its index, so a line's start tells which one it is after others have gone.
  for (int i = 0; i < 300; ++i) lines.push_back(w.doc.ModelSpace()->AddLine({double(i), 0, 0}, {double(i), 1, 0}));
  // Compares the model with kept, position by position, through both Item() and the inner entity
  // list, which must agree. The ASSERT leaves this lambda only, not the test.
  auto check = [&](const char* when) {
    ASSERT_EQ(w.doc.ModelSpace()->Count(), static_cast<int32_t>(kept.size())) << when;
    for (size_t k = 0; k < kept.size(); ++k) {
      EXPECT_EQ(cad::As<cad::Line>(w.doc.ModelSpace()->Item(static_cast<int32_t>(k)))->StartPoint()[0], kept[k]) << when << " " << k;
      EXPECT_EQ(w.drawing->Model().Entities()[k]->Self(), w.doc.ModelSpace()->Item(static_cast<int32_t>(k))) << when;
    }
  };
  // Every third line from 0, then the last ten: 200 and 190 of the 300 keep their places.
  for (int i = 0; i < 300; i += 3) lines[static_cast<size_t>(i)]->Delete();
  for (int i = 0; i < 300; ++i) {
    if (i % 3 != 0) kept.push_back(i);
  }
  check("every third deleted");
  // 291, 294 and 297 went in the first pass and are skipped; the seven others go now, hence the 7
  // taken off kept, which leaves 193.
  for (int i = 290; i < 300; ++i) {
    if (i % 3 != 0) lines[static_cast<size_t>(i)]->Delete();
  }
  kept.resize(kept.size() - 7);
  check("the last ones deleted");
  // Counting between deletes sees each one at once.
  for (int i = 1; i < 200; i += 3) {
    lines[static_cast<size_t>(i)]->Delete();
    kept.erase(std::find(kept.begin(), kept.end(), double(i)));
    ASSERT_EQ(w.doc.ModelSpace()->Count(), static_cast<int32_t>(kept.size()));
  }
  check("most deleted");
  lines.push_back(w.doc.ModelSpace()->AddLine({1000, 0, 0}, {1000, 1, 0}));
  kept.push_back(1000);
  check("one added after");
  // The pointer outlives the deletion, but the members of an erased object raise an error.
  EXPECT_EQ(ErrorOf([&] { lines[0]->StartPoint(); }), cad::kErrObjectErased);
}

TEST(CopyObjectsTest, CopiesGoIntoTheOwnersDatabaseWithTheirLayer) {
  LoadedWorld w("selection.json");
  auto solid = w.drawing->Model().Entities()[3]->Self();  // on layer C, colour 1
  // A database apart from the open drawing, so the layer C checked below must have come with the
  // copy.
  cad::DatabasePtr side = w.program->GetInterfaceObject("ObjectDBX.AxDbDocument.24");
  auto copies = w.drawing->CopyObjects({solid}, side->ModelSpace());
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0]->Layer(), "C");
  // The solid's own colour, 1, and that of its layer, 3, are carried over separately.
  EXPECT_EQ(copies[0]->Color(), 1);
  EXPECT_EQ(side->Layers().Item("C")->Color(), 3);
  EXPECT_NEAR(cad::As<cad::Solid3D>(copies[0])->Volume(), 1000, 1e-9);
  EXPECT_EQ(w.drawing->Model().Entities().size(), 9u);
  EXPECT_EQ(ErrorOf([&] { w.drawing->CopyObjects({nullptr}, side->ModelSpace()); }), cad::kErrInvalidArgument);
}

TEST(TableTest, ANewTableHasTitleHeaderAndDataRowsThatKeepTheirTypes) {
  OneDrawing w;
  auto table = w.doc.ModelSpace()->AddTable({0, 0, 0}, 20, 3, 15, 30);
  EXPECT_EQ(table->Rows(), 20);
  EXPECT_EQ(table->Columns(), 3);
  // Takes the title row off, so the header becomes row 0.
  table->DeleteRows(0, 1);
  EXPECT_EQ(table->GetRowType(0), cad::kRowHeader);
  table->SetText(0, 2, "Объём");
  // Two rows of height 8 go in before row 1: 20 - 1 + 2 = 21 rows. The former row 1 is now row 3
  // and keeps its 15.
  table->InsertRows(1, 8, 2);
  EXPECT_EQ(table->Rows(), 21);
  EXPECT_EQ(table->GetRowType(1), cad::kRowData);
  EXPECT_EQ(table->GetRowHeight(1), 8);
  EXPECT_EQ(table->GetRowHeight(3), 15);
  EXPECT_EQ(table->GetText(0, 2), "Объём");
  EXPECT_EQ(table->GetText(1, 2), "");
  EXPECT_EQ(table->GetCellAlignment(0, 0), 1);
  table->SetCellAlignment(0, 0, cad::kAlignMiddleCenter);
  EXPECT_EQ(table->GetCellAlignment(0, 0), 5);
  // With 21 rows the last index is 20. Below, deleting the whole 21 is refused as well.
  EXPECT_EQ(ErrorOf([&] { table->SetText(21, 0, "x"); }), cad::kErrInvalidArgument);
  EXPECT_EQ(ErrorOf([&] { table->DeleteRows(0, 21); }), cad::kErrInvalidArgument);
  // Extents: 3 columns of 30, rows of 15 and 8 below the insertion point.
  const cad::Extents e = table->GetBoundingBox();
  // The table hangs down from its insertion point: 19 rows of 15 and 2 of 8 make 285 + 16 = 301.
  ExpectExtentsNear(e, {{0, -(19 * 15.0 + 2 * 8), 0}, {90, 0, 0}}, 1e-9);
}

TEST(TableTest, StylesHeightsAndGridLinesApplyPerRowTypeAndLaterCallsWin) {
  OneDrawing w;
  auto table = w.doc.ModelSpace()->AddTable({0, 0, 0}, 5, 2, 15, 30);
  EXPECT_EQ(ErrorOf([&] { table->SetTextStyle(7, "Korvane"); }), cad::kErrKeyNotFound);
  auto style = w.doc.TextStyles().Add("Korvane");
  EXPECT_EQ(w.doc.TextStyles().Add("korvane"), style);
  style->SetFont("ISOCPEUR", false, false, 1, 0);
  style->SetHeight(2.5);
  style->SetWidth(1);
  style->SetObliqueAngle(0);
  w.doc.SetActiveTextStyle(style);
  EXPECT_EQ(w.doc.ActiveTextStyle()->Name(), "Korvane");
  EXPECT_EQ(style->GetFont(), (cad::Font{"ISOCPEUR", false, false, 1, 0}));
  // Row types are bits that add up: 1 data, 2 title, 4 header, so 7 means the three together. The
  // same call failed above, before the style was there.
  table->SetTextStyle(7, "Korvane");
  table->SetTextHeight(2, 3.5);
  table->SetTextHeight(4, 2.5);
  // The first argument is a sum of grid lines, 63 being the six of them. This call has to stay
  // ahead of the next two, which change the top line of data rows to 20 and of the title to 0;
  // after them it would set both back to 30.
  table->SetGridLineWeight(63, 7, 30);
  table->SetGridLineWeight(1, 1, 20);
  table->SetGridLineWeight(1, 2, 0);
  // 41 = 1 + 8 + 32, the top, left and right lines, for the title alone; its bottom line and the
  // data rows stay visible.
  table->SetGridVisibility(41, 2, false);
  EXPECT_EQ(table->GetTextStyle(cad::kRowData), "Korvane");
  EXPECT_EQ(table->GetTextHeight(cad::kRowTitle), 3.5);
  EXPECT_EQ(table->GetTextHeight(cad::kRowHeader), 2.5);
  EXPECT_EQ(table->GetGridLineWeight(cad::kGridHorzTop, cad::kRowData), 20);
  EXPECT_EQ(table->GetGridLineWeight(cad::kGridHorzTop, cad::kRowTitle), 0);
  EXPECT_EQ(table->GetGridLineWeight(cad::kGridHorzBottom, cad::kRowTitle), 30);
  EXPECT_FALSE(table->GetGridVisibility(cad::kGridVertLeft, cad::kRowTitle));
  EXPECT_TRUE(table->GetGridVisibility(cad::kGridHorzBottom, cad::kRowTitle));
  EXPECT_TRUE(table->GetGridVisibility(cad::kGridVertLeft, cad::kRowData));
  // 3 is two lines at once: a setter may take a sum, but a getter needs a single line.
  EXPECT_EQ(ErrorOf([&] { table->GetGridLineWeight(3, 1); }), cad::kErrInvalidArgument);
}

}  // namespace
}  // namespace simcad::testing
