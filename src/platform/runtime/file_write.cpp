// Whole-file writes through a temporary file in the target's folder and one rename; the steps
// are listed in file_write.h.
#include "platform/runtime/file_write.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/runtime/error.h"

namespace runtime {
namespace {

namespace fs = std::filesystem;

// The kernel's own bound on a chain of links.
constexpr int kMaxLinks = 40;
constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::string_view kTemporarySuffix = ".tmp-XXXXXX";  // mkstemp's six characters
// "~" and 16 hexadecimal digits: the mark of a cut name.
constexpr size_t kHashLength = 17;
constexpr size_t kDefaultNameMax = 255;

// The file a write replaces: `target`, or the file its chain of links leads to (which need not
// exist yet). Nullopt, with `reason`, for a chain that never ends.
std::optional<fs::path> FollowLinks(const fs::path& target, std::string& reason) {
  fs::path file = target;
  for (int i = 0; i < kMaxLinks; ++i) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return file;
    std::error_code ec;
    const fs::path link = fs::read_symlink(file, ec);
    if (ec) {
      reason = "cannot read the link: " + ec.message();
      return std::nullopt;
    }
    file = link.is_absolute() ? link : file.parent_path() / link;
  }
  reason = "too many levels of symbolic links";
  return std::nullopt;
}

// Why an existing `file` may not be replaced. As root every file can be written, so a file
// with no write bit for anyone is refused by its bits; the access test covers the rest.
std::optional<std::string> RefusalOf(const fs::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return std::nullopt;  // missing: it is made
  if (S_ISDIR(st.st_mode)) return "it is a folder";
  if (!S_ISREG(st.st_mode)) return "it is not a regular file";
  if ((st.st_mode & 0222) == 0 || ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0) {
    return "the file is read-only";
  }
  return std::nullopt;
}

size_t NameMax(const fs::path& folder) {
  const long max = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
  return max > 0 ? static_cast<size_t>(max) : kDefaultNameMax;
}

uint64_t Fnv1a(std::string_view text) {
  uint64_t hash = 14695981039346656037ULL;
  for (const char ch : text) {
    hash ^= static_cast<unsigned char>(ch);
    hash *= 1099511628211ULL;
  }
  return hash;
}

bool IsUtf8Continuation(char ch) { return (static_cast<unsigned char>(ch) & 0xC0) == 0x80; }

// The temporary files' names for a target `name` are this stem and kTemporarySuffix:
// "." + name, or, when that would pass the longest name the folder takes, "." + the name cut
// (never inside a UTF-8 character) + "~" + a hash of the whole name, so that two long names
// with the same beginning still have stems of their own.
std::string TemporaryStem(const std::string& name, size_t nameMax) {
  if (1 + name.size() + kTemporarySuffix.size() <= nameMax) return "." + name;
  const size_t fixed = 1 + kHashLength + kTemporarySuffix.size();
  size_t keep = std::min(name.size(), nameMax > fixed ? nameMax - fixed : 0);
  while (keep > 0 && IsUtf8Continuation(name[keep])) --keep;
  char hash[kHashLength + 1];
  std::snprintf(hash, sizeof hash, "~%016llx", static_cast<unsigned long long>(Fnv1a(name)));
  return "." + name.substr(0, keep) + hash;
}

bool IsTemporaryOf(std::string_view name, std::string_view stem) {
  if (name.size() != stem.size() + kTemporarySuffix.size() || !name.starts_with(stem)) return false;
  name.remove_prefix(stem.size());
  if (!name.starts_with(kTemporaryMark)) return false;
  name.remove_prefix(kTemporaryMark.size());
  return std::all_of(name.begin(), name.end(), [](char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
  });
}

// Removes the regular files of the stem's pattern in `folder` that have not changed for
// kStaleTemporaryAge. A writer that is still at work changes its file as it goes and renames
// it within seconds, so only the leftovers of a killed one qualify; the age, not a process id,
// decides, so that a writer on another machine sharing the folder is safe too.
void RemoveStaleTemporaries(const fs::path& folder, const std::string& stem) {
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return;
  const int dirFd = ::dirfd(dir);
  const auto now = std::chrono::system_clock::now();
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsTemporaryOf(entry->d_name, stem)) continue;
    struct stat st {};
    if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
      continue;
    const auto modified =
        std::chrono::system_clock::time_point(std::chrono::seconds(st.st_mtim.tv_sec));
    if (now - modified >= kStaleTemporaryAge) ::unlinkat(dirFd, entry->d_name, 0);
  }
  ::closedir(dir);
}

// The rename is on disk once the folder is synced. A failure here is not reported: the file
// has been replaced, and whole, either way.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::optional<std::string> WriteRefusal(const fs::path& path) {
  std::string reason;
  const std::optional<fs::path> file = FollowLinks(path, reason);
  if (!file) return reason;
  return RefusalOf(*file);
}

TemporaryFileBeside::TemporaryFileBeside(fs::path target) : target_(std::move(target)) {
  const std::optional<fs::path> file = FollowLinks(target_, reason_);
  if (!file) return;
  replaced_ = *file;
  if (const auto refusal = RefusalOf(replaced_)) {
    reason_ = *refusal;
    return;
  }
  const fs::path folder = replaced_.parent_path();
  const std::string stem = TemporaryStem(replaced_.filename().string(), NameMax(folder));
  RemoveStaleTemporaries(folder, stem);
  std::string pattern = (folder / (stem + std::string(kTemporarySuffix))).string();
  fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd_ < 0) {
    Fail("cannot make a temporary file beside it");
    return;
  }
  path_ = pattern;
  // mkstemp makes the file 0600: a replaced file keeps its own permissions and owner, a new
  // one gets the permissions of any new file.
  struct stat old {};
  if (::stat(replaced_.c_str(), &old) == 0) {
    if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid()) &&
        ::fchown(fd_, old.st_uid, old.st_gid) != 0) {
      // Only root may give a file away: the new file is then ours.
    }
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
  reason_ = what + ": " + std::strerror(errno);
  return false;
}

bool TemporaryFileBeside::Write(std::string_view bytes) {
  if (!Ok()) return false;
  VELMORA_CHECK(fd_ >= 0);
  const char* data = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd_, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Fail("cannot write it");
    }
    data += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

bool TemporaryFileBeside::Close() {
  if (fd_ < 0) return true;
  const bool closed = ::close(fd_) == 0;
  fd_ = -1;
  return closed || Fail("cannot write it");
}

bool TemporaryFileBeside::Commit() {
  if (!Ok()) return false;
  // The content reaches the disk before the new name does. A writer that wrote the file by its
  // name closed the descriptor first: the file is opened again to sync it.
  const bool reopened = fd_ < 0;
  const int fd = reopened ? ::open(path_.c_str(), O_RDONLY | O_CLOEXEC) : fd_;
  if (fd < 0) return Fail("cannot write it");
  const bool synced = ::fsync(fd) == 0;
  const int syncError = errno;
  const bool closed = ::close(fd) == 0;
  if (!reopened) fd_ = -1;
  if (!synced) errno = syncError;
  if (!synced || !closed) return Fail("cannot write it");
  if (std::rename(path_.c_str(), replaced_.c_str()) != 0) return Fail("cannot replace it");
  committed_ = true;
  SyncFolder(replaced_.parent_path());
  return true;
}

bool WriteFileAtomically(const fs::path& path, std::string_view bytes, std::string* error) {
  TemporaryFileBeside file(path);
  if (file.Write(bytes) && file.Commit()) return true;
  if (error) *error = file.Error();
  return false;
}

}  // namespace runtime
