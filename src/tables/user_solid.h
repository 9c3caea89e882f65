// The user lists of the custom part kinds: one record type per group and the three arrays
// that hold the list last loaded for each group (List\User1.ini to List\User9.ini).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// A part described by two cross-section sizes (lists 1 to 3), in drawing units.
struct UserSolid2 {
  std::string Name;
  double Size1 = 0;
  double Size2 = 0;
};

// A part described by three sizes (lists 4 to 6), in drawing units.
struct UserSolid3 {
  std::string Name;
  double Size1 = 0;
  double Size2 = 0;
  double Size3 = 0;
};

// A part described by its volume (lists 7 to 9), in cubic drawing units.
struct UserSolidObiem {
  std::string Name;
  double Volume = 0;
};

// The three arrays, each written only by its own loader. As the runtime's arrays they have
// the lower bound 0 and the upper bound n: entries 1 to n hold the list in key order, entry 0
// is never filled, and an upper bound of 0 is an empty list.
struct UserSolidLists {
  std::vector<UserSolid2> UserSolids2{1};
  std::vector<UserSolid3> UserSolids3{1};
  std::vector<UserSolidObiem> UserSolidsObiem{1};
};

// The upper bound of one of the arrays (its number of entries).
template <class T>
int32_t UpperBound(const std::vector<T>& list) {
  return static_cast<int32_t>(list.size()) - 1;
}

}  // namespace velmora
