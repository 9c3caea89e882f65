// OknoProcess: the progress window that every long loop shows: the action text as its caption,
// the count done and the total, a bar with a percentage, and Cancel, which sets CancelProcess.
#pragma once

#include <cstdint>
#include <string>

#include "controls/jqw_progress_bar.h"
#include "host/component.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"

namespace velmora {

class OknoProcess : public forms::Form {
 public:
  explicit OknoProcess(Component& c);

  static constexpr double kClientWidth = 8565;
  static constexpr double kClientHeight = 855;

  JQWprogressBar ProgressBar{*this, "ProgressBar"};
  forms::Label TXT_KolVoObrabotano{*this, "TXT_KolVoObrabotano"};
  forms::CommandButton Command_Cancel{*this, "Command_Cancel"};
  forms::Label TXT_KolVoVsego{*this, "TXT_KolVoVsego"};

  // Shows the progress of one step: the action text, the total and the count done; lets
  // pending events run once, which is where a click on Cancel is handled.
  void SubStartProcess(std::string TextDeistvie, int32_t KolVoVsego, int32_t KolVoObrabotano);
  // Hides the window and resets the bar to 0 of 1.
  void SubEndProcess();

  void Form_Load() override;
  void Command_Cancel_Click();

 private:
  Component& c_;
};

}  // namespace velmora
