// OknoFuncAtribut: the window's design, its buttons and the block-attribute run.
#include "detailing/okno_func_atribut.h"

#include <optional>
#include <string>

#include "cad/cad_connection.h"
#include "detailing/atribut_list_file.h"
#include "detailing/atribut_window_texts.h"
#include "detailing/fresh_selection_set.h"
#include "detailing/object_required.h"
#include "host/window_close.h"
#include "platform/cad/block_reference.h"
#include "platform/cad/database.h"
#include "platform/cad/layout.h"
#include "platform/cad/selection_set.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"
#include "settings/list_file_open.h"

namespace velmora {

using detailing::Must;

namespace {

// Block references followed by attributes, in the model layout.
cad::Filter ModelBlocksWithAttributes() {
  // Codes and values pair up by index, and an object must meet all three: 0 is the entity type,
  // 410 the layout name, and 66 the attributes-follow flag, a 16-bit integer in DXF, hence the
  // explicit int16_t.
  cad::Filter filter;
  filter.codes = {0, 410, 66};
  filter.values = {runtime::Variant("INSERT"), runtime::Variant("Model"),
                   runtime::Variant(int16_t{1})};
  return filter;
}

}  // namespace

OknoFuncAtribut::OknoFuncAtribut(Component& c)
    : forms::Form(*c.platform.forms, "OknoFuncAtribut"), c_(c) {
  SetBuiltInTexts(*this, kOknoFuncAtributTexts);
  Text_Razdelitel.SetText(";");
  Check_ZamenaAtribut.SetValue(0);

  // The handlers capture this, so the window must stay at one address while its buttons can fire.
  Command_Start.onClick = [this] { Command_Start_Click(); };
  Command_ListAtribut.onClick = [this] { Command_ListAtribut_Click(); };
}

void OknoFuncAtribut::Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) {
  HideInsteadOfClosing(c_, *this, Cancel, UnloadMode);
}

void OknoFuncAtribut::Command_Start_Click() {
  // The named local holds the action until the handler returns; a temporary would end it before
  // the run starts.
  BusyGuard::Action action = c_.busy.Begin();
  if (!action) return;
  StartAtributZamena();
}

void OknoFuncAtribut::Command_ListAtribut_Click() {
  BusyGuard::Action action = c_.busy.Begin();
  if (!action) return;
  // The path goes to the shell as it is, so a folder outside the system code page opens too.
  OpenListFile(c_, c_.vars.ListRAtributPath);
}

void OknoFuncAtribut::StartAtributZamena() {
  c_.vars.CancelProcess = false;
  // The list is read first, so a missing file ends the run before the CAD connection or the active
  // layout is touched.
  if (!ReadAtributZamenaList()) return;
  runtime::Guard([&] { ConnectToCad(c_); });
  if (!c_.vars.CadConnected) return;
  // A failed switch does not stop the run, because the selection filter names the Model layout
  // itself.
  runtime::Guard([&] {
    cad::Document& doc = Must(c_.vars.CadDoc);
    doc.SetActiveLayout(doc.Layouts().Item("Model"));
  });
  ReplaceBlockAtributes();
}

bool OknoFuncAtribut::ReadAtributZamenaList() {
  std::string separator;
  runtime::Guard([&] { separator = Text_Razdelitel.Text(); });
  return ReadAtributListFile(c_, c_.vars.ListRAtributPath, separator,
                             AtributListFields::kFindNewName, RAtributList);
}

void OknoFuncAtribut::ReplaceBlockAtributes() {
  const cad::SelectionSetPtr set =
      detailing::FreshSelectionSet(c_, detailing::kTempSelectionSetName);
  runtime::Guard([&] {
    Must(set).Select(cad::kSelectAll, std::nullopt, std::nullopt, ModelBlocksWithAttributes());
  });

  // The maximum counts every selected object, while the counter passes over those that are not
  // block references, so the bar can end below its maximum.
  runtime::Guard([&] { JQWprogressBarMini.SetMax(Must(set).Count()); });
  std::vector<cad::EntityPtr> objects;
  runtime::Guard([&] { objects = Must(set).Items(); });
  int32_t counter = 0;
  for (const cad::EntityPtr& object : objects) {
    std::string objectName;
    runtime::Guard([&] { objectName = Must(object).ObjectName(); });
    if (!runtime::EqualsNoCase(objectName, "AcDbBlockReference")) continue;
    if (Check_ZamenaAtribut.Value() == 1) {
      std::shared_ptr<cad::BlockReference> block;
      runtime::Guard([&] { block = cad::As<cad::BlockReference>(object); });
      std::vector<cad::AttributePtr> attributes;
      runtime::Guard([&] { attributes = Must(block).GetAttributes(); });
      if (!attributes.empty()) ReplaceInAttributeList(attributes, RAtributList);
      // Constant attributes form a list of their own: a rule whose two tags are split between the
      // constant and the other attributes finds no target.
      std::vector<cad::AttributePtr> constants;
      runtime::Guard([&] { constants = Must(block).GetConstantAttributes(); });
      if (!constants.empty()) ReplaceInAttributeList(constants, RAtributList);
    }
    ++counter;
    runtime::Guard([&] { JQWprogressBarMini.SetValue(counter); });
  }
}

// Only tags are compared; an attribute's present text is never read. Later attributes can
// overwrite earlier results: with tags A, B, C and the rules A to C = 1 and B to C = 2, C ends as
// 2. With two rules A to C = 1 and A to C = 2, the first wins and C stays 1.
void ReplaceInAttributeList(const std::vector<cad::AttributePtr>& attributes,
                            const std::vector<AtributZamenaRec>& rules) {
  for (const cad::AttributePtr& a : attributes) {
    std::string tag;
    if (!runtime::Guard([&] { tag = Must(a).TagString(); })) continue;
    for (const AtributZamenaRec& entry : rules) {
      if (!runtime::EqualsNoCase(tag, entry.FindValueAtribute)) continue;
      cad::AttributePtr target;
      for (const cad::AttributePtr& b : attributes) {
        std::string bTag;
        runtime::Guard([&] { bTag = Must(b).TagString(); });
        if (runtime::EqualsNoCase(bTag, entry.NameAtribute)) {
          target = b;
          break;
        }
      }
      // A rule whose target tag is absent does not end the scan; the next rule for the same tag
      // gets its turn.
      if (!target) continue;
      // The break follows whether or not the write succeeded, so a failed write does not fall
      // through to a later rule.
      runtime::Guard([&] { target->SetTextString(entry.NewValue); });
      break;
    }
  }
}

}  // namespace velmora
