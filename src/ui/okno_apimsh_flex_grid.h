// OknoAPIMSHFlexGrid: a window that is never shown; it holds the list box that the grid sorts
// use as their insertion list.
#pragma once

#include "host/component.h"
#include "platform/forms/form.h"
#include "platform/forms/list_box.h"

namespace velmora {

class OknoAPIMSHFlexGrid : public forms::Form {
 public:
  explicit OknoAPIMSHFlexGrid(Component& c);

  // Not sorted by itself: every item goes where AddItem puts it.
  forms::ListBox ListSort{*this, "ListSort"};
};

}  // namespace velmora
