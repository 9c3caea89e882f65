// The program's preferences, as far as the system sets them (Preferences.Display).
#pragma once

namespace cad {

class PreferencesDisplay {
 public:
  virtual ~PreferencesDisplay() = default;
  // Whether a paper layout gets a viewport of its own the first time it is made active
  // (true unless set). The value when the layout is first activated counts.
  virtual bool LayoutCreateViewport() = 0;
  virtual void SetLayoutCreateViewport(bool create) = 0;
};

class Preferences {
 public:
  virtual ~Preferences() = default;
  virtual PreferencesDisplay& Display() = 0;
};

}  // namespace cad
