// Controls: values that raise Click when set from code, option groups, typing into a text box,
// ordered lists, menus, control arrays and user controls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/control_array.h"
#include "platform/forms/errors.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/list_box.h"
#include "platform/forms/menu_item.h"
#include "platform/forms/option_button.h"
#include "platform/forms/runtime.h"
#include "platform/forms/text_box.h"
#include "platform/forms/user_control.h"

namespace {

// Runs the statement through runtime::GuardNumber and returns the number that reports, so a test
// can compare a failure with a forms::kErr constant in one line, without a try block.
int32_t ErrorNumberOf(const std::function<void()>& statement) {
  return runtime::GuardNumber(statement);
}

// Two option groups, each in its own frame, and a check box. Their handlers all append to one
// list, so a test can check the order of clicks across controls as well as their number.
class OptionsWindow : public forms::Form {
 public:
  explicit OptionsWindow(forms::Runtime& runtime) : Form(runtime, "OknoTest") {
    // Wire sets one handler for the whole array, and the handler is told which element fired:
    // element 3 adds "Tip3".
    Option_TipObject.Wire(&forms::OptionButton::onClick,
                          [this](int16_t Index) { clicks.push_back("Tip" + std::to_string(Index)); });
    Option_Sort.Wire(&forms::OptionButton::onClick,
                     [this](int16_t Index) { clicks.push_back("Sort" + std::to_string(Index)); });
    Check_SummStroki.onClick = [this] {
      clicks.push_back("Summ" + std::to_string(Check_SummStroki.Value()));
    };
  }
  // The frames stand before the arrays because members are built in declaration order, and each
  // array is handed the address of its frame.
  forms::Frame Frame_TipObject{*this, "Frame_TipObject"};
  forms::Frame Frame_KnopkiPoisk{*this, "Frame_KnopkiPoisk"};
  forms::ControlArray<forms::OptionButton> Option_TipObject{*this, "Option_TipObject", 5,
                                                            &Frame_TipObject};
  forms::ControlArray<forms::OptionButton> Option_Sort{*this, "Option_Sort", 3,
                                                       &Frame_KnopkiPoisk};
  forms::CheckBox Check_SummStroki{*this, "Check_SummStroki"};
  std::vector<std::string> clicks;
};

TEST(OptionButton, ChoosingFromCodeClearsTheGroupAndRaisesClickOnce) {
  forms::Runtime rt;
  OptionsWindow w(rt);
  w.Option_TipObject(0).SetValue(true);
  w.Option_Sort(1).SetValue(true);
  // Choosing element 3 clears element 0, which was chosen first, and that clearing adds no entry
  // of its own.
  w.Option_TipObject(3).SetValue(true);
  w.Option_TipObject(3).SetValue(true);   // already chosen: nothing
  w.Option_TipObject(1).SetValue(false);  // clearing raises nothing
  EXPECT_EQ(w.clicks, (std::vector<std::string>{"Tip0", "Sort1", "Tip3"}));
  // Exclusive within its own frame only: the sort group keeps its choice.
  std::vector<bool> tip;
  for (const forms::OptionButton& b : w.Option_TipObject) tip.push_back(b.Value());
  EXPECT_EQ(tip, (std::vector<bool>{false, false, false, true, false}));
  EXPECT_TRUE(w.Option_Sort(1).Value());
  EXPECT_EQ(w.Option_TipObject(4).Index(), 4);
  EXPECT_EQ(w.Option_TipObject.UBound(), 4);
  // Five elements run from 0 to 4, so 5 is the first index past the end.
  EXPECT_EQ(ErrorNumberOf([&] { w.Option_TipObject(5); }), forms::kErrElementMissing);
}

// Each refusal is tested with the other conditions met, except the first, where the window is not
// yet shown. The single "Sort2" at the end proves that the refused clicks raised nothing.
TEST(OptionButton, APersonsClickNeedsAnEnabledButtonOnAShownWindow) {
  forms::Runtime rt;
  OptionsWindow w(rt);
  EXPECT_FALSE(w.Option_Sort(2).Click());  // not shown yet
  w.Show();
  w.Option_Sort(2).SetEnabled(false);
  EXPECT_FALSE(w.Option_Sort(2).Click());
  w.Option_Sort(2).SetEnabled(true);
  w.Frame_KnopkiPoisk.SetEnabled(false);  // a disabled frame holds its buttons
  EXPECT_FALSE(w.Option_Sort(2).Click());
  w.Frame_KnopkiPoisk.SetEnabled(true);
  EXPECT_TRUE(w.Option_Sort(2).Click());
  EXPECT_EQ(w.clicks, std::vector<std::string>{"Sort2"});
  // An accepted click also gives the button the focus.
  EXPECT_EQ(rt.ActiveControl(), &w.Option_Sort(2));
}

TEST(CheckBox, ValueChangesRaiseClickAndOnlyThreeStatesExist) {
  forms::Runtime rt;
  OptionsWindow w(rt);
  w.Check_SummStroki.SetValue(1);
  // Setting the value it already has raises nothing, so "Summ1" is logged once here.
  w.Check_SummStroki.SetValue(1);
  w.Check_SummStroki.SetValue(2);
  EXPECT_EQ(ErrorNumberOf([&] { w.Check_SummStroki.SetValue(3); }),
            forms::kErrInvalidPropertyValue);
  // The refused 3 left the earlier 2 in place and added nothing to the list.
  EXPECT_EQ(w.Check_SummStroki.Value(), 2);
  w.Show();
  // From 2 a click goes to 0, and the next goes to 1, which gives the final "Summ0" and "Summ1".
  w.Check_SummStroki.Click();  // grey becomes clear
  w.Check_SummStroki.Click();
  EXPECT_EQ(w.clicks, (std::vector<std::string>{"Summ1", "Summ2", "Summ0", "Summ1"}));
}

class TextWindow : public forms::Form {
 public:
  explicit TextWindow(forms::Runtime& runtime) : Form(runtime, "OknoOption") {
    // Digits only, and a point typed as a comma (a key filter replaces the code in place).
    Text_Plotnost.onKeyPress = [this](int16_t& KeyAscii) {
      // The code is recorded before it is changed, so keys holds '.' where the text receives a
      // comma.
      keys.push_back(KeyAscii);
      if (KeyAscii == '.') KeyAscii = ',';
      else if (KeyAscii != 8 && (KeyAscii < '0' || KeyAscii > '9')) KeyAscii = 0;
    };
    Text_Plotnost.onChange = [this] { ++changes; };
  }
  forms::TextBox Text_Plotnost{*this, "Text_Plotnost"};
  std::vector<int16_t> keys;
  int changes = 0;
};

TEST(TextBox, KeyPressReplacesOrDropsTheTypedKey) {
  forms::Runtime rt;
  TextWindow w(rt);
  w.Show();
  w.Text_Plotnost.SetText("78");
  EXPECT_EQ(w.changes, 1);
  w.Text_Plotnost.SetSelStart(1000);  // beyond the end: the end
  EXPECT_EQ(w.Text_Plotnost.SelStart(), 2);
  EXPECT_TRUE(w.Text_Plotnost.Type("5x.5"));
  EXPECT_EQ(w.Text_Plotnost.Text(), "785,5");
  EXPECT_EQ(w.keys, (std::vector<int16_t>{'5', 'x', '.', '5'}));
  // One change came from SetText, then one each for '5', the comma and the last '5'.
  EXPECT_EQ(w.changes, 1 + 3);  // the dropped key changed nothing
  // A selection is replaced; backspace deletes the character before the caret.
  w.Text_Plotnost.SetSelStart(0);
  w.Text_Plotnost.SetSelLength(3);
  EXPECT_EQ(w.Text_Plotnost.SelText(), "785");
  // With "785" selected in "785,5", the 1 gives "1,5", the backspace ",5" and the 9 "9,5", leaving
  // the caret after the first character.
  w.Text_Plotnost.Type("1\b9");
  EXPECT_EQ(w.Text_Plotnost.Text(), "9,5");
  EXPECT_EQ(w.Text_Plotnost.SelStart(), 1);
  w.Text_Plotnost.SetLocked(true);
  w.Text_Plotnost.Type("1");
  EXPECT_EQ(w.Text_Plotnost.Text(), "9,5");
  EXPECT_EQ(w.keys.back(), '1');  // a locked box still raises its key events
}

TEST(TextBox, PositionsCountUtf16Units) {
  forms::Runtime rt;
  TextWindow w(rt);
  w.Text_Plotnost.SetText("Слой 𝔸");  // the last character takes two units
  w.Text_Plotnost.SetSelStart(100);
  // Four letters and a space make five units, and the last character adds two, so the end is 7.
  EXPECT_EQ(w.Text_Plotnost.SelStart(), 7);
  w.Text_Plotnost.SetSelStart(5);
  // Only two units follow position 5, so the length 9 is cut to 2.
  w.Text_Plotnost.SetSelLength(9);
  EXPECT_EQ(w.Text_Plotnost.SelLength(), 2);
  EXPECT_EQ(w.Text_Plotnost.SelText(), "𝔸");
  EXPECT_EQ(ErrorNumberOf([&] { w.Text_Plotnost.SetSelStart(-1); }),
            forms::kErrInvalidPropertyValue);
}

class ListWindow : public forms::Form {
 public:
  explicit ListWindow(forms::Runtime& runtime) : Form(runtime, "OknoAPIMSHFlexGrid") {}
  forms::ListBox ListSort{*this, "ListSort"};
  forms::ComboBox Combo_NameSloi{*this, "Combo_NameSloi"};
};

// The empty string stays at index 1, between the two items, where sorting would have put it first.
TEST(ListBox, ItemsStayWhereTheyAreInserted) {
  forms::Runtime rt;
  ListWindow w(rt);
  w.ListSort.AddItem("Item 9");
  w.ListSort.AddItem("Item 10", 0);
  w.ListSort.AddItem("", 1);
  // Three items are present, so index 3 equals the count and appends.
  w.ListSort.AddItem("a", 3);  // at the end
  ASSERT_EQ(w.ListSort.ListCount(), 4);
  std::vector<std::string> items;
  for (int16_t i = 0; i < w.ListSort.ListCount(); ++i) items.push_back(w.ListSort.List(i));
  EXPECT_EQ(items, (std::vector<std::string>{"Item 10", "", "Item 9", "a"}));
  // With four items, adding at 5 would leave a gap. Reading index 4 fails too, but with a
  // different error number.
  EXPECT_EQ(ErrorNumberOf([&] { w.ListSort.AddItem("x", 5); }), forms::kErrInvalidProcedureCall);
  EXPECT_EQ(ErrorNumberOf([&] { w.ListSort.List(4); }), forms::kErrInvalidPropertyIndex);
  w.ListSort.RemoveItem(1);
  EXPECT_EQ(w.ListSort.List(1), "Item 9");
  w.ListSort.Clear();
  EXPECT_EQ(w.ListSort.ListCount(), 0);
}

TEST(ListBox, HoldsAtMost32767Items) {
  forms::Runtime rt;
  ListWindow w(rt);
  for (int32_t i = 0; i < forms::ListBox::kMaxItems; ++i) w.ListSort.AddItem("x");
  EXPECT_EQ(w.ListSort.ListCount(), 32767);
  // Guard returns false when the statement raises an error, and the count below shows that the
  // refused item was not added.
  EXPECT_FALSE(runtime::Guard([&] { w.ListSort.AddItem("one too many", 0); }));
  EXPECT_EQ(w.ListSort.ListCount(), 32767);
}

TEST(ComboBox, ClearEmptiesListAndTextAndChoosingRaisesClick) {
  forms::Runtime rt;
  ListWindow w(rt);
  int clicks = 0;
  // The handler is set before the text, the clearing and the adding, so a final count of 1 shows
  // that only Choose raised Click.
  w.Combo_NameSloi.onClick = [&] { ++clicks; };
  w.Combo_NameSloi.SetText("old");
  w.Combo_NameSloi.Clear();
  EXPECT_EQ(w.Combo_NameSloi.Text(), "");
  w.Combo_NameSloi.AddItem("0");
  w.Combo_NameSloi.AddItem("Детали");
  w.Show();
  EXPECT_TRUE(w.Combo_NameSloi.Choose(1));
  EXPECT_EQ(w.Combo_NameSloi.Text(), "Детали");
  EXPECT_EQ(clicks, 1);
}

class MenuWindow : public forms::Form {
 public:
  explicit MenuWindow(forms::Runtime& runtime) : Form(runtime, "OknoZolvex") {
    // The caption "-" makes the item a separator. It still gets a handler below, so a click that
    // got through would show in the count.
    mnuSep1.SetCaption("-");
    mnuFunctionAtribut.onClick = [this] { ++clicks; };
    mnuSep1.onClick = [this] { ++clicks; };
  }
  forms::MenuItem mnuFunction{*this, "mnuFunction"};
  forms::MenuItem mnuSep1{*this, "mnuSep1", &mnuFunction};
  forms::MenuItem mnuFunctionAtribut{*this, "mnuFunctionAtribut", &mnuFunction};
  int clicks = 0;
};

TEST(MenuItem, SeparatorsAndItemsUnderADisabledMenuTakeNoClick) {
  forms::Runtime rt;
  MenuWindow w(rt);
  w.Show();
  // The separator counts as an item of its menu.
  EXPECT_EQ(w.mnuFunction.Items().size(), 2u);
  EXPECT_FALSE(w.mnuSep1.Click());
  EXPECT_TRUE(w.mnuFunctionAtribut.Click());
  // The item itself stays enabled; disabling the menu above it is enough to refuse the click.
  w.mnuFunction.SetEnabled(false);
  EXPECT_FALSE(w.mnuFunctionAtribut.Click());
  EXPECT_EQ(w.clicks, 1);
}

// A user control in the shape of a progress bar: keeps its fill width at every resize.
class Bar : public forms::UserControl {
 public:
  using UserControl::UserControl;
  void UserControl_InitProperties() override { log.push_back("Init"); }
  void UserControl_ReadProperties(forms::PropertyBag& PropBag) override {
    // The empty string is the default passed for "Text", and the value read goes into the log.
    log.push_back("Read " + PropBag.ReadProperty("Text", "").AsString());
  }
  void UserControl_WriteProperties(forms::PropertyBag& PropBag) override {
    PropBag.WriteProperty("Text", "saved", "");
  }
  // The cast to int keeps decimals out of the logged text, so the width reads "8445".
  void UserControl_Resize() override { log.push_back("Resize " + std::to_string(int(Width()))); }
  void UserControl_Paint() override { log.push_back("Paint"); }
  void UserControl_Terminate() override { log.push_back("Terminate"); }
  std::vector<std::string> log;
};

class BarWindow : public forms::Form {
 public:
  explicit BarWindow(forms::Runtime& runtime) : Form(runtime, "OknoProcess") {
    // This size, set before the load, is the 8445 of the first logged resize.
    ProgressBar.Move(60, 60, 8445, 345);
  }
  forms::ControlArray<Bar> Bars{*this, "Bars", 1};
  Bar ProgressBar{*this, "ProgressBar"};
};

TEST(UserControl, GetsItsLifecycleEventsAndTheContainersServices) {
  forms::Runtime rt;
  BarWindow w(rt);
  w.Load();
  w.ProgressBar.SetWidth(5000);
  w.ProgressBar.Refresh();
  EXPECT_NE(w.ProgressBar.hWnd(), 0);
  EXPECT_EQ(w.ProgressBar.Ambient().displayName, "ProgressBar");
  // An element of a control array reports its name with its index.
  EXPECT_EQ(w.Bars(0).Ambient().displayName, "Bars(0)");
  // The design has to be saved before the second load, which then logs "Read saved" where the
  // first logged "Init".
  w.ProgressBar.SaveDesign();
  w.Unload();
  w.Load();  // the saved design is read now
  // "Terminate" comes from the unload. The width of 5000 set in code outlasts it, so the second
  // load resizes to 5000 and not to 8445.
  EXPECT_EQ(w.ProgressBar.log,
            (std::vector<std::string>{"Init", "Resize 8445", "Resize 5000", "Paint", "Terminate",
                                      "Read saved", "Resize 5000"}));
}

}  // namespace
