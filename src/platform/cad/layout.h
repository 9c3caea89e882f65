// Layouts ("AcDbLayout"): the model layout "Model" and the paper layouts, each with its space.
#pragma once

#include <string>
#include <vector>

#include "platform/cad/entity.h"

namespace cad {

class Layout : public DbObject {
 public:
  virtual std::string Name() = 0;
  // True for "Model".
  virtual bool ModelType() = 0;
  // The layout's space: model space for "Model", the layout's own paper space otherwise.
  virtual BlockPtr Block() = 0;
};

// Names are compared without regard to case; "Model" is always the first.
class Layouts {
 public:
  virtual ~Layouts() = default;
  virtual int32_t Count() = 0;
  // By index (kErrInvalidArgument) or by name (kErrKeyNotFound).
  virtual LayoutPtr Item(int32_t index) = 0;
  virtual LayoutPtr Item(const std::string& name) = 0;
  virtual std::vector<LayoutPtr> Items() = 0;
  // A new paper layout with an empty paper space; a name in use throws kErrDuplicateKey.
  virtual LayoutPtr Add(const std::string& name) = 0;
};

}  // namespace cad
