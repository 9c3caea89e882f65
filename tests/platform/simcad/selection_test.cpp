// Selection sets: the solid filter of the measurement, wild-card layer lists and the escape,
// crossing and window rectangles, picks on screen, and malformed filters.
#include "platform/simcad/wildcard.h"
#include "simcad_support.h"

namespace simcad::testing {
namespace {

// The ids of the model-space entries of selection.json, by their index in "model".
std::vector<cad::ObjectId> ModelIds(Drawing& d, std::initializer_list<size_t> indices) {
  std::vector<cad::ObjectId> ids;
  // at() throws on an index beyond the model instead of reading past its end. The ids come back in
  // the order of the indices, and the tests compare whole vectors, so list the indices in the
  // order the set holds its entities.
  for (size_t i : indices) ids.push_back(d.Model().Entities().at(i)->id);
  return ids;
}

// The filter the measurement builds: OR of the integer 0 and the AND of type, layout, layers.
cad::Filter SolidFilter(const std::string& layout, const std::string& layers) {
  cad::Filter f;
  // The two lists run in parallel: codes[i] says what values[i] is tested against, and -4 marks
  // the entries that open or close a group. An entry added to one list needs its partner at the
  // same position in the other.
  f.codes = {-4, 0, -4, 0, 410, 8, -4, -4};
  f.values = {runtime::Variant("<OR"), runtime::Variant(static_cast<int16_t>(0)), runtime::Variant("<AND"),
              runtime::Variant("3dSOLID"), runtime::Variant(layout), runtime::Variant(layers),
              runtime::Variant("AND>"), runtime::Variant("OR>")};
  return f;
}

cad::Filter One(int16_t code, runtime::Variant value) {
  cad::Filter f;
  f.codes = {code};
  f.values = {std::move(value)};
  return f;
}

TEST(SelectionTest, TheSolidFilterSelectsExactlyTheModelSolidsOnTheListedLayers) {
  LoadedWorld w("selection.json");
  cad::Document& doc = *w.drawing;
  auto set = doc.SelectionSets().Add("VremeniyNabor");
  set->Select(cad::kSelectAll, std::nullopt, std::nullopt, SolidFilter("Model", "0,C"));
  // Model solids on 0 and C (entries 0, 3, 4): not the line on C, not the box on C in the paper
  // layout, not the solids on A, B or the look-alike layers.
  EXPECT_EQ(IdsOf(*set), ModelIds(*w.drawing, {0, 3, 4}));
}

TEST(SelectionTest, TheIntegerZeroEntryAloneMatchesNothingAndIsNoError) {
  LoadedWorld w("selection.json");
  auto set = w.drawing->SelectionSets().Add("S");
  // SolidFilter carries this same entry inside its OR, so an error here would make each selection
  // with that filter fail, while a match would let in entities that its AND branch refuses.
  set->Select(cad::kSelectAll, std::nullopt, std::nullopt, One(0, runtime::Variant(static_cast<int16_t>(0))));
  EXPECT_EQ(set->Count(), 0);
}

TEST(SelectionTest, LayerPatternsAreWildcardsAndTheBackquoteEscapes) {
  LoadedWorld w("selection.json");
  auto select = [&](const std::string& layers) {
    auto set = w.drawing->SelectionSets().Add("S");
    set->Select(cad::kSelectAll, std::nullopt, std::nullopt, SolidFilter("Model", layers));
    auto ids = IdsOf(*set);
    // The next call adds a set named "S" again, and a name still in use is refused. The ids are
    // copied out first because a deleted set no longer answers.
    set->Delete();
    return ids;
  };
  // "." stands for any character that is no letter or digit: "A.1" also names layer A-1.
  EXPECT_EQ(select("A.1"), ModelIds(*w.drawing, {6, 7}));
  // The backquote makes the dot stand for itself, so layer A-1 (entry 7) drops out.
  EXPECT_EQ(select("A`.1"), ModelIds(*w.drawing, {6}));
  EXPECT_EQ(select("a?1"), ModelIds(*w.drawing, {6, 7}));
  // A leading ~ turns the whole pattern round: solids on layers beginning with A (1, 6, 7) are
  // left out. Entry 5 is missing for another reason, being a line that fails the type test.
  EXPECT_EQ(select("~A*"), ModelIds(*w.drawing, {0, 2, 3, 4, 8}));
  EXPECT_EQ(select("деталь"), ModelIds(*w.drawing, {8}));
  // The brackets stand for exactly one character, so A.1 and A-1 are not taken along with A.
  EXPECT_EQ(select("[AB]"), ModelIds(*w.drawing, {1, 2}));
}

struct WildcardCase {
  const char* text;
  const char* pattern;
  bool matches;
};

class WildcardTest : public ::testing::TestWithParam<WildcardCase> {};

TEST_P(WildcardTest, MatchesAsTheCadProgramDoes) {
  EXPECT_EQ(WildcardMatch(GetParam().text, GetParam().pattern), GetParam().matches)
      << GetParam().text << " ~ " << GetParam().pattern;
}

// # takes a digit and @ a letter. A comma separates alternatives in the pattern only: the text "C"
// matches "0,C" through the second one, but the text "0,C" needs the comma escaped. A hyphen just
// before the closing bracket stands for itself, and a bracket that is never closed is matched as a
// plain character. The last row shows that case is ignored beyond the Latin letters too.
INSTANTIATE_TEST_SUITE_P(
    Cases, WildcardTest,
    ::testing::Values(WildcardCase{"Layer7", "Layer#", true}, WildcardCase{"LayerX", "Layer#", false},
                      WildcardCase{"AbX", "Ab@", true}, WildcardCase{"Ab1", "Ab@", false},
                      WildcardCase{"A-1", "A.1", true}, WildcardCase{"AB1", "A.1", false},
                      WildcardCase{"", "*", true}, WildcardCase{"Wall-12", "W*2", true},
                      WildcardCase{"Wall", "W*2", false}, WildcardCase{"C", "0,C", true},
                      WildcardCase{"0,C", "0,C", false}, WildcardCase{"0,C", "0`,C", true},
                      WildcardCase{"B", "~A", true}, WildcardCase{"A", "~A", false},
                      WildcardCase{"m", "[a-z]", true}, WildcardCase{"M", "[a-z]", true},
                      WildcardCase{"5", "[~0-9]", false}, WildcardCase{"x", "[~0-9]", true},
                      WildcardCase{"-", "[a-]", true}, WildcardCase{"*", "`*", true},
                      WildcardCase{"a", "`*", false}, WildcardCase{"[x", "[x", true},
                      WildcardCase{"3DSOLID", "3dSOLID", true}, WildcardCase{"ЁЖ", "ёж", true}));

TEST(SelectionTest, CrossingTakesWhatThePlanRectangleMeetsAndWindowWhatItHolds) {
  OneDrawing w;
  auto inside = AddBox(*w.drawing, {10, 10, 10}, {0, 0, 0});
  // Spans 15 to 25 in x and y while the rectangle ends at 20, so crossing takes it and window does
  // not.
  auto across = AddBox(*w.drawing, {10, 10, 10}, {15, 15, 0});
  auto outside = AddBox(*w.drawing, {10, 10, 10}, {40, 0, 0});
  // A box high above the rectangle: crossing works on plan extents, whatever the height.
  auto above = AddBox(*w.drawing, {4, 4, 4}, {2, 2, 500});
  // Lies wholly within the rectangle, from 1 to 5, so only its being invisible keeps it out of
  // both results.
  auto hidden = AddBox(*w.drawing, {4, 4, 4}, {1, 1, 0});
  hidden->SetVisible(false);
  auto set = w.doc.SelectionSets().Add("S");
  // The larger corner is given first here and second in the window call below, so either order
  // must work. The empty filter lets through whatever the rectangle finds.
  set->Select(cad::kSelectCrossing, cad::Point3{20, 20, 0}, cad::Point3{-1, -1, 0}, cad::Filter{});
  EXPECT_EQ(IdsOf(*set), (std::vector<cad::ObjectId>{inside->id, across->id, above->id}));
  set->Clear();
  set->Select(cad::kSelectWindow, cad::Point3{-1, -1, 0}, cad::Point3{20, 20, 0}, cad::Filter{});
  EXPECT_EQ(IdsOf(*set), (std::vector<cad::ObjectId>{inside->id, above->id}));
  // Unlike kSelectAll, a crossing selection cannot do without its two corners.
  EXPECT_EQ(ErrorOf([&] { set->Select(cad::kSelectCrossing, std::nullopt, std::nullopt, cad::Filter{}); }),
            cad::kErrInvalidArgument);
  (void)outside;
}

TEST(SelectionTest, PicksOnScreenPassTheFilterAndAnEmptyPickSelectsNothing) {
  LoadedWorld w("selection.json");
  auto& user = w.world.User();
  const auto ids = ModelIds(*w.drawing, {0, 5, 2, 3});
  user.QueuePick(ids);  // a solid, the line, a solid on a frozen layer, a solid
  // The queued answers are used up in order, one for each SelectOnScreen call: the pick, the empty
  // pick, then the cancel.
  user.QueuePick({});
  user.QueueCancel();
  auto set = w.drawing->SelectionSets().Add("S");
  const cad::Filter solids = One(0, runtime::Variant("3DSOLID"));
  set->SelectOnScreen(solids);
  // These indexes count within the picked list, not the model: the line at 1 fails the filter, and
  // the solid at 2 is dropped for its frozen layer.
  EXPECT_EQ(IdsOf(*set), (std::vector<cad::ObjectId>{ids[0], ids[3]}));
  set->Clear();
  set->SelectOnScreen(solids);
  EXPECT_EQ(set->Count(), 0);
  // A cancel raises an error where an empty pick just leaves the set empty, so a caller has to
  // handle the two apart.
  EXPECT_EQ(ErrorOf([&] { set->SelectOnScreen(solids); }), runtime::kErrUserCancelled);
  ASSERT_EQ(user.Prompts().size(), 3u);
  EXPECT_EQ(user.Prompts()[0].call, "SelectOnScreen");
}

TEST(SelectionTest, MalformedFiltersAreRefused) {
  LoadedWorld w("selection.json");
  auto set = w.drawing->SelectionSets().Add("S");
  auto error = [&](cad::Filter f) {
    return ErrorOf([&] { set->Select(cad::kSelectAll, std::nullopt, std::nullopt, f); });
  };
  cad::Filter unbalanced;
  unbalanced.codes = {-4, 0};
  unbalanced.values = {runtime::Variant("<OR"), runtime::Variant("3DSOLID")};
  // Opening and closing entries are equal in number here, but "AND>" cannot close "<OR", so
  // counting them would not be enough.
  cad::Filter crossed;
  crossed.codes = {-4, 0, -4};
  crossed.values = {runtime::Variant("<OR"), runtime::Variant("3DSOLID"), runtime::Variant("AND>")};
  cad::Filter lengths;
  lengths.codes = {0, 8};
  lengths.values = {runtime::Variant("3DSOLID")};
  EXPECT_EQ(error(unbalanced), cad::kErrInvalidArgument);
  EXPECT_EQ(error(crossed), cad::kErrInvalidArgument);
  EXPECT_EQ(error(lengths), cad::kErrInvalidArgument);
  // An unknown code is an error, whereas a known code with a value that fits no entity, such as
  // the integer 0 for the type, merely matches nothing.
  EXPECT_EQ(error(One(999, runtime::Variant("x"))), cad::kErrInvalidArgument);
  EXPECT_EQ(set->Count(), 0);
}

TEST(SelectionTest, NumericCodesTestColourAndSpace) {
  LoadedWorld w("selection.json");
  auto set = w.drawing->SelectionSets().Add("S");
  set->Select(cad::kSelectAll, std::nullopt, std::nullopt, One(62, runtime::Variant(static_cast<int16_t>(1))));
  EXPECT_EQ(IdsOf(*set), ModelIds(*w.drawing, {3}));
  set->Clear();
  // kSelectAll reaches the paper layouts as well as the model, which is why SolidFilter has to
  // name the layout.
  set->Select(cad::kSelectAll, std::nullopt, std::nullopt, One(67, runtime::Variant(static_cast<int16_t>(1))));
  ASSERT_EQ(set->Count(), 1);
  EXPECT_EQ(set->Item(0)->Layer(), "C");
}

TEST(SelectionSetsTest, NamesAreUniqueAndADeletedSetIsGone) {
  OneDrawing w;
  auto& sets = w.doc.SelectionSets();
  auto a = sets.Add("VremeniyNabor");
  EXPECT_EQ(ErrorOf([&] { sets.Add("vremeniynabor"); }), cad::kErrDuplicateKey);
  EXPECT_EQ(sets.Item("VREMENIYNABOR"), a);
  EXPECT_EQ(sets.Items().size(), 1u);
  sets.Item("VremeniyNabor")->Delete();
  EXPECT_EQ(sets.Count(), 0);
  // The held pointer outlives the set: its calls report an erased object, while a lookup by name
  // reports a missing key.
  EXPECT_EQ(ErrorOf([&] { a->Count(); }), cad::kErrObjectErased);
  EXPECT_EQ(ErrorOf([&] { sets.Item("VremeniyNabor"); }), cad::kErrKeyNotFound);
  // The name is free again once its set is deleted. The old set is still held through a, so the
  // two pointers can differ only if a new object was made.
  auto b = sets.Add("VremeniyNabor");
  EXPECT_NE(a, b);
}

}  // namespace
}  // namespace simcad::testing
