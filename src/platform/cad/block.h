// A block: model space, a layout's paper space or a block definition; the container of
// entities, in the order they were added; and the drawing's collection of blocks.
#pragma once

#include <string>
#include <vector>

#include "platform/cad/entity.h"

namespace cad {

// Every Add... member puts the new entity on the current layer with colour by layer, at the end
// of the block, and returns it.
class Block : public DbObject {
 public:
  // "*Model_Space", "*Paper_Space", "*Paper_Space0", ... or the block definition's name.
  virtual std::string Name() = 0;
  virtual int32_t Count() = 0;
  // Entity by index 0..Count-1; others throw kErrInvalidArgument.
  virtual EntityPtr Item(int32_t index) = 0;
  // Every entity, in the block's order (a snapshot: changing the block does not change it).
  virtual std::vector<EntityPtr> Items() = 0;
  // The base point of a block definition (WCS of the definition); (0, 0, 0) for the spaces.
  virtual Point3 Origin() = 0;
  // True for model space and the paper spaces, false for block definitions.
  virtual bool IsLayout() = 0;

  // A new line from start to end.
  virtual LinePtr AddLine(const Point3& start, const Point3& end) = 0;
  // A new table with its upper-left corner at `insertion`: `rows` rows (row 0 the title row,
  // row 1 the header row, the rest data rows) of that height and `columns` columns of that
  // width, all cells empty. rows < 2, columns < 1 or a size that is not positive throw
  // kErrInvalidArgument.
  virtual TablePtr AddTable(const Point3& insertion, int32_t rows, int32_t columns,
                            double rowHeight, double columnWidth) = 0;
  // A new multiline text with its upper-left corner at `insertion`, that wrapping width
  // (drawing units; 0 = no wrapping) and text; its height is the current text style's height,
  // or the TEXTSIZE variable (2.5 unless set) when the style's height is 0. A negative width
  // throws kErrInvalidArgument.
  virtual MTextPtr AddMText(const Point3& insertion, double width, const std::string& text) = 0;
  // A new multileader of the current multileader style (CMLEADERSTYLE, "Standard" unless set)
  // with one leader line through `points` (x, y, z triples, WCS): the first point is the arrow
  // head, the last the landing. Gives the new leader line's index in leaderLineIndex (0 for
  // the first). Fewer than two points, or a count that is no multiple of three, throw
  // kErrInvalidArgument.
  virtual MLeaderPtr AddMLeader(const std::vector<double>& points, int32_t& leaderLineIndex) = 0;
  // A new paper-space viewport ("AcDbViewport") centred at `center` (paper units) with that
  // width and height, switched off until Display(true), looking down (direction (0, 0, 1),
  // target (0, 0, 0), no twist) at scale 1, its layers frozen as the layers' ViewportDefault
  // says at this moment. Only a paper space takes viewports (kErrNotSupported elsewhere); a
  // size that is not positive throws kErrInvalidArgument.
  virtual PViewportPtr AddPViewport(const Point3& center, double width, double height) = 0;
  // A new aligned dimension between the two extension-line origins, its dimension line
  // through textPosition, parallel to the line between them. Equal origins throw
  // kErrInvalidArgument.
  virtual DimAlignedPtr AddDimAligned(const Point3& extLine1Point, const Point3& extLine2Point,
                                      const Point3& textPosition) = 0;
  // A new reference to the block definition `name` at `insertion`, with those scale factors
  // and rotation (radians, about Z); its attributes are made from the definition's attribute
  // definitions that are not constant, each with its default text. A name that no block
  // definition has throws kErrKeyNotFound; a zero scale factor kErrInvalidArgument.
  virtual BlockReferencePtr InsertBlock(const Point3& insertion, const std::string& name,
                                        double xScale, double yScale, double zScale,
                                        double rotation) = 0;
  // A new attribute definition ("AcDbAttributeDefinition"): text height, mode (the
  // kAttribute... masks), prompt, insertion point, tag and default text. An empty tag or one
  // with a space, a height that is not positive or a mode outside 0..15 throw
  // kErrInvalidArgument.
  virtual AttributeDefinitionPtr AddAttribute(double height, int32_t mode,
                                              const std::string& prompt, const Point3& insertion,
                                              const std::string& tag,
                                              const std::string& value) = 0;
};

// The drawing's blocks: "*Model_Space", the paper spaces and the block definitions, in that
// order. Names are compared without regard to case.
class Blocks {
 public:
  virtual ~Blocks() = default;
  virtual int32_t Count() = 0;
  // By index (kErrInvalidArgument) or by name (kErrKeyNotFound): Blocks(name).
  virtual BlockPtr Item(int32_t index) = 0;
  virtual BlockPtr Item(const std::string& name) = 0;
  virtual std::vector<BlockPtr> Items() = 0;
  // A new empty block definition with that base point; the existing block of that name when
  // there is one. A name with the characters <>/\":;?*|,=` or empty throws
  // kErrInvalidArgument.
  virtual BlockPtr Add(const Point3& origin, const std::string& name) = 0;
};

}  // namespace cad
