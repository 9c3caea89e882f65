// The CAD table export of the result table: at a point the user picks, a table of the CAD
// program with the header row and every data row, all columns but the hidden object ids,
// every cell centred, and the text style "Korvane" (ISOCPEUR, 2.5) made current.
#pragma once

#include "host/component.h"

namespace velmora {

// Goes on only when ConnectToCad connects. Shows MsgText0040 and asks for the point
// (MsgText0041 when the CAD program fails with its unexpected-failure number, silence when
// the user cancels); writes the rows with the progress window (MsgText0042); removes the empty
// rows left at the bottom, formats the table and shows MsgText0043 when the table was made and
// every cell went in. Cancel in the progress window removes the table it had started.
void ExportTableToCad(Component& c);

}  // namespace velmora
