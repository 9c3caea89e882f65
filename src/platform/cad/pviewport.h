// A floating viewport of a paper layout ("AcDbViewport", entity type "VIEWPORT"): a rectangle
// of paper space through which model space is seen, with its own view.
#pragma once

#include "platform/cad/entity.h"

namespace cad {

// The view: model space seen along -Direction towards Target, turned by TwistAngle, scaled by
// CustomScale (paper units per model unit), the view's centre (in the view's display
// coordinates, relative to Target) at the viewport's Center. Display coordinates (DCS) of the
// view: origin Target, Z along Direction, X and Y from the arbitrary-axis rule of the CAD
// programs (X = world Y x Z when Z is within 1/64 of world Z in x and y, else world Z x Z;
// Y = Z x X), then X and Y turned clockwise about Z by TwistAngle (the drawing turns
// counter-clockwise on the sheet). Changes take effect at once; Update redraws.
class PViewport : public Entity {
 public:
  // Centre on the sheet (paper space), width and height, paper units. A size that is not
  // positive throws kErrInvalidArgument.
  virtual Point3 Center() = 0;
  virtual void SetCenter(const Point3& center) = 0;
  virtual double Width() = 0;
  virtual void SetWidth(double width) = 0;
  virtual double Height() = 0;
  virtual void SetHeight(double height) = 0;
  // View direction: from the target towards the camera, WCS. A zero vector throws
  // kErrInvalidArgument.
  virtual Point3 Direction() = 0;
  virtual void SetDirection(const Point3& direction) = 0;
  // The target point, WCS.
  virtual Point3 Target() = 0;
  virtual void SetTarget(const Point3& target) = 0;
  // Twist of the view, radians, counter-clockwise.
  virtual double TwistAngle() = 0;
  virtual void SetTwistAngle(double angle) = 0;
  // Paper units per model unit; setting it makes StandardScale kVpCustomScale. One that is not
  // positive throws kErrInvalidArgument.
  virtual double CustomScale() = 0;
  virtual void SetCustomScale(double scale) = 0;
  // kVpScaleToFit, kVpCustomScale or a preset of types.h; a preset sets CustomScale to its
  // ratio, kVpScaleToFit and kVpCustomScale keep it. Another number throws kErrInvalidArgument.
  virtual int32_t StandardScale() = 0;
  virtual void SetStandardScale(int32_t scale) = 0;
  // While locked, the view is not changed by zooming (ZoomExtents, ZoomWindow) inside it.
  virtual bool DisplayLocked() = 0;
  virtual void SetDisplayLocked(bool locked) = 0;
  // Switches the viewport on (true) or off (false); ViewportOn gives the state.
  virtual void Display(bool on) = 0;
  virtual bool ViewportOn() = 0;
  // Redraws the viewport (recorded).
  virtual void Update() = 0;
};

}  // namespace cad
