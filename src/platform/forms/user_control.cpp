// UserControl: the lifecycle events and the container's services.
#include "platform/forms/user_control.h"

#include "platform/forms/form.h"

namespace forms {

UserControl::UserControl(Form& form, std::string name, Control* container, int16_t index)
    : ContainerControl(form, std::move(name), container, index), font_(form.FormFont()) {}

AmbientProperties UserControl::Ambient() const {
  AmbientProperties ambient;
  ambient.font = Parent().FormFont();
  ambient.displayName = InArray() ? Name() + "(" + std::to_string(Index()) + ")" : Name();
  return ambient;
}

void UserControl::Refresh() {
  Control::Refresh();
  UserControl_Paint();
}

void UserControl::AfterLoad() {
  if (saved_) {
    UserControl_ReadProperties(design_);
  } else {
    UserControl_InitProperties();
  }
  UserControl_Resize();
}

void UserControl::BeforeUnload() { UserControl_Terminate(); }

void UserControl::Resized() {
  if (Parent().IsLoaded()) UserControl_Resize();
}

}  // namespace forms
