// Drawing files: what a fixture loads to, a save that reads back to the same drawing, and
// malformed files refused with the file and the field named.
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/simcad/drawing_file.h"
#include "simcad_support.h"

namespace simcad::testing {
namespace {

// Reads in binary, so that the comparison of two saved files is byte for byte. A file that cannot
// be opened gives an empty string.
std::string ReadText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A fresh folder under the build's temporary directory, removed at the end.
struct TempFolder {
  // The folder takes the running test's name, and current_test_info() is null outside a test, so a
  // TempFolder has to be made within a test body.
  TempFolder() {
    path = std::filesystem::temp_directory_path() /
           ("simcad_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what a run that broke off may have left, so that each test starts with an empty
    // folder.
    std::filesystem::remove_all(path);
    // Makes parents too: the name of a parameterised test holds a slash, as in
    // "IsRefusedNamingTheFileAndTheField/NotJson", and so means two levels.
    std::filesystem::create_directories(path);
  }
  // The tests declare their TempFolder before the World, so the folder goes last, after the
  // drawings read from it.
  ~TempFolder() { std::filesystem::remove_all(path); }
  std::filesystem::path path;
};

TEST(DrawingFileTest, AFixtureLoadsItsProgramLayersSolidsAndLayouts) {
  LoadedWorld w("shapes.json");
  EXPECT_EQ(w.program->Setup().progId, "nanoCAD.Application");
  EXPECT_EQ(w.program->Caption(), "nanoCAD test");
  cad::Document& doc = *w.drawing;
  EXPECT_EQ(doc.Layers().Count(), 2);
  EXPECT_EQ(doc.Layouts().Count(), 3);
  // The brep file holds two solids: six entries make seven solids.
  ASSERT_EQ(doc.ModelSpace()->Count(), 7);
  // Box volume 30 x 20 x 10 = 6000, with its centre at (15, 10, 5) before the placement.
  auto box = cad::As<cad::Solid3D>(doc.ModelSpace()->Item(0));
  EXPECT_EQ(box->Layer(), "Parts");
  EXPECT_NEAR(box->Volume(), 6000, 1e-6);
  // The placement's rotations keep the centroid's distance from the corner that the
  // translation moved: the centre (15, 10, 5) of the box turned, then moved to (100, 50, 25).
  const auto c = box->Centroid();
  // Only the distance from the moved corner is compared, sqrt(350), about 18.71, so the check
  // holds whatever the angles of the rotations are.
  EXPECT_NEAR(std::hypot(c[0] - 100, c[1] - 50, c[2] - 25), std::sqrt(225.0 + 100 + 25), 1e-9);
  auto cone = cad::As<cad::Solid3D>(doc.ModelSpace()->Item(2));
  // Radius 10 and height 30. A cone's centroid lies a quarter of the height above its base, 30 / 4
  // = 7.5.
  EXPECT_NEAR(cone->Volume(), kPi * 100 * 30 / 3, 1e-6);
  ExpectNear3(cone->Centroid(), {0, 200, 7.5}, 1e-9);
  EXPECT_EQ(doc.ModelSpace()->Item(1)->Color(), 2);
  EXPECT_EQ(doc.ModelSpace()->Item(3)->Color(), cad::kColorByLayer);
}

TEST(DrawingFileTest, ASavedDrawingReadsBackToTheSameDrawingAndSavesTheSameText) {
  TempFolder folder;
  const auto first = folder.path / "saved.json";
  // One folder deeper than the first file, so that the relative path to the brep file has to
  // differ between the two saves.
  const auto second = folder.path / "sub" / "saved_again.json";
  // Kept outside the block below, since the first world is gone by the time these are compared.
  std::vector<double> volumes;
  double regionArea = 0;
  {
    // This world ends with the block, so what is checked after the reload can have come from the
    // file alone.
    LoadedWorld w("shapes.json");
    cad::Document& doc = *w.drawing;
    // What a run leaves behind: a moved solid, a line, a table, a text style, a group, a region.
    doc.ModelSpace()->Item(1)->Rotate3D({0, 0, 0}, {1, 1, 0}, 0.3);
    doc.ModelSpace()->AddLine({1, 2, 3}, {4, 5, 6});
    auto style = doc.TextStyles().Add("Korvane");
    style->SetFont("ISOCPEUR", false, false, 1, 0);
    style->SetHeight(2.5);
    doc.SetActiveTextStyle(style);
    // Comes before AddTable so that the table lands on Layout2. The layout is saved as active too,
    // and so PaperSpace()->Item(0) finds the table again after loading.
    doc.SetActiveLayout(doc.Layouts().Item("Layout2"));
    auto table = doc.PaperSpace()->AddTable({10, 20, 0}, 3, 2, 15, 30);
    table->SetText(1, 1, "Масса, кг");
    table->SetCellAlignment(1, 1, 5);
    table->SetGridLineWeight(1, 1, 20);
    doc.Groups().Add("Mine")->AppendItems({doc.ModelSpace()->Item(0)});
    // The three points span the plane z = 50. The section is added as a new entity at the end of
    // the model, and moving it along Z leaves its area as it is.
    auto region = cad::As<cad::Solid3D>(doc.ModelSpace()->Item(1))->SectionSolid({0, 0, 50}, {1, 0, 50}, {0, 1, 50});
    region->Move({0, 0, 0}, {0, 0, 1});
    regionArea = region->Area();
    // The casts pick out the solids: the line and the region are passed over here and after the
    // reload, so both lists line up by index.
    for (const auto& e : w.drawing->Model().Entities()) {
      if (auto s = std::dynamic_pointer_cast<SolidEntity>(e)) volumes.push_back(s->Volume());
    }
    w.drawing->Save(first);
  }
  World world;
  auto program = world.LoadDrawing(first);
  auto drawing = program->ActiveDrawing();
  // The folder is made first, so that Save writes into one that exists.
  std::filesystem::create_directories(second.parent_path());
  drawing->Save(second);
  // The brep path is rewritten relative to the new file; everything else is the same text.
  std::string firstText = ReadText(first), secondText = ReadText(second);
  const std::string rel1 = std::filesystem::path(Drawings("parts.brep")).lexically_relative(first.parent_path()).generic_string();
  const std::string rel2 = std::filesystem::path(Drawings("parts.brep")).lexically_relative(second.parent_path()).generic_string();
  // rel2 has one "../" more than rel1, so a replaced path no longer holds rel2 and the search
  // comes to an end.
  for (size_t at; (at = secondText.find(rel2)) != std::string::npos;) secondText.replace(at, rel2.size(), rel1);
  // Equal text means that loading lost nothing that a save writes, and that saving gives the same
  // order and number format each time.
  EXPECT_EQ(firstText, secondText);

  cad::Document& doc = *drawing;
  EXPECT_EQ(program->Setup().progId, "nanoCAD.Application");
  EXPECT_EQ(doc.ActiveLayout()->Name(), "Layout2");
  EXPECT_EQ(doc.ActiveTextStyle()->GetFont().typeface, "ISOCPEUR");
  auto table = cad::As<cad::Table>(doc.PaperSpace()->Item(0));
  EXPECT_EQ(table->GetText(1, 1), "Масса, кг");
  EXPECT_EQ(table->GetCellAlignment(1, 1), 5);
  EXPECT_EQ(table->GetGridLineWeight(cad::kGridHorzTop, cad::kRowData), 20);
  EXPECT_EQ(doc.Groups().Item("Mine")->Count(), 1);
  std::vector<double> reloaded;
  double reloadedArea = 0;
  for (const auto& e : drawing->Model().Entities()) {
    if (auto s = std::dynamic_pointer_cast<SolidEntity>(e)) reloaded.push_back(s->Volume());
    if (auto r = std::dynamic_pointer_cast<RegionEntity>(e)) reloadedArea = r->Area();
  }
  ASSERT_EQ(reloaded.size(), volumes.size());
  // The tolerance goes with the size of each solid, one part in 1e9.
  for (size_t i = 0; i < volumes.size(); ++i) EXPECT_NEAR(reloaded[i], volumes[i], 1e-9 * volumes[i]) << i;
  EXPECT_NEAR(reloadedArea, regionArea, 1e-9);
  // The region was added last and is still last, so the file keeps the order of the entities.
  EXPECT_EQ(drawing->Model().Entities().back()->DxfName(), std::string("REGION"));
}

TEST(DrawingFileTest, ADrawingOfAProgramNotRunningIsOpenOnceTheProgramStarts) {
  TempFolder folder;
  const auto path = folder.path / "later.json";
  // The stream is a temporary: it is closed at the end of this statement, so the file is complete
  // before LoadDrawing opens it. The other tests write their files the same way.
  std::ofstream(path) << R"({"cad": {"program": "BricscadApp.AcadApplication", "version": "22.1", "state": "not running"},
                            "model": [{"type": "sphere", "radius": 2}]})";
  World world;
  world.LoadDrawing(path);
  // GetObject attaches to a running program and does not start one; loading the drawing has not
  // started it either.
  EXPECT_EQ(ErrorOf([&] { world.GetObject("BricscadApp.AcadApplication"); }), runtime::kErrCannotCreateObject);
  // CreateObject starts the program, and the drawing loaded earlier is then its active document.
  auto app = world.CreateObject("BricscadApp.AcadApplication");
  auto doc = app->ActiveDocument();
  EXPECT_EQ(doc->Name(), "later.json");
  EXPECT_EQ(doc->ModelSpace()->Count(), 1);
  // The number in the name is the major part of the version given in the file, 22 of "22.1".
  EXPECT_TRUE(app->GetInterfaceObject("ObjectDBX.AxDbDocument.22"));
}

TEST(DrawingFileTest, AProgramRunningWithoutADrawingHasNoActiveDocument) {
  TempFolder folder;
  const auto path = folder.path / "empty.json";
  // No program is named, and the lookup below finds it as "AutoCAD.Application", the default.
  std::ofstream(path) << R"({"cad": {"state": "no drawing"}})";
  World world;
  world.LoadDrawing(path);
  // A program that could not be found would give kErrCannotCreateObject, so kErrFail tells that
  // GetObject worked and ActiveDocument() refused.
  EXPECT_EQ(ErrorOf([&] { world.GetObject("AutoCAD.Application")->ActiveDocument(); }), runtime::kErrFail);
}

TEST(DrawingFileTest, ARowStyleGivenInPartKeepsTheDefaultsOfItsRowType) {
  TempFolder folder;
  const auto path = folder.path / "table.json";
  // The title row gives a text style but no height, the data row a height but no style, and the
  // header is left out. What is missing comes from the defaults of that row type: 6 for the title,
  // 4.5 for the header.
  std::ofstream(path) << R"({"textStyles": [{"name": "Korvane"}],
    "model": [{"type": "table", "insertion": [0, 0, 0], "columnWidths": [10],
               "rows": [{"type": "title", "height": 8, "cells": [{"text": "A"}]}],
               "rowStyles": {"title": {"textStyle": "korvane"}, "data": {"textHeight": 3}}}]})";
  World world;
  auto table = cad::As<cad::Table>(world.LoadDrawing(path)->ActiveDrawing()->ModelSpace()->Item(0));
  // Given as "korvane" in the file, the style is matched without regard to case and read back
  // under its own name.
  EXPECT_EQ(table->GetTextStyle(cad::kRowTitle), "Korvane");
  EXPECT_EQ(table->GetTextHeight(cad::kRowTitle), 6);
  EXPECT_EQ(table->GetTextHeight(cad::kRowHeader), 4.5);
  EXPECT_EQ(table->GetTextHeight(cad::kRowData), 3);
}

