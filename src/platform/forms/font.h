// Font: a font as windows and controls carry it.
#pragma once

#include <cstdint>
#include <string>

namespace forms {

struct Font {
  std::string name = "MS Sans Serif";
  double size = 8.25;  // points
  bool bold = false;
  bool italic = false;
  int16_t charset = 0;
  bool operator==(const Font&) const = default;
};

}  // namespace forms
