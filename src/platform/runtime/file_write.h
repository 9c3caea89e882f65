// Writing a whole file so that a reader never sees it half written: the bytes go to a
// temporary file beside the target, which is renamed over the target only when complete.
//
// What a write does, in order:
// 1. A symbolic link is followed (through any chain of links) to the file it names: that file
//    gets the new content and the link stays a link.
// 2. A target that may not be replaced is refused before anything is made: a file without
//    write permission ("the file is read-only": no write bit for anyone, or no write access
//    for this process, so that a read-only file is refused for root too), a folder or anything
//    else that is not a regular file.
// 3. Temporary files of our own name pattern beside that target, left by a write that never
//    finished (a killed process) and untouched for kStaleTemporaryAge, are removed.
// 4. The temporary file ".NAME.tmp-XXXXXX" is made in the target's folder (a target name too
//    long to carry the suffix is cut and marked with a hash of the whole name, so that the
//    temporary name fits every name the file system allows), with the target's permissions
//    and owner, or those of any new file.
// 5. The content is written and synced (fsync), the file renamed over the target, and the
//    folder synced, so that after a crash the target holds its old or its new bytes, whole.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace runtime {

// A temporary file of ours that has not changed for this long belongs to no live writer: a
// write takes seconds at most, and a writer that is still running changes its file as it goes.
inline constexpr std::chrono::minutes kStaleTemporaryAge{10};

// Writes `bytes` as the whole content of `path`. On any failure the target is untouched,
// the temporary file is removed, `error` (when given) names the file and says why
// ("/out/drawing.json: the file is read-only"), and false is returned.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error = nullptr);

// Why `path` may not be replaced (steps 1 and 2 above: "the file is read-only", "it is a
// folder", ...), nullopt when it may (a missing file may be made).
std::optional<std::string> WriteRefusal(const std::filesystem::path& path);

// The temporary file of steps 1 to 5, for writers that need a descriptor or a path of their
// own (a library that writes the file by its name). The file is removed on destruction unless
// Commit renamed it.
class TemporaryFileBeside {
 public:
  explicit TemporaryFileBeside(std::filesystem::path target);
  ~TemporaryFileBeside();
  TemporaryFileBeside(const TemporaryFileBeside&) = delete;
  TemporaryFileBeside& operator=(const TemporaryFileBeside&) = delete;

  // False when the target is refused or the file could not be made.
  bool Ok() const { return !path_.empty(); }
  // What went wrong, without the file's name ("the file is read-only", "cannot write it: No
  // space left on device"); Error() puts the target's name before it.
  const std::string& Reason() const { return reason_; }
  std::string Error() const { return target_.string() + ": " + reason_; }
  const std::string& Path() const { return path_; }
  // The open descriptor, -1 once closed.
  int Descriptor() const { return fd_; }
  // Writes all of `bytes` at the descriptor; false (Reason() says why) on a failure or when
  // the file is not Ok.
  bool Write(std::string_view bytes);
  // Closes the descriptor (once), for a writer that then writes the file by its name.
  bool Close();
  // Syncs the file, renames it over the target and syncs the folder; false (Reason() says
  // why) leaves the target untouched.
  bool Commit();

 private:
  bool Fail(const std::string& what);

  std::filesystem::path target_;    // as given
  std::filesystem::path replaced_;  // the file renamed over: the target, or the file it links to
  std::string path_;
  int fd_ = -1;
  bool committed_ = false;
  std::string reason_;
};

}  // namespace runtime
