// UserControl: the base of a control class defined outside the forms runtime (a progress bar,
// a Unicode text box). It has a host window of its own and gets the container's services.
//
// Order of events:
//   window loads   UserControl_ReadProperties(bag) when the window's design holds a bag for the
//                  control, else UserControl_InitProperties; then UserControl_Resize
//   size changes   UserControl_Resize
//   Refresh        UserControl_Paint
//   SaveDesign     UserControl_WriteProperties(bag) into the window's design
//   window unloads UserControl_Terminate, then the host window is destroyed
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/font.h"
#include "platform/forms/property_bag.h"

namespace forms {

// What the container tells the control about itself.
struct AmbientProperties {
  Font font;
  int32_t foreColor = 0x80000008;  // the system's window-text colour
  int32_t backColor = 0x80000005;  // the system's window colour
  std::string displayName;         // the control's name in its window
  bool userMode = true;            // run time, not design time
};

class UserControl : public ContainerControl {
 public:
  UserControl(Form& form, std::string name, Control* container = nullptr, int16_t index = -1);

  // ---- lifecycle, overridden by the control class
  virtual void UserControl_InitProperties() {}
  virtual void UserControl_ReadProperties(PropertyBag& PropBag) { static_cast<void>(PropBag); }
  virtual void UserControl_WriteProperties(PropertyBag& PropBag) { static_cast<void>(PropBag); }
  virtual void UserControl_Resize() {}
  virtual void UserControl_Paint() {}
  virtual void UserControl_Terminate() {}

  // ---- container services
  AmbientProperties Ambient() const;
  // Tells the container that a property changed, so that it saves the control again.
  void PropertyChanged(std::string_view name) { changed_.emplace_back(name); }
  const std::vector<std::string>& ChangedProperties() const { return changed_; }
  // The control's own font and appearance (0 flat, 1 3D).
  const Font& HostFont() const { return font_; }
  void SetHostFont(Font font) { font_ = std::move(font); }
  int16_t Appearance() const { return appearance_; }
  void SetAppearance(int16_t appearance) { appearance_ = appearance; }
  // The stored design of the control (what ReadProperties gets at the next load).
  PropertyBag& Design() { return design_; }
  void SaveDesign() {
    UserControl_WriteProperties(design_);
    saved_ = true;
  }

  void Refresh() override;
  void AfterLoad() override;
  void BeforeUnload() override;

 protected:
  void Resized() override;

 private:
  Font font_;
  int16_t appearance_ = 1;
  PropertyBag design_;
  bool saved_ = false;  // the design holds the control: its next load reads the bag
  std::vector<std::string> changed_;
};

}  // namespace forms