TEST(DrawingFileTest, IllFormedUtf8InTheFileBecomesReplacementCharacters) {
  TempFolder folder;
  const auto path = folder.path / "bytes.json";
  // FF and FE can start no sequence: each becomes one U+FFFD.
  std::ofstream(path, std::ios::binary) << "{\"model\": [{\"type\": \"mtext\", \"insertion\": [0, 0, 0], "
                                           "\"text\": \"a\xFF\xFE" "b\"}]}";
  World world;
  auto text = cad::As<cad::MText>(world.LoadDrawing(path)->ActiveDrawing()->ModelSpace()->Item(0));
  // Two bad bytes give two replacement characters, and the letters on either side stay, so the
  // text is neither cut short nor refused.
  EXPECT_EQ(text->TextString(), "a\uFFFD\uFFFDb");
}

TEST(DrawingFileTest, ASaveOverADrawingWithIllFormedTextReplacesTheFileWhole) {
  TempFolder folder;
  const auto path = folder.path / "saved.json";
  // The file that the save below has to replace: one text, "old".
  std::ofstream(path) << R"({"model": [{"type": "mtext", "insertion": [0, 0, 0], "text": "old"}]})";
  World world;
  auto drawing = world.LoadDrawing(path)->ActiveDrawing();
  auto text = cad::As<cad::MText>(drawing->ModelSpace()->Item(0));
  // The bad bytes come in through the object model this time, so it is the save that meets them.
  text->SetTextString("new \xFF\xFE");
  drawing->ModelSpace()->AddLine({0, 0, 0}, {1, 1, 1});
  // Writes over the file the drawing was loaded from.
  drawing->Save(path);
  // The file is the whole new drawing; nothing but it is left in the folder.
  World again;
  auto reread = again.LoadDrawing(path)->ActiveDrawing();
  // The changed text and the new line; the ASSERT keeps Item(0) below from being asked of an empty
  // model.
  ASSERT_EQ(reread->ModelSpace()->Count(), 2);
  EXPECT_EQ(cad::As<cad::MText>(reread->ModelSpace()->Item(0))->TextString(), "new \uFFFD\uFFFD");
  // Counts the folder's entries: 1 is the drawing itself, so a working file left behind by the
  // save would show here.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), std::filesystem::directory_iterator()), 1);
}

