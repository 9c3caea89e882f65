// The Windows services model: the profile-file engine, the environment with per-object
// overrides, and the recorded, scripted user interface calls.
#include "platform/win/services.h"

#include <sys/stat.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unordered_map>

#include "platform/runtime/file_write.h"
#include "platform/runtime/text.h"
#include "platform/runtime/text_encoding.h"

namespace win {
namespace {

// ---- Profile files ----

std::string TrimBlanks(std::string_view text) {
  const size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  return std::string(text.substr(begin, text.find_last_not_of(" \t") - begin + 1));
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

// A name folded so that two names are equal without regard to case exactly when their folded
// forms are equal (the full folding of runtime::EqualsNoCase).
std::string FoldName(std::string_view name) {
  const bool ascii = std::all_of(name.begin(), name.end(),
                                 [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
  if (ascii) {
    std::string folded(name);
    for (char& ch : folded) {
      if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    }
    return folded;
  }
  std::string folded;
  icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), static_cast<int32_t>(name.size())))
      .foldCase(U_FOLD_CASE_DEFAULT)
      .toUTF8String(folded);
  return folded;
}

}  // namespace

// One line of a profile file: its bytes as they stand in the file (so that a write leaves the
// lines it does not touch exactly as they were), its line end, and its text as UTF-8.
struct ProfileLine {
  std::string bytes;
  std::string end;
  std::string text;
};

// A section: its header line (none for the lines before the first header), its lines, and
// where each key is first found among them.
struct ProfileSection {
  std::optional<ProfileLine> header;
  std::vector<ProfileLine> lines;
  std::unordered_map<std::string, size_t> keys;  // folded key -> index in lines

  void IndexKeys() {
    keys.clear();
    for (size_t i = 0; i < lines.size(); ++i) {
      if (const auto key = KeyName(lines[i].text)) keys.emplace(FoldName(*key), i);
    }
  }
};

// What identifies one state of a file on disk; a change of content changes one of them.
struct ProfileStamp {
  uintmax_t size = 0;
  int64_t modified = 0;  // ns
  int64_t changed = 0;   // ns
  uint64_t inode = 0;
  uint64_t device = 0;
  bool operator==(const ProfileStamp&) const = default;
};

// A profile file parsed once and kept until the file changes on disk.
struct ProfileFile {
  runtime::TextForm form{runtime::Encoding::kUtf16Le, true};
  std::vector<ProfileSection> sections{ProfileSection{}};  // [0]: the lines before any header
  std::unordered_map<std::string, size_t> sectionIndex;     // folded name -> first section
  ProfileStamp stamp;
  // The file's bytes, kept only while its time is too recent to tell a rewrite within the
  // same clock tick apart (see Services::Profile).
  std::optional<std::string> recentBytes;

