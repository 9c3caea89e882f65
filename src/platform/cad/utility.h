// The document's Utility: the prompts at which the user answers, and small computations.
#pragma once

#include <optional>
#include <string>

#include "platform/cad/entity.h"

namespace cad {

// What GetEntity returns: the picked object and the point where it was picked (WCS).
struct EntityPick {
  EntityPtr object;
  Point3 pickedPoint{};
};

class Utility {
 public:
  virtual ~Utility() = default;
  // Asks the user for a point (WCS), rubber-banding from `base` when one is given. Esc throws
  // runtime::kErrUserCancelled; the CAD program may also fail with another number (for
  // instance runtime::kErrUnexpected when it is busy).
  virtual Point3 GetPoint(const std::optional<Point3>& base, const std::string& prompt) = 0;
  // Asks for the opposite corner of a rectangle from `base`; fails as GetPoint.
  virtual Point3 GetCorner(const Point3& base, const std::string& prompt) = 0;
  // Asks the user to pick one object; Esc or a pick in empty space throws kErrUserCancelled.
  virtual EntityPick GetEntity(const std::string& prompt) = 0;
  // The angle in radians, 0 <= angle < 2 pi, from the X axis of the current UCS to the line
  // from p1 to p2 (both WCS), counter-clockwise about the UCS Z axis. Equal points give 0.
  virtual double AngleFromXAxis(const Point3& p1, const Point3& p2) = 0;
  // The point (displacement false) or vector (true) in the coordinate system `to`, given in
  // `from`: kCoordWorld, kCoordUcs, kCoordDisplay (DCS of the current view: the model
  // layout's view, the active paper-space viewport's while MSpace is true, paper space itself
  // in paper space) or kCoordPaperDisplay (the sheet; in a paper layout only). Between DCS and
  // the sheet with MSpace true: sheet = viewport centre + CustomScale * (DCS - view centre),
  // z scaled too; in paper space both are the sheet's coordinates. kCoordPaperDisplay in the
  // model layout, another code, or kCoordPaperDisplay with kCoordWorld or kCoordUcs throws
  // kErrInvalidArgument.
  virtual Point3 TranslateCoordinates(const Point3& point, int32_t from, int32_t to,
                                      bool displacement) = 0;
  // Writes a message to the command line.
  virtual void Prompt(const std::string& message) = 0;
};

}  // namespace cad
