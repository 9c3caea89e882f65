// Named groups of objects ("AcDbGroup") and their collection.
#pragma once

#include <string>
#include <vector>

#include "platform/cad/entity.h"

namespace cad {

class Group : public DbObject {
 public:
  virtual std::string Name() = 0;
  // Objects in the group, deleted ones left out.
  virtual int32_t Count() = 0;
  virtual EntityPtr Item(int32_t index) = 0;
  virtual std::vector<EntityPtr> Items() = 0;
  // Appends the objects (an object already in the group is not added twice). An object of
  // another database or a null reference throws kErrInvalidArgument and appends none.
  virtual void AppendItems(const std::vector<EntityPtr>& objects) = 0;
  virtual void RemoveItems(const std::vector<EntityPtr>& objects) = 0;
};

// Names are compared without regard to case.
class Groups {
 public:
  virtual ~Groups() = default;
  virtual int32_t Count() = 0;
  virtual GroupPtr Item(int32_t index) = 0;
  virtual GroupPtr Item(const std::string& name) = 0;
  virtual std::vector<GroupPtr> Items() = 0;
  // A new empty group; a name in use throws kErrDuplicateKey.
  virtual GroupPtr Add(const std::string& name) = 0;
};

}  // namespace cad
