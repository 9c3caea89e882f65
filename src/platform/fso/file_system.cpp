// The file-system object on std::filesystem. Unicode text files are UTF-16LE with the byte-order
// mark FF FE; "ASCII" text files are taken as UTF-8 bytes on this machine. A file opened for
// writing is replaced whole when its stream is closed.
#include "platform/fso/file_system.h"

#include <fstream>

#include "platform/runtime/error.h"
#include "platform/runtime/file_read.h"
#include "platform/runtime/file_write.h"
#include "platform/runtime/text_encoding.h"

namespace fso {
namespace fs = std::filesystem;
namespace {

[[noreturn]] void Fail(int32_t number, std::string text) { throw runtime::Error(number, std::move(text)); }

fs::path PathOf(std::string_view path) { return fs::path(std::string(path)); }

void RequireParentFolder(const fs::path& path) {
  std::error_code ec;
  const fs::path parent = path.parent_path();
  if (!parent.empty() && !fs::is_directory(parent, ec)) Fail(runtime::kErrPathNotFound, "Path not found");
}

bool IsUnicode(Tristate format) {
  switch (format) {
    case Tristate::Unicode: return true;
    case Tristate::Ascii:
    case Tristate::UseDefault: return false;
  }
  return false;
}

std::string EncodeUtf16(std::string_view text) {
  return runtime::EncodeText(text, runtime::Encoding::kUtf16Le).value_or(std::string());
}

// Refuses, with Error 70, a file that may not be written: read-only, a folder or no regular
// file (runtime::WriteRefusal, which follows links to the file they name).
void RequireWritable(const fs::path& file) {
  if (const auto refusal = runtime::WriteRefusal(file)) {
    Fail(runtime::kErrPermissionDenied, "Permission denied: " + file.string() + ": " + *refusal);
  }
}

// The text of a file read for reading: decoded block by block, so that only the text is held,
// never the bytes as well. Text from outside: ill-formed sequences become U+FFFD here, once.
std::string ReadText(const fs::path& file, bool unicode) {
  runtime::FileReader reader(file);
  if (!reader.Ok()) Fail(runtime::kErrPermissionDenied, "Permission denied");
  runtime::TextDecoder decoder(unicode ? runtime::Encoding::kUtf16Le : runtime::Encoding::kUtf8);
  std::string text;
  // The text of plain ASCII in UTF-16 is half the file, in UTF-8 the whole: room for that at
  // once, and the rare longer text grows from there.
  text.reserve(static_cast<size_t>(unicode ? reader.Size() / 2 : reader.Size()));
  bool first = true;
  const bool read = reader.ForEachBlock(0, [&](std::string_view block) {
    if (first && unicode && block.starts_with("\xFF\xFE")) block.remove_prefix(2);
    first = false;
    decoder.Feed(block, text);
    return true;
  });
  if (!read) Fail(runtime::kErrPermissionDenied, "Permission denied");
  decoder.Finish(text);
  return text;
}

}  // namespace

struct TextStream::State {
  IoMode mode = IoMode::ForReading;
  bool unicode = false;
  fs::path file;
  std::ofstream out;    // appending
  std::string written;  // writing: the whole new content, put in place by Close
  std::string content;  // reading: the text after the byte-order mark
  size_t position = 0;
  bool closed = false;

  // A file opened for writing is replaced whole when the stream ends, so that a failure
  // halfway leaves the old file as it was rather than a cut one.
  bool Commit(std::string* error = nullptr) { return runtime::WriteFileAtomically(file, written, error); }
};

TextStream::TextStream(std::unique_ptr<State> state) : state_(std::move(state)) {}
TextStream::TextStream(TextStream&&) noexcept = default;
TextStream& TextStream::operator=(TextStream&&) noexcept = default;
TextStream::~TextStream() {
  if (!state_ || state_->closed) return;
  if (state_->mode == IoMode::ForWriting) {
    state_->Commit();
  } else {
    state_->out.close();
  }
}

void TextStream::Write(std::string_view text) {
  VELMORA_CHECK(!state_->closed);
  if (state_->mode == IoMode::ForReading) Fail(runtime::kErrBadFileMode, "Bad file mode");
  const std::string bytes = state_->unicode ? EncodeUtf16(text) : std::string(text);
  if (state_->mode == IoMode::ForWriting) {
    state_->written += bytes;
    return;
  }
  state_->out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!state_->out) Fail(runtime::kErrPermissionDenied, "Permission denied");
}

