// OknoLang: the language choice. Not loaded at start-up: ShowOknoLang loads it and shows it
// modal; OK stores the chosen name in Lang.ini, which takes effect at the next start. Its texts
// are fixed and never come from a language file.
#pragma once

#include "host/component.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"

namespace velmora {

class OknoLang : public forms::Form {
 public:
  explicit OknoLang(Component& c);

  forms::Label Label1{*this, "Label1"};
  // The language names of Lang.ini; its text is the choice that OK stores.
  forms::ComboBox Combo_Lang{*this, "Combo_Lang"};
  forms::CommandButton Command_Ok{*this, "Command_Ok"};

  void Form_Load() override;
  void Command_Ok_Click();

 private:
  Component& c_;
};

}  // namespace velmora
