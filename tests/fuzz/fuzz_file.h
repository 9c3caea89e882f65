// A scratch file of the fuzz run: the readers under test take paths, so each input is written
// to a file of its own process's scratch folder first.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace velmora::fuzz {

// The scratch folder: $TMPDIR (or /tmp) / velmora-fuzz-<pid>, made on first use and removed
// when the process exits normally.
inline const std::filesystem::path& ScratchFolder() {
  static const std::filesystem::path folder = [] {
    const char* tmp = std::getenv("TMPDIR");
    std::filesystem::path p = (tmp && *tmp) ? tmp : "/tmp";
    p /= "velmora-fuzz-" + std::to_string(::getpid());
    std::filesystem::create_directories(p);
    return p;
  }();
  static const bool cleanup = [] {
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    });
    return true;
  }();
  (void)cleanup;
  return folder;
}

// Writes `bytes` to `name` in the scratch folder, replacing what was there, and gives its path.
inline std::filesystem::path WriteScratch(const std::string& name, std::string_view bytes) {
  const std::filesystem::path path = ScratchFolder() / name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) std::abort();  // the fuzz run itself cannot go on without its scratch file
  return path;
}

// Ends the run as a finding, saying what broke.
[[noreturn]] inline void Finding(const char* what) {
  std::fprintf(stderr, "finding: %s\n", what);
  __builtin_trap();
}

inline std::string_view AsText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace velmora::fuzz