std::string TextStream::ReadAll() {
  VELMORA_CHECK(!state_->closed);
  if (state_->mode != IoMode::ForReading) Fail(runtime::kErrBadFileMode, "Bad file mode");
  if (AtEndOfStream()) Fail(runtime::kErrInputPastEnd, "Input past end of file");
  // The whole text is handed over rather than copied.
  std::string rest = state_->position == 0 ? std::move(state_->content) : state_->content.substr(state_->position);
  state_->content.clear();
  state_->position = 0;
  return rest;
}

bool TextStream::AtEndOfStream() const { return state_->position >= state_->content.size(); }

void TextStream::Close() {
  if (state_->closed) return;
  state_->closed = true;
  switch (state_->mode) {
    case IoMode::ForReading: return;
    case IoMode::ForWriting: {
      std::string error;
      if (!state_->Commit(&error)) Fail(runtime::kErrPermissionDenied, "Permission denied: " + error);
      return;
    }
    case IoMode::ForAppending:
      state_->out.close();
      if (state_->out.fail()) Fail(runtime::kErrPermissionDenied, "Permission denied");
      return;
  }
}

TextStream File::OpenAsTextStream(IoMode mode, Tristate format) const {
  return FileSystem().OpenTextFile(path_.string(), mode, false, format);
}

bool FileSystem::FileExists(std::string_view path) const {
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(PathOf(path), ec);
}

bool FileSystem::FolderExists(std::string_view path) const {
  std::error_code ec;
  return !path.empty() && fs::is_directory(PathOf(path), ec);
}

void FileSystem::CreateFolder(std::string_view path) const {
  const fs::path folder = PathOf(path);
  std::error_code ec;
  if (fs::exists(folder, ec)) Fail(runtime::kErrFileAlreadyExists, "File already exists");
  RequireParentFolder(folder);
  if (!fs::create_directory(folder, ec)) Fail(runtime::kErrPermissionDenied, "Permission denied");
}

TextStream FileSystem::CreateTextFile(std::string_view path, bool overwrite, bool unicode) const {
  const fs::path file = PathOf(path);
  RequireParentFolder(file);
  std::error_code ec;
  if (fs::is_directory(file, ec)) Fail(runtime::kErrPermissionDenied, "Permission denied");
  if (!overwrite && fs::exists(file, ec)) Fail(runtime::kErrFileAlreadyExists, "File already exists");
  RequireWritable(file);
  auto state = std::make_unique<TextStream::State>();
  state->mode = IoMode::ForWriting;
  state->unicode = unicode;
  state->file = file;
  if (unicode) state->written = "\xFF\xFE";
  return TextStream(std::move(state));
}

TextStream FileSystem::OpenTextFile(std::string_view path, IoMode mode, bool create,
                                    Tristate format) const {
  const fs::path file = PathOf(path);
  RequireParentFolder(file);
  std::error_code ec;
  if (fs::is_directory(file, ec)) Fail(runtime::kErrPermissionDenied, "Permission denied");
  const bool exists = fs::exists(file, ec);
  if (!exists && !create) Fail(runtime::kErrFileNotFound, "File not found");
  auto state = std::make_unique<TextStream::State>();
  state->mode = mode;
  state->unicode = IsUnicode(format);
  switch (mode) {
    case IoMode::ForReading: {
      // Only a regular file is read: a pipe or a device would never end.
      if (exists && !fs::is_regular_file(file, ec)) Fail(runtime::kErrPermissionDenied, "Permission denied");
      if (!exists) std::ofstream(file, std::ios::binary);
      state->content = ReadText(file, state->unicode);
      break;
    }
    case IoMode::ForWriting:
      RequireWritable(file);
      state->file = file;
      if (state->unicode) state->written = "\xFF\xFE";
      break;
    case IoMode::ForAppending: {
      if (exists) RequireWritable(file);
      const bool empty = !exists || fs::file_size(file, ec) == 0;
      state->out.open(file, std::ios::binary | std::ios::app);
      if (!state->out) Fail(runtime::kErrPermissionDenied, "Permission denied");
      if (state->unicode && empty) state->out.write("\xFF\xFE", 2);
      break;
    }
  }
  return TextStream(std::move(state));
}

File FileSystem::GetFile(std::string_view path) const {
  std::error_code ec;
  if (!fs::is_regular_file(PathOf(path), ec)) Fail(runtime::kErrFileNotFound, "File not found");
  return File(PathOf(path));
}

}  // namespace fso
