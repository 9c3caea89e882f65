// MenuItem: the menu tree and a person's click on an item.
#include "platform/forms/menu_item.h"

#include "platform/forms/form.h"

namespace forms {

MenuItem::MenuItem(Form& form, std::string name, MenuItem* parent, int16_t index)
    : Control(form, std::move(name), nullptr, index), parentItem_(parent) {
  if (parentItem_ != nullptr) parentItem_->items_.push_back(this);
}

bool MenuItem::Click() {
  if (Separator() || !Parent().TakesInput()) return false;
  for (const MenuItem* m = this; m != nullptr; m = m->parentItem_) {
    if (!m->Visible() || !m->Enabled()) return false;
  }
  if (onClick) onClick();
  return true;
}

}  // namespace forms
