// The component's shared variables: the public-variables module, with its names, and the CAD
// connection state. One instance lives in the Component for the component's whole life; every
// procedure reads and writes it through the Component it is given. Everything starts empty,
// false or 0; the start-up fills it. Later subsystems add their fields here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "detailing/leader_excel_record.h"
#include "platform/cad/application.h"
#include "measure/solid_record.h"
#include "platform/cad/database.h"
#include "platform/excel/types.h"
#include "tables/columns.h"
#include "tables/user_solid.h"

namespace velmora {

struct SharedState {
  // ---- names and version, set by the start-up before the windows load
  std::string NameProgram;   // title of the message boxes
  std::string LangPrograma;  // "Rus" (any case) chooses the Russian web pages
  std::string VersionNumber;
  std::string VersionCaption;

  // ---- paths below the component's folder
  std::string LanguagesPath;  // with the closing separator
  std::string LangIniPath;
  std::string ListRAtributPath;
  std::string ListLeaderAtributPath;
  std::string ListLeaderNameBlockPath;
  std::string ListReplaceAtributLeaderPath;
  std::string ListUser1Path;
  std::string ListUser2Path;
  std::string ListUser3Path;
  std::string ListUser4Path;
  std::string ListUser5Path;
  std::string ListUser6Path;
  std::string ListUser7Path;
  std::string ListUser8Path;
  std::string ListUser9Path;

  // ---- the settings folder and file (set only by ZbxGetPutPapkaINI)
  std::string SettingsFolder;
  std::string SettingsIniPath;

  // The user's decimal separator is a comma.
  bool DecimalIsComma = false;

  // ---- flags
  // Set by ZbxStop; while it is clear, closing a secondary window only hides it.
  bool ProgramStopping = false;
  // Set by the progress window's Cancel; every long loop tests it after each item.
  bool CancelProcess = false;
  // The pump count at which the work-table fill stopped on a cancel, -1 when it did not: a
  // refill in the same action still honours that cancel, a later one is not stopped by it.
  int64_t WorkTableCancelPump = -1;

  // The result table's last header sort: its column and its direction (1 ascending,
  // 2 descending); 0 until the first sort, and never reset.
  int32_t SortColumn = 0;
  int32_t SortOrder = 0;

  // Material density, kg/m³, taken from the settings dialog before every fill.
  double Density = 0;

  // ---- the result table's column indices, one set per part kind, and the user lists of the
  // custom kinds (tables/columns.h, tables/user_solid.h)
  ResultTableColumns columns;
  UserSolidLists userLists;

  // ---- the columns of the work table Tablica_Temp
  int32_t TempColObjectId = 0;
  int32_t TempColSize1 = 0;
  int32_t TempColSize2 = 0;
  int32_t TempColSize3 = 0;
  int32_t TempColLayer = 0;
  int32_t TempColLayerColor = 0;
  int32_t TempColColor = 0;
  int32_t TempColVolume = 0;
  int32_t TempColVolumeMass = 0;
  int32_t TempColCount = 0;
  int32_t TempColMoment1 = 0;
  int32_t TempColMoment2 = 0;
  int32_t TempColMoment3 = 0;
  int32_t TempColMinX = 0;
  int32_t TempColMinY = 0;
  int32_t TempColMinZ = 0;
  int32_t TempColMaxX = 0;
  int32_t TempColMaxY = 0;
  int32_t TempColMaxZ = 0;
  int32_t TempColCentrMassX = 0;
  int32_t TempColCentrMassY = 0;
  int32_t TempColCentrMassZ = 0;

  // ---- message texts (see kMessageTexts for their keys and built-in texts)
  std::string MsgText0001;
  std::string MsgText0002;
  std::string MsgText0003;
  std::string MsgText0004;
  std::string MsgText0005;
  std::string MsgText0010;
  std::string MsgText0011;
  std::string MsgText0012;
  std::string MsgText0013;
  std::string MsgText0014;
  std::string MsgText0020;
  std::string MsgText0021;
  std::string MsgText0030;
  std::string MsgText0031;
  std::string MsgText0032;
  std::string MsgText0033;
  std::string MsgText0034;
  std::string MsgText0040;
  std::string MsgText0041;
  std::string MsgText0042;
  std::string MsgText0043;
  std::string MsgText0050;
  std::string MsgText0051;
  std::string MsgText0052;
  std::string MsgText0053;  // a Save button's write failed; the settings file's path follows

  // ---- the CAD connection
  // The CAD program to bind to; empty means "AutoCAD". Read from the settings at start-up.
  std::string CadName;
  // The CAD application; cleared at the start of every ConnectToCad.
  cad::ApplicationPtr CadApp;
  // Its active document, from the last connection that reached it.
  cad::DocumentPtr CadDoc;
  // A side drawing database made through the application; null when it could not be made.
  cad::DatabasePtr CadDbxDoc;
  // True only after a connection that reached the active document.
  bool CadConnected = false;

