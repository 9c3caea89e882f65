// The multileader run through a paper-space viewport: the selection of the objects seen through
// it, their order on the sheet, the placement of one multileader per object and each leader's
// text or block attributes. StartLeaders (okno_leader.h) leads here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/component.h"
#include "leaders/leader_state.h"
#include "platform/cad/cad.h"

namespace velmora {

// The title of the run's own messages ("Not select Viewport", "Not Blocks !").
inline constexpr std::string_view kComponentTitle = "Velmora";
// The selection set of both selections; re-created by each.
inline constexpr std::string_view kLeaderSelectionSetName = "VremeniyNaborObiektov";

// Fill LeaderBlocks with the block references (or 3D solids) that the window Corner1-Corner2
// of the active viewport's model space crosses (ProcessAll) or that the user selects, sorted
// by SortViewportObjects; true when something was kept. Nothing kept leaves one cleared
// record. The viewport's corners and scale must be in the leader state already.
bool GetBlocksInViewport(Component& c, const cad::Point3& Corner1, const cad::Point3& Corner2,
                         bool ProcessAll);
bool GetSolidsInViewport(Component& c, const cad::Point3& Corner1, const cad::Point3& Corner2,
                         bool ProcessAll);
// Orders LeaderBlocks by PaperY, highest first; records of equal PaperY keep their order.
void SortViewportObjects(Component& c);

// Places the multileaders in paper space on the objects seen through Viewport. A step that is
// no number, or a viewport scale that is not above 0 or cannot be read, stops it first with a
// message; the viewport's display lock ends as it was.
void CreateLeadersInViewport(Component& c, const cad::PViewportPtr& Viewport, bool ProcessAll);
// Makes the UCS of the active model-space viewport follow its view.
void SetUcsToView(Component& c);

// The texts of one run that the content step reads and writes.
struct LeaderRunTexts {
  std::string StringParam1;
  std::string StringParam2;
  std::string TagName1;
  std::string TagName2;
  std::string LayerIsertText;
  // The run's text variable: carried from object to object (the attribute rules read it).
  std::string text;
  // The current object's text from the insert-text list, when the list matched it; the leader
  // text "Default" takes it, and an object without one gets the empty text.
  std::optional<std::string> insertText;
  // The leader-list lookup of the current object.
  bool listFlag = false;
  std::string listText;
};

// The first name-list entry whose Key the name contains (a pattern "*Key*", without regard to
// case); nullptr when none.
const LeaderNameBlockRecord* FindInNameList(const LeaderState& state, const std::string& name);

// Gives a new multileader its text (MText content) or its two block attributes (block content)
// for the object `record`, with the run's running number.
void SetLeaderContent(Component& c, const cad::MLeaderPtr& leader,
                      const LeaderBlockRecord& record, int32_t number, LeaderRunTexts& run);

}  // namespace velmora
