// OknoOProgramme: the about box: the program's name and version, the web-site address and the
// contact addresses.
#pragma once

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
  forms::Label TXT_Sait{*this, "TXT_Sait"};
  forms::Label Label1{*this, "Label1"};
  forms::TextBox Text3{*this, "Text3"};
  forms::Label Label4{*this, "Label4"};
  forms::TextBox Text4{*this, "Text4"};
  forms::Label Label2{*this, "Label2"};
  forms::Label Label3{*this, "Label3"};
  forms::CommandButton Command_Close{*this, "Command_Close"};

  // Shows NameProgram and VersionCaption, as the start-up stored them before loading.
  void Form_Load() override;

 private:
  Component& c_;
};

}  // namespace velmora
