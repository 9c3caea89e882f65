// SetTopViewInModel. Run-time errors are ignored; a drawing whose TILEMODE cannot be read
// counts as not in the model layout.
#include "cad/plan_view.h"

#include <vector>

#include "platform/cad/database.h"
#include "platform/cad/viewport.h"
#include "platform/runtime/error.h"
#include "platform/runtime/variant.h"

namespace velmora {

void SetTopViewInModel(Component& c) {
  cad::DocumentPtr doc = c.vars.CadDoc;
  if (!doc) return;
  int16_t tileMode = 0;
  runtime::Guard([&] { tileMode = doc->GetVariable("TILEMODE").AsInteger(); });
  if (tileMode != 1) return;
  std::vector<double> direction;
  if (!runtime::Guard([&] { direction = doc->GetVariable("VIEWDIR").AsDoubles(); })) return;
  if (direction.size() < 3) return;
  // Compared exactly: 0, 0, 1.0000001 is not the plan view.
  if (direction[0] != 0 || direction[1] != 0 || direction[2] != 1) {
    runtime::Guard([&] { doc->ActiveViewport()->SetDirection({0, 0, 1}); });
    runtime::Guard([&] { doc->SetActiveViewport(doc->ActiveViewport()); });
  }
}

}  // namespace velmora
