// OknoDetailing: the detailing dialog, which prepares detail sheets. While the component runs,
// closing it only hides it.
#pragma once

#include <cstdint>

#include "host/component.h"
#include "platform/forms/check_box.h"
#include "platform/forms/form.h"

namespace velmora {

class OknoDetailing : public forms::Form {
 public:
  explicit OknoDetailing(Component& c);

  // Ticked: the dialog saves its settings when it is closed.
  forms::CheckBox Check_AutoSave{*this, "Check_AutoSave"};

  void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override;

 private:
  Component& c_;
};

}  // namespace velmora
