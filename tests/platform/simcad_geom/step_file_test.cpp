// STEP files from outside: files cut short, hostile or inconsistent are refused with the line
// where they go wrong (the kernel hung, crashed, misread them or printed to the terminal),
// the forms real writers use are read, a solid whose shell is not closed is refused rather than
// left out, and the kernel prints nothing.
#include <unistd.h>

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Message.hxx>
#include <STEPControl_Writer.hxx>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <regex>
#include <sstream>

#include "geom_test_support.h"

namespace simcad::geom {
namespace {

using testing::Replaced;

const std::string kFixture =
    std::string(VELMORA_SOURCE_DIR) + "/tests/platform/simcad_geom/fixtures/box_and_cylinder.step";

// The fixture: a 10 x 20 x 30 box (#37, line 54) and a cylinder r 5, h 10, each a product of an
// assembly; #12 (line 24) is the assembly's first point, #44 (line 61) a vertex of the box
// naming its point #45, #24 (line 39) the box's length unit, millimetres.
std::string Fixture() {
  std::ifstream in(kFixture, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every real number outside the strings replaced by what `to` makes of it.
std::string EveryReal(const std::function<std::string(double)>& to) {
  const std::string text = Fixture();
  const std::regex piece("('(?:[^']|'')*')|([-+]?[0-9]+\\.[0-9]*(?:E[-+]?[0-9]+)?)");
  std::string out;
  auto last = text.cbegin();
  for (std::sregex_iterator m(text.begin(), text.end(), piece), none; m != none; ++m) {
    out.append(last, (*m)[0].first);
    out += (*m)[1].matched ? (*m)[1].str() : to(std::stod((*m)[2].str()));
    last = (*m)[0].second;
  }
  return out.append(last, text.cend());
}

// A file of its own for each test, removed with it.
class StepFile {
 public:
  explicit StepFile(const std::string& name, const std::string& text)
      : path_(std::filesystem::temp_directory_path() / ("simcad_geom_" + std::to_string(::getpid()) + "_" + name + ".step")) {
    std::ofstream(path_, std::ios::binary) << text;
  }
  ~StepFile() { std::filesystem::remove(path_); }
  std::string Path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

struct HostileStep {
  const char* name;
  std::function<std::string()> text;
  const char* fault;  // the refusal after "<path>: "
};

class HostileStepFile : public ::testing::TestWithParam<HostileStep> {};

TEST_P(HostileStepFile, IsRefusedSayingWhereItGoesWrong) {
  const StepFile file(GetParam().name, GetParam().text());
  const auto read = Solid::ReadStep(file.Path());
  ASSERT_FALSE(read.Ok());
  EXPECT_EQ(read.GetStatus(), Status::kReadFailed);
  EXPECT_EQ(read.Message(), file.Path() + ": " + GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileStepFile,
    ::testing::Values(
        // The kernel read 1.E999 as infinite; its shape repair then never finished, or crashed.
        HostileStep{"EveryRealBeyondADouble", [] { return EveryReal([](double) { return "1.E999"; }); },
                    "line 24, #12: a number beyond any double: \"1.E999\""},
        // Its parser recursed once a level and ran out of stack.
        HostileStep{"HundredThousandNestedLists",
                    [] {
                      return Replaced(Fixture(), "(0.,0.,0.)", std::string(100000, '(') + std::string(100000, ')'));
                    },
                    "line 24, #12: lists nested more than 100 deep"},
        // Refused, but the kernel first printed a coloured message to the terminal.
        HostileStep{"CutInTheMiddle", [] { const std::string whole = Fixture(); return whole.substr(0, whole.size() / 2); },
                    "line 303, #256: the file ends where a parameter or \")\" should follow"},
        HostileStep{"CutInAString", [] { const std::string whole = Fixture(); return whole.substr(0, whole.find("'Open CASCADE STEP translator 7.6 1.2'") + 9); },
                    "line 454, #382: the file ends inside a string"},
        HostileStep{"CutBeforeItsEnd", [] { return Replaced(Fixture(), "END-ISO-10303-21;", ""); },
                    "line 589, the file ends where \"END-ISO-10303-21;\" should follow"},
        // A finite model far out: the kernel's shape repair crashed from about 1e20 mm on.
        HostileStep{"ModelScaledBy1e23",
                    [] {
                      return EveryReal([](double x) {
                        std::ostringstream out;
                        out << std::uppercase << std::showpoint << x * 1e23;
                        return out.str();
                      });
                    },
                    "line 25, #13: a number out of range: \"1.00000E+23\" (numbers stay below 1e11 in magnitude)"},
        // So did a unit of 1e21 mm on the fixture's numbers (100 at most).
        HostileStep{"LengthUnitOfExametres", [] { return Replaced(Fixture(), "SI_UNIT(.MILLI.,.METRE.)", "SI_UNIT(.EXA.,.METRE.)"); },
                    "line 39, #24: a length unit of 1e+21 mm, which takes the file's largest number (100) to 1e11 mm or "
                    "beyond"},
        // The kernel left a missing entity's place empty and crashed when its transfer followed
        // it. The first in the file is named, not the lowest number.
        HostileStep{"ReferenceToAMissingEntity",
                    [] {
                      return Replaced(Replaced(Fixture(), "VERTEX_POINT('',#45)", "VERTEX_POINT('',#99999)"),
                                      "VERTEX_POINT('',#47)", "VERTEX_POINT('',#5000)");
                    },
                    "line 61, #44: a reference to #99999, which the file does not have"},
        // The kernel kept the direction in the vertex's place for a point, then crashed on it.
        HostileStep{"DirectionWhereAPointBelongs", [] { return Replaced(Fixture(), "VERTEX_POINT('',#45)", "VERTEX_POINT('',#13)"); },
                    "line 61, #44: the geometry kernel cannot read it: Parameter n0.2 (vertex_geometry) : Entity has "
                    "illegal type"},
        // It knows no entity in small letters, and crashed on the places that named one.
        // A point of a curve's parameters under a vertex: the kernel made no point of it and
        // went on to use it.
        HostileStep{"VertexOnAPointOfThePlane",
                    [] {
                      return Replaced(Replaced(Fixture(), "VERTEX_POINT('',#45)", "VERTEX_POINT('',#9000)"),
                                      "ENDSEC;\nEND-ISO", "#9000 = CARTESIAN_POINT('',(0.,0.));\nENDSEC;\nEND-ISO");
                    },
                    "line 61, #44: a vertex on a point of 2 coordinates, not 3"},
        // The box's shape given to the assembly: the placement of the box then puts a shape of
        // the assembly into the assembly, and the kernel's transfer went round until the stack
        // ran out (a fuzz finding).
        HostileStep{"PlacementOfTheAssemblyInItself",
                    [] { return Replaced(Fixture(), "SHAPE_DEFINITION_REPRESENTATION(#30,#36)", "SHAPE_DEFINITION_REPRESENTATION(#4,#36)"); },
                    "line 441, #372: a placement of a part whose two shapes are both the assembly's own"},
        HostileStep{"AssemblyThatHoldsItself",
                    [] { return Replaced(Fixture(), "NEXT_ASSEMBLY_USAGE_OCCURRENCE('1','','',#5,#31,$)", "NEXT_ASSEMBLY_USAGE_OCCURRENCE('1','','',#5,#5,$)"); },
                    "line 16, #5: an assembly that holds itself"},
        HostileStep{"AssemblyThatHoldsItsAssembly",
                    [] { return Replaced(Fixture(), "ENDSEC;\nEND-ISO", "#9000 = NEXT_ASSEMBLY_USAGE_OCCURRENCE('2','','',#31,#5,$);\nENDSEC;\nEND-ISO"); },
                    "line 47, #31: an assembly that holds #5, which holds it"},
        // The kernel's checks and transfer follow references recursively: round a cycle for
        // ever, and down a long chain out of stack.
        HostileStep{"ReferenceToItself", [] { return Replaced(Fixture(), "VERTEX_POINT('',#45)", "VERTEX_POINT('',#44)"); },
                    "line 61, #44: a reference to itself"},
        HostileStep{"ReferencesRoundACycle",
                    [] {
                      return Replaced(Replaced(Fixture(), "VERTEX_POINT('',#45)", "VERTEX_POINT('',#9000)"),
                                      "ENDSEC;\nEND-ISO", "#9000 = VERTEX_POINT('',#44);\nENDSEC;\nEND-ISO");
                    },
                    "line 587, #9000: a reference to #44, which refers back to it"},
        HostileStep{"ReferencesNestedTooDeep",
                    [] {
                      std::string chain;
                      for (int k = 1; k <= 1000; ++k) {
                        chain += "#" + std::to_string(200000 + k) + " = VERTEX_POINT('',#" + std::to_string(200001 + k) + ");\n";
                      }
                      chain += "#201001 = CARTESIAN_POINT('',(0.,0.,0.));\n";
                      return Replaced(Fixture(), "ENDSEC;\nEND-ISO", chain + "ENDSEC;\nEND-ISO");
                    },
                    "line 587, #200001: references nested more than 1000 deep (each entity naming the next)"},
        HostileStep{"KeywordInSmallLetters", [] { return Replaced(Fixture(), "CARTESIAN_POINT('',(0.,0.,0.))", "cartesian_point('',(0.,0.,0.))"); },
                    "line 24, #12: expected a keyword (capitals, digits and underscores), not \"cartesian_point('',(0.,0.,0.));\""},
        // It read ".5" otherwise than 0.5, and the box measured 5850 instead of 6000.
        HostileStep{"NumberWithoutADigitBeforeItsPoint",
                    [] { return Replaced(Fixture(), "#45 = CARTESIAN_POINT('',(0.,0.,0.))", "#45 = CARTESIAN_POINT('',(.5,0.,0.))"); },
                    "line 62, #45: expected a number, not \".5\""},
        HostileStep{"EntityNumberUsedTwice",
                    [] { return Replaced(Fixture(), "ENDSEC;\nEND-ISO", "#13 = DIRECTION('',(0.,0.,1.));\nENDSEC;\nEND-ISO"); },
                    "line 587, #13: a second entity #13 (the first is on line 25)"},
        HostileStep{"EntityNumberBeyondTheKernelsIntegers",
                    [] { return Replaced(Fixture(), "VERTEX_POINT('',#45)", "VERTEX_POINT('',#4294967297)"); },
                    "line 61, #44: an entity number out of range (1 to 2147483647): \"#4294967297\""},
        // The kernel's scanner gave up on a token past its buffer, printing an exception.
        HostileStep{"StringPastTheScanner", [] { return Replaced(Fixture(), "'Open CASCADE Model'", "'" + std::string(17000, 'x') + "'"); },
                    "line 3, the header: a string of more than 8192 characters"},
        HostileStep{"NoStepFileAtAll", [] { return std::string("solid box\n"); },
                    "line 1, expected \"ISO-10303-21;\" at the start: this is no STEP file"}),
    [](const auto& p) { return std::string(p.param.name); });

// The fixture's assembly as the part of a chain of `levels` assemblies, each holding the next
// in place, with a shape of its own.
std::string NestedAssemblies(int levels) {
  std::string chain;
  for (int k = 1; k <= levels; ++k) {
    const auto e = [k](int n) { return "#" + std::to_string(100000 + 10 * k + n); };
    const std::string part = k == levels ? "#5" : "#" + std::to_string(100000 + 10 * (k + 1));
    const std::string partShape = k == levels ? "#10" : "#" + std::to_string(100000 + 10 * (k + 1) + 2);
    chain += e(0) + " = PRODUCT_DEFINITION('design','',#6,#9);\n" +
             e(1) + " = PRODUCT_DEFINITION_SHAPE('','',"  + e(0) + ");\n" +
             e(2) + " = SHAPE_REPRESENTATION('',(#11),#23);\n" +
             e(3) + " = SHAPE_DEFINITION_REPRESENTATION(" + e(1) + "," + e(2) + ");\n" +
             e(4) + " = NEXT_ASSEMBLY_USAGE_OCCURRENCE('" + std::to_string(k) + "','',''," + e(0) + "," + part + ",$);\n" +
             e(5) + " = PRODUCT_DEFINITION_SHAPE('','',"  + e(4) + ");\n" +
             e(6) + " = ( REPRESENTATION_RELATIONSHIP('',''," + partShape + "," + e(2) + ") " +
             "REPRESENTATION_RELATIONSHIP_WITH_TRANSFORMATION(" + e(7) + ") SHAPE_REPRESENTATION_RELATIONSHIP() );\n" +
             e(7) + " = ITEM_DEFINED_TRANSFORMATION('','',#11,#11);\n" +
             e(8) + " = CONTEXT_DEPENDENT_SHAPE_REPRESENTATION(" + e(6) + "," + e(5) + ");\n";
  }
  return Replaced(Fixture(), "ENDSEC;\nEND-ISO", chain + "ENDSEC;\nEND-ISO");
}

// The kernel's transfer goes down assemblies recursively and ran out of stack at some 4,500
// levels: a chain of 100 products (98 above the fixture's assembly and its part) is read, one
// more is refused.
TEST(StepFile, AssembliesNestAtMostAHundredDeep) {
  const StepFile deep("deep_assemblies", NestedAssemblies(99));
  const auto refused = Solid::ReadStep(deep.Path());
  EXPECT_EQ(refused.GetStatus(), Status::kReadFailed);
  EXPECT_TRUE(refused.Message().ends_with(": assemblies nested more than 100 deep")) << refused.Message();
  const StepFile nested("nested_assemblies", NestedAssemblies(98));
  const auto read = Solid::ReadStep(nested.Path());
  ASSERT_TRUE(read.Ok()) << read.Message();
  ASSERT_EQ(read->size(), 2u);
  EXPECT_NEAR((*read)[0].Mass()->volume, 6000, 1e-9);
}

// What writers put in files that the fixture does not show is read to the same solids: line
// ends of two characters, comments, strings with apostrophes and line breaks, writers' own
// keywords and entities the kernel does not know (left alone when nothing names them), every
// kind of parameter, numbers with signs and exponents, entities numbered sparsely and out of
// order, a header with an empty field.
TEST(StepFile, TheFormsWritersUseAreRead) {
  std::string text = Fixture();
  text = Replaced(text, "ISO-10303-21;", "/* written by hand */ ISO-10303-21;");
  text = Replaced(text, "'Open CASCADE Model'", "'it''s a\nmodel'");
  text = Replaced(text, "'Open CASCADE 7.6'\n  ,'Unknown');", "'Open CASCADE 7.6'\n  ,$);");
  text = Replaced(text, "#44 = VERTEX_POINT('',#45);", "#44 = VERTEX_POINT ( '' , /* its point */ #45 ) ;");
  text = Replaced(text, "ENDSEC;\nEND-ISO", "#900000 = !OWN_THING('x',.X.,\"0FF\",$,*,(1,-2.,+3.5E-3),LENGTH_MEASURE(2.E+1),#1);\n"
                                            "#7 = FOO((1,2),'y');\nENDSEC;\nEND-ISO");
  text = Replaced(text, "#7 = PRODUCT(", "#700000 = PRODUCT(");
  text = Replaced(text, "PRODUCT_DEFINITION_FORMATION('','',#7);", "PRODUCT_DEFINITION_FORMATION('','',#700000);");
  text = Replaced(text, "CATEGORY('part',$,(#7));", "CATEGORY('part',$,(#700000));");
  text = std::regex_replace(text, std::regex("\n"), "\r\n");
  const StepFile file("writers_forms", text);
  const auto read = Solid::ReadStep(file.Path());
  ASSERT_TRUE(read.Ok()) << read.Message();
  ASSERT_EQ(read->size(), 2u);
  EXPECT_NEAR((*read)[0].Mass()->volume, 6000, 1e-9);
  EXPECT_NEAR((*read)[1].Mass()->volume, 250 * testing::kPi, 1e-9);
}

// The box without one face of its closed shell: the kernel made a free shell of it, which was
// left out without a word (the file read as the cylinder alone). With its faces turned
// inside out, the box is read right way out.
TEST(StepFile, ASolidWhoseShellIsNotClosedIsRefused) {
  const StepFile open("open_shell", Replaced(Fixture(), "CLOSED_SHELL('',(#39,", "CLOSED_SHELL('',("));
  const auto read = Solid::ReadStep(open.Path());
  EXPECT_EQ(read.GetStatus(), Status::kUnsoundSolid);
  EXPECT_EQ(read.Message(), open.Path() + ": line 54, #37: a shell of the solid is not closed");

  std::string flipped = Fixture();
  const std::regex sense("(ADVANCED_FACE\\('',\\(#[0-9]+\\),#[0-9]+,)\\.([TF])\\.");
  flipped = std::regex_replace(flipped, sense, "$1.$2$2.");
  flipped = std::regex_replace(std::regex_replace(flipped, std::regex("\\.TT\\."), ".F."), std::regex("\\.FF\\."), ".T.");
  const StepFile turned("inside_out", flipped);
  const auto inside = Solid::ReadStep(turned.Path());
  ASSERT_TRUE(inside.Ok()) << inside.Message();
  EXPECT_NEAR((*inside)[0].Mass()->volume, 6000, 1e-9);
}

// The real models, written as STEP by the kernel's own writer, pass the check and read back as
// the solids of their shape files, with the same volumes.
TEST(StepFile, RealModelsWrittenByTheKernelReadBack) {
  const std::string models = "/work/shared/models/";
  for (const char* model : {"Axis_of_bearing.brep", "MODERN_Sink_1.brep"}) {
    if (!std::filesystem::exists(models + model)) GTEST_SKIP() << "no " << models;
    const auto brep = Solid::ReadBrep(models + model);
    ASSERT_TRUE(brep.Ok()) << brep.Message();
    TopoDS_Shape shape;
    BRep_Builder builder;
    ASSERT_TRUE(BRepTools::Read(shape, (models + model).c_str(), builder));
    STEPControl_Writer writer;
    ASSERT_EQ(writer.Transfer(shape, STEPControl_AsIs), IFSelect_RetDone);
    const StepFile file(std::string("real_") + model, "");
    ASSERT_EQ(writer.Write(file.Path().c_str()), IFSelect_RetDone);
    const auto step = Solid::ReadStep(file.Path());
    ASSERT_TRUE(step.Ok()) << model << ": " << step.Message();
    ASSERT_EQ(step->size(), brep->size()) << model;
    for (size_t k = 0; k < step->size(); ++k) {
      const double volume = (*brep)[k].Mass()->volume;
      EXPECT_NEAR((*step)[k].Mass()->volume, volume, 1e-6 * volume) << model << " solid " << k;
    }
  }
}

// Output to the terminal's file descriptors while `run` runs.
std::string Printed(const std::function<void()>& run) {
  std::fflush(stdout);
  std::fflush(stderr);
  std::cout.flush();
  char name[] = "/tmp/simcad_geom_printed_XXXXXX";
  const int capture = ::mkstemp(name);
  const int out = ::dup(1), err = ::dup(2);
  ::dup2(capture, 1);
  ::dup2(capture, 2);
  run();
  std::cout.flush();
  std::cerr.flush();
  std::fflush(stdout);
  std::fflush(stderr);
  ::dup2(out, 1);
  ::dup2(err, 2);
  ::close(out);
  ::close(err);
  ::close(capture);
  std::ifstream in(name, std::ios::binary);
  const std::string printed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(name);
  return printed;
}

// The kernel printed its complaints about files (coloured, with text of the file) straight to
// the terminal. Now nothing reaches it: not for a cut file, nor for one whose header fields
// are of the wrong kinds (read, the header holding no geometry), nor any message sent to the
// kernel's default messenger once the geometry has been used.
TEST(StepFile, TheKernelPrintsNothing) {
  const std::string text = Fixture();
  const StepFile cut("printed_cut", text.substr(0, text.size() / 2));
  const StepFile header("printed_header", Replaced(text, "FILE_DESCRIPTION(('Open CASCADE Model'),'2;1');", "FILE_DESCRIPTION(1,2);"));
  Status cutStatus = Status::kOk;
  size_t headerSolids = 0;
  const std::string printed = Printed([&] {
    cutStatus = Solid::ReadStep(cut.Path()).GetStatus();
    headerSolids = Solid::ReadStep(header.Path())->size();
    Message::SendFail("a kernel message");
  });
  EXPECT_EQ(printed, "");
  EXPECT_EQ(cutStatus, Status::kReadFailed);
  EXPECT_EQ(headerSolids, 2u);
}

}  // namespace
}  // namespace simcad::geom
