// The loaded component: its shared variables, the platform services it was given and (as the
// subsystems are built) its windows and CAD connection state. Every procedure of the system
// takes the Component it works for; tests make a fresh one with fresh stand-ins.
#pragma once

#include <filesystem>

#include "host/shared_state.h"

namespace win { class Services; }
namespace forms { class Runtime; }
namespace cad { class Automation; }
namespace excel { class Automation; }
namespace inet { class Transfer; }

namespace velmora {

// What the component gets from its platform. Each pointer is owned by whoever made the
// Component (a test, the launcher stand-in); a service a test does not need may stay null.
struct Platform {
  win::Services* win = nullptr;        // profile files, environment, message box, shell, dialogs
  forms::Runtime* forms = nullptr;     // windows, event pump, virtual clock
  cad::Automation* cad = nullptr;      // CAD application objects by program identifier
  excel::Automation* excel = nullptr;  // Excel application objects
  inet::Transfer* inet = nullptr;      // the internet transfer control
  // The folder that holds the component's own file (Languages and List sit below it).
  std::filesystem::path componentFolder;
};

class Component {
 public:
  explicit Component(Platform platform) : platform(std::move(platform)) {}
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Platform platform;
  SharedState vars;
};

}  // namespace velmora
