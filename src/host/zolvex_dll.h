// ZolvexDll: the component's one public class, which the launcher creates and drives through
// six methods: ZbxGetPutPapkaINI before ZbxStart, then the embedding calls, and ZbxStop last.
// It holds no data of its own: the state lives in the Component and its windows. No method
// reports a failure; each skips the statements that fail.
#pragma once

#include <cstdint>
#include <string>

#include "host/component.h"
#include "platform/runtime/variant.h"

namespace velmora {

class ZolvexDll {
 public:
  explicit ZolvexDll(Component& c) : c_(c) {}

  // The methods in the order of the class's interface.
  // Starts the component (StartProgram); the result is always empty.
  runtime::Variant ZbxStart(const std::string& NameProgram, const std::string& LangPrograma);
  // The main window's handle; creates and loads the window when needed.
  int32_t ZbxParent();
  // Shows the main window modeless without an owner; both arguments are unused.
  runtime::Variant ZbxShow(const std::string& NameProgram, const std::string& LangPrograma);
  // Moves the main window to 0, 0 with that size, twips.
  runtime::Variant ZbxResize(int32_t ScaleWidth, int32_t ScaleHeight);
  // Makes sure the settings folder and file exist and returns the file's path.
  std::string ZbxGetPutPapkaINI();
  // Saves the main window's options, flags the stop and unloads every window, the main one last.
  runtime::Variant ZbxStop();

 private:
  Component& c_;
};

}  // namespace velmora
