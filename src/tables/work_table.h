// The work table Tablica_Temp: one row of text per measured solid, written from SolidRecords.
#pragma once

#include "host/component.h"

namespace velmora {

// Rewrites the work table from SolidRecords (row i + 1 from record i, every number as number
// text, quantity "1"), with the progress window; cut to the rows written. A cancel stops it
// before the record at which it is seen and lays the result table out empty.
void FillTableTemp(Component& c);

}  // namespace velmora
