// A multiline text ("AcDbMText", entity type "MTEXT").
#pragma once

#include <string>

#include "platform/cad/entity.h"

namespace cad {

class MText : public Entity {
 public:
  // The contents; "\P" separates paragraphs.
  virtual std::string TextString() = 0;
  virtual void SetTextString(const std::string& text) = 0;
  // The upper-left corner, WCS.
  virtual Point3 InsertionPoint() = 0;
  virtual void SetInsertionPoint(const Point3& point) = 0;
  // Wrapping width, drawing units (0 = no wrapping); a negative width throws
  // kErrInvalidArgument.
  virtual double Width() = 0;
  virtual void SetWidth(double width) = 0;
  // Text height, drawing units; one that is not positive throws kErrInvalidArgument.
  virtual double Height() = 0;
  virtual void SetHeight(double height) = 0;
  virtual std::string StyleName() = 0;
};

}  // namespace cad