TEST(DrawingFileTest, CoordinatesJustWithinTheBoundKeepFourDecimals) {
  TempFolder folder;
  const auto path = folder.path / "far.json";
  // The placement is 0.0001 short of the bound of 1e11, and the size has a fourth decimal that
  // must survive being added to it.
  std::ofstream(path) << R"({"model": [{"type": "box", "size": [30.0001, 20, 10],
                                        "placement": {"translate": [-99999999999.9999, 0, 0]}}]})";
  World world;
  auto box = world.LoadDrawing(path)->ActiveDrawing()->ModelSpace()->Item(0);
  const cad::Extents e = box->GetBoundingBox();
  // Near 1e11 neighbouring doubles are 2^-16 apart, about 1.5e-5, so both ends of the box still
  // hold the fourth decimal within this tolerance.
  EXPECT_NEAR(e.max[0] - e.min[0], 30.0001, 0.5e-4);
  EXPECT_NEAR(e.min[0], -99999999999.9999, 0.5e-4);
}

// The name becomes the end of the test's name, so it must be unique and made of letters, digits
// and underscores.
struct MalformedCase {
  const char* name;
  const char* text;
  const char* field;  // "" = the file as a whole
};

class MalformedDrawingTest : public ::testing::TestWithParam<MalformedCase> {};

