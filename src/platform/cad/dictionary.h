// The drawing's named-object dictionaries ("AcDbDictionary") and their collection.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/cad/entity.h"

namespace cad {

// A dictionary of named objects, in the order they were added; names are compared without
// regard to case. "ACAD_MLEADERSTYLE" holds the multileader styles (MLeaderStyle), "Standard"
// always among them.
class Dictionary : public DbObject {
 public:
  virtual std::string Name() = 0;
  virtual int32_t Count() = 0;
  // By index 0..Count-1 (kErrInvalidArgument otherwise) or by key (kErrKeyNotFound).
  virtual std::shared_ptr<DbObject> Item(int32_t index) = 0;
  virtual std::shared_ptr<DbObject> Item(const std::string& key) = 0;
  virtual std::vector<std::shared_ptr<DbObject>> Items() = 0;
};

// Dictionaries(name): "ACAD_MLEADERSTYLE" always exists; another name throws kErrKeyNotFound.
class Dictionaries {
 public:
  virtual ~Dictionaries() = default;
  virtual int32_t Count() = 0;
  virtual DictionaryPtr Item(int32_t index) = 0;
  virtual DictionaryPtr Item(const std::string& name) = 0;
  virtual std::vector<DictionaryPtr> Items() = 0;
};

}  // namespace cad
