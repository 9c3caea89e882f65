// Okno_News: the news window. Five seconds after start-up its timer fetches the news text of
// the product's site and, when the user has not marked that very text as read, shows it modal.
// The text marked as read is kept in "News.ini" in the settings folder. While the component
// runs, closing the window only hides it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/component.h"
#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/text_box.h"
#include "platform/forms/timer.h"

namespace velmora {

class Okno_News : public forms::Form {
 public:
  explicit Okno_News(Component& c);

  // The news text; multi-line and editable.
  forms::TextBox Text_News{*this, "Text_News"};
  // Ticked: Ok remembers the news as read.
  forms::CheckBox Check_AplyNews{*this, "Check_AplyNews"};
  forms::CommandButton Command_Ok{*this, "Command_Ok"};
  forms::CommandButton Command_Open{*this, "Command_Open"};
  forms::Timer Timer1{*this, "Timer1"};

  // The timer's ticks since SubFormStart.
  int32_t TickCount = 0;

  // Starts the countdown: one tick a second; the check comes at the fifth.
  void SubFormStart();
  void Timer1_Timer();
  // UTF-8 bytes as text: ill-formed sequences become U+FFFD, a byte-order mark stays as the
  // first character; no bytes give "".
  std::string Utf8ToUnicode(const std::vector<uint8_t>& Bytes);
  // Hides the window; with Check_AplyNews ticked, remembers the news fetched as read.
  void Command_Ok_Click();
  // Opens the start page of the site of LangPrograma, then hides the window.
  void Command_Open_Click();
  void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override;

  // "News.ini" in the settings folder; empty while the settings folder is not known.
  std::string NewsIniPath() const;

 private:
  // Fetches the news, and shows it when it is not the text remembered as read.
  void CheckNews();

  Component& c_;
  // The news text last fetched, which Ok remembers (not what the box holds by then).
  std::string fetchedNews_;
};

}  // namespace velmora
