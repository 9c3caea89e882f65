// The settings store's writer and reader, walking a section's table.
#include "ui/settings_store.h"

#include <string>
#include <type_traits>

#include "controls/uni_textbox.h"
#include "host/startup_steps.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/option_button.h"
#include "platform/forms/text_box.h"
#include "platform/runtime/error.h"
#include "platform/runtime/variant.h"
#include "platform/win/services.h"
#include "settings/ini.h"
#include "ui/control_access.h"

namespace velmora {

namespace {

// OK and Cancel with the information icon; the critical icon.
constexpr int32_t kSavedButtons = 65;
constexpr int32_t kNotSavedButtons = 16;

// The kinds of control a section can store, and the control as its kind.
template <class F>
void WithStoredControl(forms::Control& control, F&& f) {
  if (auto* check = dynamic_cast<forms::CheckBox*>(&control)) return f(*check);
  if (auto* option = dynamic_cast<forms::OptionButton*>(&control)) return f(*option);
  if (auto* text = dynamic_cast<forms::TextBox*>(&control)) return f(*text);
  if (auto* uni = dynamic_cast<UniTextbox*>(&control)) return f(*uni);
  if (auto* combo = dynamic_cast<forms::ComboBox*>(&control)) return f(*combo);
  runtime::InvariantFailed("a settings section names a control it cannot store", __FILE__,
                           __LINE__);
}

// The control's value in its written form.
std::string WrittenForm(forms::Control& control) {
  std::string text;
  WithStoredControl(control, [&](auto& target) {
    using T = std::decay_t<decltype(target)>;
    if constexpr (std::is_same_v<T, forms::CheckBox>) {
      text = std::to_string(target.Value());
    } else if constexpr (std::is_same_v<T, forms::OptionButton>) {
      text = target.Value() ? "True" : "False";
    } else {
      text = target.Text();
    }
  });
  return text;
}

// Puts a read value into the control by its kind; a value that does not convert, or that the
// control refuses, throws and so leaves it unchanged.
void Restore(forms::Control& control, const runtime::Variant& value) {
  WithStoredControl(control, [&](auto& target) {
    using T = std::decay_t<decltype(target)>;
    if constexpr (std::is_same_v<T, forms::CheckBox>) {
      target.SetValue(value.AsInteger());
    } else if constexpr (std::is_same_v<T, forms::OptionButton>) {
      target.SetValue(value.AsBool());
    } else {
      target.SetText(value.AsString());
    }
  });
}

}  // namespace

bool SaveSection(Component& c, const SettingsSection& section) {
  const std::string path = c.vars.SettingsIniPath;
  forms::Form& form = section.window(c);
  // The runtime loads a window whose control is touched; at start-up all are loaded already.
  runtime::Guard([&] { form.Load(); });
  const std::string name(section.section);
  bool allWritten = true;
  for (const StoredControl& key : section.keys) {
    forms::Control& control = ControlOf(form, key.control, key.index);
    bool written = false;
    runtime::Guard([&] {
      // A copy: the line-break replacement must not reach the control.
      std::string value = WrittenForm(control);
      written = WriteIniString(c, path, name, std::string(key.key), value);
    });
    allWritten = allWritten && written;
  }
  return allWritten;
}

void LoadSection(Component& c, const SettingsSection& section) {
  const std::string path = c.vars.SettingsIniPath;
  forms::Form& form = section.window(c);
  // The runtime loads a window whose control is touched; at start-up all are loaded already.
  runtime::Guard([&] { form.Load(); });
  const std::string name(section.section);
  for (const StoredControl& key : section.keys) {
    forms::Control& control = ControlOf(form, key.control, key.index);
    runtime::Guard([&] {
      const std::string fallback =
          key.fixedDefault.empty() ? WrittenForm(control) : std::string(key.fixedDefault);
      Restore(control, ReadIniString(c, path, name, std::string(key.key), fallback));
    });
  }
}

void SaveIniOknoZolvex(Component& c) { SaveSection(c, kOknoZolvexSettings); }
void LoadIniOknoZolvex(Component& c) { LoadSection(c, kOknoZolvexSettings); }
bool SaveINIOknoOption(Component& c) { return SaveSection(c, kOknoOptionSettings); }
void LoadINIOknoOption(Component& c) { LoadSection(c, kOknoOptionSettings); }

void ReportSettingsSave(Component& c, bool saved) {
  win::Services& services = *c.platform.win;
  if (saved) {
    runtime::Guard(
        [&] { services.MessageBox(c.vars.MsgText0051, kSavedButtons, c.vars.NameProgram); });
    return;
  }
  ReportNotSaved(c, c.vars.SettingsIniPath);
}

void ReportNotSaved(Component& c, const std::string& path) {
  std::string text = c.vars.MsgText0053;
  if (!path.empty()) text += " - " + path;
  runtime::Guard([&] { c.platform.win->MessageBox(text, kNotSavedButtons, c.vars.NameProgram); });
}

}  // namespace velmora
