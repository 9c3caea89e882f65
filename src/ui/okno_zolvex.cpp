// OknoZolvex: the main window's design (texts, states, panel docking) and its layout handlers.
#include "ui/okno_zolvex.h"

#include "platform/forms/runtime.h"
#include "platform/runtime/error.h"
#include "ui/window_texts.h"

namespace velmora {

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
  for (int16_t i = 0; i < 9; ++i) Text_UserSolid(i).SetServices(c_.platform.win);
  SetBuiltInTexts(*this, kOknoZolvexTexts);

  // The texts without a language key.
  mnuSep1.SetCaption("-");
  mnuLang.SetCaption("Язык");
  Option_Sort(0).SetCaption("No sort");
  Option_Sort(1).SetCaption("Sort XZ max");
  Option_Sort(2).SetCaption("Sort X min Z max");
  Check_AddNomer.SetCaption("Вписать номер");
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
