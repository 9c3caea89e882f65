// OknoObnovlenie: the update window. Ten seconds after start-up its timer asks the product's
// Russian-language site for the newest version number and, when that is newer than the
// component's own, shows it modeless with an offer to open the site.
#pragma once

#include <cstdint>
#include <string>

#include "host/component.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/timer.h"

namespace velmora {

class OknoObnovlenie : public forms::Form {
 public:
  explicit OknoObnovlenie(Component& c);

  forms::Frame Frame1{*this, "Frame1"};
  forms::Image Image1{*this, "Image1", &Frame1};
  forms::Label TXT_Vnimanie{*this, "TXT_Vnimanie", &Frame1};
  forms::Label TXT_TextVersia{*this, "TXT_TextVersia", &Frame1};
  // The version text received.
  forms::Label TXTVersia{*this, "TXTVersia", &Frame1};
  forms::Label TXT_Open{*this, "TXT_Open", &Frame1};
  forms::CommandButton Command_Open{*this, "Command_Open", &Frame1};
  forms::CommandButton Command_Close{*this, "Command_Close", &Frame1};
  forms::Timer Timer1{*this, "Timer1", &Frame1};

  // The timer's ticks since SubFormStart.
  int32_t TickCount = 0;

  // Starts the countdown: one tick a second; the check comes at the tenth.
  void SubFormStart();
  // One tick: at the tenth the timer stops for good, and the check runs when the settings
  // dialog's Check_ProverkaObnovlenia is ticked.
  void Timer1_Timer();
  // Fetches the version file and shows the window when it names a newer version.
  void SubProverkaNaSaite();
  // Opens the start page of the site of LangPrograma, then hides the window.
  void Command_Open_Click();
  void Command_Close_Click();
  // Opens the address through the shell with `window` as owner; the shell's result.
  int32_t OpenUrl(forms::Form& window, const std::string& address);

 private:
  Component& c_;
};

}  // namespace velmora
