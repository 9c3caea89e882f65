// Multileaders ("AcDbMLeader", entity type "MULTILEADER") and their styles
// ("AcDbMLeaderStyle", the items of the dictionary "ACAD_MLEADERSTYLE").
#pragma once

#include <string>
#include <vector>

#include "platform/cad/entity.h"

namespace cad {

// A multileader: leader lines from arrow heads to a landing, and its content, an MText or a
// block (with values for the block's attribute definitions).
class MLeader : public Entity {
 public:
  // kContentNone, kContentBlock or kContentMText; another value throws kErrInvalidArgument.
  virtual int32_t ContentType() = 0;
  virtual void SetContentType(int32_t type) = 0;
  // The MText content's text; of a leader whose content is not MText, TextString gives "" and
  // SetTextString throws kErrInvalidArgument (the text is kept nowhere).
  virtual std::string TextString() = 0;
  virtual void SetTextString(const std::string& text) = 0;
  // The content block's name ("" when none). Setting a name that no block definition has
  // throws kErrKeyNotFound; setting another block than the current one resets the attribute
  // values to the definitions' default texts.
  virtual std::string ContentBlockName() = 0;
  virtual void SetContentBlockName(const std::string& name) = 0;
  // The value of the content block's attribute whose definition has that id (the ObjectID of
  // an "AcDbAttributeDefinition" of Blocks(ContentBlockName())); its default text until set.
  // An id that names no attribute definition of the content block throws
  // kErrInvalidArgument.
  virtual std::string GetBlockAttributeValue(ObjectId attributeDefinitionId) = 0;
  virtual void SetBlockAttributeValue(ObjectId attributeDefinitionId,
                                      const std::string& value) = 0;
  // The multileader style's name (styleName in the automation layer). Setting a name that
  // the dictionary "ACAD_MLEADERSTYLE" has no style of throws kErrKeyNotFound; otherwise the
  // leader takes the style's content type and content block (and the block's default
  // attribute values when the block changes); its text stays.
  virtual std::string StyleName() = 0;
  virtual void SetStyleName(const std::string& name) = 0;
  // The number of leader lines and a line's vertices (WCS, arrow head first, landing last).
  // A line index outside 0..LeaderLineCount-1 throws kErrInvalidArgument.
  virtual int32_t LeaderLineCount() = 0;
  virtual std::vector<Point3> GetLeaderLineVertices(int32_t leaderLineIndex) = 0;
  // The direction of the dogleg of leader cluster `leaderIndex` (0 for the first), from the
  // landing towards the content; (1, 0, 0) for a new leader. A zero vector or an index
  // outside the clusters throws kErrInvalidArgument.
  virtual Point3 GetDoglegDirection(int32_t leaderIndex) = 0;
  virtual void SetDoglegDirection(int32_t leaderIndex, const Point3& direction) = 0;
  // Redraws the leader (recorded).
  virtual void Update() = 0;
};

class MLeaderStyle : public DbObject {
 public:
  virtual std::string Name() = 0;
  // kContentBlock, kContentMText or kContentNone.
  virtual int32_t ContentType() = 0;
  // The content block's name for block content ("" when none).
  virtual std::string Block() = 0;
  // Text height of MText content, drawing units.
  virtual double TextHeight() = 0;
};

}  // namespace cad