// Each text must throw a DrawingFileError whose message starts with the path and holds the field;
// a normal return or another exception fails the test.
TEST_P(MalformedDrawingTest, IsRefusedNamingTheFileAndTheField) {
  TempFolder folder;
  const auto path = folder.path / "bad.json";
  std::ofstream(path) << GetParam().text;
  World world;
  try {
    world.LoadDrawing(path);
    FAIL() << "loaded";
  } catch (const DrawingFileError& e) {
    EXPECT_EQ(e.Field(), GetParam().field);
    const std::string what = e.what();
    // rfind from position 0 can match only at the start, so this asks whether the message begins
    // with the path.
    EXPECT_EQ(what.rfind(path.string() + ": ", 0), 0u) << what;
    // For a case with the field "" this holds for every message; there the comparison of Field()
    // above does the work.
    EXPECT_NE(what.find(GetParam().field), std::string::npos) << what;
  }
  // None of these texts names another program, so a load that stopped halfway would have left the
  // default one behind.
  EXPECT_EQ(world.FindProgram("AutoCAD.Application"), nullptr);
}

TEST(DrawingFileTest, BlocksReadFromAFileCannotBeMadeToHoldEachOther) {
  TempFolder folder;
  const auto path = folder.path / "blocks.json";
  // A uses B before B is defined, so references are resolved whatever the order of the blocks.
  std::ofstream(path) << R"({"blocks": [{"name": "A", "entities": [{"type": "insert", "block": "B", "insertion": [0, 0, 0]}]},
                                        {"name": "B", "entities": [{"type": "sphere", "radius": 1}]},
                                        {"name": "C", "entities": [{"type": "sphere", "radius": 2}]}],
                             "model": [{"type": "insert", "block": "A", "insertion": [5, 0, 0]}]})";
  World world;
  cad::Document& doc = *world.LoadDrawing(path)->ActiveDrawing();
  // B into A's B would close the loop A, B, A; C beside the sphere is fine.
  EXPECT_EQ(ErrorOf([&] { doc.Blocks().Item("B")->InsertBlock({0, 0, 0}, "a", 1, 1, 1, 0); }),
            cad::kErrInvalidArgument);
  doc.Blocks().Item("B")->InsertBlock({10, 0, 0}, "C", 1, 1, 1, 0);
  // The sphere and the reference to C: the refused insertion left nothing in B.
  EXPECT_EQ(doc.Blocks().Item("B")->Count(), 2);
  // The reference in the model shows A's B and B's C: x from 5 - 1 to 5 + 10 + 2.
  const cad::Extents e = doc.ModelSpace()->Item(0)->GetBoundingBox();
  // A's reference was read before C went into B, so its box has to follow the definitions as they
  // are now and not as they were when loaded.
  EXPECT_NEAR(e.min[0], 4, 1e-9);
  EXPECT_NEAR(e.max[0], 17, 1e-9);
}

