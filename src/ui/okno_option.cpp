// OknoOption: the settings dialog's design texts and states.
#include "ui/okno_option.h"

#include "platform/forms/runtime.h"

namespace velmora {

namespace {
// A fixed single border with a title bar: the frame that the border and caption take, twips.
constexpr double kDialogFrameWidth = 90;
constexpr double kDialogFrameHeight = 405;
}  // namespace

OknoOption::OknoOption(Component& c) : forms::Form(*c.platform.forms, "OknoOption"), c_(c) {
  SetFrameSize(kDialogFrameWidth, kDialogFrameHeight);
  SetClientSize(kClientWidth, kClientHeight);
  SetCaption("Настройки программы");

  Frame_M3.SetCaption("Параметры отображения");
  Option_EdiniciChertej(0).SetCaption("millimeter");
  Option_EdiniciChertej(1).SetCaption("centimeter");
  Option_EdiniciChertej(2).SetCaption("meter");
  Option_EdiniciChertej(0).SetValue(true);
  Check_ObiemM3.SetCaption("Объем в м3");
  Check_PlosadM3.SetCaption("Площадь в м3");

  Frame_Summa.SetCaption("Параметры суммации");
  Check_SummaLayer.SetCaption("Учитывать Слой");
  Check_SummaColor.SetCaption("Учитывать Цвет");
  Check_SummaDlina.SetCaption("Суммировать Длина");

  Frame_Massa.SetCaption("Масса");
  TXT_Plotnost.SetCaption("Плотность материала");
  TXT_PlotnostRazmer.SetCaption("кг/м3");
  Text_Plotnost.SetText("7850");

  Frame_Obsie.SetCaption("Общие настройки");
  Check_ProverkaObnovlenia.SetCaption("Проверять наличие обновлений");
  Check_ProverkaObnovlenia.SetValue(1);

  Check_UpdateTablica.SetCaption("Обновить таблицу после изменения настроек");
  Command_Save.SetCaption("Сохранить");
  Command_Close.SetCaption("Закрыть");
  // Check_ObiemM3, Check_PlosadM3, Check_SummaLayer, Check_SummaColor, Check_SummaDlina and
  // Check_UpdateTablica start cleared.
  WireHandlers();
}

}  // namespace velmora
