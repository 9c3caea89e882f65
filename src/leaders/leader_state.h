// What the multileader run shares between its steps and keeps between runs: the objects seen
// through the picked viewport, the two leader lists, the repeat flag and the viewport's corners.
// One instance lives in the leader window for the component's whole life.
#pragma once

#include <string>
#include <vector>

#include "host/atribut_zamena_rec.h"
#include "platform/cad/types.h"

namespace velmora {

// One object seen through the viewport. Centre is in the viewport's display coordinates,
// Insert in world coordinates (blocks only), Paper the arrow point on the sheet.
struct LeaderBlockRecord {
  double CentreX = 0;
  double CentreY = 0;
  double InsertX = 0;
  double InsertY = 0;
  std::string Name;       // the block's effective name; empty for a solid
  std::string AttrTag;    // the looked-for tag as typed, when the block carries it
  std::string AttrValue;  // that attribute's text
  double PaperX = 0;
  double PaperY = 0;
  double PaperZ = 0;
  std::string ObjectID;   // decimal text
  std::string TagList;    // ":;:" before each attribute tag of the block, in the order read
  bool operator==(const LeaderBlockRecord&) const = default;
};

// One entry of the name list: a text that a block name may contain, and the leader text.
struct LeaderNameBlockRecord {
  std::string Key;
  std::string Value;
  bool operator==(const LeaderNameBlockRecord&) const = default;
};

struct LeaderState {
  // The objects of the last selection, sorted from the top of the sheet down; one cleared
  // record after a selection that found nothing.
  std::vector<LeaderBlockRecord> LeaderBlocks;
  // Attribute list: FindValueAtribute = a tag, NewValue = the leader text.
  std::vector<AtributZamenaRec> LeaderAtributList;
  std::vector<LeaderNameBlockRecord> LeaderNameBlockList;
  // Select-mode runs repeat through the same viewport while it stays set.
  bool RepeatSelection = false;
  // The picked viewport: its bounding-box corners on the sheet, the same corners in its
  // display coordinates, and its scale (paper units per model unit).
  cad::Point3 ViewportCornerPaper1{};
  cad::Point3 ViewportCornerPaper2{};
  cad::Point3 ViewportCornerModel1{};
  cad::Point3 ViewportCornerModel2{};
  double ViewportScale = 0;
};

}  // namespace velmora
