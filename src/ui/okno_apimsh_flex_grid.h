// OknoAPIMSHFlexGrid: a window that is never shown, loaded with the others at start-up; it holds
// the list box ListSort. The column sorts keep their working order in memory instead (a list
// box counts its items in 16 bits), so the list stays empty.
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
