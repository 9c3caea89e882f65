// The language texts of the block-attribute and the multileader-attribute windows. Three texts
// of the multileader window are read from the block-attribute window's section.
#include "detailing/atribut_window_texts.h"

#include "detailing/okno_func_atribut.h"
#include "detailing/okno_func_leader_atribut.h"
#include "ui/control_access.h"

namespace velmora {

namespace {

// Lists the captions of two windows as constant rows: a key, the control that shows the text, an
// index, and the English and Russian wording. A row may also name another section, which this
// constant does for texts the second window borrows. At the end each table is bound to its own
// section name and to the function that gives its window, and only these two bound objects are
// visible outside.
constexpr std::string_view kOknoFuncAtributSection = "OknoFuncAtribut";

// Key and control name are separate strings, "FrameZamenaAtribut" against "Frame_ZamenaAtribut".
// The compiler checks neither, so a renamed control has to be renamed here by hand. An index of -1
// marks a control that is not one of a numbered group.
constexpr WindowText kOknoFuncAtribut[] = {
    {"Me", "", -1, "Attribute processing", "Обработка атрибутов"},
    {"FrameZamenaAtribut", "Frame_ZamenaAtribut", -1, "Enter value from list if there is tag",
     "Вписать значение из списка если есть Тег"},
    {"CheckZamenaAtribut", "Check_ZamenaAtribut", -1, "Process", "Обработать"},
    {"CommandListAtribut", "Command_ListAtribut", -1, "List", "Список"},
    {"TXTZamenaAtribut1", "TXT_ZamenaAtribut1", -1,
     "If the block contains the required attribute 1, then enter a new value in the attribute 2. "
     "The check is performed according to the list.",
     "Если блок содержит искомый атрибут 1, то вписать новое значение в атрибут 2. Проверка "
     "производится по списку."},
    {"TXTZamenaAtribut2", "TXT_ZamenaAtribut2", -1, "1=Attribute 1;:;New Value;:;Attribute 2",
     "Attribute 1;New Value;Attribute 2"},
    {"TXTRazdelitel", "TXT_Razdelitel", -1, "Delimiter:", "Разделитель :"},
    {"CommandStart", "Command_Start", -1, "Start", "Старт"},
};

// "Option_SelectMetod" is a numbered group: both rows name the same control, the index 0 or 1
// picks the button, and the key carries the same digit to stay unique. "TXTRazdelitel" stands in
// both tables without a section of its own, so each window has its own text for it.
constexpr WindowText kOknoFuncLeaderAtribut[] = {
    {"Me", "", -1, "Change attributes in a multileader", "Изменить атрибуты в мультивыноске"},
    {"FrameZamenaAtribut", "Frame_ZamenaAtribut", -1,
     "Enter the value from the list if the attribute value is in the list",
     "Вписать значение из списка если значение атрибута есть в списке"},
    {"CommandListAtribut", "Command_ListAtribut", -1, "List", "Список"},
    {"TXTZamenaAtribut1", "TXT_ZamenaAtribut1", -1,
     "1. To process all multileaders created by blocks",
     "1. Обработать все мультивыноски созданные блоками"},
    {"TXTZamenaAtribut2", "TXT_ZamenaAtribut2", -1, "2. Get all attributes from each multileader",
     "2. Получить все атрибуты из каждой мультивыноски"},
    {"TXTZamenaAtribut3", "TXT_ZamenaAtribut3", -1,
     "3. If the value of one of the attributes contains the sought value - \"Find Value "
     "Atribute\" (from the list)",
     "3. Если значение одного из атрибутов содержит искомое значение - \"Find Value Atribute\" "
     "(из списка)"},
    {"TXTZamenaAtribut4", "TXT_ZamenaAtribut4", -1,
     "4. Then enter the new value \"New Value\" in the attribute with the name - \"Name "
     "Atribute\" (from the list)",
     "4. То вписать новое значение \"New Value\" в атрибут с именем - \"Name Atribute\" (из "
     "списка)"},
    {"TXTRazdelitel", "TXT_Razdelitel", -1, "Delimiter:", "Разделитель :"},
    {"OptionSelectMetod0", "Option_SelectMetod", 0, "Enter value from the list",
     "Вписать значение из списка"},
    {"OptionSelectMetod1", "Option_SelectMetod", 1, "Enter value from Excel",
     "Вписать значение из Excel"},
    {"FrameOpenFileExcel", "Frame_OpenFileExcel", -1, "Get value from Excel",
     "Получить значение из Excel"},
    {"CommandOpenFileExcel", "Command_OpenFileExcel", -1, "Get from Excel", "Получить из Excel"},
    {"CheckORNameAtribute", "Check_ORNameAtribute", -1, "Or", "Или", kOknoFuncAtributSection},
    {"TXTRazdelitelExcel", "TXT_RazdelitelExcel", -1, "Delimiter:", "Разделитель :",
     kOknoFuncAtributSection},
    {"TXTStartRows", "TXT_StartRows", -1, "Starting Row", "Стартовая строка",
     kOknoFuncAtributSection},
    {"CommandSave", "Command_Save", -1, "Save", "Сохранить"},
    {"CommandStart", "Command_Start", -1, "Start", "Старт"},
};

}  // namespace

// The section name here must stay equal to kOknoFuncAtributSection, or the borrowed texts would be
// sought in a different section from this window's. The extern declaration in the header gives
// this const object external linkage.
constinit const WindowTexts kOknoFuncAtributTexts{
    "OknoFuncAtribut", &WindowInstance<OknoFuncAtribut>, kOknoFuncAtribut};
// constinit makes the compiler prove that no start-up code is needed, so the table can be used
// during the initialization of other globals. Only the address of WindowInstance is stored; the
// window is not asked for here.
constinit const WindowTexts kOknoFuncLeaderAtributTexts{
    "OknoFuncLeaderAtribut", &WindowInstance<OknoFuncLeaderAtribut>, kOknoFuncLeaderAtribut};

}  // namespace velmora
