// The UTF-16 file helpers: a fresh file-system object per call, every failure absorbed.
#include "settings/unicode_files.h"

#include "platform/fso/file_system.h"
#include "platform/runtime/error.h"

namespace velmora {

bool UnicodeFolderExists(Component&, const std::string& path) {
  bool exists = false;
  runtime::Guard([&] { exists = fso::FileSystem().FolderExists(path); });
  return exists;
}

bool UnicodeFileExists(Component&, const std::string& path) {
  bool exists = false;
  runtime::Guard([&] { exists = fso::FileSystem().FileExists(path); });
  return exists;
}

void UnicodeCreateFolder(Component&, const std::string& path) {
  runtime::Guard([&] { fso::FileSystem().CreateFolder(path); });
}

void UnicodeCreateTextFile(Component&, const std::string& path) {
  runtime::Guard([&] { fso::FileSystem().CreateTextFile(path, true, true).Close(); });
}

void UnicodeWriteTextFile(Component&, const std::string& path, const std::string& text) {
  runtime::Guard([&] {
    fso::TextStream stream =
        fso::FileSystem().OpenTextFile(path, fso::IoMode::ForWriting, true, fso::Tristate::Unicode);
    stream.Write(text);
    stream.Close();
  });
}

std::string UnicodeReadTextFile(Component&, const std::string& path) {
  std::string text;
  runtime::Guard([&] {
    fso::TextStream stream = fso::FileSystem().GetFile(path).OpenAsTextStream(
        fso::IoMode::ForReading, fso::Tristate::Unicode);
    text = stream.ReadAll();
    stream.Close();
  });
  return text;
}

}  // namespace velmora