// Blocks B0 .. B(n-1), each holding the next, the last a sphere, and one reference to B0.
std::string NestedBlocks(int n) {
  // Builds the text from the outermost block inwards. For n = 2, B0 holds a reference to B1
  // shifted by 1 along X, and B1 holds the sphere, so n blocks make n - 1 shifts.
  std::string blocks;
  for (int i = 0; i < n; ++i) {
    const std::string inner = i + 1 < n ? R"({"type": "insert", "block": "B)" + std::to_string(i + 1) +
                                              R"(", "insertion": [1, 0, 0]})"
                                        : R"({"type": "sphere", "radius": 1})";
    // The inner brackets make the right-hand side a std::string first; the literal chosen by ?:
    // can then be added to it.
    blocks += (i ? ", " : "") + (R"({"name": "B)" + std::to_string(i) + R"(", "entities": [)") + inner + "]}";
  }
  return R"({"blocks": [)" + blocks + R"(], "model": [{"type": "insert", "block": "B0", "insertion": [0, 0, 0]}]})";
}

TEST(DrawingFileTest, BlocksNestedPastTheBoundAreRefusedAndTheBoundItselfMeasures) {
  // Each level is one more step of every walk through a block's contents: 1000 levels measure,
  // 1001 are refused instead of running the stack out.
  TempFolder folder;
  const auto path = folder.path / "nested.json";
  std::ofstream(path) << NestedBlocks(1000);
  {
    World world;
    // Measuring walks through each of the levels, so it shows that the deepest nesting allowed can
    // be used and not just loaded.
    const cad::Extents e = world.LoadDrawing(path)->ActiveDrawing()->ModelSpace()->Item(0)->GetBoundingBox();
    // 999 shifts of 1 along X, then the sphere of radius 1.
    EXPECT_NEAR(e.min[0], 998, 1e-9);
    EXPECT_NEAR(e.max[0], 1000, 1e-9);
  }
  // Opening the stream empties the file, so the smaller drawing is gone.
  std::ofstream(path) << NestedBlocks(1001);
  World world;
  try {
    world.LoadDrawing(path);
    FAIL() << "loaded";
  } catch (const DrawingFileError& e) {
    // The refusal names the outermost block, from which the 1001 levels are counted, and not the
    // one at the bottom.
    EXPECT_EQ(e.Field(), "blocks[0]");
    EXPECT_NE(std::string(e.what()).find("nested more than 1000 levels"), std::string::npos) << e.what();
  }
}

TEST(DrawingFileTest, ListsNestedPastTheBoundAreRefusedBeforeAnythingWalksThem) {
  TempFolder folder;
  const auto path = folder.path / "deep.json";
  // The root object and the model list are two levels; `lists` more lists inside.
  auto nested = [](size_t lists) {
    // nested(2) gives {"model": [[[]]]}: the two lists stand one within the other inside the model
    // list, four levels with the root.
    return "{\"model\": [" + std::string(lists, '[') + std::string(lists, ']') + "]}";
  };
  struct Case {
    size_t lists;
    std::string field;
    std::string problem;
  };
  std::string deepField = "model";
  // The root is level 1, "model" level 2, and each "[0]" adds one: 99 of them lead to level 101,
  // the first one past the bound.
  for (int level = 0; level < 99; ++level) deepField += "[0]";
  // The last two cases expect the same field: the refusal points at the first list past the bound,
  // however many more follow.
  const Case cases[] = {
      // 100 levels: within the bound, refused for what the first entry is.
      {98, "model[0]", "expected an object"},
      {99, deepField, "lists and objects nested more than 100 levels deep"},
      // 50,000 levels in 100 KB, which was said to run the parser's stack out.
      {49998, deepField, "lists and objects nested more than 100 levels deep"},
  };
  for (const Case& c : cases) {
    std::ofstream(path, std::ios::trunc) << nested(c.lists);
    // A world for each case, so that one refused load cannot affect the next.
    World world;
    try {
      world.LoadDrawing(path);
      // ADD_FAILURE and not FAIL, so that the remaining cases still run.
      ADD_FAILURE() << "loaded " << c.lists;
    } catch (const DrawingFileError& e) {
      EXPECT_EQ(e.Field(), c.field) << c.lists;
      // Compares the whole message, path, field and problem, so it also fixes the order and the
      // separators.
      EXPECT_EQ(std::string(e.what()), path.string() + ": " + c.field + ": " + c.problem);
    }
  }
}

