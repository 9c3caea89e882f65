// The profile functions on any file content: reads never fail, a write that reports success
// reads back as written, it leaves the keys of other sections as they read before, and what
// the writing object kept reads as a fresh parse of the file. Every value read is valid UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

#include "fuzz_file.h"
#include "platform/runtime/text.h"
#include "platform/win/services.h"

namespace {

std::string Read(const win::Services& services, const char* section, const char* key,
                 const std::filesystem::path& file) {
  std::string value;
  services.GetPrivateProfileString(section, key, "(none)", value, 256, file);
  if (!runtime::IsValidUtf8(value)) velmora::fuzz::Finding("a value read is not valid UTF-8");
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto file = velmora::fuzz::WriteScratch("profile.ini", velmora::fuzz::AsText(data, size));
  win::Services services;
  const std::string otherBefore = Read(services, "Other", "Key", file);
  Read(services, "Main", "Key", file);
  Read(services, "main", "Second", file);

  if (services.WritePrivateProfileString("Main", "Key", "value 1", file)) {
    if (Read(services, "Main", "Key", file) != "value 1") velmora::fuzz::Finding("a new key does not read back");
    if (Read(services, "Other", "Key", file) != otherBefore) {
      velmora::fuzz::Finding("a write changed a key of another section");
    }
  }
  // A second write to a key that now exists replaces its value in place.
  if (services.WritePrivateProfileString("MAIN", "key", "\xD0\x96 2", file)) {
    if (Read(services, "Main", "Key", file) != "\xD0\x96 2") {
      velmora::fuzz::Finding("a replaced value does not read back");
    }
  }
  // What the writer keeps of the file reads as the file itself does when parsed afresh.
  const win::Services fresh;
  for (const auto& [section, key] : {std::pair{"Main", "Key"}, {"Main", "Second"}, {"Other", "Key"}}) {
    const std::string kept = Read(services, section, key, file);
    const std::string parsed = Read(fresh, section, key, file);
    if (kept != parsed) {
      std::fprintf(stderr, "[%s] %s: the writer reads \"%s\", a fresh parse \"%s\"\n", section, key,
                   kept.c_str(), parsed.c_str());
      __builtin_trap();
    }
  }
  return 0;
}
