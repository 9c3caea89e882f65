// Drawing files: JSON (docs/drawing-format.md), read strictly (an unknown field or a malformed
// value is an error naming the file and the field) and written in the same form.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/simcad/drawing.h"
#include "platform/simcad/session.h"

namespace simcad {

struct ProgramSetup;
class Program;

// A drawing file that cannot be read or written. what() reads
// "<file>: <field>: <problem>", e.g. "plates.json: model[2].size: expected 3 positive numbers".
class DrawingFileError : public std::runtime_error {
 public:
  DrawingFileError(const std::filesystem::path& file, const std::string& field,
                   const std::string& problem);
  const std::string& Field() const { return field_; }

 private:
  std::string field_;
};

struct LoadedDrawing {
  std::shared_ptr<Drawing> drawing;
  // From the "cad" section; defaults when it is absent.
  std::unique_ptr<ProgramSetup> setup;
};

// Reads the file into a new drawing of the session (its program not yet set).
LoadedDrawing ReadDrawingFile(const std::filesystem::path& path,
                              const std::shared_ptr<Session>& session,
                              std::weak_ptr<Program> program);
// Writes the drawing; `setup` (may be null) becomes the "cad" section.
void WriteDrawingFile(Drawing& drawing, const std::filesystem::path& path,
                      const ProgramSetup* setup);

}  // namespace simcad
