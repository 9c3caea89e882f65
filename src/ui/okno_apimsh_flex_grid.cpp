// OknoAPIMSHFlexGrid: design of the hidden sort-list window.
#include "ui/okno_apimsh_flex_grid.h"

namespace velmora {

OknoAPIMSHFlexGrid::OknoAPIMSHFlexGrid(Component& c)
    : forms::Form(*c.platform.forms, "OknoAPIMSHFlexGrid") {
  ListSort.SetVisible(false);
}

}  // namespace velmora
