// The objects seen through the picked viewport: the selection of block references or 3D
// solids, each with its centre in the viewport's display coordinates and its arrow point on
// the sheet, and their order from the top of the sheet down.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "leaders/leader_cad.h"
#include "leaders/leader_run.h"
#include "leaders/okno_leader.h"
#include "platform/runtime/text.h"

namespace velmora {

namespace leader_detail {

// Turns a selection in the active viewport into the sorted records that the placement works from.
// The two public getters differ only in the kind of object they pass to GetObjectsInViewport,
// which selects through a fresh selection set, fills one record per object of the right class and
// stores them all at once in the window's leader state. The arrow points come from the viewport
// corners and scale in that state, so those must be set before a getter is called. CAD calls run
// inside guards, so a failed one leaves its default value behind and the work goes on; here, a
// failed comparison counts as no match.
bool LikeNoCase(const std::string& text, const std::string& pattern) {
  bool match = false;
  runtime::Guard([&] { match = runtime::Like(text, pattern, true); });
  return match;
}

}  // namespace leader_detail

namespace {

using leader_detail::Deref;
using leader_detail::Doc;

enum class ViewportObjects { kBlocks, kSolids };

// Put before each tag and not between tags: a block with the tags A and B gets the list
// ":;:A:;:B".
constexpr const char* kTagSeparator = ":;:";

// Deletes any selection set of that name and adds it anew.
cad::SelectionSetPtr RecreateSelectionSet(Component& c, std::string_view name) {
  // The sets are copied into a vector first, so deleting one does not disturb the loop. Set names
  // are unique in a drawing, hence the stop at the first match.
  std::vector<cad::SelectionSetPtr> sets;
  runtime::Guard([&] { sets = Doc(c).SelectionSets().Items(); });
  for (const cad::SelectionSetPtr& set : sets) {
    bool same = false;
    runtime::Guard([&] { same = runtime::EqualsNoCase(Deref(set).Name(), name); });
    if (same) {
      runtime::Guard([&] { set->Delete(); });
      break;
    }
  }
  // Stays null when the set cannot be added; the caller reaches it only through Deref inside a
  // guard.
  cad::SelectionSetPtr set;
  runtime::Guard([&] { set = Doc(c).SelectionSets().Add(std::string(name)); });
  return set;
}

// The centre of the object's box in the display coordinates of the active viewport, and the
// arrow point on the sheet.
void PlaceRecord(Component& c, const cad::EntityPtr& object, LeaderBlockRecord& record) {
  // Reads the corners and the scale only; LeaderBlocks still holds the previous selection at this
  // point.
  const LeaderState& s = c.Window<OknoLeader>().state;
  cad::Extents box{};
  const bool boxRead = runtime::Guard([&] { box = Deref(object).GetBoundingBox(); });
  cad::Point3 min = box.min;
  cad::Point3 max = box.max;
  // A box that could not be read leaves zero corners, and the centre is taken from them.
  if (boxRead) {
    runtime::Guard([&] {
      min = Doc(c).Utility().TranslateCoordinates(box.min, cad::kCoordWorld, cad::kCoordDisplay,
                                                  false);
    });
    runtime::Guard([&] {
      max = Doc(c).Utility().TranslateCoordinates(box.max, cad::kCoordWorld, cad::kCoordDisplay,
                                                  false);
    });
  }
  record.CentreX = min[0] + (max[0] - min[0]) / 2;
  record.CentreY = min[1] + (max[1] - min[1]) / 2;
  // The centre's distance from the viewport's first corner, scaled to paper and added to that
  // corner's place on the sheet. With the model corner at 20, the scale 0.5, the paper corner at
  // 100 and the centre at 60 this is -10 + 100 + 30 = 120.
  record.PaperX = -(s.ViewportCornerModel1[0] * s.ViewportScale) + s.ViewportCornerPaper1[0] +
                  record.CentreX * s.ViewportScale;
  record.PaperY = -(s.ViewportCornerModel1[1] * s.ViewportScale) + s.ViewportCornerPaper1[1] +
                  record.CentreY * s.ViewportScale;
  record.PaperZ = 0;
}

// The block's name, insertion point and attributes.
void ReadBlock(Component& c, const cad::EntityPtr& object, const std::string& lookedForTag,
               LeaderBlockRecord& record) {
  OknoLeader& w = c.Window<OknoLeader>();
  std::shared_ptr<cad::BlockReference> block;
  runtime::Guard([&] { block = cad::As<cad::BlockReference>(object); });
  runtime::Guard([&] { record.Name = Deref(block).EffectiveName(); });
  // The insertion point is kept in world coordinates beside the display centre; the arrow point is
  // worked out from the centre, not from this.
  runtime::Guard([&] {
    const cad::Point3 insertion = Deref(block).InsertionPoint();
    record.InsertX = insertion[0];
    record.InsertY = insertion[1];
  });
  PlaceRecord(c, object, record);
  std::vector<cad::AttributePtr> attributes;
  runtime::Guard([&] { attributes = Deref(block).GetAttributes(); });
  // Constant attributes are read by a call of their own and go behind the others. With separate
  // guards, a failure here keeps the attributes already read.
  runtime::Guard([&] {
    const std::vector<cad::AttributePtr> constant = Deref(block).GetConstantAttributes();
    attributes.insert(attributes.end(), constant.begin(), constant.end());
  });
  for (const cad::AttributePtr& attribute : attributes) {
    runtime::Guard([&] {
      const std::string tag = Deref(attribute).TagString();
      record.TagList += kTagSeparator + tag;
      // There is no stop at the first match, so with equal tags the last one read wins, and a
      // constant attribute wins over an ordinary one. AttrTag takes the spelling typed in the
      // window, not the block's.
      if (w.Check_GetAttributIzBlock.Value() == 1 && runtime::EqualsNoCase(tag, lookedForTag)) {
        record.AttrTag = lookedForTag;
        record.AttrValue = attribute->TextString();
      }
    });
  }
}

// Returns true only when at least one object was kept. The corners are used with ProcessAll alone;
// otherwise the user picks on screen under the same filter.
bool GetObjectsInViewport(Component& c, ViewportObjects kind, const cad::Point3& Corner1,
                          const cad::Point3& Corner2, bool ProcessAll) {
  OknoLeader& w = c.Window<OknoLeader>();
  LeaderState& s = w.state;
  std::string lookedForTag;
  // The solid's names are the starting values, so the solid case below has nothing to set.
  const char* entityType = "3dSOLID";
  const char* objectName = "AcDb3dSolid";
  switch (kind) {
    case ViewportObjects::kBlocks:
      lookedForTag = w.Text_TagAttributIzBlock.Text();
      entityType = "INSERT";
      objectName = "AcDbBlockReference";
      break;
    case ViewportObjects::kSolids:
      break;
  }

  const cad::SelectionSetPtr set = RecreateSelectionSet(c, kLeaderSelectionSetName);
  cad::Filter filter;
  // Group code 0 is the DXF entity type, so the filter compares against "INSERT" or "3dSOLID".
  filter.codes = {0};
  filter.values = {runtime::Variant(std::string(entityType))};
  if (ProcessAll) {
    runtime::Guard([&] { Deref(set).Select(cad::kSelectCrossing, Corner1, Corner2, filter); });
  } else {
    runtime::Guard([&] { Deref(set).SelectOnScreen(filter); });
  }

  std::vector<cad::EntityPtr> selected;
  runtime::Guard([&] { selected = Deref(set).Items(); });
  const auto nothingKept = [&] {
    // Leaves one empty record, so a list of size 1 does not prove that something was found;
    // callers have to go by the returned value.
    s.LeaderBlocks.assign(1, LeaderBlockRecord{});
    return false;
  };
  if (selected.empty()) return nothingKept();

  // The bar's maximum counts the selected objects, its value the kept ones: with 10 selected and 2
  // skipped it stops at 8.
  runtime::Guard([&] { w.JQWprogressBarMini.SetMax(static_cast<int32_t>(selected.size())); });
  // Sized by the objects kept: every record that reaches the placement holds an object.
  std::vector<LeaderBlockRecord> kept;
  for (const cad::EntityPtr& object : selected) {
    bool wanted = false;
    // The class is checked again because the type filter is wider: an array placed with MINSERT is
    // also an "INSERT", but its class is not AcDbBlockReference.
    runtime::Guard([&] { wanted = runtime::EqualsNoCase(Deref(object).ObjectName(), objectName); });
    if (!wanted) continue;
    LeaderBlockRecord record;
    runtime::Guard([&] { record.ObjectID = std::to_string(object->ObjectID()); });
    switch (kind) {
      case ViewportObjects::kBlocks:
        ReadBlock(c, object, lookedForTag, record);
        break;
      case ViewportObjects::kSolids:
        PlaceRecord(c, object, record);
        break;
    }
    kept.push_back(std::move(record));
    runtime::Guard([&] { w.JQWprogressBarMini.SetValue(static_cast<int32_t>(kept.size())); });
  }
  if (kept.empty()) return nothingKept();
  s.LeaderBlocks = std::move(kept);
  // Sorting has to wait until here, since it needs the PaperY that PlaceRecord filled in.
  SortViewportObjects(c);
  return true;
}

}  // namespace

bool GetBlocksInViewport(Component& c, const cad::Point3& Corner1, const cad::Point3& Corner2,
                         bool ProcessAll) {
  return GetObjectsInViewport(c, ViewportObjects::kBlocks, Corner1, Corner2, ProcessAll);
}

bool GetSolidsInViewport(Component& c, const cad::Point3& Corner1, const cad::Point3& Corner2,
                         bool ProcessAll) {
  return GetObjectsInViewport(c, ViewportObjects::kSolids, Corner1, Corner2, ProcessAll);
}

void SortViewportObjects(Component& c) {
  std::vector<LeaderBlockRecord>& blocks = c.Window<OknoLeader>().state.LeaderBlocks;
  // The stable sort keeps the selection order among equals: heights 50, 80, 50 become 80, the
  // first 50, the second 50. The comparison must stay strict, as the algorithm requires; ">="
  // would break it.
  std::stable_sort(blocks.begin(), blocks.end(),
                   [](const LeaderBlockRecord& a, const LeaderBlockRecord& b) {
                     return a.PaperY > b.PaperY;
                   });
}

}  // namespace velmora