  // ---- solid selection and measurement: the records of the last selection, the solid being
  // measured (the user's solid or its turned copy) and the four axis arrays of the section
  // refinement
  SolidRecordArray SolidRecords;
  cad::EntityPtr CurrentSolid;
  cad::Point3 AxisOrigin{};
  cad::Point3 AxisX{};
  cad::Point3 AxisY{};
  cad::Point3 AxisZ{};

  // ---- the Excel export: the workbook it made last, held until the next export adds one
  excel::WorkbookPtr ExcelBook;

  // ---- the multileader exchange with Excel: the values of the last export or import
  ExportLeaderList ListExportLeader;
};

// The 22 work-table column indices, in column order (the start-up sets them to 0..21).
inline constexpr std::array<int32_t SharedState::*, 22> kTempColumns{{
    &SharedState::TempColObjectId, &SharedState::TempColSize1, &SharedState::TempColSize2,
    &SharedState::TempColSize3, &SharedState::TempColLayer, &SharedState::TempColLayerColor,
    &SharedState::TempColColor, &SharedState::TempColVolume, &SharedState::TempColVolumeMass,
    &SharedState::TempColCount, &SharedState::TempColMoment1, &SharedState::TempColMoment2,
    &SharedState::TempColMoment3, &SharedState::TempColMinX, &SharedState::TempColMinY,
    &SharedState::TempColMinZ, &SharedState::TempColMaxX, &SharedState::TempColMaxY,
    &SharedState::TempColMaxZ, &SharedState::TempColCentrMassX, &SharedState::TempColCentrMassY,
    &SharedState::TempColCentrMassZ,
}};

// One shared message text: its key in section "MSG" of a language file, the variable, the
// built-in Russian text and the English text for a key missing from a language file.
struct MessageText {
  std::string_view key;
  std::string SharedState::*text;
  std::string_view russian;
  std::string_view english;
};

inline constexpr std::array<MessageText, 25> kMessageTexts{{
    {"MSG0001", &SharedState::MsgText0001, "CAD не открыт ! Открыть CAD ?",
     "CAD is not open! Open CAD?"},
    {"MSG0002", &SharedState::MsgText0002, "Выбрать", "Select"},
    {"MSG0003", &SharedState::MsgText0003, "Невозможно подключится к CAD !",
     "Can not connect to CAD!"},
    {"MSG0004", &SharedState::MsgText0004, "CAD открыт и подключен !",
     "CAD is open and connected!"},
    {"MSG0005", &SharedState::MsgText0005, "Нет открытого чертежа ! Программа остановлена.",
     "No open drawing! The program is stopped."},
    {"MSG0010", &SharedState::MsgText0010, "Нет элементов для обработки !",
     "There are no items to process!"},
    {"MSG0011", &SharedState::MsgText0011,
     "Ошибка получения точки! Необходимо перезапустить CAD.",
     "Error getting point! You need to restart CAD."},
    {"MSG0012", &SharedState::MsgText0012, "Получение данных из CAD...",
     "Get data from CAD ..."},
    {"MSG0013", &SharedState::MsgText0013, "Заполнить таблицу Temp...",
     "Fill in Temp table ..."},
    {"MSG0014", &SharedState::MsgText0014, "Получение данных из Temp...",
     "Get data from Temp ..."},
    {"MSG0020", &SharedState::MsgText0020, "Экспорт в Excel...", "Export to Excel ..."},
    {"MSG0021", &SharedState::MsgText0021, "Экспорт закончен", "Export complete"},
    {"MSG0030", &SharedState::MsgText0030, "Файл не найден", "File not found."},
    {"MSG0031", &SharedState::MsgText0031, "Не найден стиль мультивыноски !",
     "Multileader style not found!"},
    {"MSG0032", &SharedState::MsgText0032, "Продолжить ?", "Continue?"},
    {"MSG0033", &SharedState::MsgText0033, "Значение не является числом",
     "The value is not a number"},
    {"MSG0034", &SharedState::MsgText0034, "Масштаб должен быть больше 0",
     "The scale must be greater than 0"},
    {"MSG0040", &SharedState::MsgText0040, "Укажите точку вставки таблицы.",
     "Specify insertion point of table"},
    {"MSG0041", &SharedState::MsgText0041,
     "Ошибка получения точки! Необходимо перезапустить CAD.",
     "Error getting point! You need to restart CAD"},
    {"MSG0042", &SharedState::MsgText0042, "Создание таблицы", "Creating a table"},
    {"MSG0043", &SharedState::MsgText0043, "Таблица создана", "The table is created"},
    {"MSG0050", &SharedState::MsgText0050, "Обработка закончена", "Processing finished"},
    {"MSG0051", &SharedState::MsgText0051, "Настройки сохранены", "Settings saved"},
    {"MSG0052", &SharedState::MsgText0052, "Заменено атрибутов", "Replaced Attributes"},
    {"MSG0053", &SharedState::MsgText0053, "Настройки не сохранены", "Settings not saved"},
}};

// Puts the built-in Russian texts into the message texts.
inline void SetBuiltInMessageTexts(SharedState& vars) {
  for (const MessageText& m : kMessageTexts) vars.*m.text = std::string(m.russian);
}

}  // namespace velmora
