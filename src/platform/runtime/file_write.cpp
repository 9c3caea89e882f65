// Whole-file writes through a temporary file in the target's folder and one rename.
#include "platform/runtime/file_write.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace runtime {

TemporaryFileBeside::TemporaryFileBeside(std::filesystem::path target) : target_(std::move(target)) {
  std::string pattern = (target_.parent_path() / ("." + target_.filename().string() + ".tmp-XXXXXX")).string();
  fd_ = ::mkstemp(pattern.data());
  if (fd_ < 0) {
    Fail("cannot create a temporary file beside " + target_.string());
    return;
  }
  path_ = pattern;
  // mkstemp makes the file 0600: a replaced file keeps its own permissions, a new one gets
  // those of any new file.
  struct stat old {};
  if (::stat(target_.c_str(), &old) == 0) {
    ::fchmod(fd_, old.st_mode & 07777);
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd_, 0666 & ~mask);
  }
}

TemporaryFileBeside::~TemporaryFileBeside() {
  if (fd_ >= 0) ::close(fd_);
  if (!committed_ && !path_.empty()) ::unlink(path_.c_str());
}

bool TemporaryFileBeside::Fail(const std::string& what) {
  error_ = what + ": " + std::strerror(errno);
  return false;
}

bool TemporaryFileBeside::Close() {
  if (fd_ < 0) return true;
  const bool synced = ::fsync(fd_) == 0;
  const int saved = errno;
  const bool closed = ::close(fd_) == 0;
  fd_ = -1;
  if (!synced) errno = saved;
  return (synced && closed) || Fail("cannot write " + target_.string());
}

bool TemporaryFileBeside::Commit() {
  if (!Ok() || !Close()) return false;
  if (std::rename(path_.c_str(), target_.c_str()) != 0) return Fail("cannot replace " + target_.string());
  committed_ = true;
  return true;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
  TemporaryFileBeside file(path);
  const auto failed = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (!file.Ok()) return failed(file.Error());
  const char* data = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(file.Descriptor(), data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return failed("cannot write " + path.string() + ": " + std::strerror(errno));
    }
    data += n;
    left -= static_cast<size_t>(n);
  }
  return file.Commit() || failed(file.Error());
}

}  // namespace runtime
