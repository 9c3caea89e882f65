// An aligned dimension ("AcDbAlignedDimension", entity type "DIMENSION").
#pragma once

#include <string>

#include "platform/cad/entity.h"

namespace cad {

class DimAligned : public Entity {
 public:
  // The two extension-line origins and the point the dimension line passes through, WCS.
  virtual Point3 ExtLine1Point() = 0;
  virtual Point3 ExtLine2Point() = 0;
  virtual Point3 TextPosition() = 0;
  // The measured distance between the extension-line origins, drawing units.
  virtual double Measurement() = 0;
  // The dimension style, DIMSTYLE when it was made ("Standard" unless set).
  virtual std::string StyleName() = 0;
};

}  // namespace cad
