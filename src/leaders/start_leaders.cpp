// StartLeaders: the connection, the pick of the viewport and the placement, once or repeated
// through the same viewport.
#include <string>

#include "cad/cad_connection.h"
#include "leaders/leader_cad.h"
#include "leaders/leader_lists.h"
#include "leaders/leader_run.h"
#include "leaders/okno_leader.h"
#include "platform/forms/runtime.h"
#include "platform/runtime/text.h"
#include "platform/win/services.h"

namespace velmora {

namespace {

constexpr int32_t kPlainBox = 0;

}  // namespace

void StartLeaders(Component& c, bool ProcessAll) {
  using leader_detail::Deref;
  using leader_detail::Doc;
  runtime::Guard([&] { ConnectToCad(c); });
  if (!c.vars.CadConnected) return;

  forms::Runtime& ui = *c.platform.forms;
  ui.DoEvents();
  ui.DoEvents();
  runtime::Guard([&] { ui.BringToFront(Deref(c.vars.CadApp).Caption()); });
  ui.DoEvents();
  ui.DoEvents();

  cad::EntityPtr picked;
  std::string objectName;
  runtime::Guard([&] { picked = Doc(c).Utility().GetEntity("Select VIEWPORT").object; });
  runtime::Guard([&] { objectName = Deref(picked).ObjectName(); });
  if (ProcessAll) ActivateProgramWindow(c);

  OknoLeader& w = c.Window<OknoLeader>();
  runtime::Guard([&] {
    w.JQWprogressBarMini.SetMin(0);
    w.JQWprogressBarMini.SetMax(100);
    w.JQWprogressBarMini.SetValue(0);
  });
  // The flag follows the box at every start, so a run left with it set cannot make a later
  // run repeat while the box is clear.
  w.state.RepeatSelection = w.Check_Repeat.Value() == 1;

  std::shared_ptr<cad::PViewport> viewport;
  if (runtime::EqualsNoCase(objectName, "AcDbViewport")) {
    runtime::Guard([&] { viewport = cad::As<cad::PViewport>(picked); });
  }
  if (!viewport) {
    runtime::Guard([&] {
      c.platform.win->MessageBox("Not select Viewport", kPlainBox, std::string(kComponentTitle));
    });
    runtime::Guard([&] { w.JQWprogressBarMini.SetValue(0); });
    return;
  }
  for (;;) {
    CreateLeadersInViewport(c, viewport, ProcessAll);
    runtime::Guard([&] { w.JQWprogressBarMini.SetValue(0); });
    if (ProcessAll || !w.state.RepeatSelection) return;
  }
}

}  // namespace velmora
