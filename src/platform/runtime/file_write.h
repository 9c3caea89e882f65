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

}  // namespace runtime
