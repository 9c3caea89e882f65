// The multileader Excel window's language texts. The three step labels are read from keys that
// keep their underscore.
#include "detailing/leader_excel_texts.h"

#include "detailing/okno_leader_excel_export_import.h"

namespace velmora {

namespace {

// The last two strings of a row are one caption in English and in Russian, so a change of wording
// has to be made in both. The first two strings are not always equal: the command rows pair
// CommandExport with Command_Export, so renaming one does not carry over to the other.
constexpr WindowText kTexts[] = {
    {"Me", "", -1, "Multileaders - Export / Import Excel", "Мультивыноски - Экспорт/Импорт Excel"},
    {"TXT_ExportImport1", "TXT_ExportImport1", -1, "1. Export values Multileaders in an Excel file",
     "1. Экспортировать значения мультивыносок в файле Excel"},
    {"TXT_ExportImport2", "TXT_ExportImport2", -1,
     "2. Change in Excel values of multileader to necessary",
     "2. Изменить в Excel значения мультивыносок на нужные"},
    {"TXT_ExportImport3", "TXT_ExportImport3", -1, "3. Import new multileader values",
     "3. Импортировать новые значения мультивыносок"},
    {"CommandExport", "Command_Export", -1, "Export All", "Экспорт все"},
    {"CommandExportSel", "Command_ExportSel", -1, "Export Selection", "Экспорт выбор"},
    {"CommandImport", "Command_Import", -1, "Import All", "Импорт все"},
    {"CommandImportSel", "Command_ImportSel", -1, "Import Selection", "Импорт выбор"},
};

}  // namespace

// Built at compile time, so code that runs during static initialization elsewhere can already use
// it. The extern declaration in the header gives this const external linkage.
constinit const WindowTexts kOknoLeaderExcelExportImportTexts{
    "OknoLeaderExcelExportImport", &WindowInstance<OknoLeaderExcelExportImport>, kTexts};

}  // namespace velmora
