// The Excel export of the result table: the header row and every data row, all columns but
// the hidden object ids, into the first sheet of a new workbook, framed with thin lines, and
// Excel then shown to the user.
#pragma once

#include "host/component.h"

namespace velmora {

// A cell that the locale's number conversion reads goes in as a number, any other as text
// (formatted as text, so Excel never evaluates it). Shows the progress window with
// MsgText0020 once per cell, "Error export" when Excel cannot be created or no workbook added,
// and MsgText0021 only when every cell was written and the user did not cancel. Cancel in the
// progress window stops it after the current cell; Excel still comes up with the rows written
// so far.
void ExportTableToExcel(Component& c);

}  // namespace velmora
