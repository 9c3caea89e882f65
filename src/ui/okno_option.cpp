// OknoOption: the settings dialog's design: size, texts and states.
#include "ui/okno_option.h"

#include "platform/forms/runtime.h"
#include "ui/window_texts.h"

namespace velmora {

namespace {
// A fixed single border with a title bar: the frame that the border and caption take, twips.
constexpr double kDialogFrameWidth = 90;
constexpr double kDialogFrameHeight = 405;
}  // namespace

OknoOption::OknoOption(Component& c) : forms::Form(*c.platform.forms, "OknoOption"), c_(c) {
  SetFrameSize(kDialogFrameWidth, kDialogFrameHeight);
  SetClientSize(kClientWidth, kClientHeight);
  SetBuiltInTexts(*this, kOknoOptionTexts);

  // The unit buttons' captions have no language key.
  Option_EdiniciChertej(0).SetCaption("millimeter");
  Option_EdiniciChertej(1).SetCaption("centimeter");
  Option_EdiniciChertej(2).SetCaption("meter");
  Option_EdiniciChertej(0).SetValue(true);
  Text_Plotnost.SetText("7850");
  Check_ProverkaObnovlenia.SetValue(1);
  // Check_ObiemM3, Check_PlosadM3, Check_SummaLayer, Check_SummaColor, Check_SummaDlina and
  // Check_UpdateTablica start cleared.
  WireHandlers();
}

}  // namespace velmora
