// The interface language: which texts the windows and messages show with and without a language
// file, the language list and choice of Lang.ini, and the language window.
#include "ui/language.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/forms/runtime.h"
#include "platform/win/services.h"
#include "settings/unicode_files.h"
#include "support/test_world.h"
#include "ui/control_access.h"
#include "ui/okno_lang.h"
#include "ui/okno_obnovlenie.h"
#include "ui/okno_option.h"
#include "ui/okno_zolvex.h"
#include "ui/window_texts.h"

namespace velmora {
namespace {

using testing::TestWorld;
namespace fs = std::filesystem;

// The sample files are read from the source tree, so the tests here depend on the example folder's
// content: a changed text in its English.ini must be matched in the english column of the tables.
const fs::path kSampleLanguages = fs::path(VELMORA_SOURCE_DIR) / "examples" / "component" / "Languages";

// Only builds the path. Put creates the folder on its first write; a test that copies single files
// into it has to create it first.
fs::path LanguagesFolder(TestWorld& w) { return w.componentFolder / "Languages"; }

// Writes key=value into an INI file through the profile functions (UTF-16 with the mark).
void Put(TestWorld& w, const fs::path& file, const std::string& section, const std::string& key,
         const std::string& value) {
  fs::create_directories(file.parent_path());
  // A failed ASSERT in a void helper leaves only the helper. The test is marked as failed but runs
  // on, so later mismatches can be the result of a write that failed here.
  ASSERT_TRUE(w.win.WritePrivateProfileString(section, key, value, file));
}

// The text a table row's target shows now.
std::string Shown(Component& c, const WindowTexts& window, const WindowText& text) {
  forms::Form& form = window.window(c);
  // A row without a control stands for the window itself, so its text is the form's caption.
  if (text.control.empty()) return form.Caption();
  return ShownText(ControlOf(form, text.control, text.index));
}

// Turns a form or control name into the name used in language files: "Command_Save" becomes
// "CommandSave".
std::string WithoutUnderscores(std::string_view name) {
  std::string out;
  for (char ch : name) {
    if (ch != '_') out += ch;
  }
  return out;
}

// Every row of every table shows `expected(row)`, and every message text `message(row)`.
template <class TextOf, class MessageOf>
void ExpectEveryText(Component& c, TextOf expected, MessageOf message) {
  for (const WindowTexts* window : LanguageWindows()) {
    for (const WindowText& text : window->texts) {
      SCOPED_TRACE(std::string(window->section) + "/" + std::string(text.key));
      EXPECT_EQ(Shown(c, *window, text), expected(text));
    }
  }
  for (const MessageText& m : kMessageTexts) {
    SCOPED_TRACE(std::string(m.key));
    // A message row holds a pointer to a member of vars, so the comparison reads the very field
    // that the program's messages use.
    EXPECT_EQ(c.vars.*m.text, message(m));
  }
}

// The seven rows of the tool windows that keep a key or a section of their own.
struct KeyException {
  std::string_view window;
  std::string_view key;
  std::string_view section;  // empty: the window's own
};
// The first three rows are looked up in the section of OknoFuncAtribut. The other four stay in
// their own window's section and are exempt from the key scheme only.
constexpr KeyException kKeyExceptions[] = {
    {"OknoFuncLeaderAtribut", "CheckORNameAtribute", "OknoFuncAtribut"},
    {"OknoFuncLeaderAtribut", "TXTRazdelitelExcel", "OknoFuncAtribut"},
    {"OknoFuncLeaderAtribut", "TXTStartRows", "OknoFuncAtribut"},
    {"OknoLeaderExcelExportImport", "TXT_ExportImport1", ""},
    {"OknoLeaderExcelExportImport", "TXT_ExportImport2", ""},
    {"OknoLeaderExcelExportImport", "TXT_ExportImport3", ""},
    {"OknoLeader", "TXTListNameBlock", ""},
};

// The result points into the constant table and stays valid. A null result means the row must
// follow the normal scheme.
const KeyException* KeyExceptionOf(std::string_view window, std::string_view key) {
  for (const KeyException& e : kKeyExceptions) {
    if (e.window == window && e.key == key) return &e;
  }
  return nullptr;
}

TEST(LanguageTables, FollowTheKeySchemeWithoutDuplicates) {
  TestWorld w(TestWorld::kNoCad);
  for (const WindowTexts* window : LanguageWindows()) {
    forms::Form& form = window->window(w.component);
    EXPECT_EQ(window->section, WithoutUnderscores(form.Name()));
    std::vector<std::string> keys;
    for (const WindowText& text : window->texts) {
      SCOPED_TRACE(std::string(window->section) + "/" + std::string(text.key));
      // The expected key is "Me" for the window caption, otherwise the control name without
      // underscores, followed by the element number for a control array: Option_TipObject with
      // index 3 gives "OptionTipObject3". A negative index marks a control that is no array
      // element.
      const std::string scheme =
          text.control.empty()
              ? "Me"
              : WithoutUnderscores(text.control) +
                    (text.index >= 0 ? std::to_string(text.index) : std::string());
      // For a listed exception only the section is compared; its key is already fixed by the
      // lookup that found it.
      if (const KeyException* exception = KeyExceptionOf(window->section, text.key)) {
        EXPECT_EQ(text.section, exception->section);
      } else {
        EXPECT_EQ(text.key, scheme);
        EXPECT_TRUE(text.section.empty());
      }
      if (!text.control.empty()) {
        // A row must name a control that exists on its form, so renaming a control without its
        // table row fails here.
        EXPECT_NE(LookUpControl(form, text.control, text.index), nullptr);
      }
      // The list of keys starts anew for each window, so two windows may share a key such as "Me",
      // but one window may not use a key twice.
      for (const std::string& seen : keys) EXPECT_NE(seen, text.key);
      keys.emplace_back(text.key);
    }
  }
}

TEST(LoadLanguage, TheSampleEnglishFileShowsEveryEnglishText) {
  TestWorld w;
  fs::copy(kSampleLanguages, LanguagesFolder(w), fs::copy_options::recursive);
  // The language files have to be in place before Start, because the texts are checked right after
  // it with no further load in between.
  w.Start("Velmora test", "Eng");
  const std::string name = w.component.vars.NameProgram;
  ExpectEveryText(
      w.component,
      [&](const WindowText& t) {
        // For such a row the table holds only the tail, with its own blank and hyphen: " - Check
        // for updates" is joined to the program name as it stands.
        return t.target == TextTarget::kAfterProgramName ? name + std::string(t.english)
                                                         : std::string(t.english);
      },
      [](const MessageText& m) { return std::string(m.english); });
  EXPECT_EQ(w.component.Window<OknoObnovlenie>().Caption(), "Velmora test - Check for updates");
}

// What Lang.ini holds, and whether the built-in texts must show.
struct NoLanguageCase {
  const char* name;
  // When false, no Lang.ini is written and the choice below is not used.
  bool langIni;
  const char* choice;  // nullptr: no "Lang" key
};

class NoLanguage : public ::testing::TestWithParam<NoLanguageCase> {};

TEST_P(NoLanguage, EveryWindowAndMessageShowsItsBuiltInText) {
  TestWorld w;
  // A complete English file beside the list, and one outside the Languages folder.
  fs::create_directories(LanguagesFolder(w));
  fs::copy_file(kSampleLanguages / "English.ini", LanguagesFolder(w) / "English.ini");
  // This is the file "../Outside" would reach from the Languages folder. Because it exists and is
  // complete, following that path would show English texts and fail the case, rather than pass for
  // want of a file.
  fs::copy_file(kSampleLanguages / "English.ini", w.componentFolder / "Outside.ini");
  if (GetParam().langIni) {
    // English is listed but not chosen by this entry: a language in the list alone must not load
    // its file.
    Put(w, LanguagesFolder(w) / "Lang.ini", "LangList", "1", "English");
    if (GetParam().choice != nullptr) {
      Put(w, LanguagesFolder(w) / "Lang.ini", "Lang", "Lang", GetParam().choice);
    }
  }
  w.Start();
  // The built-in text is expected whole for each row, also where the English text only follows the
  // program name: the update window's built-in caption already contains a name of its own.
  ExpectEveryText(
      w.component, [](const WindowText& t) { return std::string(t.russian); },
      [](const MessageText& m) { return std::string(m.russian); });
  // The tables are where the windows take these texts from: a few of them as designed.
  const OknoZolvex& main = w.component.Window<OknoZolvex>();
  EXPECT_EQ(main.Command_Vibrat.Caption(), "Выбрать");
  EXPECT_EQ(main.Command_VibratRamka.Caption(), "Рамкой");
  EXPECT_EQ(main.Command_VibratVse.Caption(), "Получить все");
  EXPECT_EQ(main.Text_UserSolid(1).Text(), "Швеллер");
  EXPECT_EQ(w.component.Window<OknoObnovlenie>().Caption(),
            "Korvane - Проверка наличия обновлений");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoLanguage,
    ::testing::Values(NoLanguageCase{"NoLangIni", false, nullptr},
                      NoLanguageCase{"NoChoiceKey", true, nullptr},
                      NoLanguageCase{"ChoiceZero", true, "0"},
                      NoLanguageCase{"ChosenFileMissing", true, "Deutsch"},
                      // A name that is a path leaves the Languages folder: no choice.
                      NoLanguageCase{"ParentFolderName", true, "../Outside"},
                      NoLanguageCase{"FolderName", true, "../Languages/English"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(LoadLanguage, KeysMissingFromTheFileGiveTheirEnglishDefaults) {
  TestWorld w;
  const fs::path file = LanguagesFolder(w) / "Partial.ini";
  // No LangList is written here, so the chosen file is loaded by its name alone, without being in
  // the list.
  Put(w, LanguagesFolder(w) / "Lang.ini", "Lang", "Lang", "Partial");
  Put(w, file, "OknoOption", "Me", "Réglages du programme");
  Put(w, file, "OknoOption", "CommandSave", "");
  Put(w, file, "OknoZolvex", "OptionTipObject3", "Основание");
  Put(w, file, "MSG", "MSG0051", "Настройки записаны");
  Put(w, file, "MSG", "MSG0041", "");
  w.Start();

  Component& c = w.component;
  OknoOption& option = c.Window<OknoOption>();
  OknoZolvex& main = c.Window<OknoZolvex>();
  EXPECT_EQ(option.Caption(), "Réglages du programme");
  EXPECT_EQ(option.Command_Save.Caption(), "");  // present but empty: an empty caption
  EXPECT_EQ(option.Command_Close.Caption(), "Close");
  EXPECT_EQ(main.Option_TipObject(3).Caption(), "Основание");  // element 3, not a layout place
  // Element 2 has no key in the file and takes the English default, although element 3 of the same
  // array has one.
  EXPECT_EQ(main.Option_TipObject(2).Caption(), "Sheet");
  EXPECT_EQ(main.Command_Vibrat.Caption(), "Selection");
  EXPECT_EQ(main.Command_VibratRamka.Caption(), "Window");
  EXPECT_EQ(main.Command_VibratVse.Caption(), "Selection All");
  EXPECT_EQ(c.vars.MsgText0051, "Настройки записаны");
  EXPECT_EQ(c.vars.MsgText0041, "");
  EXPECT_EQ(c.vars.MsgText0050, "Processing finished");
  EXPECT_EQ(c.vars.MsgText0002, "Select");
}

TEST(LoadLanguage, ControlsWithoutAKeyKeepTheirDesignTexts) {
  TestWorld w;
  const fs::path file = LanguagesFolder(w) / "Keys.ini";
  Put(w, LanguagesFolder(w) / "Lang.ini", "Lang", "Lang", "Keys");
  // These keys are formed just as the scheme would form them, but no table row reads them. If one
  // were added to the tables, "changed" would show up in the checks below.
  for (const char* key : {"CheckAddNomer", "OptionSort0", "OptionSort1", "OptionSort2", "mnuLang",
                          "mnuSep1", "TablNameIDobject", "OptionUserSolid0"}) {
    Put(w, file, "OknoZolvex", key, "changed");
  }
  for (const char* key : {"OptionEdiniciChertej0", "OptionEdiniciChertej1"}) {
    Put(w, file, "OknoOption", key, "changed");
  }
  w.Start();
  const OknoZolvex& main = w.component.Window<OknoZolvex>();
  // These checks would also hold if Keys.ini had not been loaded at all; the mnuOption check at
  // the end is there to show that it was.
  EXPECT_EQ(main.Check_AddNomer.Caption(), "Вписать номер");
  EXPECT_EQ(main.Option_Sort(0).Caption(), "No sort");
  EXPECT_EQ(main.Option_Sort(1).Caption(), "Sort XZ max");
  EXPECT_EQ(main.Option_Sort(2).Caption(), "Sort X min Z max");
  EXPECT_EQ(main.mnuLang.Caption(), "Язык");
  EXPECT_EQ(main.mnuSep1.Caption(), "-");
  EXPECT_EQ(main.TablNameIDobject.Caption(), "ID");
  EXPECT_EQ(main.Option_UserSolid(0).Caption(), "");
  const OknoOption& option = w.component.Window<OknoOption>();
  EXPECT_EQ(option.Option_EdiniciChertej(0).Caption(), "millimeter");
  EXPECT_EQ(option.Option_EdiniciChertej(1).Caption(), "centimeter");
  // The keyed texts of the same file's windows take their defaults.
  EXPECT_EQ(main.mnuOption.Caption(), "Settings");
}

struct UpdateCaptionCase {
  const char* name;
  const char* value;  // nullptr: no key
  const char* caption;
};

class UpdateCaption : public ::testing::TestWithParam<UpdateCaptionCase> {};

TEST_P(UpdateCaption, IsTheProgramNameFollowedDirectlyByTheText) {
  TestWorld w;
  const fs::path file = LanguagesFolder(w) / "U.ini";
  Put(w, LanguagesFolder(w) / "Lang.ini", "Lang", "Lang", "U");
  // This unrelated key makes sure that U.ini exists in the case without a value. With no file at
  // all the windows would keep their built-in texts instead of taking the English defaults.
  Put(w, file, "OknoNews", "Me", "Nouvelles");
  if (GetParam().value != nullptr) Put(w, file, "OknoObnovlenie", "Me", GetParam().value);
  w.Start("Velmora");
  EXPECT_EQ(w.component.Window<OknoObnovlenie>().Caption(), GetParam().caption);
}

// The profile functions strip one pair of enclosing quotes and keep the blanks inside them, so a
// quoted value is how a translation keeps the blank before its hyphen.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpdateCaption,
    ::testing::Values(UpdateCaptionCase{"NoKey", nullptr, "Velmora - Check for updates"},
                      UpdateCaptionCase{"Quoted", "\" - Обновления\"", "Velmora - Обновления"},
                      // Unquoted, the leading blank is lost: the hyphen follows the name.
                      UpdateCaptionCase{"Unquoted", " - Updates", "Velmora- Updates"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(IsPlainLanguageName, AcceptsOnlyAFileNameInsideTheLanguagesFolder) {
  EXPECT_TRUE(IsPlainLanguageName("English"));
  EXPECT_TRUE(IsPlainLanguageName("Русский"));
  EXPECT_TRUE(IsPlainLanguageName("English (UK)"));
  // Both kinds of slash are refused, whichever the platform treats as a separator, and so is "..",
  // which contains neither. Blanks, brackets and non-ASCII letters are fine, as the names above
  // show.
  for (const char* name : {"..\\..\\x", "../x", "a/b", "a\\b", "..", "/etc/passwd"}) {
    EXPECT_FALSE(IsPlainLanguageName(name)) << name;
  }
}

// Lang.ini for the list tests: the languages folder's list file, with the paths of a start.
struct ListWorld {
  ListWorld() {
    // Joining an empty name adds the trailing separator, so a file name can be appended directly
    // to this string.
    c.vars.LanguagesPath = (LanguagesFolder(w) / "").string();
    c.vars.LangIniPath = (LanguagesFolder(w) / "Lang.ini").string();
    c.vars.NameProgram = "Velmora";
    c.vars.MsgText0053 = "Settings not saved";  // as the English file gives it
  }
  void List(const std::string& key, const std::string& value) {
    // The first call creates Lang.ini. Until then a ListWorld has none, which some tests rely on.
    Put(w, c.vars.LangIniPath, "LangList", key, value);
  }
  std::vector<std::string> Items() {
    const forms::ComboBox& combo = c.Window<OknoLang>().Combo_Lang;
    std::vector<std::string> items;
    for (int16_t i = 0; i < combo.ListCount(); ++i) items.push_back(combo.List(i));
    return items;
  }
  TestWorld w{TestWorld::kNoCad};
  // Must stay declared after w, since members are initialised in this order and the reference is
  // bound to w's component.
  Component& c = w.component;
};

TEST(FillLangList, ReadsUpToTheFirstMissingKeyAndKeepsEmptyEntries) {
  ListWorld l;
  l.List("1", "English");
  l.List("2", "");
  l.List("3", "Deutsch");
  l.List("5", "Français");  // after the missing "4": not read
  Put(l.w, l.c.vars.LangIniPath, "Lang", "Lang", "Deutsch");
  FillLangList(l.c);
  // An empty value is an entry while a missing key ends the list, so reading has to tell the two
  // apart: keys 1 to 3 give three items, and the gap at 4 hides 5.
  EXPECT_EQ(l.Items(), (std::vector<std::string>{"English", "", "Deutsch"}));
  EXPECT_EQ(l.c.Window<OknoLang>().Combo_Lang.Text(), "Deutsch");
}

TEST(FillLangList, ShowsNoChoiceForZeroAndLeavesTheListWithoutLangIni) {
  ListWorld l;
  OknoLang& window = l.c.Window<OknoLang>();
  window.Combo_Lang.AddItem("kept");
  FillLangList(l.c);  // no Lang.ini: untouched
  EXPECT_EQ(l.Items(), std::vector<std::string>{"kept"});

  l.List("1", "English");
  Put(l.w, l.c.vars.LangIniPath, "Lang", "Lang", "0");
  FillLangList(l.c);
  // "kept" is gone, so a list that can be read replaces the old items instead of adding to them.
  EXPECT_EQ(l.Items(), std::vector<std::string>{"English"});
  EXPECT_EQ(window.Combo_Lang.Text(), "");
}

TEST(OknoLang, OkStoresOnlyTheChoiceAndAsksForARestart) {
  ListWorld l;
  l.List("1", "English");
  l.List("2", "Deutsch");
  Put(l.w, l.c.vars.LangIniPath, "Lang", "Lang", "0");
  // The whole file is compared later, so a changed list entry or a lost line would be noticed as
  // well as a wrong choice.
  const std::string before = UnicodeReadTextFile(l.c, l.c.vars.LangIniPath);
  const std::string optionCaption = l.c.Window<OknoOption>().Caption();

  OknoLang& window = l.c.Window<OknoLang>();
  std::vector<std::string> listed;
  // Posted before the window is shown because ShowOknoLang is modal and returns only when the show
  // ends; the posted steps run meanwhile and close the window through OK.
  l.w.forms.Post([&] {
    listed = l.Items();  // filled by Form_Load and again by ShowOknoLang: each name once
    // Items count from 0, so this picks the second one, "Deutsch".
    window.Combo_Lang.Choose(1);
    window.Command_Ok.Click();
  });
  ShowOknoLang(l.c);

  EXPECT_EQ(listed, (std::vector<std::string>{"English", "Deutsch"}));
  EXPECT_FALSE(window.IsLoaded());
  std::string expected = before;
  // The 6 is the length of "Lang=0". The list keys are plain numbers, so the search finds the
  // choice and not a list entry.
  expected.replace(expected.find("Lang=0"), 6, "Lang=Deutsch");
  EXPECT_EQ(UnicodeReadTextFile(l.c, l.c.vars.LangIniPath), expected);
  ASSERT_EQ(l.w.Boxes().size(), 1u);
  EXPECT_EQ(l.w.Boxes()[0], (win::MessageBoxCall{"Restart program !!!", 48, "Velmora"}));
  // The running windows keep their texts until the next start.
  EXPECT_EQ(l.c.Window<OknoOption>().Caption(), optionCaption);
  // An empty list means that OK ended the modal show, not that the show gave up for lack of posted
  // work.
  EXPECT_TRUE(l.w.forms.AbandonedModalShows().empty());
}

// A choice that cannot be stored (no Lang.ini, which is never created; or one that cannot be
// written) is reported as not saved, with the file, instead of asking for a restart.
TEST(OknoLang, OkThatStoresNothingSaysSo) {
  for (const bool readOnly : {false, true}) {
    ListWorld l;
    std::string before;
    if (readOnly) {
      l.List("1", "English");
      before = UnicodeReadTextFile(l.c, l.c.vars.LangIniPath);
      // The given permissions replace the old ones, so no write permission is left. The file must
      // be filled before this.
      fs::permissions(l.c.vars.LangIniPath, fs::perms::owner_read | fs::perms::group_read);
    }
    OknoLang& window = l.c.Window<OknoLang>();
    l.w.forms.Post([&] {
      // Typed rather than chosen, since without Lang.ini the list has no item to pick.
      window.Combo_Lang.Type("English");
      window.Command_Ok.Click();
    });
    ShowOknoLang(l.c);
    EXPECT_FALSE(window.IsLoaded()) << readOnly;
    // In the first round there was no file and OK must not have created one; in the second the
    // file is still there.
    EXPECT_EQ(fs::exists(l.c.vars.LangIniPath), readOnly);
    if (readOnly) {
      EXPECT_EQ(UnicodeReadTextFile(l.c, l.c.vars.LangIniPath), before);
    }
    // Comparing the whole list also proves that no restart box came along with the report. The
    // text is MsgText0053, set by ListWorld, followed by the file's path.
    EXPECT_EQ(l.w.Boxes(), (std::vector<win::MessageBoxCall>{
                               {"Settings not saved - " + l.c.vars.LangIniPath, 16, "Velmora"}}))
        << readOnly;
  }
}

}  // namespace
}  // namespace velmora