  void IndexSections() {
    sectionIndex.clear();
    for (size_t i = 1; i < sections.size(); ++i) {
      sectionIndex.emplace(FoldName(*SectionName(sections[i].header->text)), i);
    }
  }
  ProfileSection* Find(std::string_view section) {
    const auto it = sectionIndex.find(FoldName(TrimBlanks(section)));
    return it == sectionIndex.end() ? nullptr : &sections[it->second];
  }
};

namespace {

std::optional<ProfileStamp> StampOf(const std::filesystem::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  ProfileStamp stamp;
  stamp.size = static_cast<uintmax_t>(st.st_size);
  stamp.modified = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  stamp.changed = static_cast<int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
  stamp.inode = static_cast<uint64_t>(st.st_ino);
  stamp.device = static_cast<uint64_t>(st.st_dev);
  return stamp;
}

// File times come from a clock that advances in ticks of a few milliseconds: a file changed
// this recently may change again without a new time, so its bytes are compared as well. Once
// its time lies further back than a tick, any later change gives it a new time.
constexpr int64_t kRecentNs = 250'000'000;

bool IsRecent(const ProfileStamp& stamp) {
  const int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
  return now - stamp.modified < kRecentNs || now - stamp.changed < kRecentNs;
}

std::optional<std::string> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

ProfileFile ParseProfile(const std::string& bytes) {
  ProfileFile profile;
  profile.form = runtime::DetectTextForm(bytes);
  const std::string_view body = std::string_view(bytes).substr(runtime::MarkBytes(profile.form).size());
  for (const runtime::RawLine& raw :
       runtime::SplitRawLines(body, profile.form.encoding, runtime::LineBreaks::kAny)) {
    ProfileLine line{std::string(raw.content), std::string(raw.end),
                     runtime::DecodeText(raw.content, profile.form.encoding)};
    if (SectionName(line.text)) {
      profile.sections.emplace_back().header = std::move(line);
    } else {
      profile.sections.back().lines.push_back(std::move(line));
    }
  }
  for (ProfileSection& section : profile.sections) section.IndexKeys();
  profile.IndexSections();
  return profile;
}

// A new line in the file's encoding, nullopt when the encoding cannot hold its text.
std::optional<ProfileLine> NewLine(const ProfileFile& profile, std::string text) {
  auto bytes = runtime::EncodeText(text, profile.form.encoding);
  auto end = runtime::EncodeText("\r\n", profile.form.encoding);
  if (!bytes || !end) return std::nullopt;
  return ProfileLine{std::move(*bytes), std::move(*end), std::move(text)};
}

// The file's last line, which gets a line end before anything is added after it.
void EndLastLine(ProfileFile& profile) {
  for (auto section = profile.sections.rbegin(); section != profile.sections.rend(); ++section) {
    ProfileLine* last = !section->lines.empty() ? &section->lines.back()
                        : section->header       ? &*section->header
                                                : nullptr;
    if (!last) continue;
    if (last->end.empty()) {
      // Half a UTF-16 unit at the very end would shift every later unit: it goes.
      if (last->bytes.size() % 2 == 1 && (profile.form.encoding == runtime::Encoding::kUtf16Le ||
                                          profile.form.encoding == runtime::Encoding::kUtf16Be)) {
        last->bytes.pop_back();
      }
      last->end = *runtime::EncodeText("\r\n", profile.form.encoding);
    }
    return;
  }
}

std::string ProfileBytes(const ProfileFile& profile) {
  std::string bytes(runtime::MarkBytes(profile.form));
  for (const ProfileSection& section : profile.sections) {
    if (section.header) bytes += section.header->bytes + section.header->end;
    for (const ProfileLine& line : section.lines) bytes += line.bytes + line.end;
  }
  return bytes;
}

// A file that the user marked read-only is not replaced, as the profile functions refuse it.
bool IsReadOnly(const std::filesystem::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return false;
  return (st.st_mode & 0222) == 0 || ::access(file.c_str(), W_OK) != 0;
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

Services::Services() = default;
Services::~Services() = default;

ProfileFile* Services::Profile(const std::filesystem::path& file) const {
  const std::string key = file.string();
  const std::optional<ProfileStamp> stamp = StampOf(file);
  if (!stamp) {
    profiles_.erase(key);
    return nullptr;
  }
  auto it = profiles_.find(key);
  if (it != profiles_.end() && it->second->stamp == *stamp && !it->second->recentBytes) {
    return it->second.get();
  }
  std::optional<std::string> bytes = ReadBytes(file);
  if (!bytes) {
    profiles_.erase(key);
    return nullptr;
  }
  // Read again after the file's time has changed, or while its time is too recent to tell:
  // unchanged bytes keep what was parsed.
  const bool same = it != profiles_.end() && it->second->recentBytes &&
                    it->second->stamp == *stamp && *it->second->recentBytes == *bytes;
  if (!same) {
    ++profileParses_;
    auto parsed = std::make_unique<ProfileFile>(ParseProfile(*bytes));
    it = profiles_.insert_or_assign(key, std::move(parsed)).first;
  }
  ProfileFile& profile = *it->second;
  profile.stamp = *stamp;
  if (IsRecent(*stamp)) {
    profile.recentBytes = std::move(bytes);
  } else {
    profile.recentBytes.reset();
  }
  return &profile;
}

int32_t Services::GetPrivateProfileString(std::string_view section, std::string_view key,
                                          std::string_view defaultValue, std::string& buffer,
                                          int32_t bufferSize,
                                          const std::filesystem::path& file) const {
  std::string value;
  bool found = false;
  if (ProfileFile* profile = Profile(file)) {
    if (ProfileSection* s = profile->Find(section)) {
      if (const auto line = s->keys.find(FoldName(TrimBlanks(key))); line != s->keys.end()) {
        value = StoredValue(s->lines[line->second].text);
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
  const std::string path = file.string();
  std::error_code ec;
  ProfileFile* profile = Profile(file);
  std::unique_ptr<ProfileFile> created;
  if (!profile) {
    if (std::filesystem::exists(file, ec)) return false;  // there but unreadable
    created = std::make_unique<ProfileFile>();  // a new file: UTF-16LE with the mark
    profile = created.get();
  } else if (IsReadOnly(file)) {
    return false;
  }
  // Everything is encoded before the parsed file changes, so that a text the file's encoding
  // cannot hold leaves both the file and what was parsed as they are.
  ProfileSection* s = profile->Find(section);
  const auto keyLine = s ? s->keys.find(FoldName(TrimBlanks(key))) : decltype(s->keys)::iterator{};
  const bool replace = s && keyLine != s->keys.end();
  const std::string pair =
      (replace ? *KeyName(s->lines[keyLine->second].text) : std::string(key)) + "=" + std::string(value);
  std::optional<ProfileLine> line = NewLine(*profile, pair);
  std::optional<ProfileLine> header;
  if (!s) header = NewLine(*profile, "[" + std::string(section) + "]");
  if (!line || (!s && !header)) return false;

  if (replace) {
    // Keep the key as it is spelled in the file, and the line's own end.
    ProfileLine& old = s->lines[keyLine->second];
    old.bytes = std::move(line->bytes);
    old.text = std::move(line->text);
  } else if (s) {
    // After the section's last key, before the blank lines that end it.
    size_t at = s->lines.size();
    while (at > 0 && TrimBlanks(s->lines[at - 1].text).empty()) --at;
    if (at == s->lines.size()) {
      ProfileSection* last = &profile->sections.back();
      if (last == s) EndLastLine(*profile);
    }
    s->lines.insert(s->lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(*line));
    s->IndexKeys();
  } else {
    EndLastLine(*profile);
    ProfileSection& added = profile->sections.emplace_back();
    added.header = std::move(*header);
    added.lines.push_back(std::move(*line));
    added.IndexKeys();
    profile->IndexSections();
  }

  const std::string bytes = ProfileBytes(*profile);
  // A file without a mark is known by its bytes: in 8-bit text with stray zero bytes, a
  // written line can move the zeros so that the file would read as UTF-16 afterwards, and every
  // setting in it would be lost. Such a write is refused and the file left as it was.
  if (runtime::DetectTextForm(bytes) != profile->form) {
    profiles_.erase(path);
    return false;
  }
  if (!runtime::WriteFileAtomically(file, bytes)) {
    profiles_.erase(path);  // what was parsed no longer matches the file: read it afresh
    return false;
  }
  // A text with a line break, or a key line that reads as a section header, parses back
  // otherwise than it was added: the next read parses the file as it now stands.
  const bool parsesBack = pair.find_first_of("\r\n") == std::string::npos && !SectionName(pair) &&
                          section.find_first_of("\r\n") == std::string_view::npos;
  if (!parsesBack) {
    profiles_.erase(path);
    return true;
  }
  if (created) profiles_.insert_or_assign(path, std::move(created));
  ProfileFile& saved = *profiles_.at(path);
  if (const auto stamp = StampOf(file)) {
    saved.stamp = *stamp;
    if (IsRecent(*stamp)) {
      saved.recentBytes = bytes;
    } else {
      saved.recentBytes.reset();
    }
  } else {
    profiles_.erase(path);
  }
  return true;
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
