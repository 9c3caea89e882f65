// Highlight, hide, isolate and show all for the objects of a result-table row. Run-time errors
// are ignored statement by statement; nothing is reported.
#include "cad/row_objects.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/cad/application.h"
#include "platform/cad/database.h"
#include "platform/cad/group.h"
#include "platform/forms/runtime.h"
#include "platform/runtime/error.h"
#include "settings/number_helpers.h"
#include "ui/okno_zolvex.h"

namespace velmora {

namespace {

constexpr char kCr = '\r';

cad::Document& Doc(Component& c) {
  if (!c.vars.CadDoc) throw runtime::Error(runtime::kErrObjectRequired, "Object required");
  return *c.vars.CadDoc;
}

// The ids of the selected row's cell in `column`, or nothing when its column 1 is empty.
std::optional<std::vector<std::string>> SelectedRowIds(Component& c, int32_t column) {
  flexgrid::Grid& grid = c.Window<OknoZolvex>().Tablica;
  std::string first;
  int32_t row = 0;
  if (!runtime::Guard([&] { row = grid.RowSel(); })) return std::nullopt;
  runtime::Guard([&] { first = grid.TextMatrix(row, 1); });
  if (first.empty()) return std::nullopt;
  std::string ids;
  runtime::Guard([&] { ids = grid.TextMatrix(row, column); });
  std::vector<std::string> pieces;
  size_t start = 0;
  while (true) {
    const size_t colon = ids.find(':', start);
    pieces.push_back(ids.substr(start, colon == std::string::npos ? colon : colon - start));
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  return pieces;
}

// The object an id text names; throws when it is no number or names no object.
cad::EntityPtr ObjectOf(Component& c, const std::string& id) {
  return cad::As<cad::Entity>(
      Doc(c).ObjectIdToObject(cad::ObjectIdFromNumber(StrToDouble(c, id))));
}

int16_t GroupRow(Component& c, int32_t column, const char* groupName) {
  const auto ids = SelectedRowIds(c, column);
  if (!ids) return 0;
  DeleteTempGroups(c);
  cad::GroupPtr group;
  runtime::Guard([&] { group = Doc(c).Groups().Add(groupName); });
  int16_t count = 0;
  if (group) {
    for (const std::string& id : *ids) {
      runtime::Guard([&] { group->AppendItems({ObjectOf(c, id)}); });
    }
    runtime::Guard([&] { count = static_cast<int16_t>(group->Count()); });
  }
  // No command follows for an empty group, so it is not left behind in the drawing.
  if (count == 0) DeleteTempGroups(c);
  return count;
}

void Send(Component& c, const std::string& text) {
  runtime::Guard([&] { Doc(c).SendCommand(text); });
}

std::string SelectGroup(const char* command, const char* groupName) {
  return std::string(command) + kCr + "_g" + kCr + groupName + kCr + kCr;
}

}  // namespace

void HighlightRowObject(Component& c, int32_t column) {
  const auto ids = SelectedRowIds(c, column);
  if (!ids) return;
  cad::EntityPtr object;
  runtime::Guard([&] { object = ObjectOf(c, ids->front()); });
  // Without a box the zoom is skipped, so the view stays as it was.
  std::optional<cad::Extents> box;
  runtime::Guard([&] {
    if (object) box = object->GetBoundingBox();
  });
  runtime::Guard([&] {
    if (box) Doc(c).Application()->ZoomWindow(box->min, box->max);
  });
  runtime::Guard([&] {
    if (object) object->Highlight(true);
  });
  forms::Runtime& ui = *c.platform.forms;
  ui.DoEvents();
  ui.DoEvents();
  runtime::Guard([&] {
    if (c.vars.CadApp) ui.BringToFront(c.vars.CadApp->Caption());
  });
  ui.DoEvents();
  ui.DoEvents();
}

int16_t GroupRowObjects(Component& c, int32_t column) {
  return GroupRow(c, column, kHideGroupName);
}

int16_t GroupRowObjectsIsolate(Component& c, int32_t column) {
  return GroupRow(c, column, kIsolateGroupName);
}

void HideRowObjects(Component& c, int32_t column) {
  if (GroupRowObjects(c, column) != 0) SendHideCommand(c);
}

void IsolateRowObjects(Component& c, int32_t column) {
  if (GroupRowObjectsIsolate(c, column) != 0) SendIsolateCommand(c);
}

void SendHideCommand(Component& c) {
  Send(c, SelectGroup("_HideObjects", kHideGroupName));
  DeleteTempGroups(c);
}

void SendIsolateCommand(Component& c) {
  Send(c, std::string("_UnIsolateObjects") + kCr);
  Send(c, SelectGroup("_IsolateObjects", kIsolateGroupName));
  DeleteTempGroups(c);
}

void ShowAllObjects(Component& c) {
  Send(c, std::string("_UnIsolateObjects") + kCr);
  DeleteTempGroups(c);
  runtime::Guard([&] { Doc(c).Regen(cad::kRegenActiveViewport); });
}

void DeleteTempGroups(Component& c) {
  // A group the drawing does not have fails the look-up, which is skipped.
  for (const char* name : {kHideGroupName, kIsolateGroupName}) {
    runtime::Guard([&] { Doc(c).Groups().Item(name)->Delete(); });
  }
}

}  // namespace velmora
