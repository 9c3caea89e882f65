// The model-space viewport of the model layout ("AcDbViewportTableRecord", ActiveViewport).
#pragma once

#include "platform/cad/entity.h"

namespace cad {

// Changes to a viewport object take effect on screen (and in the system variables VIEWDIR,
// VIEWCTR) only when the object is assigned to the document's ActiveViewport again.
class Viewport : public DbObject {
 public:
  virtual std::string Name() = 0;
  // View direction: from the target towards the camera, WCS; (0, 0, 1) is the plan view.
  // A zero vector throws kErrInvalidArgument.
  virtual Point3 Direction() = 0;
  virtual void SetDirection(const Point3& direction) = 0;
  // Centre of the view in WCS and its height, drawing units.
  virtual Point3 Center() = 0;
  virtual void SetCenter(const Point3& center) = 0;
  virtual double Height() = 0;
  virtual void SetHeight(double height) = 0;
};

}  // namespace cad
