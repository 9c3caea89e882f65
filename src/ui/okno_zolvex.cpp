// OknoZolvex: the main window's design (texts, states, panel docking) and its layout handlers.
#include "ui/okno_zolvex.h"

#include <array>
#include <string_view>

#include "platform/forms/runtime.h"
#include "platform/runtime/error.h"

namespace velmora {

namespace {

// Built-in (Russian) design texts of the custom-kind names, elements 0 to 8.
constexpr std::array<std::string_view, 9> kUserSolidNames = {
    "Труба", "Швеллер", "Тело", "Тело", "Тело", "Тело", "Тело", "Тело", "Тело"};

}  // namespace

OknoZolvex::OknoZolvex(Component& c)
    : forms::Form(*c.platform.forms, "OknoZolvex"), c_(c), modulHuk_(*c.platform.forms) {
  // Borderless, no caption of its own; the launcher gives the real size.
  SetFrameSize(0, 0);
  SetClientSize(kClientWidth, kClientHeight);

  PictureVerh.SetAlign(forms::Align::Top);
  PictureVerh.SetHeight(kPictureVerhHeight);
  PictureNiz.SetAlign(forms::Align::Bottom);
  PictureNiz.SetHeight(kPictureNizHeight);
  PictureLeft.SetAlign(forms::Align::Left);
  PictureLeft.SetWidth(kClientWidth);
  LayOutDocked();

  Frame_KnopkiPoisk.SetWidth(kFrameKnopkiPoiskWidth);
  Frame_KnopkiCAD.SetWidth(kFrameKnopkiCadWidth);
  PictureVerh_Resize();
  PictureNiz_Resize();
  PictureLeft_Resize();

  SetDesignTexts();
  SetDesignStates();

  PictureLeft.onResize = [this] { PictureLeft_Resize(); };
  PictureVerh.onResize = [this] { PictureVerh_Resize(); };
  PictureNiz.onResize = [this] { PictureNiz_Resize(); };
  WireHandlers();
}

void OknoZolvex::SetDesignTexts() {
  mnuOption.SetCaption("Настройки");
  mnuLeader.SetCaption("Выноски");
  mnuDetailing.SetCaption("Деталировка");
  mnuFunction.SetCaption("Функции");
  mnuExcelExportImport.SetCaption("Мультивыноски Экспорт/Импорт Excel");
  mnuSep1.SetCaption("-");
  mnuFunctionLeaderAtribut.SetCaption("Изменить атрибуты в мультивыноске");
  mnuFunctionAtribut.SetCaption("Атрибуты");
  mnuLang.SetCaption("Язык");
  mnuAbout.SetCaption("О программе");

  Frame_TipObject.SetCaption("Тип 3D тела");
  constexpr std::array<std::string_view, 5> kKinds = {
      "Все", "Цилиндр", "Лист", "Равное основание (квадрат)", "Пользовательский"};
  for (int16_t i = 0; i < 5; ++i) Option_TipObject(i).SetCaption(std::string(kKinds[i]));

  Frame_UserSolid.SetCaption("Пользовательский - только по списку");
  TXT_2Vector.SetCaption("По 2 векторам");
  TXT_3Vector.SetCaption("По 3 векторам");
  TXT_Obiem.SetCaption("По объему");
  for (int16_t i = 0; i < 9; ++i) {
    Text_UserSolid(i).SetServices(c_.platform.win);
    Text_UserSolid(i).SetText(kUserSolidNames[static_cast<size_t>(i)]);
    Command_ListUserSolid(i).SetCaption("Список");
  }

  Command_Vibrat.SetCaption("Выбрать");
  Command_VibratRamka.SetCaption("Рамкой");
  Command_VibratVse.SetCaption("Получить все");
  Check_TolkoVSloe.SetCaption("Только в слое :");
  Option_Sort(0).SetCaption("No sort");
  Option_Sort(1).SetCaption("Sort XZ max");
  Option_Sort(2).SetCaption("Sort X min Z max");

  Check_SummStroki.SetCaption("Суммировать строки");
  Check_SummItogo.SetCaption("Общая сумма");
  Check_AddNomer.SetCaption("Вписать номер");
  Command_PokazatBlok.SetCaption("Выделить");
  Command_Skrit.SetCaption("Скрыть");
  Command_Isolirovat.SetCaption("Изолировать");
  Command_Pokazat.SetCaption("Показать все");
  TXT_Vnimanie.SetCaption("Внимание ! Не сохранять файл .dwg после обработки программой.");
  Command_ExportExcel.SetCaption("Экспорт в Excel");
  Command_ExportCAD.SetCaption("Создать таблицу в CAD");

  TablNameNomer.SetCaption("№");
  TablNameVector1.SetCaption("Вектор 1");
  TablNameVector2.SetCaption("Вектор 2");
  TablNameVector3.SetCaption("Вектор 3");
  TablNameLayer.SetCaption("Слой");
  TablNameColor.SetCaption("Цвет");
  TablNameDiametr.SetCaption("Диаметр");
  TablNameDlina.SetCaption("Длина");
  TablNameName.SetCaption("Наименование");
  TablNameRazmer1.SetCaption("Размер 1");
  TablNameRazmer2.SetCaption("Размер 2");
  TablNameRazmer3.SetCaption("Размер 3");
  TablNameObiem.SetCaption("Объем");
  TablNameKolvo.SetCaption("Кол-во");
  TablNamePlosad.SetCaption("S боковая");
  TablNamePlosadList.SetCaption("S лист");
  TablNameTolsina.SetCaption("Толщина");
  TablNameOsnovanie.SetCaption("Основание");
  TablNameMassa.SetCaption("Масса");
  TablNameSumma.SetCaption("Сумма");
  TablNameIDobject.SetCaption("ID");
}

void OknoZolvex::SetDesignStates() {
  // Result grid: one fixed header row; its custom mouse pointer is a 32 by 32 icon.
  Tablica.SetFixedRows(1);
  Tablica.SetMousePointer(99);
  Tablica.SetMouseIcon("tablica_pointer.ico");
  // Work grid: never shown, one fixed row, no fixed column.
  Tablica_Temp.SetFixedCols(0);
  Tablica_Temp.SetFixedRows(1);
  Tablica_Temp.SetVisible(false);
  TextDliaTablici.SetVisible(false);

  // Kind 0 chosen; the custom kinds chosen at member 0 but disabled with their list buttons.
  Option_TipObject(0).SetValue(true);
  Option_UserSolid(0).SetValue(true);
  for (int16_t i = 0; i < 9; ++i) {
    Option_UserSolid(i).SetEnabled(false);
    Text_UserSolid(i).SetEnabled(true);
    // The design holds the box's properties, so its load keeps the design text.
    Text_UserSolid(i).SaveDesign();
    Command_ListUserSolid(i).SetEnabled(false);
  }

  Check_TolkoVSloe.SetValue(0);
  Combo_NameSloi.SetEnabled(false);
  // Option_Sort: no member chosen at design time.

  Check_SummStroki.SetValue(0);
  Check_SummItogo.SetValue(0);
  Check_AddNomer.SetValue(1);
  Check_AddNomer.SetVisible(false);

  for (forms::Label* label :
       {&TablNameNomer, &TablNameName, &TablNameVector1, &TablNameVector2, &TablNameVector3,
        &TablNameRazmer1, &TablNameRazmer2, &TablNameRazmer3, &TablNameDiametr, &TablNameDlina,
        &TablNameOsnovanie, &TablNameLayer, &TablNameColor, &TablNameIDobject, &TablNameObiem,
        &TablNameKolvo, &TablNameMassa, &TablNamePlosad, &TablNamePlosadList, &TablNameTolsina,
        &TablNameSumma}) {
    label->SetVisible(false);
  }
}

void OknoZolvex::Form_Load() {
  // To the left edge of the parent, size unchanged.
  runtime::Guard([&] { Move(0, 0); });
  // The wheel scrolls the result table by one row per notch.
  runtime::Guard([&] { modulHuk_.HookMouseWheel(Tablica.hWnd()); });
}

void OknoZolvex::Form_Resize() {
  runtime::Guard([&] { PictureLeft.SetWidth(ScaleWidth()); });
}

void OknoZolvex::PictureLeft_Resize() {
  runtime::Guard(
      [&] { Tablica.Move(0, 0, PictureLeft.ScaleWidth(), PictureLeft.ScaleHeight()); });
}

void OknoZolvex::PictureVerh_Resize() {
  runtime::Guard([&] {
    Frame_KnopkiPoisk.SetLeft(PictureVerh.ScaleWidth() - Frame_KnopkiPoisk.Width() -
                              kRightMargin);
  });
}

void OknoZolvex::PictureNiz_Resize() {
  runtime::Guard([&] {
    Frame_KnopkiCAD.SetLeft(PictureNiz.ScaleWidth() - Frame_KnopkiCAD.Width() - kRightMargin);
  });
}

}  // namespace velmora
