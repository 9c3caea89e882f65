// The measurement of one 3D solid (SolidRecord) and the array of them for the last selection,
// which lives in the component's shared variables (SolidRecords).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/cad/types.h"

namespace velmora {

// One solid of the drawing: who it is, what the CAD program reports of its mass properties,
// and the three overall sizes the measurement found. A new record is all empty text and 0.
struct SolidRecord {
  std::string ObjectId;     // the solid's ObjectID as decimal text
  double Size1 = 0;         // drawing units, rounded to 4 decimals; order of the method used
  double Size2 = 0;
  double Size3 = 0;
  std::string Layer;        // layer name
  std::string LayerColor;   // colour number of the solid's layer, as text
  std::string Color;        // the solid's own colour number (256 by layer, 0 by block), as text
  double Volume = 0;        // drawing units cubed, unrounded
  double PrincipalMoment1 = 0;  // the CAD program's principal moments, in its order
  double PrincipalMoment2 = 0;
  double PrincipalMoment3 = 0;
  double MinX = 0;          // world bounding box, drawing units
  double MinY = 0;
  double MinZ = 0;
  double MaxX = 0;
  double MaxY = 0;
  double MaxZ = 0;
  double CentroidX = 0;     // centre of volume, world, drawing units
  double CentroidY = 0;
  double CentroidZ = 0;

  bool operator==(const SolidRecord&) const = default;
};

// The zero-based array of records; element i is the solid the selection set delivered as
// number i + 1.
using SolidRecordArray = std::vector<SolidRecord>;

// The record at `index`, or null when the index lies outside the array (a write there writes
// nothing and the writer goes on).
inline SolidRecord* RecordAt(SolidRecordArray& records, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= records.size()) return nullptr;
  return &records[static_cast<size_t>(index)];
}

// Dimensions the array afresh to indices 0 to upper: upper + 1 new, empty records.
inline void RedimRecords(SolidRecordArray& records, int32_t upper) {
  records.assign(static_cast<size_t>(upper) + 1, SolidRecord{});
}

}  // namespace velmora
