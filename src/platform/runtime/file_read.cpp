// Regular files read whole or block by block; see file_read.h.
#include "platform/runtime/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace runtime {
namespace {

// Reads up to `size` bytes at `offset`, fewer only at the end of the file; -1 on an error.
ssize_t ReadAt(int fd, char* data, size_t size, uint64_t offset) {
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::pread(fd, data + done, size - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  return static_cast<ssize_t>(done);
}

}  // namespace

FileReader::FileReader(const std::filesystem::path& path) {
  // O_NONBLOCK: opening a pipe for reading would otherwise wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return;
  }
  fd_ = fd;
  size_ = static_cast<uint64_t>(st.st_size);
}

FileReader::~FileReader() {
  if (fd_ >= 0) ::close(fd_);
}

std::optional<std::string> FileReader::ReadAll(size_t room) {
  if (fd_ < 0) return std::nullopt;
  std::string bytes;
  bytes.reserve(size_ + room);
  bytes.resize(size_);
  const ssize_t n = ReadAt(fd_, bytes.data(), bytes.size(), 0);
  if (n < 0) return std::nullopt;
  bytes.resize(static_cast<size_t>(n));
  // A file that grew since it was opened: the rest too.
  const bool more = ForEachBlock(bytes.size(), [&](std::string_view block) {
    bytes.append(block);
    return true;
  });
  if (!more) return std::nullopt;
  return bytes;
}

bool FileReader::ForEachBlock(uint64_t offset, const std::function<bool(std::string_view)>& block) {
  if (fd_ < 0) return false;
  std::string buffer(kBlockSize, '\0');
  for (;;) {
    const ssize_t n = ReadAt(fd_, buffer.data(), buffer.size(), offset);
    if (n < 0) return false;
    if (n == 0) return true;
    offset += static_cast<uint64_t>(n);
    if (!block(std::string_view(buffer.data(), static_cast<size_t>(n)))) return true;
    if (static_cast<size_t>(n) < buffer.size()) return true;
  }
}

}  // namespace runtime
