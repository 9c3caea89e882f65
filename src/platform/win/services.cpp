// The Windows services model: the profile-file engine, the environment with per-object
// overrides, and the recorded, scripted user interface calls.
#include "platform/win/services.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/runtime/text.h"

namespace win {
namespace {

// ---- Profile files ----

enum class Encoding { Utf16, Utf8, Utf8WithBom };

struct ProfileText {
  Encoding encoding = Encoding::Utf16;
  std::vector<std::string> lines;  // UTF-8, without line breaks
};

std::string TrimBlanks(std::string_view text) {
  const size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  return std::string(text.substr(begin, text.find_last_not_of(" \t") - begin + 1));
}

// Reads a profile file; nullopt when it does not exist or cannot be read.
std::optional<ProfileText> LoadProfile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  ProfileText profile;
  std::string text;
  if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') {
    std::u16string units((bytes.size() - 2) / 2, u'\0');
    for (size_t i = 0; i < units.size(); ++i) {
      units[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 + 2 * i]) |
                                       (static_cast<unsigned char>(bytes[3 + 2 * i]) << 8));
    }
    text = runtime::Utf16ToUtf8(units);
  } else if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) {
    profile.encoding = Encoding::Utf8WithBom;
    text = bytes.substr(3);
  } else {
    profile.encoding = Encoding::Utf8;
    text = bytes;
  }
  // Lines end at CR LF, LF or CR.
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      profile.lines.push_back(text.substr(start));
      break;
    }
    profile.lines.push_back(text.substr(start, end - start));
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return profile;
}

bool SaveProfile(const ProfileText& profile, const std::filesystem::path& file) {
  std::string text;
  for (const std::string& line : profile.lines) text += line + "\r\n";
  std::string bytes;
  switch (profile.encoding) {
    case Encoding::Utf16: {
      const std::u16string units = runtime::Utf8ToUtf16(text);
      bytes.reserve(2 + 2 * units.size());
      bytes += "\xFF\xFE";
      for (const char16_t unit : units) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
      }
      break;
    }
    case Encoding::Utf8WithBom: bytes = "\xEF\xBB\xBF" + text; break;
    case Encoding::Utf8: bytes = text; break;
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return !out.fail();
}

// The name of a section header line, nullopt for any other line.
std::optional<std::string> SectionName(std::string_view line) {
  const std::string trimmed = TrimBlanks(line);
  if (trimmed.empty() || trimmed[0] != '[') return std::nullopt;
  const size_t close = trimmed.find(']');
  if (close == std::string::npos) return std::nullopt;
  return TrimBlanks(std::string_view(trimmed).substr(1, close - 1));
}

// The key of a key=value line, nullopt for a line without "=".
std::optional<std::string> KeyName(std::string_view line) {
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return TrimBlanks(line.substr(0, equals));
}

// Index range [first, last) of the key lines of a section, or nullopt when it is absent.
std::optional<std::pair<size_t, size_t>> FindSection(const ProfileText& profile,
                                                     std::string_view section) {
  for (size_t i = 0; i < profile.lines.size(); ++i) {
    const auto name = SectionName(profile.lines[i]);
    if (!name || !runtime::EqualsNoCase(*name, TrimBlanks(section))) continue;
    size_t end = i + 1;
    while (end < profile.lines.size() && !SectionName(profile.lines[end])) ++end;
    return std::make_pair(i + 1, end);
  }
  return std::nullopt;
}

std::optional<size_t> FindKey(const ProfileText& profile, std::pair<size_t, size_t> range,
                              std::string_view key) {
  for (size_t i = range.first; i < range.second; ++i) {
    const auto name = KeyName(profile.lines[i]);
    if (name && runtime::EqualsNoCase(*name, TrimBlanks(key))) return i;
  }
  return std::nullopt;
}

// A stored value as the profile functions return it: blanks at both ends dropped, then one
// pair of enclosing quotes (both single or both double) removed.
std::string StoredValue(std::string_view line) {
  std::string value = TrimBlanks(line.substr(line.find('=') + 1));
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return value;
}

// ---- Message boxes ----

std::vector<int32_t> ButtonsOf(int32_t buttons) {
  switch (buttons & 0xF) {
    case 0: return {kIdOk};
    case 1: return {kIdOk, kIdCancel};
    case 2: return {kIdAbort, kIdRetry, kIdIgnore};
    case 3: return {kIdYes, kIdNo, kIdCancel};
    case 4: return {kIdYes, kIdNo};
    case 5: return {kIdRetry, kIdCancel};
    case 6: return {kIdCancel, kIdTryAgain, kIdContinue};
    default: return {kIdOk};
  }
}

std::string UpperAscii(std::string_view name) {
  std::string upper(name);
  for (char& ch : upper) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  return upper;
}

}  // namespace

