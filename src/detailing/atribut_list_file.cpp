// The attribute tools' list files: reading, parsing and opening them for editing.
#include "detailing/atribut_list_file.h"

#include "platform/runtime/error.h"
#include "platform/runtime/text.h"
#include "platform/win/services.h"
#include "settings/list_file.h"
#include "settings/unicode_files.h"

namespace velmora {

namespace {

constexpr int32_t kBoxCritical = 16;

std::vector<AtributZamenaRec> AtributRules(const std::vector<std::vector<std::string>>& lines,
                                           AtributListFields fields) {
  std::vector<AtributZamenaRec> list(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::vector<std::string>& f = lines[i];
    AtributZamenaRec& entry = list[i];
    entry.FindValueAtribute = f[0];
    switch (fields) {
      case AtributListFields::kFindNewName:
        entry.NewValue = f[1];
        entry.NameAtribute = f[2];
        break;
      case AtributListFields::kFindNameNew:
        entry.NameAtribute = f[1];
        entry.NewValue = f[2];
        break;
    }
  }
  return list;
}

}  // namespace

std::vector<std::string> SplitAtSeparator(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  if (text.empty()) return pieces;
  if (separator.empty()) {
    pieces.emplace_back(text);
    return pieces;
  }
  const int32_t separatorLength = runtime::Len(separator);
  int32_t start = 1;
  for (;;) {
    const int32_t at = runtime::InStr(start, text, separator, true);
    if (at == 0) break;
    pieces.push_back(runtime::Mid(text, start, at - start));
    start = at + separatorLength;
  }
  pieces.push_back(runtime::Mid(text, start));
  return pieces;
}

std::vector<AtributZamenaRec> ParseAtributList(std::string_view bytes, std::string_view separator,
                                               AtributListFields fields) {
  return AtributRules(ParseListFile(bytes, separator, 3), fields);
}

bool ReadAtributListFile(Component& c, const std::string& path, std::string_view separator,
                         AtributListFields fields, std::vector<AtributZamenaRec>& list) {
  list.assign(1, AtributZamenaRec{});
  if (!UnicodeFileExists(c, path)) {
    runtime::Guard([&] {
      c.platform.win->MessageBox(c.vars.MsgText0030 + " - " + path, kBoxCritical,
                                 c.vars.NameProgram);
    });
    return false;
  }
  list = AtributRules(ReadListFile(path, separator, 3), fields);
  return true;
}

}  // namespace velmora
