// The object model makes and moves nothing where a drawing file cannot hold it (coordinates
// and sizes below 1e11): each member refuses with an error and leaves the drawing as it was,
// and the drawing saved afterwards opens again.
#include <fstream>
#include <functional>
#include <iterator>

#include "simcad_support.h"
#include "support/scratch_folder.h"

namespace simcad::testing {
namespace {

constexpr double kFar = 2e11;   // beyond the bound
constexpr double kNear = 9e10;  // within it

// A drawing with a block "POS" and, in model space, a box, a line, a text and a reference;
// in the paper space of Layout1 a viewport.
struct BoundDrawing : OneDrawing {
  BoundDrawing() {
    auto def = doc.Blocks().Add({0, 0, 0}, "POS");
    def->AddLine({0, 0, 0}, {1, 1, 0});
    box = AddBox(*drawing, {30, 20, 10}, {5, -4, 3});
    line = doc.ModelSpace()->AddLine({0, 0, 0}, {10, 0, 0});
    text = doc.ModelSpace()->AddMText({1, 2, 0}, 15, "Pos.1");
    reference = doc.ModelSpace()->InsertBlock({0, 0, 0}, "POS", 1, 1, 1, 0);
    doc.SetActiveLayout(doc.Layouts().Item("Layout1"));
    viewport = doc.PaperSpace()->AddPViewport({30, -20, 0}, 60, 40);
  }
  // What the drawing holds, as its file says it.
  std::string Saved(const std::filesystem::path& file) {
    drawing->Save(file);
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::shared_ptr<SolidEntity> box;
  cad::LinePtr line;
  cad::MTextPtr text;
  cad::BlockReferencePtr reference;
  cad::PViewportPtr viewport;
};

struct Refusal {
  const char* name;
  std::function<void(BoundDrawing&)> call;
};

const Refusal kRefusals[] = {
    {"LineEnd",
     [](BoundDrawing& w) {
       w.doc.ModelSpace()->AddLine({0, 0, 0}, {0, kFar, 0});
     }},
    {"LineNotANumber",
     [](BoundDrawing& w) {
       w.doc.ModelSpace()->AddLine({0, 0, 0}, {std::nan(""), 0, 0});
     }},
    {"TableInsertion",
     [](BoundDrawing& w) {
       w.doc.ModelSpace()->AddTable({-kFar, 0, 0}, 20, 3, 15, 30);
     }},
    {"TableColumnWidth",
     [](BoundDrawing& w) {
       w.doc.ModelSpace()->AddTable({0, 0, 0}, 20, 3, 15, kFar);
     }},
    {"MTextInsertion",
     [](BoundDrawing& w) {
       w.doc.ModelSpace()->AddMText({0, 0, kFar}, 15, "x");
     }},
    {"MLeaderVertex",
     [](BoundDrawing& w) {
       int32_t index = 0;
       w.doc.ModelSpace()->AddMLeader({0, 0, 0, kFar, 0, 0}, index);
     }},
    {"ViewportCentre",
     [](BoundDrawing& w) {
       w.doc.PaperSpace()->AddPViewport({30, -kFar, 0}, 60, 40);
     }},
    {"ViewportSize",
     [](BoundDrawing& w) {
       w.doc.PaperSpace()->AddPViewport({0, 0, 0}, kFar, 40);
     }},
    {"DimensionPoint",
     [](BoundDrawing& w) {
       w.doc.PaperSpace()->AddDimAligned({0, 0, 0}, {10, 0, 0}, {0, kFar, 0});
     }},
    {"BlockInsertion",
     [](BoundDrawing& w) {
       w.doc.ModelSpace()->InsertBlock({kFar, 0, 0}, "POS", 1, 1, 1, 0);
     }},
    {"BlockScale",
     [](BoundDrawing& w) {
       w.doc.ModelSpace()->InsertBlock({0, 0, 0}, "POS", kFar, 1, 1, 0);
     }},
    {"BlockOrigin",
     [](BoundDrawing& w) {
       w.doc.Blocks().Add({0, kFar, 0}, "FAR");
     }},
    {"AttributeInsertion",
     [](BoundDrawing& w) {
       w.doc.Blocks().Item("POS")->AddAttribute(2.5, 0, "", {kFar, 0, 0}, "TAG", "v");
     }},
    {"SolidMove",
     [](BoundDrawing& w) {
       w.box->Move({0, 0, 0}, {0, 0, kFar});
     }},
    {"SolidTransformBy",
     [](BoundDrawing& w) {
       cad::Matrix4 shift = cad::Matrix4::Identity();
       shift(0, 3) = kFar;
       w.box->TransformBy(shift);
     }},
    // A half turn about an axis at 9e10 carries the box to 1.8e11.
    {"SolidRotate3DAboutAFarAxis",
     [](BoundDrawing& w) {
       w.box->Rotate3D({kNear, 0, 0}, {kNear, 0, 1}, kPi);
     }},
    {"LineMove",
     [](BoundDrawing& w) {
       w.line->Move({0, 0, 0}, {kFar, 0, 0});
     }},
    {"CopyMoved",
     [](BoundDrawing& w) {
       auto copy = w.line->Copy();
       copy->Move({0, 0, 0}, {-kFar, 0, 0});
     }},
    {"TextInsertionPoint",
     [](BoundDrawing& w) {
       w.text->SetInsertionPoint({0, kFar, 0});
     }},
    {"BlockReferenceInsertionPoint",
     [](BoundDrawing& w) {
       w.reference->SetInsertionPoint({0, 0, -kFar});
     }},
    {"ViewportMove",
     [](BoundDrawing& w) {
       w.viewport->Move({0, 0, 0}, {0, -kFar, 0});
     }},
    {"ViewportCentreSet",
     [](BoundDrawing& w) {
       w.viewport->SetCenter({kFar, 0, 0});
     }},
    // Every other number a drawing file keeps: sizes, scales, angles and directions.
    {"ViewportWidthSet", [](BoundDrawing& w) { w.viewport->SetWidth(kFar); }},
    {"ViewportHeightSet", [](BoundDrawing& w) { w.viewport->SetHeight(kFar); }},
    {"ViewportTargetSet", [](BoundDrawing& w) { w.viewport->SetTarget({0, kFar, 0}); }},
    {"ViewportDirectionSet", [](BoundDrawing& w) { w.viewport->SetDirection({kFar, 1, 1}); }},
    {"ViewportTwistSet", [](BoundDrawing& w) { w.viewport->SetTwistAngle(kFar); }},
    {"ViewportScaleSet", [](BoundDrawing& w) { w.viewport->SetCustomScale(kFar); }},
    {"TextWidthSet", [](BoundDrawing& w) { w.text->SetWidth(kFar); }},
    {"TextHeightSet", [](BoundDrawing& w) { w.text->SetHeight(kFar); }},
    {"TextStyleHeightSet", [](BoundDrawing& w) { w.doc.TextStyles().Item("Standard")->SetHeight(kFar); }},
    {"TextStyleWidthSet", [](BoundDrawing& w) { w.doc.TextStyles().Item("Standard")->SetWidth(kFar); }},
};

class BoundRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(BoundRefusal, RefusesAndLeavesADrawingThatOpensAgain) {
  BoundDrawing w;
  testsupport::ScratchFolder folder;
  const std::string before = w.Saved(folder / "before.json");
  const int32_t error = ErrorOf([&] { GetParam().call(w); });
  EXPECT_EQ(error, cad::kErrInvalidArgument);
  // A copy made before the refused move is the one change that stays.
  if (std::string(GetParam().name) == "CopyMoved") {
    ASSERT_EQ(w.doc.ModelSpace()->Count(), 5);
    w.doc.ModelSpace()->Item(4)->Delete();
  }
  EXPECT_EQ(w.Saved(folder / "after.json"), before);
  World reader;
  EXPECT_NO_THROW(reader.LoadDrawing(folder / "after.json"));
}

INSTANTIATE_TEST_SUITE_P(Members, BoundRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Bound, AUcsIsNotMovedBeyondIt) {
  BoundDrawing w;
  auto ucs = w.doc.UserCoordinateSystems().Add({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, "U");
  EXPECT_EQ(ErrorOf([&] { ucs->SetOrigin({kFar, 0, 0}); }), cad::kErrInvalidArgument);
  EXPECT_EQ(ucs->Origin(), (cad::Point3{0, 0, 0}));
  testsupport::ScratchFolder folder;
  w.drawing->Save(folder / "ucs.json");
  World reader;
  EXPECT_NO_THROW(reader.LoadDrawing(folder / "ucs.json"));
}

// Up to the bound everything goes, also a turn whose box corners would pass it while the
// object itself stays inside.
TEST(Bound, WithinItObjectsAreMadeAndMoved) {
  BoundDrawing w;
  EXPECT_NO_THROW(w.doc.ModelSpace()->AddLine({-kNear, 0, 0}, {kNear, kNear, kNear}));
  EXPECT_NO_THROW(w.box->Move({0, 0, 0}, {kNear, 0, 0}));
  EXPECT_NO_THROW(w.box->Move({kNear, 0, 0}, {0, 0, 0}));
  // From (8e10, 0) to (0, 8e10): its box reaches (8e10, 8e10), which the turn would carry to
  // 1.13e11; the line's own ends go to (5.66e10, 5.66e10) and (-5.66e10, 5.66e10).
  auto diagonal = w.doc.ModelSpace()->AddLine({8e10, 0, 0}, {0, 8e10, 0});
  EXPECT_NO_THROW(diagonal->Rotate({0, 0, 0}, kPi / 4));
  ExpectNear3(diagonal->StartPoint(), {5.65685424949238e10, 5.65685424949238e10, 0}, 1e-1);
  testsupport::ScratchFolder folder;
  w.drawing->Save(folder / "near.json");
  World reader;
  EXPECT_NO_THROW(reader.LoadDrawing(folder / "near.json"));
}

}  // namespace
}  // namespace simcad::testing
