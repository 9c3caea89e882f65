// Attributes: the tagged texts of a block reference ("AcDbAttribute") and the attribute
// definitions of a block definition ("AcDbAttributeDefinition") they are made from.
#pragma once

#include <string>

#include "platform/cad/entity.h"

namespace cad {

// What both kinds answer. Tags are kept as given; callers compare them without regard to case.
class Attribute : public Entity {
 public:
  virtual std::string TagString() = 0;
  // An empty tag or one with a space throws kErrInvalidArgument.
  virtual void SetTagString(const std::string& tag) = 0;
  // The value: of a reference's attribute its own text; of a definition its default text
  // (for a constant definition the value every reference shows).
  virtual std::string TextString() = 0;
  virtual void SetTextString(const std::string& text) = 0;
  virtual Point3 InsertionPoint() = 0;
  // Text height, drawing units.
  virtual double Height() = 0;
};

class AttributeDefinition : public Attribute {
 public:
  virtual std::string PromptString() = 0;
  // The kAttribute... masks.
  virtual int32_t Mode() = 0;
  // True when the mode holds kAttributeConstant: references show the definition's text and
  // carry no attribute of their own for it.
  virtual bool Constant() = 0;
};

}  // namespace cad
