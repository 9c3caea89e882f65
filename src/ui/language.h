// The interface language: the start-up step that puts the message texts and the window texts
// in place (LoadLanguage, declared with the other start-up steps in host/startup_steps.h), the
// language files it reads, and the language window's list and choice.
//
// Languages/Lang.ini lists the languages (section "LangList", keys "1" to "20") and holds the
// choice (section "Lang", key "Lang"; "0" for the built-in texts). Languages/<name>.ini holds
// one section per window and section "MSG" with the message texts.
#pragma once

#include <string>
#include <string_view>

#include "host/component.h"

namespace velmora {

// The message texts get their built-in Russian texts.
void SetMessagesRussian(Component& c);

// Sets every window text that has a key, then the message texts, from the language file at
// FileName; a key the file lacks gives the text's English default.
void ApplyLanguageFile(Component& c, const std::string& FileName);

// A language name from Lang.ini names a file in the Languages folder only when it is a plain
// file name: no path separator and no "..".
bool IsPlainLanguageName(std::string_view name);

// The language window: FillLangList fills Combo_Lang from Lang.ini and shows the stored choice;
// SaveLangChoice stores the combo's text as the choice (true when it was written; nothing is
// written, and no file made, without Lang.ini); ShowOknoLang fills the list and shows the window
// modal without an owner.
void FillLangList(Component& c);
bool SaveLangChoice(Component& c);
void ShowOknoLang(Component& c);

// The fixed text of the language window's OK.
inline constexpr std::string_view kRestartProgramText = "Restart program !!!";

}  // namespace velmora
