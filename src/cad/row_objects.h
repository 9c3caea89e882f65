// The drawing objects behind a row of the result table: zoom to and highlight the first, hide
// them, isolate them, and show everything again. The row is the one where the grid's selection
// ends (RowSel); a row whose column 1 is empty is left alone. Its ids, joined by ":", stand in
// the id column that the caller passes. Hiding and isolating go through the CAD program's own
// commands, given the objects by way of a temporary named group that is deleted afterwards.
// Callers connect first (ConnectToCad) and act only when CadConnected is true.
#pragma once

#include <cstdint>

#include "host/component.h"

namespace velmora {

// The temporary groups: the objects to hide, and the objects to isolate.
inline constexpr const char* kHideGroupName = "7777777";
inline constexpr const char* kIsolateGroupName = "88888888";

void HighlightRowObject(Component& c, int32_t column);
void HideRowObjects(Component& c, int32_t column);
void IsolateRowObjects(Component& c, int32_t column);
void ShowAllObjects(Component& c);

// Group "7777777" (or "88888888") of the row's objects; the number of objects in it.
int16_t GroupRowObjects(Component& c, int32_t column);
int16_t GroupRowObjectsIsolate(Component& c, int32_t column);
void SendHideCommand(Component& c);
void SendIsolateCommand(Component& c);
// Deletes the two temporary groups when the drawing has them; no other group is touched.
void DeleteTempGroups(Component& c);

}  // namespace velmora
