// The CAD program as an automation server: the registry of running programs by program
// identifier (Automation) and the application object.
#pragma once

#include <string>

#include "platform/cad/preferences.h"
#include "platform/cad/types.h"

namespace cad {

class Application {
 public:
  virtual ~Application() = default;
  virtual bool Visible() = 0;
  virtual void SetVisible(bool visible) = 0;
  // The drawing that is current in the program; none open throws kErrFail.
  virtual DocumentPtr ActiveDocument() = 0;
  // The program's version text, e.g. "24.1s (LMS Tech)"; its first two characters are the
  // major version.
  virtual std::string Version() = 0;
  // The title of the program's main window.
  virtual std::string Caption() = 0;
  // An object of the program by its identifier. "ObjectDBX.AxDbDocument", with or without
  // "." and the major version (as the program has it registered), gives a new empty side
  // database; another identifier throws runtime::kErrCannotCreateObject.
  virtual DatabasePtr GetInterfaceObject(const std::string& progId) = 0;
  // Zooms the active viewport to the rectangle of the two corners (WCS).
  virtual void ZoomWindow(const Point3& lowerLeft, const Point3& upperRight) = 0;
  // Zooms the current view to the extents of what is drawn in it (the active paper-space
  // viewport's view while MSpace is true, unless its display is locked); recorded.
  virtual void ZoomExtents() = 0;
  // Preferences.Display.LayoutCreateViewport; changes are recorded.
  virtual cad::Preferences& Preferences() = 0;
};

// "Get the running automation object" and "create a new automation object" by program
// identifier ("AutoCAD.Application", ...), compared without regard to case.
class Automation {
 public:
  virtual ~Automation() = default;
  // The running program registered under progId; none running throws
  // runtime::kErrCannotCreateObject (429).
  virtual ApplicationPtr GetObject(const std::string& progId) = 0;
  // Starts the program registered under progId and returns it (hidden, with one new drawing);
  // an unknown identifier or a program that fails to start throws
  // runtime::kErrCannotCreateObject.
  virtual ApplicationPtr CreateObject(const std::string& progId) = 0;
};

}  // namespace cad
