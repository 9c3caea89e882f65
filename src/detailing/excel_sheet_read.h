// Reading a chosen workbook through Excel's automation model, for the rule source of the
// multileader-attribute tool and for the multileader import: Excel started, the workbook opened
// and shown, the last used row of its active sheet, the texts of its cells, and Excel closed
// again. Every automation call that fails is skipped.
#pragma once

#include <cstdint>
#include <string>

#include "host/component.h"
#include "platform/excel/types.h"

namespace velmora::detailing {

// The decimal digits of s, in their order; "" when there are none.
std::string ExtractDigits(const std::string& s);

// Whether `text` is column letters A to XFD, in any case.
bool IsColumnName(const std::string& text);

// Starts Excel into `app`, opens the workbook at `path` and shows it in a normal window. False
// when Excel could not be started or the workbook could not be opened.
bool OpenWorkbookToRead(Component& c, excel::ApplicationPtr& app, const std::string& path);

// The row of the last used cell of the active sheet, from the digits of its address; 0 when no
// address is obtained.
int32_t LastUsedRow(const excel::ApplicationPtr& app);

// The text of the cell in `column` (letters) and `row` of the active sheet; "" for an empty
// cell, for a column that is no column name (so that a box's text cannot name another cell)
// and for a read that fails.
std::string SheetCellText(const excel::ApplicationPtr& app, const std::string& column, int32_t row);

// Closes the active window, quits Excel and releases `app`.
void CloseWorkbookAndQuit(excel::ApplicationPtr& app);

}  // namespace velmora::detailing
