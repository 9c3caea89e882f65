// The loaders of the user lists: each reads the list file of the custom option chosen in its
// group (List\User<n>.ini, section "User<n>", keys "1" to "1000" up to the first "FFF", fields
// joined by ";:;") into its array of the shared user lists (tables/user_solid.h).
#pragma once

#include "host/component.h"
#include "tables/user_solid.h"

namespace velmora {

void LoadUserSolidList(Component& c);       // options 0 to 2 into UserSolids2
void LoadUserSolidListU3ser(Component& c);  // options 3 to 5 into UserSolids3
void LoadUserSolidListObiem(Component& c);  // options 6 to 8 into UserSolidsObiem

}  // namespace velmora
