// The loaded component: its shared variables, the platform services it was given and (as the
// subsystems are built) its windows and CAD connection state. Every procedure of the system
// takes the Component it works for; tests make a fresh one with fresh stand-ins.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "host/busy_guard.h"
#include "host/shared_state.h"
#include "platform/forms/form.h"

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
  // The base addresses of the product's two web sites, without the closing slash: the
  // Russian-language site (the version file, and the news and pages for LangPrograma "Rus")
  // and the international site. Set them before ZbxStart to point elsewhere (docs/web-sites.md).
  std::string siteRussian = "https://ru.velmora.example";
  std::string siteInternational = "https://www.velmora.example";
};

class Component {
 public:
  explicit Component(Platform services) : platform(std::move(services)) {}
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // The default instance of window class W (a forms::Form taking Component& in its
  // constructor), created on first use as the runtime creates a window's default instance.
  // Creating it does not load it; the forms model loads it when it is first shown or touched.
  template <class W>
  W& Window() {
    auto& slot = windows_[std::type_index(typeid(W))];
    if (!slot) slot = std::make_unique<W>(*this);
    return static_cast<W&>(*slot);
  }
  // Whether the default instance of W has been created.
  template <class W>
  bool HasWindow() const {
    return windows_.count(std::type_index(typeid(W))) != 0;
  }

  Platform platform;
  SharedState vars;
  // One user action at a time: every command handler of the windows begins through it.
  BusyGuard busy;

 private:
  // Declared last, so windows are destroyed before anything else the component holds.
  std::unordered_map<std::type_index, std::unique_ptr<forms::Form>> windows_;
};

}  // namespace velmora
