// A block: model space, a layout's paper space or a block definition; the container of
// entities, in the order they were added.
#pragma once

#include <string>
#include <vector>

#include "platform/cad/entity.h"

namespace cad {

class Block : public DbObject {
 public:
  // "*Model_Space", "*Paper_Space", "*Paper_Space0", ... or the block definition's name.
  virtual std::string Name() = 0;
  virtual int32_t Count() = 0;
  // Entity by index 0..Count-1; others throw kErrInvalidArgument.
  virtual EntityPtr Item(int32_t index) = 0;
  // Every entity, in the block's order (a snapshot: changing the block does not change it).
  virtual std::vector<EntityPtr> Items() = 0;
  // A new line from start to end on the current layer, colour by layer.
  virtual LinePtr AddLine(const Point3& start, const Point3& end) = 0;
  // A new table with its upper-left corner at `insertion`: `rows` rows (row 0 the title row,
  // row 1 the header row, the rest data rows) of that height and `columns` columns of that
  // width, all cells empty. rows < 2, columns < 1 or a size that is not positive throw
  // kErrInvalidArgument.
  virtual TablePtr AddTable(const Point3& insertion, int32_t rows, int32_t columns,
                            double rowHeight, double columnWidth) = 0;
};

}  // namespace cad
