// Named selection sets of a document, their selection modes and the filters they apply.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/cad/entity.h"
#include "platform/runtime/variant.h"

namespace cad {

// A selection filter: two parallel arrays of group codes and values, as the automation layer
// passes them. Empty arrays select without a filter. The codes understood: -4 with "<AND",
// "AND>", "<OR", "OR>", "<XOR", "XOR>", "<NOT", "NOT>" (balanced); 0 entity type ("3DSOLID",
// "LINE", "REGION", "ACAD_TABLE", "INSERT" (block references and multiple inserts),
// "MULTILEADER", "MTEXT", "DIMENSION", "VIEWPORT", "ATTDEF"; without regard to case); 8 layer
// name; 410 layout name; 62 colour number; 66 attributes follow (1 for a block reference with
// attributes of its own, 0 for every other entity); 67 space (0 model, 1 paper). Text values
// are wild-card patterns ("#", "@", ".", "*", "?", "~", "[...]", "[~...]", "-", "," between
// alternatives, "`" escaping the next character), matched without regard to case. A value of
// the wrong type for its code (an integer for code 0) matches nothing and is no error.
// Arrays of different lengths, unbalanced groups or an unknown code throw kErrInvalidArgument.
struct Filter {
  std::vector<int16_t> codes;
  std::vector<runtime::Variant> values;
};

class SelectionSet {
 public:
  virtual ~SelectionSet() = default;
  virtual std::string Name() = 0;
  virtual int32_t Count() = 0;
  // By index 0..Count-1; others throw kErrInvalidArgument.
  virtual EntityPtr Item(int32_t index) = 0;
  // In selection order; objects deleted since are left out.
  virtual std::vector<EntityPtr> Items() = 0;
  // Adds the objects that pass `filter` to the set, by mode: kSelectAll (both points absent)
  // every object of the drawing in every layout; kSelectCrossing and kSelectWindow (both
  // points given, WCS) the objects of the current space (the active layout's, or model space
  // while MSpace is true in a paper layout) whose extents, seen in the current view (its
  // display coordinates, ignoring depth), meet, or lie inside, the rectangle of the two points
  // seen the same way; in a plan view that is the plan (x, y) rectangle. Hidden objects and objects on layers that are off
  // or frozen are not selected by the window modes. Another mode or a missing point throws
  // kErrInvalidArgument.
  virtual void Select(int32_t mode, const std::optional<Point3>& p1,
                      const std::optional<Point3>& p2, const Filter& filter) = 0;
  // The user picks objects in the CAD program, ending with Enter; those that pass the filter
  // are added. Nothing picked adds nothing and is no error; a cancel throws kErrUserCancelled.
  virtual void SelectOnScreen(const Filter& filter) = 0;
  // Adds these objects (once each).
  virtual void AddItems(const std::vector<EntityPtr>& objects) = 0;
  // Empties the set; the objects stay in the drawing.
  virtual void Clear() = 0;
  // Removes the set from the document; later member calls throw kErrObjectErased.
  virtual void Delete() = 0;
};

// Names are compared without regard to case.
class SelectionSets {
 public:
  virtual ~SelectionSets() = default;
  virtual int32_t Count() = 0;
  virtual SelectionSetPtr Item(int32_t index) = 0;
  virtual SelectionSetPtr Item(const std::string& name) = 0;
  virtual std::vector<SelectionSetPtr> Items() = 0;
  // A new empty set; a name in use throws kErrDuplicateKey.
  virtual SelectionSetPtr Add(const std::string& name) = 0;
};

}  // namespace cad
