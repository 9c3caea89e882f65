// Reading back what the component wrote into its settings file.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "host/component.h"
#include "settings/unicode_files.h"

namespace velmora::testing {

// The key=value lines of one section of the settings file, in file order.
inline std::vector<std::string> SectionLines(Component& c, const std::string& section) {
  std::istringstream text(UnicodeReadTextFile(c, c.vars.SettingsIniPath));
  std::vector<std::string> lines;
  bool inside = false;
  for (std::string line; std::getline(text, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.front() == '[') {
      inside = line == "[" + section + "]";
    } else if (inside && !line.empty()) {
      lines.push_back(line);
    }
  }
  return lines;
}

}  // namespace velmora::testing
