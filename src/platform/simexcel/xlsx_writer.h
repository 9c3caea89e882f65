// Saving a workbook of the stand-in as an .xlsx file (libxlsxwriter).
#pragma once

#include <filesystem>

#include "platform/simexcel/sheet_model.h"

namespace simexcel {

// Writes every sheet of the book: texts as text cells (never formulas), numbers, logical
// values, number formats, fills in their palette colours, edge lines, column widths and the
// active sheet. A file that cannot be written throws runtime::Error(kErrApplication).
void WriteXlsx(const Book& book, const std::filesystem::path& path);

}  // namespace simexcel
