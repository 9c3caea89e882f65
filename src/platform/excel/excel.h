// Excel's object model in one include.
#pragma once

#include "platform/excel/application.h"
#include "platform/excel/range.h"
#include "platform/excel/types.h"
#include "platform/excel/window.h"
#include "platform/excel/workbook.h"
#include "platform/excel/workbooks.h"
#include "platform/excel/worksheet.h"
