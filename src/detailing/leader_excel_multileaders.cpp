// Selecting the multileaders of the active layout and reading their content blocks, for the
// multileader-attribute tool and the Excel exchange; every automation call that fails is
// skipped.
#include "detailing/leader_excel_multileaders.h"

#include <optional>
#include <string>

#include "detailing/fresh_selection_set.h"
#include "detailing/object_required.h"
#include "measure/select_solids.h"
#include "platform/cad/application.h"
#include "platform/cad/block.h"
#include "platform/cad/database.h"
#include "platform/cad/layout.h"
#include "platform/forms/runtime.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"

namespace velmora {

using detailing::Must;

cad::SelectionSetPtr SelectLayoutMultileaders(Component& c, bool AllLeader) {
  std::string layout;
  runtime::Guard([&] { layout = Must(Must(c.vars.CadDoc).ActiveLayout()).Name(); });
  const cad::SelectionSetPtr set =
      detailing::FreshSelectionSet(c, detailing::kTempSelectionSetName);

  // Multileaders of this layout only. The layout's name is matched as it is written, not as a
  // pattern: a name such as "Sheet#1" must select its own leaders.
  cad::Filter filter;
  filter.codes = {0, 410};
  filter.values = {runtime::Variant("MULTILEADER"), runtime::Variant(EscapeFilterPattern(layout))};
  if (AllLeader) {
    runtime::Guard([&] { Must(set).Select(cad::kSelectAll, std::nullopt, std::nullopt, filter); });
  } else {
    forms::Runtime& forms = *c.platform.forms;
    forms.DoEvents();
    forms.DoEvents();
    runtime::Guard([&] { forms.BringToFront(Must(c.vars.CadApp).Caption()); });
    forms.DoEvents();
    forms.DoEvents();
    runtime::Guard([&] { Must(set).SelectOnScreen(filter); });
  }
  return set;
}

std::vector<cad::EntityPtr> ContentAttributeDefinitions(Component& c, cad::MLeader& leader) {
  std::vector<cad::EntityPtr> definitions;
  std::vector<cad::EntityPtr> items;
  runtime::Guard([&] {
    const std::string block = leader.ContentBlockName();
    items = Must(Must(c.vars.CadDoc).Blocks().Item(block)).Items();
  });
  for (const cad::EntityPtr& item : items) {
    std::string name;
    runtime::Guard([&] { name = Must(item).ObjectName(); });
    if (runtime::EqualsNoCase(name, kAttributeDefinitionObjectName)) definitions.push_back(item);
  }
  return definitions;
}

std::string ParagraphCodesToBlanks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'P' || text[i + 1] == 'p')) {
      out += ' ';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace velmora
