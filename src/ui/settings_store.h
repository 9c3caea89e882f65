// The window settings store: each window that keeps its options has one section of the
// settings file (SettingsIniPath), described once as a table of keys and controls that both
// its writer and its reader walk.
//
// Written forms: a check box as its state ("0", "1", "2"); an option button as True or False; a
// text box, Unicode text box or combo box as its text, line breaks as blanks. Reading: a
// missing key keeps the control's value (the default given to the read is that value, or the
// row's fixed word); a value that does not convert or that the control refuses leaves it as it
// was; a restored change raises the control's Click, as a person's change would.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "host/component.h"
#include "platform/forms/form.h"

namespace velmora {

struct StoredControl {
  std::string_view key;
  std::string_view control;
  int16_t index;  // the control-array element, -1 for a single control
  // The default of the read when it is not the control's own value (the main window's option
  // buttons read True or False whatever they show).
  std::string_view fixedDefault = {};
};

struct SettingsSection {
  std::string_view section;
  forms::Form& (*window)(Component& c);  // the window's single instance
  std::span<const StoredControl> keys;   // in write and read order
};

extern const SettingsSection kOknoZolvexSettings;
extern const SettingsSection kOknoOptionSettings;

// Writes every key of the section, in order, to SettingsIniPath. True when every key was
// written; a key that fails does not stop the others.
bool SaveSection(Component& c, const SettingsSection& section);
// Reads every key of the section, in order, into its control.
void LoadSection(Component& c, const SettingsSection& section);

// The settings dialog's section. (The main window's pair, LoadIniOknoZolvex and
// SaveIniOknoZolvex, and LoadINIOknoOption are start-up steps: host/startup_steps.h.)
bool SaveINIOknoOption(Component& c);

// What a Save button shows after writing its section: MsgText0051 (OK and Cancel, information
// icon) when the write succeeded, otherwise MsgText0053 and the file's path.
void ReportSettingsSave(Component& c, bool saved);
// MsgText0053, " - " and the path of the file that could not be written (critical icon).
void ReportNotSaved(Component& c, const std::string& path);

}  // namespace velmora
