// Our model of the Windows services the component calls: the profile (INI) functions on
// UTF-16 files, environment variables, the message box, shell open, the open-file dialog and
// key state. One object per test or host run; every call is recorded where a test needs it, and
// every answer a person would give comes from a script queued on the object.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace win {

struct ProfileFile;

// Message-box answers.
inline constexpr int32_t kIdOk = 1;
inline constexpr int32_t kIdCancel = 2;
inline constexpr int32_t kIdAbort = 3;
inline constexpr int32_t kIdRetry = 4;
inline constexpr int32_t kIdIgnore = 5;
inline constexpr int32_t kIdYes = 6;
inline constexpr int32_t kIdNo = 7;
inline constexpr int32_t kIdTryAgain = 10;
inline constexpr int32_t kIdContinue = 11;

// Shell-open results: above 32 is success; 31 is "no program associated".
inline constexpr int32_t kShellNoAssociation = 31;
inline constexpr int32_t kShellSuccess = 42;

// Open-file dialog flag: Explorer style.
inline constexpr uint32_t kOfnExplorer = 0x80000;

struct MessageBoxCall {
  std::string text;
  int32_t buttons = 0;
  std::string title;
  bool operator==(const MessageBoxCall&) const = default;
};

struct ShellExecuteCall {
  std::string verb;
  std::string file;
  std::string parameters;
  std::string folder;
  int32_t show = 0;
  bool operator==(const ShellExecuteCall&) const = default;
};

// The open-file-name structure in its UTF-16 form, with its texts held as UTF-8. Texts may hold
// NUL characters (the filter's pairs, the file buffer). Sizes count UTF-16 units.
struct OpenFileName {
  uint32_t structSize = 0;    // 88
  std::string filter;         // "desc\0pattern\0...\0\0"
  int32_t filterIndex = 0;    // 1 = the first pair
  std::string file;           // the file buffer; holds the chosen path and a NUL on return
  int32_t maxFile = 0;        // the buffer's size in UTF-16 units, NUL included
  std::string initialFolder;  // empty = none
  std::string title;          // empty = none
  uint32_t flags = 0;
};

class Services {
 public:
  Services();
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  // ---- Profile functions (GetPrivateProfileStringW / WritePrivateProfileStringW) ----
  // Files are read in the encoding they have (runtime::DetectTextForm: UTF-16 LE or BE, UTF-8,
  // each with or without the mark, or Windows-1251); lines end at CR LF, LF or CR. Section
  // and key names compare without regard to case; blanks at both ends of a value are dropped
  // and one pair of enclosing quotes removed. A missing file, section or key gives the default
  // (its trailing blanks dropped). `buffer` gets at most bufferSize - 1 UTF-16 units; the
  // result is the number of units copied.
  // A file is parsed once and kept until it changes on disk (its size, times or identity) or
  // is written through this object; a read then costs no parse.
  int32_t GetPrivateProfileString(std::string_view section, std::string_view key,
                                  std::string_view defaultValue, std::string& buffer,
                                  int32_t bufferSize, const std::filesystem::path& file) const;
  // Writes key=value into the section, creating the file (UTF-16LE with the byte-order mark),
  // the section (appended) or the key (after the section's last key) as needed and replacing
  // an existing value. Only the changed or added lines are encoded, in the file's own
  // encoding; every other line keeps its bytes and its line end. The file is replaced whole
  // (runtime::WriteFileAtomically). False, with the file untouched, when it cannot be written
  // (missing folder, read-only) or its 8-bit encoding has no code for a character of the text.
  bool WritePrivateProfileString(std::string_view section, std::string_view key,
                                 std::string_view value, const std::filesystem::path& file);
  // Why profile writes failed, as the system's error state would tell it: each distinct text
  // once, in the order they first occurred, each naming the file ("/cfg/UniZolvex.ini: the
  // file is read-only").
  const std::vector<std::string>& ProfileWriteErrors() const { return profileWriteErrors_; }

