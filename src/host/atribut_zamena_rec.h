// AtributZamenaRec: one attribute rule of a list file. The multileader lists and the
// attribute-replacement lists each give the three texts their own meaning.
#pragma once

#include <string>

namespace velmora {

struct AtributZamenaRec {
  std::string FindValueAtribute;
  std::string NameAtribute;
  std::string NewValue;
  bool operator==(const AtributZamenaRec&) const = default;
};

}  // namespace velmora
