// The attribute tools' list files: reading, parsing and opening them for editing.
#include "detailing/atribut_list_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/runtime/error.h"
#include "platform/runtime/text.h"
#include "platform/win/services.h"
#include "settings/unicode_files.h"

namespace velmora {

namespace {

constexpr int32_t kBoxCritical = 16;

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
  std::u16string units;
  units.reserve(bytes.size() / 2);
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto low = static_cast<unsigned char>(bytes[i]);
    const auto high = static_cast<unsigned char>(bytes[i + 1]);
    units.push_back(static_cast<char16_t>(low | (high << 8)));
  }
  if (!units.empty()) units.erase(0, 1);
  const std::vector<std::string> lines = SplitAtSeparator(runtime::Utf16ToUtf8(units), "\r\n");

  std::vector<AtributZamenaRec> list(lines.size());
  for (size_t i = 0; i < lines.size() && i < kAtributListLinesRead; ++i) {
    std::vector<std::string> f = SplitAtSeparator(lines[i], separator);
    f.resize(3);
    AtributZamenaRec& entry = list[i];
    entry.FindValueAtribute = std::move(f[0]);
    switch (fields) {
      case AtributListFields::kFindNewName:
        entry.NewValue = std::move(f[1]);
        entry.NameAtribute = std::move(f[2]);
        break;
      case AtributListFields::kFindNameNew:
        entry.NameAtribute = std::move(f[1]);
        entry.NewValue = std::move(f[2]);
        break;
    }
  }
  return list;
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  if (!in) return {};
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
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
  list = ParseAtributList(ReadFileBytes(path), separator, fields);
  return true;
}

}  // namespace velmora
