// A block reference ("AcDbBlockReference", entity type "INSERT"; a multiple insert is
// "AcDbMInsertBlock" and passes the same filter).
#pragma once

#include <string>
#include <vector>

#include "platform/cad/attribute.h"

namespace cad {

class BlockReference : public Entity {
 public:
  // The name of the block definition it shows (an anonymous "*U..." for a changed dynamic
  // block).
  virtual std::string Name() = 0;
  // The name of the block the user inserted: the dynamic block's own name for an anonymous
  // block that has one, else Name().
  virtual std::string EffectiveName() = 0;
  // Insertion point, WCS.
  virtual Point3 InsertionPoint() = 0;
  virtual void SetInsertionPoint(const Point3& point) = 0;
  // Rotation about Z, radians.
  virtual double Rotation() = 0;
  virtual double XScaleFactor() = 0;
  virtual double YScaleFactor() = 0;
  virtual double ZScaleFactor() = 0;
  // True when the reference carries attributes of its own (GetAttributes is not empty).
  virtual bool HasAttributes() = 0;
  // The reference's own attributes ("AcDbAttribute"), in the order of the definition's
  // attribute definitions; empty when it has none. Writing their TextString changes this
  // reference only.
  virtual std::vector<AttributePtr> GetAttributes() = 0;
  // The constant attribute definitions of its block ("AcDbAttributeDefinition"), in the
  // definition's order; empty when there are none. Their TextString is the definition's: writing
  // it changes what every reference of the block shows.
  virtual std::vector<AttributePtr> GetConstantAttributes() = 0;
};

}  // namespace cad
