// OknoOProgramme: the about box: the program's name and version, the web-site address (a click
// opens the site) and the contact addresses. The main window's menu shows it modal with the
// main window disabled; Close enables the main window again.
#pragma once

#include <string>

#include "host/component.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/shape.h"
#include "platform/forms/text_box.h"

namespace velmora {

class OknoOProgramme : public forms::Form {
 public:
  explicit OknoOProgramme(Component& c);

  forms::Image Image1{*this, "Image1"};
  forms::Shape Shape1{*this, "Shape1"};
  forms::Label TXTName{*this, "TXTName"};
  forms::Label TXT_Version{*this, "TXT_Version"};
  // The start page of the Russian-language site.
  forms::Label TXT_Sait{*this, "TXT_Sait"};
  forms::Label Label1{*this, "Label1"};
  forms::TextBox Text3{*this, "Text3"};
  forms::Label Label4{*this, "Label4"};
  forms::TextBox Text4{*this, "Text4"};
  // The notice lines, in English and in Russian.
  forms::Label Label2{*this, "Label2"};
  forms::Label Label3{*this, "Label3"};
  forms::CommandButton Command_Close{*this, "Command_Close"};

  // Shows NameProgram and VersionCaption, as the start-up stored them before loading.
  void Form_Load() override;
  // Enables and repaints the main window, then hides the box (ending its modal show).
  void Command_Close_Click();
  // Opens the address that the label shows.
  void TXT_Sait_Click();

 private:
  void OpenWebsite(forms::Form& window, const std::string& address);

  Component& c_;
};

}  // namespace velmora
