// User coordinate systems ("AcDbUCSTableRecord") and their collection.
#pragma once

#include <string>
#include <vector>

#include "platform/cad/entity.h"

namespace cad {

class Ucs : public DbObject {
 public:
  virtual std::string Name() = 0;
  // Origin in WCS. Setting it keeps the axes' directions.
  virtual Point3 Origin() = 0;
  virtual void SetOrigin(const Point3& origin) = 0;
  // Unit X and Y axis vectors in WCS.
  virtual Point3 XVector() = 0;
  virtual Point3 YVector() = 0;
  // The UCS -> WCS matrix: columns 0, 1, 2 hold the unit X, Y, Z axes, column 3 the origin,
  // row 3 is (0, 0, 0, 1).
  virtual Matrix4 GetUCSMatrix() = 0;
};

// Names are compared without regard to case.
class UserCoordinateSystems {
 public:
  virtual ~UserCoordinateSystems() = default;
  virtual int32_t Count() = 0;
  virtual UcsPtr Item(int32_t index) = 0;
  virtual UcsPtr Item(const std::string& name) = 0;
  virtual std::vector<UcsPtr> Items() = 0;
  // A UCS with that origin whose X axis points from the origin to xAxisPoint and whose XY
  // plane holds yAxisPoint: X = normalised (xAxisPoint - origin), Y = (yAxisPoint - origin)
  // less its X component, normalised, Z = X x Y. A name in use is redefined: the existing
  // object takes the new axes and is returned. Points that span no plane throw
  // kErrInvalidArgument.
  virtual UcsPtr Add(const Point3& origin, const Point3& xAxisPoint, const Point3& yAxisPoint,
                     const std::string& name) = 0;
};

}  // namespace cad
