// The settings dialog's language texts. The unit option buttons Option_EdiniciChertej have no
// key and keep their design texts.
#include "ui/okno_option.h"
#include "ui/window_texts.h"

namespace velmora {

namespace {

constexpr WindowText kTexts[] = {
    {"Me", "", -1, "Program settings", "Настройки программы"},
    {"FrameM3", "Frame_M3", -1, "Display Options", "Параметры отображения"},
    {"CheckObiemM3", "Check_ObiemM3", -1, "Volume in m3", "Объем в м3"},
    {"CheckPlosadM3", "Check_PlosadM3", -1, "Area in m3", "Площадь в м3"},
    {"FrameSumma", "Frame_Summa", -1, "Summation Parameters", "Параметры суммации"},
    {"CheckSummaLayer", "Check_SummaLayer", -1, "Consider Layer", "Учитывать Слой"},
    {"CheckSummaColor", "Check_SummaColor", -1, "Consider Color", "Учитывать Цвет"},
    {"CheckSummaDlina", "Check_SummaDlina", -1, "Summarize Length", "Суммировать Длина"},
    {"FrameMassa", "Frame_Massa", -1, "Mass", "Масса"},
    {"TXTPlotnost", "TXT_Plotnost", -1, "Density of material", "Плотность материала"},
    {"TXTPlotnostRazmer", "TXT_PlotnostRazmer", -1, "kg/m3", "кг/м3"},
    {"FrameObsie", "Frame_Obsie", -1, "General settings", "Общие настройки"},
    {"CheckProverkaObnovlenia", "Check_ProverkaObnovlenia", -1, "Check for updates",
     "Проверять наличие обновлений"},
    {"CheckUpdateTablica", "Check_UpdateTablica", -1, "Update table after changing settings",
     "Обновить таблицу после изменения настроек"},
    {"CommandClose", "Command_Close", -1, "Close", "Закрыть"},
    {"CommandSave", "Command_Save", -1, "Save", "Сохранить"},
};

}  // namespace

constinit const WindowTexts kOknoOptionTexts{"OknoOption", &WindowInstance<OknoOption>, kTexts};

}  // namespace velmora
