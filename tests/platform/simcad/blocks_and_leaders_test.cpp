// Block definitions and references with their attributes, multileaders with MText and block
// content, their styles, and what selection filters make of them.
#include "simcad_support.h"

namespace simcad::testing {
namespace {

// A drawing with the block "POS" (attribute definitions NUM and QTY, and the constant KIND)
// and a multileader style "PosLeader" that shows it.
struct BlockDrawing : OneDrawing {
  // OneDrawing is built before this body runs, so doc and drawing can be used here. The order of
  // the calls fixes the order in the block, NUM, QTY, KIND, line, which the checks on Count() and
  // Item(0) below rely on.
  BlockDrawing() {
    auto def = doc.Blocks().Add({0, 0, 0}, "POS");
    num = def->AddAttribute(2.5, 0, "Number", {0, 0, 0}, "NUM", "1");
    // The empty default lets a test tell a value written in one place ("QTY=12") from one left
    // alone ("QTY=").
    qty = def->AddAttribute(2.5, 0, "Quantity", {0, -4, 0}, "QTY", "");
    kind = def->AddAttribute(2.5, cad::kAttributeConstant, "", {0, -8, 0}, "KIND", "plate");
    def->AddLine({-5, -10, 0}, {5, 5, 0});
    // Bound by reference, so that the two writes below reach the record AddMLeaderStyle returned
    // and not a copy.
    MLeaderStyleRecord& style = drawing->AddMLeaderStyle("PosLeader");
    style.contentType = cad::kContentBlock;
    style.block = "POS";
  }
  cad::AttributeDefinitionPtr num, qty, kind;
};

// Turns a list into "TAG=value" strings in the list's order, so one comparison covers the number,
// the order, the tags and the values. An empty value leaves the bare "QTY=".
std::vector<std::string> Tags(const std::vector<cad::AttributePtr>& attributes) {
  std::vector<std::string> out;
  for (const auto& a : attributes) out.push_back(a->TagString() + "=" + a->TextString());
  return out;
}

TEST(BlocksTest, ReferencesCarryTheirOwnAttributesAndShareTheConstantOnes) {
  BlockDrawing w;
  // The name is given in lower case and is still found; Name() below answers with the definition's
  // own spelling.
  auto a = w.doc.ModelSpace()->InsertBlock({100, 50, 0}, "pos", 2, 2, 2, kPi / 2);
  auto b = w.doc.ModelSpace()->InsertBlock({0, 0, 0}, "POS", 1, 1, 1, 0);
  EXPECT_EQ(a->ObjectName(), "AcDbBlockReference");
  EXPECT_EQ(a->Name(), "POS");
  EXPECT_EQ(a->EffectiveName(), "POS");
  // KIND is missing here because it is constant: it comes from GetConstantAttributes() instead.
  EXPECT_EQ(Tags(a->GetAttributes()), (std::vector<std::string>{"NUM=1", "QTY="}));
  EXPECT_EQ(a->GetAttributes()[0]->ObjectName(), "AcDbAttribute");
  // The write goes through one call's result and is read through the next call's, so
  // GetAttributes() has to hand out the live attributes and not copies.
  a->GetAttributes()[1]->SetTextString("12");
  EXPECT_EQ(Tags(a->GetAttributes()), (std::vector<std::string>{"NUM=1", "QTY=12"}));
  EXPECT_EQ(Tags(b->GetAttributes()), (std::vector<std::string>{"NUM=1", "QTY="}));
  // The constant attribute is the definition's own: a write shows in every reference.
  ASSERT_EQ(a->GetConstantAttributes().size(), 1u);
  a->GetConstantAttributes()[0]->SetTextString("bar");
  EXPECT_EQ(Tags(b->GetConstantAttributes()), std::vector<std::string>{"KIND=bar"});
  EXPECT_EQ(w.kind->TextString(), "bar");
  // The line (-5, -10)..(5, 5) and the constant's text, turned a quarter and doubled, at (100, 50).
  const cad::Extents box = a->GetBoundingBox();
  // Doubled and turned a quarter, a point (x, y) lands at (100 - 2y, 50 + 2x). The line's y = 5
  // gives the least x, 90, its y = -10 the greatest, 120, and its x = -5 the least y, 40.
  EXPECT_NEAR(box.min[0], 100 - 10, 1e-9);
  EXPECT_NEAR(box.max[0], 100 + 20, 1e-9);
  EXPECT_NEAR(box.min[1], 50 - 10, 1e-9);
  // Blocks(name) lists the definition's entities, attribute definitions among them.
  auto def = w.doc.Blocks().Item("Pos");
  // Three attribute definitions and the line; the constant one counts too.
  ASSERT_EQ(def->Count(), 4);
  EXPECT_EQ(def->Item(0)->ObjectName(), "AcDbAttributeDefinition");
  EXPECT_EQ(cad::As<cad::AttributeDefinition>(def->Item(0))->TagString(), "NUM");
  EXPECT_EQ(ErrorOf([&] { w.doc.Blocks().Item("NoSuch"); }), cad::kErrKeyNotFound);
  EXPECT_EQ(ErrorOf([&] { w.doc.ModelSpace()->InsertBlock({0, 0, 0}, "NoSuch", 1, 1, 1, 0); }),
            cad::kErrKeyNotFound);
  // A copy carries attributes of its own.
  auto copy = cad::As<cad::BlockReference>(a->Copy());
  copy->GetAttributes()[0]->SetTextString("9");
  EXPECT_EQ(Tags(a->GetAttributes()), (std::vector<std::string>{"NUM=1", "QTY=12"}));
  EXPECT_NE(copy->GetAttributes()[0]->ObjectID(), a->GetAttributes()[0]->ObjectID());
  // Deleting a reference takes its attributes with it.
  const cad::ObjectId attributeId = b->GetAttributes()[0]->ObjectID();
  b->Delete();
  // A lookup by id refuses with another code than a lookup by name, which gives kErrKeyNotFound.
  EXPECT_EQ(ErrorOf([&] { w.doc.ObjectIdToObject(attributeId); }), runtime::kErrUnknownObject);
}

TEST(BlocksTest, FiltersSelectReferencesWithAttributesAndMultileaders) {
  BlockDrawing w;
  // PLAIN has no attribute definitions, so a reference to it must fail the filter on code 66.
  w.doc.Blocks().Add({0, 0, 0}, "PLAIN")->AddLine({0, 0, 0}, {1, 1, 0});
  auto withAttributes = w.doc.ModelSpace()->InsertBlock({0, 0, 0}, "POS", 1, 1, 1, 0);
  auto plain = w.doc.ModelSpace()->InsertBlock({0, 0, 0}, "PLAIN", 1, 1, 1, 0);
  int32_t index = -1;
  auto leader = w.doc.ModelSpace()->AddMLeader({0, 0, 0, 10, 10, 0}, index);
  // From here a paper layout is active, yet the selections below still find the model's entities:
  // kSelectAll does not stop at the active layout.
  w.doc.SetActiveLayout(w.doc.Layouts().Item("Layout1"));
  auto paperRef = w.doc.PaperSpace()->InsertBlock({0, 0, 0}, "POS", 1, 1, 1, 0);
  auto pick = [&](cad::Filter filter) {
    // Sets are not removed in this test, so Count() grows with each call and gives each set a name
    // of its own.
    auto set = w.doc.SelectionSets().Add("S" + std::to_string(w.doc.SelectionSets().Count()));
    set->Select(cad::kSelectAll, std::nullopt, std::nullopt, filter);
    return IdsOf(*set);
  };
  using runtime::Variant;
  // A filter is two parallel lists, DXF group codes and their values, and an entity must meet each
  // pair. Code 0 drops the leader, 410 (the layout) drops paperRef, and 66 (attributes follow)
  // drops plain.
  EXPECT_EQ(pick({{0, 410, 66}, {Variant("INSERT"), Variant("Model"), Variant(int16_t{1})}}),
            std::vector<cad::ObjectId>{withAttributes->ObjectID()});
  // With the type alone, references of both spaces come back, the model's first, and the case of
  // the type name does not matter.
  EXPECT_EQ(pick({{0}, {Variant("insert")}}),
            (std::vector<cad::ObjectId>{withAttributes->ObjectID(), plain->ObjectID(), paperRef->ObjectID()}));
  // Filters go by the DXF name, not by ObjectName(), which is "AcDbMLeader" for the same entity.
  EXPECT_EQ(pick({{0}, {Variant("MULTILEADER")}}), std::vector<cad::ObjectId>{leader->ObjectID()});
  EXPECT_EQ(pick({{0}, {Variant("3dSOLID")}}), std::vector<cad::ObjectId>{});
}

TEST(MLeadersTest, TextContentAndStyles) {
  BlockDrawing w;
  int32_t index = -1;
  auto leader = w.doc.PaperSpace()->AddMLeader({1, 2, 0, 30, 40, 0}, index);
  // AddMLeader writes the new leader's index over the -1; the calls below use that 0.
  EXPECT_EQ(index, 0);
  EXPECT_EQ(leader->ObjectName(), "AcDbMLeader");
  EXPECT_EQ(leader->ContentType(), cad::kContentMText);
  // Having PosLeader in the drawing does not make it the current style.
  EXPECT_EQ(leader->StyleName(), "Standard");
  leader->SetTextString("Pos.1");
  EXPECT_EQ(leader->TextString(), "Pos.1");
  EXPECT_EQ(leader->GetLeaderLineVertices(0), (std::vector<cad::Point3>{{1, 2, 0}, {30, 40, 0}}));
  // The direction is stored at unit length: (-2, 0, 0) reads back as exactly (-1, 0, 0).
  leader->SetDoglegDirection(0, {-2, 0, 0});
  ExpectNear3(leader->GetDoglegDirection(0), {-1, 0, 0}, 0);
  const cad::Extents box = leader->GetBoundingBox();
  // The box starts at the first vertex and reaches past the last one, 40 + 2 = 42, because the
  // content is measured too.
  ExpectNear3(box.min, {1, 2, 0}, 1e-12);
  EXPECT_NEAR(box.max[1], 42, 1e-12);  // the content: a text height about the landing
  EXPECT_EQ(ErrorOf([&] { leader->SetStyleName("NoSuch"); }), cad::kErrKeyNotFound);
  // The one leader has index 0, so 1 is out of range. The next call fails for another reason:
  // three coordinates make one point, and a leader line needs two.
  EXPECT_EQ(ErrorOf([&] { leader->SetDoglegDirection(1, {1, 0, 0}); }), cad::kErrInvalidArgument);
  EXPECT_EQ(ErrorOf([&] { w.doc.PaperSpace()->AddMLeader({1, 2, 0}, index); }), cad::kErrInvalidArgument);
  // The styles' dictionary, as the system looks a style up.
  auto styles = w.doc.Dictionaries().Item("acad_mleaderstyle");
  // Standard and PosLeader. The dictionary's name is matched without regard to case.
  ASSERT_EQ(styles->Count(), 2);
  EXPECT_EQ(styles->Item(1)->ObjectName(), "AcDbMLeaderStyle");
  EXPECT_EQ(cad::As<cad::MLeaderStyle>(styles->Item(1))->Name(), "PosLeader");
  EXPECT_EQ(ErrorOf([&] { w.doc.Dictionaries().Item("ACAD_GROUPS"); }), cad::kErrKeyNotFound);
  // The new members fail on demand like the others.
  w.world.Failures().Fail("MLeader.StyleName", -7);
  // PosLeader exists, so the -7 can come only from the failure set above; the style must still be
  // the old one afterwards.
  EXPECT_EQ(ErrorOf([&] { leader->SetStyleName("PosLeader"); }), -7);
  EXPECT_EQ(leader->StyleName(), "Standard");
}

TEST(MLeadersTest, BlockContentAttributesByDefinitionId) {
  BlockDrawing w;
  int32_t index = -1;
  auto leader = w.doc.PaperSpace()->AddMLeader({0, 0, 0, 10, 10, 0}, index);
  // Changing the style also brings its content type and block, as the next checks show.
  leader->SetStyleName("posleader");
  EXPECT_EQ(leader->StyleName(), "PosLeader");
  EXPECT_EQ(leader->ContentType(), cad::kContentBlock);
  EXPECT_EQ(leader->ContentBlockName(), "POS");
  // With block content the text reads as empty and a write to it is refused.
  EXPECT_EQ(leader->TextString(), "");
  EXPECT_EQ(ErrorOf([&] { leader->SetTextString("x"); }), cad::kErrInvalidArgument);
  // Values start at the definitions' defaults and are the leader's own.
  EXPECT_EQ(leader->GetBlockAttributeValue(w.num->ObjectID()), "1");
  leader->SetBlockAttributeValue(w.qty->ObjectID(), "7");
  EXPECT_EQ(leader->GetBlockAttributeValue(w.qty->ObjectID()), "7");
  auto other = w.doc.PaperSpace()->AddMLeader({0, 0, 0, 10, 10, 0}, index);
  other->SetStyleName("PosLeader");
  EXPECT_EQ(other->GetBlockAttributeValue(w.qty->ObjectID()), "");
  // The same block again keeps the values; the id of something else is refused.
  leader->SetContentType(cad::kContentBlock);
  // Were this taken for a change of block, QTY would fall back to its default "" and the 7 would
  // be lost.
  leader->SetContentBlockName("POS");
  EXPECT_EQ(leader->GetBlockAttributeValue(w.qty->ObjectID()), "7");
  EXPECT_EQ(ErrorOf([&] { leader->GetBlockAttributeValue(leader->ObjectID()); }), cad::kErrInvalidArgument);
  EXPECT_EQ(ErrorOf([&] { leader->SetContentBlockName("NoSuch"); }), cad::kErrKeyNotFound);
  EXPECT_EQ(ErrorOf([&] { leader->SetContentType(3); }), cad::kErrInvalidArgument);
}

TEST(AnnotationsTest, TextsDimensionsAndLayers) {
  OneDrawing w;
  auto layer = w.doc.Layers().Add("D_Text");
  EXPECT_EQ(w.doc.Layers().Add("d_text"), layer);
  EXPECT_EQ(layer->Linetype(), "Continuous");
  EXPECT_EQ(layer->Lineweight(), -3);
  EXPECT_TRUE(layer->Plottable());
  layer->SetLineweight(25);
  // Lineweights come from a fixed set of values, not a range: 25 is one of them, 26 is not.
  EXPECT_EQ(ErrorOf([&] { layer->SetLineweight(26); }), cad::kErrInvalidArgument);
  // Has to come before AddMText: a new entity takes the layer active when it is made.
  w.doc.SetActiveLayer(layer);
  w.doc.SetActiveLayout(w.doc.Layouts().Item("Layout1"));
  auto text = w.doc.PaperSpace()->AddMText({10, 20, 0}, 30, "Pos.4");
  EXPECT_EQ(text->ObjectName(), "AcDbMText");
  EXPECT_EQ(text->Layer(), "D_Text");
  EXPECT_DOUBLE_EQ(text->Height(), 2.5);
  ExpectExtentsNear(text->GetBoundingBox(), {{10, 17.5, 0}, {40, 20, 0}}, 1e-12);
  auto dim = w.doc.PaperSpace()->AddDimAligned({15, -15, 0}, {45, -15, 0}, {15, -10, 0});
  EXPECT_EQ(dim->ObjectName(), "AcDbAlignedDimension");
  EXPECT_DOUBLE_EQ(dim->Measurement(), 30);
  // The box takes in both measured points at y = -15 and the dimension line at y = -10.
  ExpectExtentsNear(dim->GetBoundingBox(), {{15, -15, 0}, {45, -10, 0}}, 1e-12);
  EXPECT_EQ(ErrorOf([&] { w.doc.PaperSpace()->AddDimAligned({1, 1, 0}, {1, 1, 0}, {0, 0, 0}); }),
            cad::kErrInvalidArgument);
}

}  // namespace
}  // namespace simcad::testing
