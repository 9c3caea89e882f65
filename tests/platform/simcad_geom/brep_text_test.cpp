// Solid texts and files from outside: texts cut short, hostile or inconsistent are refused with
// where they go wrong (the kernel's reader looped on them, asked for gigabytes or crashed later),
// shells that are not closed are refused, and an inside-out solid is turned right way out.
#include <filesystem>
#include <fstream>
#include <functional>

#include "geom_test_support.h"
#include "platform/simcad/geom/brep_text_check.h"

namespace simcad::geom {
namespace {

const std::string kModels = "/work/shared/models/";

// The kernel's text of a 10 x 20 x 30 box from the origin: 34 shapes, 12 lines, 6 planes, no
// locations; its last line names the solid ("+1 0").
std::string BoxText() { return testing::Make(Solid::Box({10, 20, 30})).BrepText(); }

using testing::Replaced;

// The box's solid given reversed: "-1 0" for "+1 0".
std::string InsideOut(const std::string& text) {
  const size_t at = text.rfind("+1 0");
  return text.substr(0, at) + "-" + text.substr(at + 1);
}

// The box's shell without its first face, or with it turned over.
std::string ShellEdited(const std::string& text, bool dropFace) {
  const size_t shell = text.find("\nSh\n");
  const size_t faces = text.find('\n', text.find('\n', shell + 4) + 1) + 1;  // after the flags line
  const size_t second = text.find(' ', text.find(' ', faces) + 1) + 1;        // after "-25 0 "
  if (dropFace) return text.substr(0, faces) + text.substr(second);
  std::string turned = text;
  turned[faces] = turned[faces] == '-' ? '+' : '-';
  return turned;
}

struct HostileText {
  const char* name;
  std::function<std::string()> text;
  const char* fault;  // part of the refusal, after "solid text: line N, "
};

class HostileSolidText : public ::testing::TestWithParam<HostileText> {};

TEST_P(HostileSolidText, IsRefusedSayingWhereItGoesWrong) {
  const auto solid = Solid::FromBrepText(GetParam().text());
  ASSERT_FALSE(solid.Ok());
  EXPECT_EQ(solid.GetStatus(), Status::kReadFailed);
  EXPECT_EQ(solid.Message().rfind("solid text: line ", 0), 0u) << solid.Message();
  EXPECT_NE(solid.Message().find(GetParam().fault), std::string::npos) << solid.Message();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileSolidText,
    ::testing::Values(
        // The kernel made a location of NaN and the solid's box then dereferenced a null face.
        HostileText{"NaNInALocation",
                    [] {
                      return Replaced(Replaced(BoxText(), "Locations 0\n", "Locations 1\n1\nnan 0 0 0\n0 1 0 0\n0 0 1 0\n"),
                                      "\n+1 0", "\n+1 1");
                    },
                    "location 1: a number of the matrix is not a finite number: \"nan\""},
        HostileText{"InfinityInAPoint", [] { return Replaced(BoxText(), "1e-07\n0 0 30\n", "1e-07\n0 inf 30\n"); },
                    "shape 1: a coordinate of a point is not a finite number: \"inf\""},
        HostileText{"NumberBeyondADouble", [] { return Replaced(BoxText(), "1 10 0 0 0 0 1", "1 1e400 0 0 0 0 1"); },
                    "curve 5: a coordinate of a point is out of range: \"1e400\""},
        // Cut in the shapes' table, the kernel's reader ran at full speed for ever (over a
        // quarter of an hour on a real model): each shape read on the failed stream got the
        // last one's sub-shapes again.
        HostileText{"CutInTheShapes", [] { const std::string box = BoxText(); return box.substr(0, box.find("TShapes") + 300); },
                    "34 shapes cannot fit in the 290 bytes left"},
        HostileText{"CutAfterTheShapes", [] { const std::string box = BoxText(); return box.substr(0, box.rfind("+1 0")); },
                    "the shape the text gives: the text ends where a shape or \"*\" should follow"},
        // Two billion curves in a text of 100 bytes: the reader tried each (115 s) before failing.
        HostileText{"TwoBillionCurves",
                    [] { return std::string("\nCASCADE Topology V1, (c) Matra-Datavision\nLocations 0\nCurve2ds 0\n"
                                            "Curves 2000000000\n1 0 0 0 1 0 0\n"); },
                    "line 5, 2000000000 curves cannot fit in the 15 bytes left"},
        HostileText{"TwoBillionLocations",
                    [] { return std::string("\nCASCADE Topology V1, (c) Matra-Datavision\nLocations 2000000000\n1\n1 0 0 0\n"); },
                    "2000000000 locations cannot fit"},
        // A B-spline that asks for 2^31 - 1 poles (48 GB) in a text of a few hundred bytes.
        HostileText{"PolesPastTheText",
                    [] { return Replaced(BoxText(), "Curves 12\n1 0 0 0 0 0 1 \n", "Curves 12\n7 0 0 1 2147483647 2 0 0 0 1 1 1\n"); },
                    "curve 1: 2147483647 poles cannot fit"},
        HostileText{"ShapePastTheTable", [] { return Replaced(BoxText(), "\n+1 0", "\n+35 0"); },
                    "the shape the text gives: expected a shape before this one"},
        HostileText{"ShapeNamingALaterOne", [] { return Replaced(BoxText(), "Wi\n\n0101100\n-30 0", "Wi\n\n0101100\n-1 0"); },
                    "expected a shape before this one"},
        HostileText{"LocationPastTheTable", [] { return Replaced(BoxText(), "\n+1 0", "\n+1 1"); },
                    "expected the index of a location (a whole number from 0 to 0), not \"1\""},
        HostileText{"CurvePastTheTable", [] { return Replaced(BoxText(), "1  1 0 0 30", "1  13 0 0 30"); },
                    "expected the index of a curve (a whole number from 1 to 12), not \"13\""},
        HostileText{"DirectionOfNoLength", [] { return Replaced(BoxText(), "Curves 12\n1 0 0 0 0 0 1", "Curves 12\n1 0 0 0 0 0 0"); },
                    "curve 1: a direction of no length"},
        HostileText{"FrameAlongItsOwnAxis",
                    [] { return Replaced(BoxText(), "1 0 0 0 1 0 -0 0 0 1 0 -1 0", "1 0 0 0 1 0 0 1 0 0 0 -1 0"); },
                    "surface 1: the frame's X direction lies along its main direction"},
        HostileText{"CircleOfNegativeRadius",
                    [] { return Replaced(BoxText(), "Curves 12\n1 0 0 0 0 0 1", "Curves 12\n2 0 0 0 0 0 1 1 0 0 0 1 0 -5"); },
                    "curve 1: the geometry kernel cannot build it"},
        HostileText{"VertexHoldingAFace", [] { return Replaced(BoxText(), "0101101\n*\nVe", "0101101\n*\nWi\n\n0101100\n+34 0 *\nVe"); },
                    "a wire cannot hold a vertex"},
        HostileText{"TokenPastTheBuffers", [] { return Replaced(BoxText(), "TShapes 34\nVe", "TShapes 34\n" + std::string(100000, 'V')); },
                    "a token of more than 200 characters"},
        HostileText{"NoVersionLine", [] { return std::string("Locations 0\n"); }, "no version line"}),
    [](const auto& p) { return std::string(p.param.name); });

// Every text the kernel writes passes the check and reads back to the same solid: the
// primitives, an extrusion with arcs, and the real models (free-form surfaces, locations made
// of several, triangulations and polygons on them).
TEST(SolidText, WhatTheKernelWritesPassesTheCheckAndReadsBack) {
  std::vector<Solid> solids{testing::Make(Solid::Box({10, 20, 30})), testing::Make(Solid::Cylinder(5, 7)),
                            testing::Make(Solid::Cone(3, 4)), testing::Make(Solid::Sphere(2)), testing::Tube()};
  for (const char* model : {"MODERN_Sink_1.brep", "Axis_of_bearing.brep"}) {
    if (!std::filesystem::exists(kModels + model)) continue;
    const auto read = Solid::ReadBrep(kModels + model);
    ASSERT_TRUE(read.Ok()) << read.Message();
    solids.insert(solids.end(), read->begin(), read->end());
  }
  for (size_t i = 0; i < solids.size(); ++i) {
    const std::string text = solids[i].BrepText();
    EXPECT_EQ(CheckBrepText(text), std::nullopt) << "solid " << i;
    const auto again = Solid::FromBrepText(text);
    ASSERT_TRUE(again.Ok()) << "solid " << i << ": " << again.Message();
    EXPECT_NEAR(again->Mass()->volume, solids[i].Mass()->volume, 1e-9 * solids[i].Mass()->volume) << "solid " << i;
  }
}

TEST(SolidText, AnInsideOutSolidIsTurnedRightWayOut) {
  // Reversed, the box integrated to -6000; turned back, it is the box: 10 * 20 * 30 = 6000 about
  // (5, 10, 15), with the moments m (a^2 + b^2) / 12 of a box of mass 6000 about each axis,
  // ascending: about Z (10, 20), Y (10, 30), X (20, 30).
  const Solid box = testing::Make(Solid::Box({10, 20, 30}));
  const auto solid = Solid::FromBrepText(InsideOut(box.BrepText()));
  ASSERT_TRUE(solid.Ok()) << solid.Message();
  const auto mass = solid->Mass();
  ASSERT_TRUE(mass.Ok());
  EXPECT_NEAR(mass->volume, 6000, 1e-9);
  testing::ExpectVecNear(mass->centroid, {5, 10, 15}, 1e-9);
  EXPECT_NEAR(mass->moments[0], 6000 * (100.0 + 400) / 12, 1e-6);
  EXPECT_NEAR(mass->moments[1], 6000 * (100.0 + 900) / 12, 1e-6);
  EXPECT_NEAR(mass->moments[2], 6000 * (400.0 + 900) / 12, 1e-6);
  // Saved again, it is the right way out.
  EXPECT_NEAR(testing::Make(Solid::FromBrepText(solid->BrepText())).Mass()->volume, 6000, 1e-9);
}

TEST(SolidText, ShellsThatAreNotClosedOrDisagreeOnTheInsideAreRefused) {
  // The box without one face measured as a solid of 4000 instead of 6000.
  const std::string box = BoxText();
  const auto open = Solid::FromBrepText(ShellEdited(box, true));
  EXPECT_EQ(open.GetStatus(), Status::kUnsoundSolid);
  EXPECT_EQ(open.Message(), "solid text: a shell of it is not closed");
  const auto turned = Solid::FromBrepText(ShellEdited(box, false));
  EXPECT_EQ(turned.GetStatus(), Status::kUnsoundSolid);
  EXPECT_EQ(turned.Message(), "solid text: the faces of a shell of it disagree on which side is inside");
}

// Parameters that run round a closed curve or surface many times: the kernel walked every turn
// (a degenerated edge of 6e15 radians on a sphere, a fuzz finding, kept the box of the solid
// busy for good). Two turns are let be, as nothing a writer makes comes near them.
TEST(SolidText, EdgesAndFacesThatRunRoundMoreThanTwiceAreRefused) {
  const std::string sphere = testing::Make(Solid::Sphere(2)).BrepText();
  const auto winding = Solid::FromBrepText(Replaced(sphere, "2  1 1 0 0 6.28318530717959", "2  1 1 0 0 6428318530717959"));
  EXPECT_EQ(winding.GetStatus(), Status::kUnsoundSolid);
  EXPECT_EQ(winding.Message(), "solid text: a face of it runs round its surface more than twice");
  const std::string cylinder = testing::Make(Solid::Cylinder(5, 10)).BrepText();
  const auto edge = Solid::FromBrepText(Replaced(cylinder, "1  1 0 0 6.28318530717959", "1  1 0 0 31.4159265358979"));
  EXPECT_EQ(edge.GetStatus(), Status::kUnsoundSolid);
  EXPECT_EQ(edge.Message(), "solid text: an edge of it runs round its curve more than twice");
  const auto twice = Solid::FromBrepText(Replaced(cylinder, "1  1 0 0 6.28318530717959", "1  1 0 0 12.5663706143592"));
  EXPECT_TRUE(twice.Ok()) << twice.Message();
}

// Far out a double no longer keeps a box's thickness: the box moved by 1e20 read and measured
// 4000 instead of 6000 (its 10 along X lost). A solid reaching 1e11 is refused; at 1e10 it reads
// and measures as the box.
TEST(SolidText, ASolidReachingTheCoordinateBoundIsRefused) {
  const auto moved = [](const char* x) {
    return Replaced(Replaced(BoxText(), "Locations 0\n", std::string("Locations 1\n1\n1 0 0 ") + x + "\n0 1 0 0\n0 0 1 0\n"),
                    "\n+1 0", "\n+1 1");
  };
  const auto far = Solid::FromBrepText(moved("1e20"));
  EXPECT_EQ(far.GetStatus(), Status::kUnsoundSolid);
  EXPECT_EQ(far.Message(), "solid text: out of range: coordinates and sizes stay below 1e11 in magnitude");
  const auto near = Solid::FromBrepText(moved("1e10"));
  ASSERT_TRUE(near.Ok()) << near.Message();
  EXPECT_NEAR(near->Mass()->volume, 6000, 1e-6);
}

// In a file, the solid at fault is named by its place among the file's solids.
TEST(SolidFile, AnOpenShellIsRefusedNamingTheFileAndTheSolid) {
  const auto folder = std::filesystem::temp_directory_path() / "simcad_geom_open_shell";
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "two.brep").string();
  const std::string open = ShellEdited(BoxText(), true);
  std::ofstream(path, std::ios::binary) << open;
  const auto read = Solid::ReadBrep(path);
  EXPECT_EQ(read.GetStatus(), Status::kUnsoundSolid);
  EXPECT_EQ(read.Message(), path + ": solid 0: a shell of it is not closed");
  // Cut short, the file is refused with the line where it ends.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << open.substr(0, open.size() / 2);
  const auto cut = Solid::ReadBrep(path);
  EXPECT_EQ(cut.GetStatus(), Status::kReadFailed);
  EXPECT_EQ(cut.Message().rfind(path + ": line ", 0), 0u) << cut.Message();
  std::filesystem::remove_all(folder);
}

// A real model cut in its table of shapes: the kernel's reader never finished (more than 15
// minutes at full speed); now the cut is found in one pass.
TEST(SolidFile, ARealModelCutShortIsRefused) {
  const std::string model = kModels + "MODERN_Sink_1.brep";
  if (!std::filesystem::exists(model)) GTEST_SKIP() << "no " << model;
  std::ifstream in(model, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto folder = std::filesystem::temp_directory_path() / "simcad_geom_cut_model";
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "cut.brep").string();
  for (size_t cut : {size_t{100}, size_t{5000}, size_t{50000}}) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text.substr(0, text.find("TShapes") + cut);
    const auto read = Solid::ReadBrep(path);
    EXPECT_EQ(read.GetStatus(), Status::kReadFailed) << cut;
    EXPECT_EQ(read.Message().rfind(path + ": line ", 0), 0u) << read.Message();
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace simcad::geom
