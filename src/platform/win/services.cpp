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
#include <stdexcept>
#include <unordered_map>

#include "platform/runtime/file_read.h"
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

// Where the content of a key's line lies in the file's bytes (its line end not counted).
struct ProfileKeyLine {
  size_t at = 0;
  size_t length = 0;
};

// The first section of a name: where a new key goes, and where each key is first found in it.
struct ProfileSection {
  // Just after the section's last line that is not blank (its line end included), or after
  // its header: a new key goes after the last key, before the blank lines that end the section.
  size_t insertAt = 0;
  std::unordered_map<std::string, ProfileKeyLine> keys;  // folded key -> its first line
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

// A profile file parsed once and kept until the file changes on disk. It holds the file's
// bytes once, so that a write changes only the line it must, and of its lines only where the
// section headers and the keys lie: blank lines, comments and later sections of a name already
// seen cost nothing beyond their bytes.
struct ProfileFile {
  runtime::TextForm form{runtime::Encoding::kUtf16Le, true};
  std::string bytes{runtime::MarkBytes(form)};
  std::vector<ProfileSection> sections;                  // in file order
  std::unordered_map<std::string, size_t> sectionIndex;  // folded name -> index in sections
  bool lastLineEnded = true;  // the file's last line has its line end (or there is none)
  ProfileStamp stamp;
  // The file's time is too recent to tell a rewrite within the same clock tick apart (see
  // Services::Profile): its bytes are compared when it is next read.
  bool recent = false;

