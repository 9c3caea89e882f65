// The state of the stand-in Excel behind its automation objects: the applications, their
// open workbooks, the failures asked for and the log of calls. The objects are thin views
// that hold shared pointers into it, as automation objects hold their server.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/simexcel/sheet_model.h"

namespace simexcel {

struct BookState {
  int32_t app = 0;             // number of the application it belongs to
  std::string name;            // "Book1", or the file name
  std::filesystem::path path;  // empty until opened from or saved to a file
  bool readOnly = false;
  bool open = true;
  bool windowVisible = true;
  Book book;
};
using BookStatePtr = std::shared_ptr<BookState>;

struct AppState {
  int32_t number = 0;  // 1, 2, ... in the order made
  bool running = true;
  bool visible = false;
  int32_t windowState = excel::kNormal;
  std::vector<BookStatePtr> books;   // open, in the order opened
  std::vector<BookStatePtr> zOrder;  // open, the active one first
};
using AppStatePtr = std::shared_ptr<AppState>;

struct World {
  std::filesystem::path outputFolder;
  bool installed = true;
  int32_t nextBookNumber = 1;
  std::map<std::string, int32_t> failures;  // member -> error number
  std::vector<std::string> calls;
  std::vector<AppStatePtr> apps;
  std::vector<BookStatePtr> newBooks;  // made by Workbooks.Add, in the order of their numbers

  // Throws the failure asked for the member, if any.
  void Enter(const char* member) const {
    if (failures.empty()) return;
    const auto it = failures.find(member);
    if (it != failures.end()) {
      throw runtime::Error(it->second, std::string("Method '") + member + "' failed");
    }
  }
  void Log(const AppState& app, const std::string& what) {
    calls.push_back("app" + std::to_string(app.number) + " " + what);
  }
};
using WorldPtr = std::shared_ptr<World>;

}  // namespace simexcel
