// The detail layers: each row's first solid on a layer of its own with its colour, the reset of
// an earlier run's layers, the internal objects that move with a part, and the typed prefixes
// taken literally in the layer patterns.
#include <gtest/gtest.h>

#include <string>

#include "detailing/detail_layers.h"
#include "detailing_test_world.h"
#include "platform/cad/cad.h"
#include "platform/runtime/error.h"
#include "platform/runtime/variant.h"

namespace velmora {
namespace {

using testing::DetailingWorld;

TEST(DetailLayers, EachRowsFirstSolidGetsTheLayerOfItsNumber) {
  DetailingWorld d;
  const cad::ObjectId a = d.Box({600, 200, 10});
  const cad::ObjectId b = d.Box({300, 200, 10}, {0, 500, 0});
  const cad::ObjectId b2 = d.Box({300, 200, 10}, {0, 800, 0});
  const cad::ObjectId b3 = d.Box({300, 200, 10}, {0, 1100, 0});
  const cad::ObjectId e = d.Box({50, 50, 50}, {0, 2000, 0});
  d.SetTable({{"1", d.Id(a)},
              {"2", d.Id(b) + ":" + d.Id(b2) + ":" + d.Id(b3)},
              {"", ""},  // a subtotal row
              {"3", d.Id(e)}});
  d.dialog.run.DetailInnerLayer = "S_DRILLING";
  PrepareDetailLayers(d.c, "S_SKID-");

  EXPECT_EQ(d.LayerOf(a), "S_SKID-1");
  EXPECT_EQ(d.LayerOf(b), "S_SKID-2");
  // Only the first solid of a row moves.
  EXPECT_EQ(d.LayerOf(b2), "0");
  EXPECT_EQ(d.LayerOf(b3), "0");
  EXPECT_EQ(d.LayerOf(e), "S_SKID-3");
  // The subtotal row makes no layer of its own: "S_SKID-" alone is not there.
  EXPECT_THROW(d.Doc().Layers().Item("S_SKID-"), runtime::Error);
  // The last row's layer is the current one.
  EXPECT_EQ(d.Doc().ActiveLayer()->Name(), "S_SKID-3");
}

TEST(DetailLayers, TheColourComesFromTheMeasuredLayerOrFromTheNamedLayer) {
  DetailingWorld d;
  const cad::ObjectId a = d.Box({100, 50, 10}, {0, 0, 0}, "Red");
  const cad::ObjectId b = d.Box({100, 50, 10}, {0, 200, 0});
  d.Doc().Layers().Item("Red")->SetColor(1);
  // The work table holds the colour of each solid's layer as it was measured.
  flexgrid::Grid& work = d.main.Tablica_Temp;
  work.SetCols(22);
  work.SetRows(3);
  work.SetTextMatrix(1, d.c.vars.TempColObjectId, d.Id(b));
  work.SetTextMatrix(1, d.c.vars.TempColLayerColor, "3");
  work.SetTextMatrix(2, d.c.vars.TempColObjectId, d.Id(a));
  work.SetTextMatrix(2, d.c.vars.TempColLayerColor, "1");
  d.SetTable({{"1", d.Id(a)}, {"2", d.Id(b)}});

  PrepareDetailLayers(d.c, "S_SKID-");
  EXPECT_EQ(d.Doc().Layers().Item("S_SKID-1")->Color(), 1);
  EXPECT_EQ(d.Doc().Layers().Item("S_SKID-2")->Color(), 3);

  // Option 0: the colour of the layer named in the box; a name no layer has leaves the new
  // layer's own colour.
  d.Doc().Layers().Add("S_SKID")->SetColor(5);
  d.dialog.Option_ColorSloiDetal(0).SetValue(true);
  PrepareDetailLayers(d.c, "A-");
  EXPECT_EQ(d.Doc().Layers().Item("A-1")->Color(), 5);
  d.dialog.Text_ColorSloiDetal.SetText("No such layer");
  PrepareDetailLayers(d.c, "B-");
  EXPECT_EQ(d.Doc().Layers().Item("B-1")->Color(), 7);
  EXPECT_EQ(d.LayerOf(a), "B-1");
}

TEST(DetailLayers, TheResetPutsEarlierDetailSolidsOnLayerZeroEvenWhenItIsOffFrozenAndLocked) {
  DetailingWorld d;
  const cad::ObjectId a = d.Box({100, 50, 10}, {0, 0, 0}, "S_SKID-7");
  const cad::ObjectId b = d.Box({100, 50, 10}, {0, 200, 0}, "S_SKID-12");
  const cad::ObjectId keep = d.Box({100, 50, 10}, {0, 400, 0}, "Frame");
  cad::LayerPtr zero = d.Doc().Layers().Item(0);
  d.Doc().SetActiveLayer(d.Doc().Layers().Item("Frame"));
  zero->SetLayerOn(false);
  zero->SetFreeze(true);
  zero->SetLock(true);

  ResetDetailLayers(d.c, "S_SKID-");
  EXPECT_EQ(d.LayerOf(a), "0");
  EXPECT_EQ(d.LayerOf(b), "0");
  EXPECT_EQ(d.LayerOf(keep), "Frame");
  EXPECT_TRUE(zero->LayerOn());
  EXPECT_FALSE(zero->Freeze());
  EXPECT_FALSE(zero->Lock());
  // The detail layers stay; the selection set is gone.
  EXPECT_NO_THROW(d.Doc().Layers().Item("S_SKID-7"));
  for (const cad::SelectionSetPtr& set : d.Doc().SelectionSets().Items()) {
    EXPECT_NE(set->Name(), "PoiskSelect");
  }
}

// A typed prefix is a start of a name, not a pattern: its wild-card characters match only
// themselves, and an empty prefix names no layer at all.
TEST(DetailLayers, ATypedPrefixIsTakenLiterally) {
  DetailingWorld d;
  const cad::ObjectId bracket = d.Box({10, 10, 10}, {0, 0, 0}, "P[1]-2");
  const cad::ObjectId one = d.Box({10, 10, 10}, {0, 100, 0}, "P1-2");
  const cad::ObjectId dot = d.Box({10, 10, 10}, {0, 200, 0}, "Pos.4");
  const cad::ObjectId dash = d.Box({10, 10, 10}, {0, 300, 0}, "Pos_4");
  const cad::ObjectId other = d.Box({10, 10, 10}, {0, 400, 0}, "Walls");

  ResetDetailLayers(d.c, "P[1]-");
  EXPECT_EQ(d.LayerOf(bracket), "0");
  EXPECT_EQ(d.LayerOf(one), "P1-2");
  ResetDetailLayers(d.c, "Pos.");
  EXPECT_EQ(d.LayerOf(dot), "0");
  EXPECT_EQ(d.LayerOf(dash), "Pos_4");
  ResetDetailLayers(d.c, "");
  EXPECT_EQ(d.LayerOf(one), "P1-2");
  EXPECT_EQ(d.LayerOf(other), "Walls");

  EXPECT_EQ(LayerPrefixPattern("S_SKID-"), "S_SKID`-*");
  EXPECT_EQ(LayerPrefixPattern("a#b@c*d?e~f,g`h"), "a`#b`@c`*d`?e`~f`,g``h*");
  EXPECT_EQ(LayerPrefixPattern(""), "*");
}

TEST(DetailLayers, InternalObjectsInsideThePartsHeightMoveWithIt) {
  DetailingWorld d;
  const cad::ObjectId part = d.Box({100, 60, 20}, {0, 0, 0});
  d.Doc().Layers().Add("S_DRILLING-A");
  d.Doc().Layers().Add("Other");
  cad::BlockPtr model = d.Doc().ModelSpace();
  // Vertical lines through the part's plan: their height centres at z = 20 (the top face),
  // just above it, and inside the part.
  cad::LinePtr atTop = model->AddLine({10, 10, 15}, {10, 10, 25});
  cad::LinePtr above = model->AddLine({20, 10, 15}, {20, 10, 25.002});
  cad::LinePtr inside = model->AddLine({30, 10, 0}, {30, 10, 20});
  cad::LinePtr otherLayer = model->AddLine({40, 10, 0}, {40, 10, 20});
  cad::LinePtr outside = model->AddLine({300, 10, 0}, {300, 10, 20});
  for (const cad::LinePtr& line : {atTop, above, inside, outside}) line->SetLayer("S_DRILLING-A");
  otherLayer->SetLayer("Other");
  d.SetTable({{"1", d.Id(part)}});
  d.dialog.Check_UchetVnutriDetal.SetValue(1);
  d.dialog.run.DetailInnerLayer = "S_DRILLING";

  PrepareDetailLayers(d.c, "S_SKID-");
  EXPECT_EQ(d.LayerOf(part), "S_SKID-1");
  EXPECT_EQ(atTop->Layer(), "S_SKID-1");
  EXPECT_EQ(inside->Layer(), "S_SKID-1");
  EXPECT_EQ(above->Layer(), "S_DRILLING-A");
  EXPECT_EQ(otherLayer->Layer(), "Other");
  EXPECT_EQ(outside->Layer(), "S_DRILLING-A");
  // The plan view with world-aligned axes stays current.
  EXPECT_EQ(d.Doc().GetVariable("UCSNAME").AsString(), "TempTOP");
  for (const cad::SelectionSetPtr& set : d.Doc().SelectionSets().Items()) {
    EXPECT_NE(set->Name(), "VnutriSelect");
  }
}

TEST(MakeLayerCurrent, MakesTheLayerAndThawsAndUnlocksButLeavesItOff) {
  DetailingWorld d;
  MakeLayerCurrent(d.c, "Dims");
  EXPECT_EQ(d.Doc().ActiveLayer()->Name(), "Dims");

  cad::LayerPtr pos = d.Doc().Layers().Add("Pos");
  pos->SetFreeze(true);
  pos->SetLock(true);
  pos->SetLayerOn(false);
  MakeLayerCurrent(d.c, "POS");
  EXPECT_EQ(d.Doc().ActiveLayer()->Name(), "Pos");
  EXPECT_FALSE(pos->Freeze());
  EXPECT_FALSE(pos->Lock());
  EXPECT_FALSE(pos->LayerOn());

  // A name no layer can have changes nothing.
  MakeLayerCurrent(d.c, "a*b");
  EXPECT_EQ(d.Doc().ActiveLayer()->Name(), "Pos");
}

}  // namespace
}  // namespace velmora
