// The leader window's language texts. The caption of Check_LeaderListNameBlock is read from key
// "TXTListNameBlock"; Frame1, Frame2, Label1 to Label6 and the small buttons inside the two
// frames have no key and keep their design texts.
#include "leaders/okno_leader.h"
#include "ui/control_access.h"
#include "ui/window_texts.h"

namespace velmora {

namespace {

// Holds the window's captions in two languages, one row per text: the language key, the control's
// name, its index in a control array or -1, then the English and the Russian caption. The
// constructor of OknoLeader hands the table to SetBuiltInTexts. The index has to follow the
// meaning that the placement gives to the option: Option_BlockName 2 is "Only with name ...", the
// exact match, while 1 is "Name begins with ...". Keys mostly repeat the control's name without
// the underscore, but the link is the second column, so a renamed control needs its row changed by
// hand, while the key can stay as it is.
constexpr WindowText kTexts[] = {
    {"Me", "", -1, "Leaders", "Выноски"},
    {"FrameSolidOrBlock", "Frame_SolidOrBlock", -1, "Work with", "Работать с"},
    {"OptionSolidOrBlock0", "Option_SolidOrBlock", 0, "Solids", "Тела"},
    {"OptionSolidOrBlock1", "Option_SolidOrBlock", 1, "Blocks", "Блоки"},
    {"FrameBlockName", "Frame_BlockName", -1, "Process blocks", "Обрабатывать блоки"},
    {"OptionBlockName0", "Option_BlockName", 0, "All blocks", "Все блоки"},
    {"OptionBlockName1", "Option_BlockName", 1, "Name begins with ...", "Имя начинается с ..."},
    {"OptionBlockName2", "Option_BlockName", 2, "Only with name ...", "Только с именем ..."},
    {"CheckGetAttributIzBlock", "Check_GetAttributIzBlock", -1,
     "Get value of attribute from blocks in model",
     "Получить значение атрибута из блоков в Модели"},
    {"TXTTagAttributIzBlock", "TXT_TagAttributIzBlock", -1, "Attribute Name", "Имя атрибута"},
    {"FrameParametri", "Frame_Parametri", -1, "Work Parameters", "Параметры работы"},
    {"CheckInsertPointStrelka", "Check_InsertPointStrelka", -1, "Request point arrow",
     "Запрос точки стрелки"},
    {"CheckInsertPoint", "Check_InsertPoint", -1, "Request leader point",
     "Запрос точки выноски"},
    {"CheckRepeat", "Check_Repeat", -1, "Repeat selection", "Повтор выбора"},
    {"CheckRegen", "Check_Regen", -1, "Regeneration", "Регенерация"},
    {"CheckZoom", "Check_Zoom", -1, "Zoom All", "Показать всё"},
    {"TXTStepLeader", "TXT_StepLeader", -1, "Step", "Шаг"},
    {"CommandSave", "Command_Save", -1, "Save settings", "Сохранить настройки"},
    {"CheckAutoSave", "Check_AutoSave", -1, "Autosave", "Автосохранение"},
    {"CheckTolkoIsertTextListNameBlock", "Check_TolkoIsertTextListNameBlock", -1,
     "Only Insert Text from a List or List - if the name contains",
     "Только Вставить Текст из Списка или Список - если имя содержит"},
    {"TXTNameStyleLeaderListNameBlock", "TXT_NameStyleLeaderListNameBlock", -1,
     "Name of individual multileader style", "Имя стиля отдельной выноски"},
    {"TXTNameLayerIsertText", "TXT_NameLayerIsertText", -1, "Layer Name - Insert Text",
     "Имя слоя - Вставить Текст"},
    {"FrameParamLeader", "Frame_ParamLeader", -1, "Leader settings", "Параметры выноски"},
    {"FrameStringParam", "Frame_StringParam", -1, "Enter value in leader",
     "Вписать значение в выноску "},
    {"OptionStringParam0", "Option_StringParam", 0, "Block Name", "Имя блока"},
    {"OptionStringParam1", "Option_StringParam", 1, "Attribute from block", "Атрибут из блока"},
    {"OptionStringParam2", "Option_StringParam", 2, "Number in order", "Номер по порядку"},
    {"OptionStringParam3", "Option_StringParam", 3, "Number from table", "Номер из таблицы"},
    {"OptionStringParam4", "Option_StringParam", 4, "Empty value", "Пустое значение"},
    {"OptionStringParam5", "Option_StringParam", 5, "Default", "По умолчанию"},
    {"OptionStringParam6", "Option_StringParam", 6, "Value", "Значение"},
    {"TXTListAtribut", "TXT_ListAtribut", -1, "List - if attribute in block",
     "Список - если в блоке атрибут"},
    {"TXTListNameBlock", "Check_LeaderListNameBlock", -1, "List - if name contains",
     "Список - если имя содержит"},
    {"CheckIsertTextListNameBlock", "Check_IsertTextListNameBlock", -1,
     "Insert Text from List if name contains", "Вставить Текст из Списка если имя содержит"},
    {"CommandListAtribut", "Command_ListAtribut", -1, "Attribute list", "Список атрибутов"},
    {"CommandListNameBlock", "Command_ListNameBlock", -1, "Name List", "Список имён"},
    {"TXTRazdelitel", "TXT_Razdelitel", -1, "Delimiter:", "Разделитель :"},
    {"FrameBlockParam", "Frame_BlockParam", -1, "Block inside leader", "Блок внутри выноски"},
    {"CheckTolkoAttributPusto", "Check_TolkoAttributPusto", -1, "Only if empty",
     "Только если пусто"},
    {"TXTObrabotkaTagAttribut", "TXT_ObrabotkaTagAttribut", -1, "Attribute name",
     "Имя атрибута"},
    {"CommandGet", "Command_Get", -1, "Select in viewport", "Выбрать внутри вьюпорта"},
    {"CommandGetAll", "Command_GetAll", -1, "Process everything inside viewport",
     "Обработать все внутри вьюпорта"},
};

}  // namespace

// constinit makes the compiler refuse this definition unless it can be initialized at compile
// time, so the table is ready before any code runs, including the constructors of objects in other
// source files. That is why its members are limited to constants: a string literal, the address of
// a function and an array with static storage. A const object at namespace scope would normally be
// private to its source file; the extern declaration in okno_leader.h gives this one external
// linkage, so that include has to stay. The rows themselves remain private to this file and are
// reached through this object.
constinit const WindowTexts kOknoLeaderTexts{"OknoLeader", &WindowInstance<OknoLeader>, kTexts};

}  // namespace velmora