TEST(DrawingFileTest, AFolderOrAMissingFileIsRefusedAsSuch) {
  TempFolder folder;
  World world;
  // Both pairs must have the same type for the list to be deduced: a path and a text literal each.
  for (const auto& [path, problem] : {std::pair{folder.path, "a folder, not a drawing file"},
                                      std::pair{folder.path / "none.json", "cannot open the file"}}) {
    try {
      world.LoadDrawing(path);
      ADD_FAILURE() << "loaded " << path;
    } catch (const DrawingFileError& e) {
      // No field stands between the path and the problem, since the file was not read at all.
      EXPECT_EQ(std::string(e.what()), path.string() + ": " + problem);
    }
  }
}

// Solids from outside that the kernel cannot read or that cannot be measured: the drawing is
// refused naming itself, the field, and the solid's file or text with where it goes wrong.
// Before, the cut file hung the load, the NaN location crashed the first bounding box, and the
// open shell measured 4000 for a box of 6000.
TEST(DrawingFileTest, SolidFilesAndTextsThatCannotBeMeasuredAreRefusedNamingTheFile) {
  TempFolder folder;
  // The text of a sound box; each case below spoils one thing in it, so the refusal has one cause.
  const std::string box = geom::Solid::Box({10, 20, 30})->BrepText();
  // Keeps 300 characters from "TShapes" on. "TShapes 34" takes ten of them, which leaves the 290
  // bytes named in the refusal, too few for the 34 shapes announced.
  const std::string cut = box.substr(0, box.find("TShapes") + 300);
  std::string nan = box;
  // Twelve characters, line break included, are replaced: an empty list of locations becomes a
  // list of one, whose matrix begins with nan.
  nan.replace(nan.find("Locations 0\n"), 12, "Locations 1\n1\nnan 0 0 0\n0 1 0 0\n0 0 1 0\n");
  // Makes the last shape reference use location 1 where it used none, so that the bad matrix
  // applies to the solid.
  nan.replace(nan.rfind("+1 0"), 4, "+1 1");
  // The shell's list of faces without its first entry ("-25 0").
  std::string open = box;
  // The search starts at the shell's record, since the same characters may stand earlier in the
  // text. Six are erased, the blank included, so the rest of the list stays well formed.
  const size_t faces = open.find("-25 0 ", open.find("\nSh\n"));
  open.erase(faces, 6);
  // Written in binary so that the file holds the same bytes as the string: the refusal gives a
  // line and a count of bytes.
  std::ofstream(folder.path / "cut.brep", std::ios::binary) << cut;
  std::ofstream(folder.path / "open.brep", std::ios::binary) << open;
  // The refusals name the brep file with its full path, although the drawing gives it relative to
  // its own folder.
  const std::string cutPath = (folder.path / "cut.brep").string();
  const std::string openPath = (folder.path / "open.brep").string();
  struct Case {
    nlohmann::json solid;
    std::string refusal;  // after "<drawing>: "
  };
  const Case cases[] = {
      {{{"type", "brep"}, {"file", "cut.brep"}},
       "model[0].file: file cannot be read: " + cutPath + ": line 53, 34 shapes cannot fit in the 290 bytes left"},
      {{{"type", "brep"}, {"text", nan}},
       "model[0].text: file cannot be read: solid text: line 5, location 1: a number of the matrix is not a finite "
       "number: \"nan\""},
      {{{"type", "brep"}, {"file", "open.brep"}},
       "model[0].file: not a sound solid: " + openPath + ": solid 0: a shell of it is not closed"},
  };
  for (const Case& c : cases) {
    const auto path = folder.path / "solids.json";
    // The inner braces make a list of one, so each drawing has its solid as model[0].
    std::ofstream(path, std::ios::trunc) << nlohmann::json{{"model", {c.solid}}}.dump();
    World world;
    try {
      world.LoadDrawing(path);
      ADD_FAILURE() << "loaded " << c.refusal;
    } catch (const DrawingFileError& e) {
      EXPECT_EQ(std::string(e.what()), path.string() + ": " + c.refusal);
    }
  }
}

