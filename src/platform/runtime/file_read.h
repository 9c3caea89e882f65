// Reading the files users and other programs put in the system's way: only a regular file is
// read (a pipe or a device in a file's place might never end), whole or block by block, so
// that a reader holds no more of a file than it keeps.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace runtime {

class FileReader {
 public:
  // Opens the file; Ok() is false when it is missing, unreadable or not a regular file. The
  // open never waits, whatever stands at the path.
  explicit FileReader(const std::filesystem::path& path);
  ~FileReader();
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;

  bool Ok() const { return fd_ >= 0; }
  // The size at the open.
  uint64_t Size() const { return size_; }
  // The whole content, read into one text of the file's size with room for `room` more bytes
  // (so that a reader that adds a little need not move it all); nullopt on a read error.
  std::optional<std::string> ReadAll(size_t room = 0);
  // Calls `block` with the content from byte `offset` on, in blocks of kBlockSize bytes (the
  // last one shorter), until the end or until it returns false. False on a read error.
  bool ForEachBlock(uint64_t offset, const std::function<bool(std::string_view)>& block);

  static constexpr size_t kBlockSize = 64 * 1024;

 private:
  int fd_ = -1;
  uint64_t size_ = 0;  // at the open
};

}  // namespace runtime
