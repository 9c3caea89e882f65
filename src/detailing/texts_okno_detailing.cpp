// The detailing dialog's language texts. The labels Label1 ("Name Layout") and Label_03 (":")
// have no key and keep their design texts.
#include "detailing/okno_detailing.h"
#include "ui/window_texts.h"

namespace velmora {

namespace {

// Each row holds a language key, the control's name, its index in a control array or -1 for a
// single control, then the English and the Russian text. The key is the control's name without its
// underscore, with any index appended: Option_ColorSloiDetal at index 0 becomes
// OptionColorSloiDetal0. English comes first here, while kMessageTexts puts Russian first; both
// are plain strings, so a swapped pair still compiles and shows the wrong language. Renaming a
// control on the form means changing its name here too.
constexpr WindowText kTexts[] = {
    {"Me", "", -1, "Detailing", "Деталировка"},
    {"FrameNameSloiDetal", "Frame_NameSloiDetal", -1, "Detail Layer", "Слой детали"},
    {"TXTNameSloiDetal", "TXT_NameSloiDetal", -1, "Name detail layer begins with ...",
     "Имя слоя детали начинается с ..."},
    {"OptionColorSloiDetal0", "Option_ColorSloiDetal", 0, "Color layer taken from layer ....",
     "Цвет слоя взять из слоя ...."},
    {"OptionColorSloiDetal1", "Option_ColorSloiDetal", 1, "Color layer taken from detail layer",
     "Цвет слоя взять из слоя детали"},
    {"FrameVnutriDetal", "Frame_VnutriDetal", -1, "Internal objects", "Внутренние объекты"},
    {"CheckUchetVnutriDetal", "Check_UchetVnutriDetal", -1, "Consider internal objects",
     "Учитывать внутренние объекты"},
    {"TXTNameSloiVnutri", "TXT_NameSloiVnutri", -1, "Object Layer Name ...",
     "Имя слоя объектов ..."},
    {"FrameViewportParametry", "Frame_ViewportParametry", -1, "Viewport - creation options",
     "Видовой экран - параметры создания"},
    {"TXTViewportMashtab", "TXT_ViewportMashtab", -1, "Scale viewport", "Масштаб видового экрана"},
    {"TXTViewportPrirashenie", "TXT_ViewportPrirashenie", -1,
     "Increase viewport to:", "Увеличение видового экрана на :"},
    {"TXTViewportStep", "TXT_ViewportStep", -1, "Step viewports", "Шаг видовых экранов"},
    {"TXTNameSloiViewport", "TXT_NameSloiViewport", -1, "Viewport layer name",
     "Имя слоя видового экрана"},
    {"CheckZablokirovatViewport", "Check_ZablokirovatViewport", -1, "Viewport lock",
     "Заблокировать видовой экран"},
    {"FrameRazmer", "Frame_Razmer", -1, "Dimensions", "Размеры"},
    {"CheckSozdatRazmer", "Check_SozdatRazmer", -1, "Create Dimensions", "Создать размер"},
    {"TXTNameSloiRazmer", "TXT_NameSloiRazmer", -1, "Dimensions Layer Name", "Имя слоя размеров"},
    {"FramePos", "Frame_Pos", -1, "Position Number", "Номер позиции"},
    {"CheckSozdatNomer", "Check_SozdatNomer", -1, "Create Number", "Создать номер"},
    {"TXTNameSloiPos", "TXT_NameSloiPos", -1, "Name layer numbers", "Имя слоя номеров"},
    {"TXTPrefixPos", "TXT_PrefixPos", -1, "Number prefix", "Префикс номера"},
    {"CommandSave", "Command_Save", -1, "Save", "Сохранить"},
    {"CheckAutoSave", "Check_AutoSave", -1, "Autosave", "Автосохранение"},
    {"CommandStart", "Command_Start", -1, "Start", "Старт"},
};

}  // namespace

// This object is the way other files reach the table, since kTexts is local to this file. It
// stores the address of WindowInstance<OknoDetailing> and calls nothing, so defining it creates no
// window. constinit makes the build fail if the initializer ever stops being constant, so start-up
// code elsewhere cannot find it unset.
constinit const WindowTexts kOknoDetailingTexts{"OknoDetailing", &WindowInstance<OknoDetailing>,
                                                kTexts};

}  // namespace velmora