TEST(DrawingFileTest, AnInsideOutSolidLoadsRightWayOut) {
  TempFolder folder;
  std::string box = geom::Solid::Box({10, 20, 30})->BrepText();
  // Replaces one character, the sign of the last shape reference, which turns the whole solid
  // inside out and leaves its geometry as it was.
  box.replace(box.rfind("+1 0"), 1, "-");
  const auto path = folder.path / "inside-out.json";
  std::ofstream(path) << nlohmann::json{{"model", {{{"type", "brep"}, {"text", box}}}}}.dump();
  World world;
  auto program = world.LoadDrawing(path);
  auto solid = cad::As<cad::Solid3D>(program->ActiveDrawing()->ModelSpace()->Item(0));
  // The volume and mass were -6000 in the table and the export.
  EXPECT_NEAR(solid->Volume(), 6000, 1e-6);
  // The centre of a box of 10 x 20 x 30 with a corner at the origin.
  ExpectNear3(solid->Centroid(), {5, 10, 15}, 1e-9);
}

// Each case pairs a text with the field its refusal must name, list entries counted from 0. Some
// numbers are picked for what they would turn into: 18446744073709551613 is 2^64 - 3 and would
// wrap to -3, a lineweight that layers do have. In ArcBulgingFarAway the vertices are near, but a
// bulge of 1e10 on a chord of 100 makes an arc 1e10 x 100 / 2 = 5e11 high. BlocksHoldingEachOther
// runs A, B, C, a and is reported at C's entry, which closes the loop.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedDrawingTest,
    ::testing::Values(
        MalformedCase{"NotJson", "{\"model\": [", ""},
        MalformedCase{"UnknownTopField", R"({"modle": []})", "modle"},
        MalformedCase{"UnknownSolidField", R"({"model": [{"type": "box", "size": [1, 2, 3], "colour": 1}]})",
                      "model[0].colour"},
        MalformedCase{"BoxSizeNotThreeNumbers", R"({"model": [{"type": "box", "size": [1, 2]}]})", "model[0].size"},
        MalformedCase{"NegativeSize", R"({"model": [{"type": "box", "size": [1, -2, 3]}]})", "model[0].size"},
        MalformedCase{"MissingRadius", R"({"model": [{"type": "cylinder", "height": 3}]})", "model[0].radius"},
        MalformedCase{"UnknownType", R"({"model": [{"type": "torus"}]})", "model[0].type"},
        MalformedCase{"UndefinedLayer", R"({"model": [{"type": "sphere", "radius": 1, "layer": "X"}]})",
                      "model[0].layer"},
        MalformedCase{"ColourOutOfRange", R"({"model": [{"type": "sphere", "radius": 1, "color": 300}]})",
                      "model[0].color"},
        MalformedCase{"ZeroRotationAxis",
                      R"({"model": [{"type": "sphere", "radius": 1, "placement": {"rotate": [[0, 0, 0, 5]]}}]})",
                      "model[0].placement.rotate[0]"},
        MalformedCase{"BadBulgeVertex",
                      R"({"model": [{"type": "extrusion", "height": 1, "profile": [[0, 0], [1, "a"], [1, 1]]}]})",
                      "model[0].profile[1]"},
        MalformedCase{"MissingBrepFile", R"({"model": [{"type": "brep", "file": "nowhere.brep"}]})",
                      "model[0].file"},
        MalformedCase{"LayerOnNotBoolean", R"({"layers": [{"name": "A", "on": 1}]})", "layers[0].on"},
        MalformedCase{"UnknownCadState", R"({"cad": {"state": "asleep"}})", "cad.state"},
        MalformedCase{"PaperLayoutNamedModel", R"({"layouts": ["Model"]})", "layouts[0]"},
        MalformedCase{"LayerTwiceInAnotherCase", R"({"layers": [{"name": "A"}, {"name": "a"}]})", "layers[1].name"},
        MalformedCase{"LayerZeroTwice", R"({"layers": [{"name": "0"}, {"name": "0", "color": 1}]})",
                      "layers[1].name"},
        MalformedCase{"TextStyleTwice", R"({"textStyles": [{"name": "Standard"}, {"name": "STANDARD"}]})",
                      "textStyles[1].name"},
        MalformedCase{"TextStyleWidthZero", R"({"textStyles": [{"name": "T", "width": 0}]})", "textStyles[0].width"},
        MalformedCase{"UcsTwice", R"({"ucss": [{"name": "U"}, {"name": "U", "origin": [1, 0, 0]}]})", "ucss[1].name"},
        MalformedCase{"TableNegativeMargin",
                      R"({"model": [{"type": "table", "insertion": [0, 0, 0], "columnWidths": [10],
                          "rows": [{"type": "data", "height": 5, "cells": [{}]}], "horzCellMargin": -1}]})",
                      "model[0].horzCellMargin"},
        MalformedCase{"TableUnknownTextStyle",
                      R"({"model": [{"type": "table", "insertion": [0, 0, 0], "columnWidths": [10],
                          "rows": [{"type": "data", "height": 5, "cells": [{}]}],
                          "rowStyles": {"data": {"textStyle": "Nowhere"}}}]})",
                      "model[0].rowStyles.data.textStyle"},
        MalformedCase{"TableLineWeightOutOfRange",
                      R"({"model": [{"type": "table", "insertion": [0, 0, 0], "columnWidths": [10],
                          "rows": [{"type": "data", "height": 5, "cells": [{}]}],
                          "rowStyles": {"data": {"gridLineWeights": [0, 0, 0, 0, 0, 5000000000]}}}]})",
                      "model[0].rowStyles.data.gridLineWeights[5]"},
        // Numbers beyond what a double holds, and whole numbers that would wrap.
        MalformedCase{"NumberOverflow", R"({"model": [{"type": "box", "size": [1e400, 1, 1]}]})", "model[0].size[0]"},
        MalformedCase{"LineweightAbove64BitsSigned", R"({"layers": [{"name": "A", "lineweight": 18446744073709551613}]})",
                      "layers[0].lineweight"},
        MalformedCase{"GridLineWeightAbove64BitsSigned",
                      R"({"model": [{"type": "table", "insertion": [0, 0, 0], "columnWidths": [10],
                          "rows": [{"type": "data", "height": 5, "cells": [{}]}],
                          "rowStyles": {"data": {"gridLineWeights": [0, 0, 0, 0, 0, 18446744073709551613]}}}]})",
                      "model[0].rowStyles.data.gridLineWeights[5]"},
        // A second value of one key would silently replace the first.
        MalformedCase{"KeyTwice", R"({"model": [{"type": "box", "size": [1, 1, 1], "size": [2, 2, 2]}]})",
                      "model[0].size"},
        MalformedCase{"TopKeyTwice", R"({"layers": [], "model": [], "layers": [{"name": "A"}]})", "layers"},
        // Blocks that hold each other through another block.
        MalformedCase{"BlocksHoldingEachOther",
                      R"({"blocks": [{"name": "A", "entities": [{"type": "insert", "block": "B", "insertion": [0, 0, 0]}]},
                                     {"name": "B", "entities": [{"type": "sphere", "radius": 1},
                                                                {"type": "insert", "block": "C", "insertion": [0, 0, 0]}]},
                                     {"name": "C", "entities": [{"type": "insert", "block": "a", "insertion": [0, 0, 0]}]}],
                          "model": [{"type": "insert", "block": "A", "insertion": [0, 0, 0]}]})",
                      "blocks[2].entities[0].block"},
        // Coordinates and sizes past 1e11, where a double no longer keeps four decimals.
        MalformedCase{"SolidFarAway",
                      R"({"model": [{"type": "box", "size": [30, 20, 10], "placement": {"translate": [1e20, 0, 0]}}]})",
                      "model[0].placement.translate"},
        MalformedCase{"SolidAt1e300",
                      R"({"model": [{"type": "box", "size": [30, 20, 10], "placement": {"translate": [0, 1e300, 0]}}]})",
                      "model[0].placement.translate"},
        MalformedCase{"BoxTooLarge", R"({"model": [{"type": "box", "size": [1e11, 1, 1]}]})", "model[0].size"},
        MalformedCase{"RadiusTooLarge", R"({"model": [{"type": "sphere", "radius": 2e15}]})", "model[0].radius"},
        MalformedCase{"ProfileVertexFarAway",
                      R"({"model": [{"type": "extrusion", "height": 1, "profile": [[0, 0], [-1e12, 0], [1, 1]]}]})",
                      "model[0].profile[1]"},
        MalformedCase{"ArcBulgingFarAway",
                      R"({"model": [{"type": "extrusion", "height": 1, "profile": [[0, 0, 1e10], [100, 0], [100, 100]]}]})",
                      "model[0].profile[0]"},
        MalformedCase{"LineEndFarAway", R"({"model": [{"type": "line", "start": [0, 0, 0], "end": [0, 0, -1e17]}]})",
                      "model[0].end"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace simcad::testing