int32_t Services::GetPrivateProfileString(std::string_view section, std::string_view key,
                                          std::string_view defaultValue, std::string& buffer,
                                          int32_t bufferSize,
                                          const std::filesystem::path& file) const {
  std::string value;
  bool found = false;
  if (const auto profile = LoadProfile(file)) {
    if (const auto range = FindSection(*profile, section)) {
      if (const auto line = FindKey(*profile, *range, key)) {
        value = StoredValue(profile->lines[*line]);
        found = true;
      }
    }
  }
  if (!found) {
    // The default loses its trailing blanks.
    value = std::string(defaultValue.substr(0, defaultValue.find_last_not_of(' ') + 1));
  }
  if (bufferSize <= 0) {
    buffer.clear();
    return 0;
  }
  std::u16string units = runtime::Utf8ToUtf16(value);
  if (units.size() > static_cast<size_t>(bufferSize - 1)) units.resize(static_cast<size_t>(bufferSize - 1));
  buffer = runtime::Utf16ToUtf8(units);
  return static_cast<int32_t>(units.size());
}

bool Services::WritePrivateProfileString(std::string_view section, std::string_view key,
                                         std::string_view value,
                                         const std::filesystem::path& file) {
  ProfileText profile;
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) {
    auto loaded = LoadProfile(file);
    if (!loaded) return false;
    profile = std::move(*loaded);
  }
  const std::string pair = std::string(key) + "=" + std::string(value);
  if (const auto range = FindSection(profile, section)) {
    if (const auto line = FindKey(profile, *range, key)) {
      // Keep the key as it is spelled in the file.
      profile.lines[*line] = *KeyName(profile.lines[*line]) + "=" + std::string(value);
    } else {
      size_t at = range->second;
      while (at > range->first && TrimBlanks(profile.lines[at - 1]).empty()) --at;
      profile.lines.insert(profile.lines.begin() + static_cast<std::ptrdiff_t>(at), pair);
    }
  } else {
    profile.lines.push_back("[" + std::string(section) + "]");
    profile.lines.push_back(pair);
  }
  return SaveProfile(profile, file);
}

std::optional<std::string> Services::LookUpVariable(std::string_view name) const {
  const auto it = environment_.find(UpperAscii(name));
  if (it != environment_.end()) return it->second;
  const char* value = std::getenv(std::string(name).c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::string Services::GetEnvironmentVariable(std::string_view name) const {
  const auto value = LookUpVariable(name);
  if (value && !value->empty()) return *value;
  if (UpperAscii(name) == "APPDATA") {
    if (const auto config = LookUpVariable("XDG_CONFIG_HOME"); config && !config->empty()) return *config;
    if (const auto home = LookUpVariable("HOME"); home && !home->empty()) {
      return (std::filesystem::path(*home) / ".config").string();
    }
  }
  return {};
}

void Services::SetEnvironmentVariable(std::string_view name, std::string value) {
  environment_[UpperAscii(name)] = std::move(value);
}

void Services::ClearEnvironmentVariable(std::string_view name) {
  environment_[UpperAscii(name)] = std::nullopt;
}

int32_t Services::DefaultButton(int32_t buttons) {
  const std::vector<int32_t> offered = ButtonsOf(buttons);
  const auto index = static_cast<size_t>((buttons & 0xF00) >> 8);
  return index < offered.size() ? offered[index] : offered.front();
}

int32_t Services::MessageBox(std::string_view text, int32_t buttons, std::string_view title) {
  messageBoxes_.push_back({std::string(text), buttons, std::string(title)});
  if (answers_.empty()) return DefaultButton(buttons);
  const int32_t answer = answers_.front();
  answers_.pop_front();
  const std::vector<int32_t> offered = ButtonsOf(buttons);
  if (std::find(offered.begin(), offered.end(), answer) == offered.end()) {
    throw std::logic_error("scripted answer " + std::to_string(answer) +
                           " is not a button of the box \"" + std::string(text) + "\"");
  }
  return answer;
}

void Services::QueueMessageBoxAnswer(int32_t answer) { answers_.push_back(answer); }

int32_t Services::ShellExecute(std::string_view verb, std::string_view file,
                               std::string_view parameters, std::string_view folder,
                               int32_t show) {
  shellCalls_.push_back({std::string(verb), std::string(file), std::string(parameters),
                         std::string(folder), show});
  return shellResult_;
}

int32_t Services::GetOpenFileName(OpenFileName& ofn) {
  openFileCalls_.push_back(ofn);
  if (openFileScript_.empty()) return 0;
  const std::optional<std::string> choice = std::move(openFileScript_.front());
  openFileScript_.pop_front();
  if (!choice || runtime::Len(*choice) + 1 > ofn.maxFile) return 0;
  std::string file = *choice;
  file.push_back('\0');
  if (file.size() < ofn.file.size()) file.resize(ofn.file.size(), '\0');
  ofn.file = std::move(file);
  return 1;
}

int16_t Services::GetKeyState(int32_t virtualKey) const {
  const auto it = keys_.find(virtualKey);
  return it == keys_.end() ? int16_t{0} : it->second;
}

void Services::SetKeyDown(int32_t virtualKey, bool down) {
  int16_t& state = keys_[virtualKey];
  state = static_cast<int16_t>(down ? (state | 0x8000) : (state & 0x7FFF));
}

void Services::SetKeyToggled(int32_t virtualKey, bool toggled) {
  int16_t& state = keys_[virtualKey];
  state = static_cast<int16_t>(toggled ? (state | 1) : (state & ~1));
}

}  // namespace win
