// OknoFuncLeaderAtribut's run: the rule list from the list file or the grid, then at most one
// attribute replaced in each block multileader of the active paper layout.
#include <optional>
#include <string>

#include "cad/cad_connection.h"
#include "detailing/atribut_list_file.h"
#include "detailing/leader_excel_multileaders.h"
#include "detailing/object_required.h"
#include "detailing/okno_func_leader_atribut.h"
#include "platform/cad/attribute.h"
#include "platform/cad/block.h"
#include "platform/cad/database.h"
#include "platform/cad/layout.h"
#include "platform/cad/mleader.h"
#include "platform/cad/selection_set.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"
#include "platform/win/services.h"

namespace velmora {

using detailing::Must;

namespace {

constexpr int32_t kBoxInformation = 4160;
constexpr int32_t kBoxCritical = 16;

}  // namespace

void OknoFuncLeaderAtribut::Command_Start_Click() {
  BusyGuard::Action action = c_.busy.Begin();
  if (!action) return;
  if (Option_SelectMetod(1).Value()) TablicaToLeaderAtributList();
  ReplacedCount = 0;
  const bool ran = StartReplaceLeaderAtributes();
  runtime::Guard([&] { JQWprogressBarMini.SetValue(0); });
  // After an early stop only the stop's own message shows.
  if (!ran) return;
  const SharedState& v = c_.vars;
  runtime::Guard([&] {
    c_.platform.win->MessageBox(
        v.MsgText0050 + "\r\n" + v.MsgText0052 + " - " + std::to_string(ReplacedCount),
        kBoxInformation, v.NameProgram);
  });
}

bool OknoFuncLeaderAtribut::StartReplaceLeaderAtributes() {
  c_.vars.CancelProcess = false;
  if (Option_SelectMetod(0).Value() && !ReadLeaderAtributList()) return false;
  runtime::Guard([&] { ConnectToCad(c_); });
  if (!c_.vars.CadConnected) return false;
  std::string layoutName;
  runtime::Guard([&] { layoutName = Must(Must(c_.vars.CadDoc).ActiveLayout()).Name(); });
  if (runtime::EqualsNoCase(layoutName, "Model")) {
    runtime::Guard(
        [&] { c_.platform.win->MessageBox("Only Layout !", kBoxCritical, c_.vars.NameProgram); });
    return false;
  }
  SubReplaceBlocksAtributLeader(true);
  return true;
}

bool OknoFuncLeaderAtribut::ReadLeaderAtributList() {
  std::string separator;
  runtime::Guard([&] { separator = Text_Razdelitel.Text(); });
  return ReadAtributListFile(c_, c_.vars.ListReplaceAtributLeaderPath, separator,
                             AtributListFields::kFindNameNew, ReplaceAtributLeaderList);
}

void OknoFuncLeaderAtribut::SubReplaceBlocksAtributLeader(bool Allblock) {
  const cad::SelectionSetPtr set = SelectLayoutMultileaders(c_, Allblock);
  runtime::Guard([&] { JQWprogressBarMini.SetMax(Must(set).Count()); });
  std::vector<cad::EntityPtr> objects;
  runtime::Guard([&] { objects = Must(set).Items(); });
  int32_t m = 0;
  for (const cad::EntityPtr& object : objects) {
    std::string objectName;
    runtime::Guard([&] { objectName = Must(object).ObjectName(); });
    if (!runtime::EqualsNoCase(objectName, kMLeaderObjectName)) continue;
    std::shared_ptr<cad::MLeader> leader;
    runtime::Guard([&] { leader = cad::As<cad::MLeader>(object); });
    int32_t contentType = cad::kContentNone;
    runtime::Guard([&] { contentType = Must(leader).ContentType(); });
    if (contentType == cad::kContentBlock) {
      // The attribute definitions of the content block, in definition order.
      const std::vector<cad::EntityPtr> definitions = ContentAttributeDefinitions(c_, *leader);
      // The first definition whose value is listed decides; the first entry wins.
      const AtributZamenaRec* found = nullptr;
      for (const auto& definition : definitions) {
        std::optional<std::string> value;
        runtime::Guard(
            [&] { value = Must(leader).GetBlockAttributeValue(Must(definition).ObjectID()); });
        if (!value) continue;
        for (const AtributZamenaRec& entry : ReplaceAtributLeaderList) {
          // An empty entry (an empty line, the end of a file after its last line break) is
          // no rule: it would match every empty value and block the real rules.
          if (entry.FindValueAtribute.empty()) continue;
          if (runtime::EqualsNoCase(*value, entry.FindValueAtribute)) {
            found = &entry;
            break;
          }
        }
        if (found != nullptr) break;
      }
      if (found != nullptr) {
        for (const auto& definition : definitions) {
          std::string tag;
          runtime::Guard(
              [&] { tag = Must(cad::As<cad::AttributeDefinition>(definition)).TagString(); });
          if (!runtime::EqualsNoCase(tag, found->NameAtribute)) continue;
          // Only a value the multileader took counts as replaced.
          const bool written = runtime::Guard([&] {
            Must(leader).SetBlockAttributeValue(Must(definition).ObjectID(), found->NewValue);
          });
          if (written) ++ReplacedCount;
          break;
        }
      }
    }
    ++m;
    runtime::Guard([&] { JQWprogressBarMini.SetValue(m); });
  }
}

}  // namespace velmora
