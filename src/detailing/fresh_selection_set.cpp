// FreshSelectionSet: a selection set made anew for one operation.
#include "detailing/fresh_selection_set.h"

#include <string>
#include <vector>

#include "detailing/object_required.h"
#include "platform/cad/database.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"

namespace velmora::detailing {

// Looks for the name in a list of the document's sets taken beforehand, deletes the first match
// and then adds the new set. A failed listing or deletion does not end the call, so the result
// rests on the add alone: null when that fails.
cad::SelectionSetPtr FreshSelectionSet(Component& c, std::string_view name) {
  std::vector<cad::SelectionSetPtr> sets;
  runtime::Guard([&] { sets = Must(c.vars.CadDoc).SelectionSets().Items(); });
  for (const cad::SelectionSetPtr& set : sets) {
    std::string setName;
    runtime::Guard([&] { setName = Must(set).Name(); });
    if (runtime::EqualsNoCase(setName, name)) {
      runtime::Guard([&] { Must(set).Delete(); });
      break;
    }
  }
  cad::SelectionSetPtr set;
  runtime::Guard([&] { set = Must(c.vars.CadDoc).SelectionSets().Add(std::string(name)); });
  return set;
}

}  // namespace velmora::detailing
