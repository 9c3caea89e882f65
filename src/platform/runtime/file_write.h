// Writing a whole file so that a reader never sees it half written: the bytes go to a
// temporary file beside the target, which is renamed over the target only when complete.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace runtime {

// Writes `bytes` as the whole content of `path`. On any failure the target is untouched,
// the temporary file is removed, `error` (when given) says why, and false is returned.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error = nullptr);

// A temporary file in the target's folder (so that the rename never crosses devices) with the
// permissions the target has, or those of any new file. For writers that need a path or a
// descriptor of their own; the file is removed on destruction unless Commit renamed it.
class TemporaryFileBeside {
 public:
  explicit TemporaryFileBeside(std::filesystem::path target);
  ~TemporaryFileBeside();
  TemporaryFileBeside(const TemporaryFileBeside&) = delete;
  TemporaryFileBeside& operator=(const TemporaryFileBeside&) = delete;

  // False when the file could not be made; Error() says why.
  bool Ok() const { return !path_.empty(); }
  const std::string& Error() const { return error_; }
  const std::string& Path() const { return path_; }
  // The open descriptor, -1 once closed.
  int Descriptor() const { return fd_; }
  // Flushes and closes the descriptor (once); false on a failed write-back.
  bool Close();
  // Closes and renames the file over the target; false (Error() says why) leaves the target
  // untouched.
  bool Commit();

 private:
  bool Fail(const std::string& what);

  std::filesystem::path target_;
  std::string path_;
  int fd_ = -1;
  bool committed_ = false;
  std::string error_;
};

}  // namespace runtime
