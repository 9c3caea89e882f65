// The main window's language texts: menus and controls, then the hidden column-header labels.
// Check_AddNomer, Option_Sort, mnuLang, mnuSep1 and TablNameIDobject have no key and keep their
// design texts in every language.
#include "ui/okno_zolvex.h"
#include "ui/window_texts.h"

namespace velmora {

namespace {

// Holds the wording of the main window as a constant table and offers it as one object that other
// code can walk. Each row ties a language-file key to a control and carries an English and a
// Russian text. SetBuiltInTexts goes through the rows with the window's form and gives each named
// control its Russian text, so the window has captions before a language file is read; the English
// text is the default for a key that such a file lacks. No row has an empty control name, so the
// window's own caption is not set from here.
constexpr WindowText kTexts[] = {
    {"mnuOption", "mnuOption", -1, "Settings", "Настройки"},
    {"mnuLeader", "mnuLeader", -1, "Leaders", "Выноски"},
    {"mnuDetailing", "mnuDetailing", -1, "Detailing", "Деталировка"},
    {"mnuFunction", "mnuFunction", -1, "Functions", "Функции"},
    {"mnuExcelExportImport", "mnuExcelExportImport", -1, "Multileaders - Export / Import Excel",
     "Мультивыноски Экспорт/Импорт Excel"},
    {"mnuFunctionLeaderAtribut", "mnuFunctionLeaderAtribut", -1,
     "Change attributes in a multileader", "Изменить атрибуты в мультивыноске"},
    {"mnuFunctionAtribut", "mnuFunctionAtribut", -1, "Attributes", "Атрибуты"},
    {"mnuAbout", "mnuAbout", -1, "About", "О программе"},
    {"FrameTipObject", "Frame_TipObject", -1, "3D solid Type", "Тип 3D тела"},
    {"OptionTipObject0", "Option_TipObject", 0, "All", "Все"},
    {"OptionTipObject1", "Option_TipObject", 1, "Cylinder", "Цилиндр"},
    {"OptionTipObject2", "Option_TipObject", 2, "Sheet", "Лист"},
    {"OptionTipObject3", "Option_TipObject", 3, "Equal base (square)",
     "Равное основание (квадрат)"},
    {"OptionTipObject4", "Option_TipObject", 4, "Custom", "Пользовательский"},
    {"FrameUserSolid", "Frame_UserSolid", -1, "Custom - only in list",
     "Пользовательский - только по списку"},
    {"TXT2Vector", "TXT_2Vector", -1, "By 2 vectors", "По 2 векторам"},
    {"TXT3Vector", "TXT_3Vector", -1, "By 3 vectors", "По 3 векторам"},
    {"TXTObiem", "TXT_Obiem", -1, "By Amount", "По объему"},
    {"TextUserSolid0", "Text_UserSolid", 0, "Pipe", "Труба"},
    {"TextUserSolid1", "Text_UserSolid", 1, "Channel", "Швеллер"},
    {"TextUserSolid2", "Text_UserSolid", 2, "Solid", "Тело"},
    {"TextUserSolid3", "Text_UserSolid", 3, "Solid", "Тело"},
    {"TextUserSolid4", "Text_UserSolid", 4, "Solid", "Тело"},
    {"TextUserSolid5", "Text_UserSolid", 5, "Solid", "Тело"},
    {"TextUserSolid6", "Text_UserSolid", 6, "Solid", "Тело"},
    {"TextUserSolid7", "Text_UserSolid", 7, "Solid", "Тело"},
    {"TextUserSolid8", "Text_UserSolid", 8, "Solid", "Тело"},
    {"CommandListUserSolid0", "Command_ListUserSolid", 0, "List", "Список"},
    {"CommandListUserSolid1", "Command_ListUserSolid", 1, "List", "Список"},
    {"CommandListUserSolid2", "Command_ListUserSolid", 2, "List", "Список"},
    {"CommandListUserSolid3", "Command_ListUserSolid", 3, "List", "Список"},
    {"CommandListUserSolid4", "Command_ListUserSolid", 4, "List", "Список"},
    {"CommandListUserSolid5", "Command_ListUserSolid", 5, "List", "Список"},
    {"CommandListUserSolid6", "Command_ListUserSolid", 6, "List", "Список"},
    {"CommandListUserSolid7", "Command_ListUserSolid", 7, "List", "Список"},
    {"CommandListUserSolid8", "Command_ListUserSolid", 8, "List", "Список"},
    {"CheckTolkoVSloe", "Check_TolkoVSloe", -1, "Only in the layer:", "Только в слое :"},
    {"CommandVibrat", "Command_Vibrat", -1, "Selection", "Выбрать"},
    {"CommandVibratRamka", "Command_VibratRamka", -1, "Window", "Рамкой"},
    {"CommandVibratVse", "Command_VibratVse", -1, "Selection All", "Получить все"},
    {"CheckSummStroki", "Check_SummStroki", -1, "Summarize Rows", "Суммировать строки"},
    {"CheckSummItogo", "Check_SummItogo", -1, "Sum total", "Общая сумма"},
    {"CommandPokazatBlok", "Command_PokazatBlok", -1, "HighLight", "Выделить"},
    {"CommandSkrit", "Command_Skrit", -1, "Hide", "Скрыть"},
    {"CommandIsolirovat", "Command_Isolirovat", -1, "Isolate", "Изолировать"},
    {"CommandPokazat", "Command_Pokazat", -1, "Show All", "Показать все"},
    {"TXTVnimanie", "TXT_Vnimanie", -1,
     "Attention ! Do not save .dwg file after processing by program.",
     "Внимание ! Не сохранять файл .dwg после обработки программой."},
    {"CommandExportExcel", "Command_ExportExcel", -1, "Export to Excel", "Экспорт в Excel"},
    {"CommandExportCAD", "Command_ExportCAD", -1, "Create a table in CAD",
     "Создать таблицу в CAD"},

    // The hidden labels whose captions become the result table's column headers.
    {"TablNameNomer", "TablNameNomer", -1, "№", "№"},
    {"TablNameVector1", "TablNameVector1", -1, "Vector 1", "Вектор 1"},
    {"TablNameVector2", "TablNameVector2", -1, "Vector 2", "Вектор 2"},
    {"TablNameVector3", "TablNameVector3", -1, "Vector 3", "Вектор 3"},
    {"TablNameLayer", "TablNameLayer", -1, "Layer", "Слой"},
    {"TablNameColor", "TablNameColor", -1, "Colour", "Цвет"},
    {"TablNameDiametr", "TablNameDiametr", -1, "Diameter", "Диаметр"},
    {"TablNameDlina", "TablNameDlina", -1, "Length", "Длина"},
    {"TablNameName", "TablNameName", -1, "Name", "Наименование"},
    {"TablNameRazmer1", "TablNameRazmer1", -1, "Size 1", "Размер 1"},
    {"TablNameRazmer2", "TablNameRazmer2", -1, "Size 2", "Размер 2"},
    {"TablNameRazmer3", "TablNameRazmer3", -1, "Size 3", "Размер 3"},
    {"TablNameObiem", "TablNameObiem", -1, "Amount", "Объем"},
    {"TablNameKolvo", "TablNameKolvo", -1, "Quantity", "Кол-во"},
    {"TablNamePlosad", "TablNamePlosad", -1, "S lateral", "S боковая"},
    {"TablNamePlosadList", "TablNamePlosadList", -1, "S sheet", "S лист"},
    {"TablNameTolsina", "TablNameTolsina", -1, "Thickness", "Толщина"},
    {"TablNameOsnovanie", "TablNameOsnovanie", -1, "Base", "Основание"},
    {"TablNameMassa", "TablNameMassa", -1, "Mass", "Масса"},
    {"TablNameSumma", "TablNameSumma", -1, "Sum", "Сумма"},
};

}  // namespace

// constinit makes the compiler reject this object unless it can be set up at compile time, so it
// is ready before the constructor of any global runs. The span only points at kTexts, and the rows
// point at string literals; both live as long as the program. WindowInstance<OknoZolvex> is stored
// as a function address and is not called here; the window's constructor passes its own form to
// SetBuiltInTexts instead, as the instance is still being built then. A const at namespace scope
// is local to its file unless it was declared extern first, which window_texts.h does.
constinit const WindowTexts kOknoZolvexTexts{"OknoZolvex", &WindowInstance<OknoZolvex>, kTexts};

}  // namespace velmora
