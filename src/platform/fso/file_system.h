// The scripting file-system object: existence tests, folder creation and text files in UTF-16
// (or single-byte) form, on the real file system. Every failure is a runtime::Error with the
// object's error number; paths are UTF-8 texts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace fso {

enum class IoMode { ForReading = 1, ForWriting = 2, ForAppending = 8 };
// The text format: Unicode is UTF-16LE with the byte-order mark; Ascii is taken as UTF-8 here.
enum class Tristate { UseDefault = -2, Unicode = -1, Ascii = 0 };

// An open text file. A file opened for writing keeps its old content until Close (or the
// destructor) replaces it whole with what was written (runtime::WriteFileAtomically), so that
// it is never seen cut short; appending goes to the file as it is made. Text read is valid
// UTF-8: ill-formed sequences become U+FFFD.
class TextStream {
 public:
  TextStream(TextStream&&) noexcept;
  TextStream& operator=(TextStream&&) noexcept;
  ~TextStream();

  // Adds text (no line break added). Error 54 when the stream is for reading.
  void Write(std::string_view text);
  // The rest of the file. Error 62 (input past end) when nothing is left, as for an empty file;
  // Error 54 when the stream is for writing.
  std::string ReadAll();
  bool AtEndOfStream() const;
  void Close();

 private:
  friend class FileSystem;
  friend class File;
  struct State;
  explicit TextStream(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

// A file found by GetFile.
class File {
 public:
  const std::filesystem::path& Path() const { return path_; }
  TextStream OpenAsTextStream(IoMode mode, Tristate format) const;

 private:
  friend class FileSystem;
  explicit File(std::filesystem::path path) : path_(std::move(path)) {}
  std::filesystem::path path_;
};

class FileSystem {
 public:
  bool FileExists(std::string_view path) const;
  bool FolderExists(std::string_view path) const;
  // Makes the last level of the path. Error 58 when it exists, 76 when the parent is missing.
  void CreateFolder(std::string_view path) const;
  // A new, empty text file (in Unicode form: only the byte-order mark), put in place when the
  // stream closes. Error 58 when it exists and overwrite is false, 76 when the folder is
  // missing, 70 when it cannot be written (a read-only file, at once; a failed write, at Close).
  TextStream CreateTextFile(std::string_view path, bool overwrite, bool unicode) const;
  // Opens a text file. ForWriting drops the old content; create makes a missing file (else
  // Error 53). Error 76 when the folder is missing, 70 when the file cannot be opened (for
  // writing or appending: a read-only file, at once, the text naming the file). A link is
  // read and written through to the file it names. Reading decodes the file block by block.
  TextStream OpenTextFile(std::string_view path, IoMode mode, bool create, Tristate format) const;
  // Error 53 when there is no such file.
  File GetFile(std::string_view path) const;
};

}  // namespace fso
