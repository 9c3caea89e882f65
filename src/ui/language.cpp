// The language loader: which texts the component shows, and the language window's list.
#include "ui/language.h"

#include <array>

#include "detailing/atribut_window_texts.h"
#include "host/startup_steps.h"
#include "detailing/leader_excel_texts.h"
#include "detailing/okno_detailing.h"
#include "leaders/okno_leader.h"
#include "platform/forms/runtime.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"
#include "settings/ini.h"
#include "settings/unicode_files.h"
#include "ui/control_access.h"
#include "ui/okno_lang.h"
#include "ui/window_texts.h"

namespace velmora {

namespace {

constexpr const char* kNoLanguage = "0";
constexpr const char* kChoiceSection = "Lang";
constexpr const char* kChoiceKey = "Lang";
constexpr const char* kListSection = "LangList";
constexpr int kMaxLanguages = 20;
constexpr const char* kMessageSection = "MSG";

// The tool windows' tables come first when they join (see LanguageWindows).
constexpr const WindowTexts* kLanguageWindows[] = {
    &kOknoFuncAtributTexts,
    &kOknoFuncLeaderAtributTexts,
    &kOknoLeaderExcelExportImportTexts,
    &kOknoDetailingTexts,
    &kOknoLeaderTexts,
    &kOknoOptionTexts,
    &kOknoNewsTexts,
    &kOknoObnovlenieTexts,
    &kOknoOProgrammeTexts,
    &kOknoProcessTexts,
    &kOknoZolvexTexts,
};

std::string ReadText(Component& c, const std::string& file, std::string_view section,
                     std::string_view key, std::string_view fallback) {
  return ReadIniString(c, file, std::string(section), std::string(key), std::string(fallback))
      .AsString();
}

void ApplyWindowTexts(Component& c, const std::string& file, const WindowTexts& window) {
  forms::Form& form = window.window(c);
  // The runtime loads a window whose property is set; at start-up all are loaded already.
  runtime::Guard([&] { form.Load(); });
  for (const WindowText& text : window.texts) {
    const std::string_view section = text.section.empty() ? window.section : text.section;
    runtime::Guard([&] {
      std::string value = ReadText(c, file, section, text.key, text.english);
      switch (text.target) {
        case TextTarget::kShown:
          if (text.control.empty()) {
            form.SetCaption(std::move(value));
          } else {
            SetShownText(ControlOf(form, text.control, text.index), std::move(value));
          }
          break;
        case TextTarget::kAfterProgramName:
          form.SetCaption(c.vars.NameProgram + value);
          break;
      }
    });
  }
}

}  // namespace

std::span<const WindowTexts* const> LanguageWindows() { return kLanguageWindows; }

void SetMessagesRussian(Component& c) { SetBuiltInMessageTexts(c.vars); }

void ApplyLanguageFile(Component& c, const std::string& FileName) {
  const std::string file = FileName;
  for (const WindowTexts* window : LanguageWindows()) ApplyWindowTexts(c, file, *window);
  for (const MessageText& message : kMessageTexts) {
    runtime::Guard([&] {
      c.vars.*message.text = ReadText(c, file, kMessageSection, message.key, message.english);
    });
  }
}

bool IsPlainLanguageName(std::string_view name) {
  return name.find_first_of("/\\") == std::string_view::npos &&
         name.find("..") == std::string_view::npos;
}

void LoadLanguage(Component& c) {
  const SharedState& v = c.vars;
  SetMessagesRussian(c);
  bool hasList = false;
  runtime::Guard([&] { hasList = UnicodeFileExists(c, v.LangIniPath); });
  if (!hasList) return;
  std::string name = kNoLanguage;
  runtime::Guard([&] { name = ReadText(c, v.LangIniPath, kChoiceSection, kChoiceKey, kNoLanguage); });
  if (runtime::EqualsNoCase(name, kNoLanguage)) return;
  // The name becomes part of a path: anything but a plain file name counts as no choice.
  if (!IsPlainLanguageName(name)) return;
  const std::string file = v.LanguagesPath + name + ".ini";
  bool hasFile = false;
  runtime::Guard([&] { hasFile = UnicodeFileExists(c, file); });
  if (!hasFile) return;
  runtime::Guard([&] { ApplyLanguageFile(c, file); });
}

void FillLangList(Component& c) {
  const std::string& list = c.vars.LangIniPath;
  bool hasList = false;
  runtime::Guard([&] { hasList = UnicodeFileExists(c, list); });
  if (!hasList) return;
  forms::ComboBox& combo = c.Window<OknoLang>().Combo_Lang;
  runtime::Guard([&] { combo.Clear(); });
  for (int i = 1; i <= kMaxLanguages; ++i) {
    std::string value = kNoLanguage;
    runtime::Guard([&] { value = ReadText(c, list, kListSection, std::to_string(i), kNoLanguage); });
    if (value == kNoLanguage) break;
    runtime::Guard([&] { combo.AddItem(std::move(value)); });
  }
  std::string choice = kNoLanguage;
  runtime::Guard([&] { choice = ReadText(c, list, kChoiceSection, kChoiceKey, kNoLanguage); });
  if (choice != kNoLanguage) runtime::Guard([&] { combo.SetText(choice); });
}

bool SaveLangChoice(Component& c) {
  const std::string& list = c.vars.LangIniPath;
  bool hasList = false;
  runtime::Guard([&] { hasList = UnicodeFileExists(c, list); });
  if (!hasList) return false;
  bool saved = false;
  runtime::Guard([&] {
    std::string choice = c.Window<OknoLang>().Combo_Lang.Text();
    saved = WriteIniString(c, list, kChoiceSection, kChoiceKey, choice);
  });
  return saved;
}

void ShowOknoLang(Component& c) {
  OknoLang& window = c.Window<OknoLang>();
  // Loading runs Form_Load, which fills the list too; the list is cleared before each fill.
  runtime::Guard([&] { window.Load(); });
  FillLangList(c);
  runtime::Guard([&] { window.Show(forms::ShowMode::Modal, nullptr); });
}

}  // namespace velmora
