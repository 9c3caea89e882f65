// The two exports of the result table, to Excel and into the drawing, for the windows that
// offer both.
#pragma once

#include "tables/export_cad.h"
#include "tables/export_excel.h"