  ProfileSection* Find(std::string_view section) {
    const auto it = sectionIndex.find(FoldName(TrimBlanks(section)));
    return it == sectionIndex.end() ? nullptr : &sections[it->second];
  }
  std::string Text(const ProfileKeyLine& line) const {
    return runtime::DecodeText(std::string_view(bytes).substr(line.at, line.length), form.encoding);
  }
  // Puts `text` in the place of the `removed` bytes at `at`; every position after them moves.
  void Splice(size_t at, size_t removed, std::string_view text) {
    bytes.replace(at, removed, text);
    const auto shift = [&](size_t& position) {
      if (position >= at + removed) position = position - removed + text.size();
    };
    for (ProfileSection& section : sections) {
      shift(section.insertAt);
      for (auto& entry : section.keys) shift(entry.second.at);
    }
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

// Room kept after a profile file's bytes for the lines a run adds, so that adding them does not
// move (and for a moment double) the whole file.
constexpr size_t kProfileRoom = 64 * 1024;

bool IsRecent(const ProfileStamp& stamp) {
  const int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
  return now - stamp.modified < kRecentNs || now - stamp.changed < kRecentNs;
}

// Whether the file holds exactly `bytes`.
bool SameBytes(runtime::FileReader& reader, std::string_view bytes) {
  size_t at = 0;
  bool same = true;
  const bool read = reader.ForEachBlock(0, [&](std::string_view block) {
    same = bytes.substr(at, block.size()) == block;
    at += block.size();
    return same;
  });
  return read && same && at == bytes.size();
}

// Indexes the lines of a profile file as the cutter hands them on.
class ProfileIndexer : public runtime::LineSink {
 public:
  explicit ProfileIndexer(ProfileFile& profile)
      : profile_(profile), at_(runtime::MarkBytes(profile.form).size()) {}

  void Content(std::string_view piece) override { length_ += piece.size(); }
  void End(std::string_view end) override {
    const ProfileKeyLine line{at_, length_};
    const size_t next = at_ + length_ + end.size();
    const std::string text = profile_.Text(line);
    if (const auto name = SectionName(text)) {
      // Only the first section of a name is ever read or written.
      const bool added = profile_.sectionIndex.emplace(FoldName(*name), profile_.sections.size()).second;
      section_ = added ? &profile_.sections.emplace_back() : nullptr;
      if (section_) section_->insertAt = next;
    } else if (section_ && !TrimBlanks(text).empty()) {
      section_->insertAt = next;
      if (const auto key = KeyName(text)) section_->keys.emplace(FoldName(*key), line);
    }
    profile_.lastLineEnded = !end.empty();
    at_ = next;
    length_ = 0;
  }

 private:
  ProfileFile& profile_;
  ProfileSection* section_ = nullptr;  // the section the lines belong to; none before the first
  size_t at_;                          // where the current line begins
  size_t length_ = 0;
};

ProfileFile ParseProfile(std::string bytes) {
  ProfileFile profile;
  profile.form = runtime::DetectTextForm(bytes);
  profile.bytes = std::move(bytes);
  ProfileIndexer indexer(profile);
  runtime::LineCutter cutter(profile.form.encoding, runtime::LineBreaks::kAny, indexer);
  cutter.Feed(std::string_view(profile.bytes).substr(runtime::MarkBytes(profile.form).size()));
  cutter.Finish();
  return profile;
}

bool IsUtf16(runtime::Encoding encoding) {
  return encoding == runtime::Encoding::kUtf16Le || encoding == runtime::Encoding::kUtf16Be;
}

// Gives the file's last line its line end before anything is added after it.
void EndLastLine(ProfileFile& profile) {
  if (profile.lastLineEnded) return;
  // Half a UTF-16 unit at the very end would shift every later unit: it goes.
  if (IsUtf16(profile.form.encoding) &&
      (profile.bytes.size() - runtime::MarkBytes(profile.form).size()) % 2 == 1) {
    profile.bytes.pop_back();
    for (ProfileSection& section : profile.sections) {
      for (auto& entry : section.keys) {
        ProfileKeyLine& line = entry.second;
        line.length = std::min(line.length, profile.bytes.size() - line.at);
      }
    }
  }
  // A section whose last line this is takes its next key after the new line end.
  const size_t cut = profile.bytes.size();
  profile.bytes += *runtime::EncodeText("\r\n", profile.form.encoding);
  for (ProfileSection& section : profile.sections) {
    if (section.insertAt >= cut) section.insertAt = profile.bytes.size();
  }
  profile.lastLineEnded = true;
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
  if (it != profiles_.end() && it->second->stamp == *stamp && !it->second->recent) {
    return it->second.get();
  }
  // Read again after the file's time has changed, or while its time is too recent to tell:
  // unchanged bytes keep what was parsed. They are compared block by block, so that the file
  // is not held twice.
  runtime::FileReader reader(file);
  const bool same = it != profiles_.end() && it->second->recent && it->second->stamp == *stamp &&
                    SameBytes(reader, it->second->bytes);
  if (!same) {
    std::optional<std::string> bytes = reader.ReadAll(kProfileRoom);
    if (!bytes) {
      profiles_.erase(key);
      return nullptr;
    }
    ++profileParses_;
    auto parsed = std::make_unique<ProfileFile>(ParseProfile(std::move(*bytes)));
    it = profiles_.insert_or_assign(key, std::move(parsed)).first;
  }
  ProfileFile& profile = *it->second;
  profile.stamp = *stamp;
  profile.recent = IsRecent(*stamp);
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
        value = StoredValue(profile->Text(line->second));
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

bool Services::ProfileWriteFailed(std::string text) {
  if (std::find(profileWriteErrors_.begin(), profileWriteErrors_.end(), text) == profileWriteErrors_.end()) {
    profileWriteErrors_.push_back(std::move(text));
  }
  return false;
}

bool Services::WritePrivateProfileString(std::string_view section, std::string_view key,
                                         std::string_view value,
                                         const std::filesystem::path& file) {
  const std::string path = file.string();
  // A read-only file (or a folder in its place) is refused before anything changes.
  if (const auto refusal = runtime::WriteRefusal(file)) return ProfileWriteFailed(path + ": " + *refusal);
  std::error_code ec;
  ProfileFile* profile = Profile(file);
  std::unique_ptr<ProfileFile> created;
  if (!profile) {
    if (std::filesystem::exists(file, ec)) return ProfileWriteFailed(path + ": cannot read it");
    created = std::make_unique<ProfileFile>();  // a new file: UTF-16LE with the mark
    profile = created.get();
  }
  // Everything is encoded before the parsed file changes, so that a text the file's encoding
  // cannot hold leaves both the file and what was parsed as they are.
  ProfileSection* s = profile->Find(section);
  const auto keyLine = s ? s->keys.find(FoldName(TrimBlanks(key))) : decltype(s->keys)::iterator{};
  const bool replace = s && keyLine != s->keys.end();
  const std::string pair =
      (replace ? *KeyName(profile->Text(keyLine->second)) : std::string(key)) + "=" + std::string(value);
  const std::string headerText = "[" + std::string(section) + "]";
  const std::optional<std::string> line = runtime::EncodeText(pair, profile->form.encoding);
  const std::optional<std::string> header =
      s ? std::optional<std::string>("") : runtime::EncodeText(headerText, profile->form.encoding);
  const std::string lineEnd = *runtime::EncodeText("\r\n", profile->form.encoding);
  if (!line || !header) {
    return ProfileWriteFailed(path + ": the file's encoding has no code for a character of the text");
  }

  if (replace) {
    // Keep the key as it is spelled in the file, and the line's own end.
    const ProfileKeyLine old = keyLine->second;
    profile->Splice(old.at, old.length, *line);
    keyLine->second.length = line->size();
  } else if (s) {
    // After the section's last key, before the blank lines that end it.
    if (s->insertAt == profile->bytes.size()) EndLastLine(*profile);
    const size_t at = s->insertAt;
    profile->Splice(at, 0, *line + lineEnd);
    s->keys.emplace(FoldName(*KeyName(pair)), ProfileKeyLine{at, line->size()});
  } else {
    EndLastLine(*profile);
    profile->bytes += *header + lineEnd;
    const size_t at = profile->bytes.size();
    profile->bytes += *line + lineEnd;
    if (profile->sectionIndex.emplace(FoldName(*SectionName(headerText)), profile->sections.size()).second) {
      ProfileSection& added = profile->sections.emplace_back();
      added.insertAt = profile->bytes.size();
      added.keys.emplace(FoldName(*KeyName(pair)), ProfileKeyLine{at, line->size()});
    }
  }

  // A file without a mark is known by its bytes: in 8-bit text with stray zero bytes, a
  // written line can move the zeros so that the file would read as UTF-16 afterwards, and every
  // setting in it would be lost. Such a write is refused and the file left as it was.
  if (runtime::DetectTextForm(profile->bytes) != profile->form) {
    profiles_.erase(path);
    return ProfileWriteFailed(path + ": the text would make the file read in another encoding");
  }
  std::string error;
  if (!runtime::WriteFileAtomically(file, profile->bytes, &error)) {
    profiles_.erase(path);  // what was parsed no longer matches the file: read it afresh
    return ProfileWriteFailed(error);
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
    saved.recent = IsRecent(*stamp);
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