  // ---- Environment ----
  // A variable set or cleared on this object hides the process environment; names compare
  // without regard to case. "APPDATA", when not set, is the platform's application-data
  // folder: $XDG_CONFIG_HOME, else $HOME/.config (both looked up through this object too).
  // An unset variable gives the empty text.
  std::string GetEnvironmentVariable(std::string_view name) const;
  void SetEnvironmentVariable(std::string_view name, std::string value);
  void ClearEnvironmentVariable(std::string_view name);

  // ---- Message box ----
  // Records the box and returns the next queued answer, or the box's default button when the
  // queue is empty. An answer that is not one of the box's buttons is a fault of the script
  // (std::logic_error).
  int32_t MessageBox(std::string_view text, int32_t buttons, std::string_view title);
  void QueueMessageBoxAnswer(int32_t answer);
  const std::vector<MessageBoxCall>& MessageBoxes() const { return messageBoxes_; }
  size_t PendingMessageBoxAnswers() const { return answers_.size(); }
  // The answer of a box's default button (its type in the low 4 bits, the default in 0xF00).
  static int32_t DefaultButton(int32_t buttons);

  // ---- Shell open ----
  // Recorded; returns the result set by SetShellExecuteResult (kShellSuccess at first).
  int32_t ShellExecute(std::string_view verb, std::string_view file, std::string_view parameters,
                       std::string_view folder, int32_t show);
  void SetShellExecuteResult(int32_t result) { shellResult_ = result; }
  const std::vector<ShellExecuteCall>& ShellExecutes() const { return shellCalls_; }

  // ---- Open-file dialog (GetOpenFileNameW) ----
  // Records the structure as given, then answers with the next scripted choice: a path is
  // written into the file buffer followed by NULs and the result is 1; a cancel, an empty
  // script or a path that does not fit the buffer (maxFile - 1 units) gives 0.
  int32_t GetOpenFileName(OpenFileName& ofn);
  void QueueOpenFileChoice(std::string path) { openFileScript_.emplace_back(std::move(path)); }
  void QueueOpenFileCancel() { openFileScript_.emplace_back(std::nullopt); }
  const std::vector<OpenFileName>& OpenFileDialogs() const { return openFileCalls_; }

  // ---- Key state (GetKeyState / GetAsyncKeyState) ----
  // The high bit (negative result) when the key is down; bit 0 when it is toggled.
  int16_t GetKeyState(int32_t virtualKey) const;
  int16_t GetAsyncKeyState(int32_t virtualKey) const { return GetKeyState(virtualKey); }
  void SetKeyDown(int32_t virtualKey, bool down);
  void SetKeyToggled(int32_t virtualKey, bool toggled);

  // How many times a profile file was parsed, for the tests of the parse-once rule.
  size_t ProfileParses() const { return profileParses_; }

 private:
  std::optional<std::string> LookUpVariable(std::string_view name) const;
  // The parsed file, read afresh when it changed on disk; null when it cannot be read.
  ProfileFile* Profile(const std::filesystem::path& file) const;
  // Records `text` among ProfileWriteErrors; false.
  bool ProfileWriteFailed(std::string text);

  mutable std::map<std::string, std::unique_ptr<ProfileFile>> profiles_;  // by path
  mutable size_t profileParses_ = 0;
  std::vector<std::string> profileWriteErrors_;

  std::map<std::string, std::optional<std::string>> environment_;  // upper-case names
  std::vector<MessageBoxCall> messageBoxes_;
  std::deque<int32_t> answers_;
  int32_t shellResult_ = kShellSuccess;
  std::vector<ShellExecuteCall> shellCalls_;
  std::deque<std::optional<std::string>> openFileScript_;
  std::vector<OpenFileName> openFileCalls_;
  std::map<int32_t, int16_t> keys_;
};

}  // namespace win
