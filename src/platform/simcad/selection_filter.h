// Selection filters: the parallel arrays of group codes and values parsed into a tree of
// grouping operators and tests, evaluated per entity.
#pragma once

#include <memory>

#include "platform/cad/selection_set.h"

namespace simcad {

class EntityBase;

class SelectionFilter {
 public:
  // Parses the filter; throws kErrInvalidArgument for arrays of different lengths, unbalanced
  // or misused grouping operators and unknown group codes.
  explicit SelectionFilter(const cad::Filter& filter);
  ~SelectionFilter();
  SelectionFilter(SelectionFilter&&) noexcept;

  bool Matches(const EntityBase& entity) const;

  struct Node;

 private:
  std::unique_ptr<Node> root_;
};

}  // namespace simcad
