// Drawing files with blocks, attributes, multileaders and paper layouts: what a fixture loads
// to, a save that reads back the same, and the malformed forms refused with the field named.
#include <fstream>
#include <sstream>

#include "platform/simcad/drawing_file.h"
#include "simcad_support.h"

namespace simcad::testing {
namespace {

// Loads the sheet fixture, saves it, loads that copy and saves it again; ExpectSheet examines both
// loaded drawings, and the two saved files are compared as text. Apart from that, a table of short
// JSON texts is written to disk one by one, and each load must raise a DrawingFileError carrying
// the expected field path. Both tests work in the directory that Temp creates. The round trip
// removes that whole directory at its end, a table case only its own file.
std::string Text(const std::filesystem::path& p) {
  // Binary mode keeps line ends as they are on disk, so the comparison covers the exact bytes.
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::filesystem::path Temp(const std::string& name) {
  const auto dir = std::filesystem::temp_directory_path() / "simcad_sheet_file_test";
  // Does nothing when the directory is already there, so Temp can be called for one file after
  // another.
  std::filesystem::create_directories(dir);
  return dir / name;
}

// What the fixture says, checked on a loaded drawing (the fixture itself or a saved copy).
void ExpectSheet(Drawing& d) {
  cad::Document& doc = d;
  auto layer = doc.Layers().Item("D_Text");
  EXPECT_EQ(layer->Linetype(), "Dashed");
  EXPECT_EQ(layer->Lineweight(), 25);
  EXPECT_FALSE(layer->Plottable());
  EXPECT_TRUE(doc.Layers().Item("Parts")->ViewportDefault());

  // Entities are fetched by position, here and in the paper space below, so these checks depend on
  // the order in which the space holds them.
  auto ref = cad::As<cad::BlockReference>(doc.ModelSpace()->Item(1));
  std::vector<std::string> values;
  // Joining tag and value lets one comparison cover the tags, their values and their order.
  // Constant attributes are not in this list and come from a call of their own.
  for (const auto& a : ref->GetAttributes()) values.push_back(a->TagString() + "=" + a->TextString());
  EXPECT_EQ(values, (std::vector<std::string>{"NUM=1", "QTY=12"}));
  EXPECT_EQ(ref->GetConstantAttributes().at(0)->TextString(), "plate");
  EXPECT_NEAR(ref->Rotation(), kPi / 2, 1e-12);
  auto anonymous = cad::As<cad::BlockReference>(doc.ModelSpace()->Item(2));
  EXPECT_EQ(anonymous->Name(), "*U7");
  // Name gives the anonymous block the reference points to, EffectiveName the block it stands for;
  // code that counts or groups parts by block name needs the latter.
  EXPECT_EQ(anonymous->EffectiveName(), "Bolt");
  EXPECT_EQ(anonymous->ObjectName(), "AcDbMInsertBlock");
  ExpectNear3(doc.Blocks().Item("*U7")->Origin(), {1, 0, 0}, 0);

  EXPECT_EQ(doc.ActiveLayout()->Name(), "Layout1");
  // The active layout is a paper one, yet MSpace is true: model space is being worked in through
  // the active viewport.
  EXPECT_TRUE(doc.MSpace());
  auto v = doc.ActivePViewport();
  EXPECT_TRUE(v->DisplayLocked());
  EXPECT_NEAR(v->TwistAngle(), -kPi / 2, 1e-12);
  EXPECT_EQ(v->Layer(), "Defpoints");
  // The frozen layers are read from the simcad entity itself, hence the cast; being a cast to a
  // reference, it throws if the viewport is of another class.
  EXPECT_EQ(dynamic_cast<PViewportEntity&>(*v).frozenLayers, std::vector<std::string>{"D_Text"});
  // The target at the viewport's centre; world +Y runs to the right on the sheet.
  ExpectNear3(doc.Utility().TranslateCoordinates({300, 200, 0}, 0, 2, false), {100, 0, 0}, 1e-9);
  // The result of the first call is the input of this one: world 300, 200 becomes 100, 0 in the
  // view and then 35, -20 on the sheet. The twist of -90 degrees is what turns world +Y into view
  // +X.
  ExpectNear3(doc.Utility().TranslateCoordinates({100, 0, 0}, 2, 3, false), {35, -20, 0}, 1e-9);

  auto paper = doc.Layouts().Item("Layout1")->Block();
  auto text = cad::As<cad::MText>(paper->Item(1));
  EXPECT_EQ(text->TextString(), "Pos.1");
  EXPECT_EQ(text->Layer(), "D_Text");
  EXPECT_DOUBLE_EQ(cad::As<cad::DimAligned>(paper->Item(2))->Measurement(), 30);
  auto blockLeader = cad::As<cad::MLeader>(paper->Item(3));
  EXPECT_EQ(blockLeader->ContentType(), cad::kContentBlock);
  EXPECT_EQ(blockLeader->ContentBlockName(), "POS");
  auto definition = doc.Blocks().Item("POS");
  // A leader's block attributes are looked up by the id of the attribute definition inside the
  // block, not by tag, so the definition is fetched first. The second attribute gives an empty
  // string and no error.
  EXPECT_EQ(blockLeader->GetBlockAttributeValue(definition->Item(0)->ObjectID()), "4");
  EXPECT_EQ(blockLeader->GetBlockAttributeValue(definition->Item(1)->ObjectID()), "");
  ExpectNear3(blockLeader->GetDoglegDirection(0), {-1, 0, 0}, 0);
  auto textLeader = cad::As<cad::MLeader>(paper->Item(4));
  EXPECT_EQ(textLeader->StyleName(), "Standard");
  EXPECT_EQ(textLeader->TextString(), "Pos.2");
}

TEST(SheetFileTest, BlocksLeadersAndViewportsLoadSaveAndReadBack) {
  const auto first = Temp("first.json"), second = Temp("second.json");
  {
    // This world ends with the inner block, so the second load can draw on nothing but the saved
    // file.
    LoadedWorld w("sheet.json");
    ExpectSheet(*w.drawing);
    // Changes a run makes survive the save.
    auto leader = cad::As<cad::MLeader>(w.drawing->Layouts().Item("Layout1")->Block()->Item(3));
    // The empty string is also what ExpectSheet expects of this attribute, so the same checks hold
    // for the saved copy.
    leader->SetBlockAttributeValue(w.drawing->Blocks().Item("POS")->Item(1)->ObjectID(), "");
    w.drawing->Save(first);
  }
  World world;
  auto program = world.LoadDrawing(first);
  ExpectSheet(*program->ActiveDrawing());
  program->ActiveDrawing()->Save(second);
  // The copy is compared with the first save and not with the fixture, whose formatting need not
  // be that of Save. A value that is written but not read back shows up as a difference here.
  EXPECT_EQ(Text(first), Text(second));
  std::filesystem::remove_all(first.parent_path());
}

struct BadSheet {
  const char* name;
  const char* text;
  // The path to the refused value: keys joined by dots, list positions in brackets counted from 0.
  // model[0].lines[0] is the first line of the first model entity.
  const char* field;
};

class BadSheetTest : public ::testing::TestWithParam<BadSheet> {};

TEST_P(BadSheetTest, IsRefusedNamingTheField) {
  const auto path = Temp(std::string(GetParam().name) + ".json");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before LoadDrawing opens it.
  std::ofstream(path) << GetParam().text;
  World world;
  try {
    world.LoadDrawing(path);
    // Without this, a text that loads without an error would pass the test unnoticed.
    ADD_FAILURE() << "loaded";
  } catch (const DrawingFileError& e) {
    EXPECT_EQ(e.Field(), GetParam().field) << e.what();
  }
  std::filesystem::remove(path);
}

// Some rows need a valid surrounding: block B is defined so that only its missing attribute can be
// refused, and activeViewport 0 does point to an entity, but a line. In BlockTwice the names
// differ only in case and still clash, and the second one is named. A leader with one point is
// reported at the line, not at the point.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSheetTest,
    ::testing::Values(
        BadSheet{"InsertOfAnUnknownBlock", R"({"model": [{"type": "insert", "block": "X", "insertion": [0, 0, 0]}]})",
                 "model[0].block"},
        BadSheet{"AttributeTheBlockHasNot",
                 R"({"blocks": [{"name": "B"}], "model": [{"type": "insert", "block": "B", "insertion": [0, 0, 0],
                     "attributes": {"TAG": "1"}}]})",
                 "model[0].attributes.TAG"},
        BadSheet{"ViewportInModelSpace",
                 R"({"model": [{"type": "viewport", "center": [0, 0, 0], "width": 1, "height": 1}]})", "model[0].type"},
        BadSheet{"ViewportOfNoSize",
                 R"({"layouts": [{"name": "L", "paper": [{"type": "viewport", "center": [0, 0, 0], "width": 0,
                     "height": 1}]}]})",
                 "layouts[0].paper[0].width"},
        BadSheet{"ActiveViewportNotAViewport",
                 R"({"layouts": [{"name": "L", "activeViewport": 0, "paper": [{"type": "line", "start": [0, 0, 0],
                     "end": [1, 0, 0]}]}]})",
                 "layouts[0].activeViewport"},
        BadSheet{"ModelSpaceWithoutAViewport", R"({"layouts": [{"name": "L", "mspace": true}]})", "layouts[0].mspace"},
        BadSheet{"LeaderWithOnePoint", R"({"model": [{"type": "mleader", "lines": [[[0, 0, 0]]]}]})", "model[0].lines[0]"},
        BadSheet{"LeaderOfAnUnknownStyle",
                 R"({"model": [{"type": "mleader", "style": "X", "lines": [[[0, 0, 0], [1, 1, 0]]]}]})", "model[0].style"},
        BadSheet{"StyleContentUnknown", R"({"mleaderStyles": [{"name": "S", "content": "picture"}]})",
                 "mleaderStyles[0].content"},
        BadSheet{"StyleOfAnUnknownBlock", R"({"mleaderStyles": [{"name": "S", "block": "X"}]})", "mleaderStyles[0].block"},
        BadSheet{"BlockTwice", R"({"blocks": [{"name": "B"}, {"name": "b"}]})", "blocks[1].name"},
        BadSheet{"AttdefTagWithSpace",
                 R"({"blocks": [{"name": "B", "entities": [{"type": "attdef", "tag": "A B"}]}]})",
                 "blocks[0].entities[0].tag"},
        BadSheet{"UnknownMTextField", R"({"model": [{"type": "mtext", "insertion": [0, 0, 0], "size": 3}]})",
                 "model[0].size"},
        BadSheet{"LineweightOutOfRange", R"({"layers": [{"name": "A", "lineweight": 300}]})", "layers[0].lineweight"},
        BadSheet{"FrozenLayerUnknown",
                 R"({"layouts": [{"name": "L", "paper": [{"type": "viewport", "center": [0, 0, 0], "width": 1,
                     "height": 1, "frozenLayers": ["X"]}]}]})",
                 "layouts[0].paper[0].frozenLayers[0]"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace simcad::testing
