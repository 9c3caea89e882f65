// Writing a list file as the user's editor saves one: UTF-16 little-endian, after the
// byte-order mark unless a test leaves it out.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/runtime/text.h"

namespace velmora::testing {

inline void WriteList(const std::string& path, const std::string& text, bool mark = true) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary);
  if (mark) out << "\xFF\xFE";
  for (char16_t unit : runtime::Utf8ToUtf16(text)) {
    out.put(static_cast<char>(unit & 0xFF));
    out.put(static_cast<char>(unit >> 8));
  }
}

}  // namespace velmora::testing
