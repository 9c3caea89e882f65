// Reading an .xlsx file into a workbook of the stand-in (libzip and pugixml).
#pragma once

#include <filesystem>

#include "platform/simexcel/sheet_model.h"

namespace simexcel {

// Reads every worksheet in tab order with its name, its cell values (shared and inline
// strings, numbers, logical values, the cached results of formulas), the number format of
// each cell, the column widths and the active sheet and cell. Fills and edge lines are not
// read: a cell that has only a format still counts as used. A file that is missing or is no
// workbook throws runtime::Error(kErrApplication).
Book ReadXlsx(const std::filesystem::path& path);

}  // namespace simexcel
