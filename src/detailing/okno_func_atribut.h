// OknoFuncAtribut: the block-attribute replacement window. A run writes new values into the
// attributes of the block references of the model layout, by the rules of the list file
// RAtribut.ini: a block that carries the tag "Attribute 1" gets the new value in its attribute
// "Attribute 2". While the component runs, closing the window only hides it. Controls are
// public.
#pragma once

#include <cstdint>
#include <vector>

#include "controls/jqw_progress_bar_mini.h"
#include "host/atribut_zamena_rec.h"
#include "host/component.h"
#include "platform/cad/attribute.h"
#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"

namespace velmora {

class OknoFuncAtribut : public forms::Form {
 public:
  explicit OknoFuncAtribut(Component& c);

  forms::Frame Frame_ZamenaAtribut{*this, "Frame_ZamenaAtribut"};
  // Ticked: a run writes the values; cleared, it only counts the block references.
  forms::CheckBox Check_ZamenaAtribut{*this, "Check_ZamenaAtribut", &Frame_ZamenaAtribut};
  // The rule, and an example list line.
  forms::Label TXT_ZamenaAtribut1{*this, "TXT_ZamenaAtribut1", &Frame_ZamenaAtribut};
  forms::Label TXT_ZamenaAtribut2{*this, "TXT_ZamenaAtribut2", &Frame_ZamenaAtribut};
  forms::CommandButton Command_ListAtribut{*this, "Command_ListAtribut", &Frame_ZamenaAtribut};
  forms::Label TXT_Razdelitel{*this, "TXT_Razdelitel", &Frame_ZamenaAtribut};
  // The field separator of the list file, matched without regard to case.
  forms::TextBox Text_Razdelitel{*this, "Text_Razdelitel", &Frame_ZamenaAtribut};
  // Block references handled so far out of those selected.
  ::velmora::JQWprogressBarMini JQWprogressBarMini{*this, "JQWprogressBarMini"};
  forms::CommandButton Command_Start{*this, "Command_Start"};

  // The rules of the last read: FindValueAtribute the tag a block must carry, NameAtribute the
  // tag that receives NewValue.
  std::vector<AtributZamenaRec> RAtributList;

  // ---- event handlers; Form_Load does nothing
  void Command_Start_Click();
  void Command_ListAtribut_Click();
  void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override;

  // One run: reads the list, connects, makes "Model" the active layout and replaces.
  void StartAtributZamena();
  // Reads the list file into RAtributList; false when the file is missing.
  bool ReadAtributZamenaList();
  // The replacement over every block reference with attributes of the model layout.
  void ReplaceBlockAtributes();

 private:
  Component& c_;
};

// The replacement rule on one list of attributes: for each attribute A whose tag is some
// entry's FindValueAtribute, the first attribute of the same list tagged with that entry's
// NameAtribute gets its NewValue; the first entry that writes ends A's scan. Tags compare
// without regard to case; a failing call on one attribute is skipped.
void ReplaceInAttributeList(const std::vector<cad::AttributePtr>& attributes,
                            const std::vector<AtributZamenaRec>& rules);

}  // namespace velmora
