// The texts of the windows as data: per window, every text that a language file can set, with
// its key, its control, its English default and its built-in (design) text. The tables are the
// one place these texts are written: each window's constructor takes its built-in texts from
// its table, and the language loader, the tests and the sample language file walk them too.
//
// Key scheme: the section is the window's name without underscores, the key "Me" the window's
// caption, any other key the control's name without underscores followed by the element's
// index for a control-array element. Rows that break the scheme carry their own section or key.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "host/component.h"
#include "platform/forms/form.h"
#include "ui/control_access.h"

namespace velmora {

// How a read text reaches its target.
enum class TextTarget {
  kShown,             // the window's caption ("Me"), a control's Caption, a Unicode box's Text
  kAfterProgramName,  // the window's caption: NameProgram directly followed by the text
};

struct WindowText {
  std::string_view key;
  std::string_view control;  // empty: the window itself
  int16_t index;             // the control-array element, -1 for a single control
  std::string_view english;  // the default for a key that a language file lacks
  std::string_view russian;  // the built-in text the window shows without a language file
  std::string_view section = {};  // empty: the window's own section
  TextTarget target = TextTarget::kShown;
};

struct WindowTexts {
  std::string_view section;                 // the window's name without underscores
  forms::Form& (*window)(Component& c);     // the window's single instance
  std::span<const WindowText> texts;        // in the order they are applied
};

extern const WindowTexts kOknoZolvexTexts;
extern const WindowTexts kOknoOptionTexts;
extern const WindowTexts kOknoProcessTexts;
extern const WindowTexts kOknoOProgrammeTexts;
extern const WindowTexts kOknoObnovlenieTexts;
extern const WindowTexts kOknoNewsTexts;

// The windows whose texts a language file sets, in the order the loader applies them. The
// tool windows' tables join at the front, in this order: OknoFuncAtribut,
// OknoFuncLeaderAtribut, OknoLeaderExcelExportImport, OknoDetailing, OknoLeader.
std::span<const WindowTexts* const> LanguageWindows();

// Gives `form`, the window of `window`, the built-in texts of its table: the captions and texts
// it shows without a language file. Called by the window's constructor (so not through the
// table's instance accessor); texts without a key stay with the constructor.
void SetBuiltInTexts(forms::Form& form, const WindowTexts& window);

}  // namespace velmora
