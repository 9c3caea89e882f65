// MenuItem: an item of a window's menu bar or of a submenu; a caption of "-" makes it a
// separator, which a person cannot click.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/forms/control.h"

namespace forms {

class MenuItem : public Control {
 public:
  // parent: the menu item whose submenu holds it, or nullptr for the menu bar.
  MenuItem(Form& form, std::string name, MenuItem* parent = nullptr, int16_t index = -1);
  bool Windowed() const override { return false; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { caption_ = std::move(caption); }
  bool Separator() const { return caption_ == "-"; }
  bool Checked() const { return checked_; }
  void SetChecked(bool checked) { checked_ = checked; }
  MenuItem* ParentItem() const { return parentItem_; }
  const std::vector<MenuItem*>& Items() const { return items_; }

  std::function<void()> onClick;
  // A person clicks it: false for a separator, or when it or a parent item is disabled or
  // hidden, or its window cannot take input.
  bool Click();

 private:
  std::string caption_;
  bool checked_ = false;
  MenuItem* parentItem_;
  std::vector<MenuItem*> items_;
};

}  // namespace forms
