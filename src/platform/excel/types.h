// The value types of Excel's object model: the constants that pass as plain numbers (border
// indices, line styles, weights, colour indices, window states, cell types), the error numbers
// its members report, and the object pointers. Shared by every interface of platform/excel.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/runtime/error.h"

namespace excel {

// Error numbers beyond those of platform/runtime/error.h.
// "Application-defined or object-defined error": a member refused its argument (a bad
// address, a line style or weight it does not know, a file it cannot open).
inline constexpr int32_t kErrApplication = 1004;
// A member of an application that has quit, or of a workbook that was closed.
inline constexpr int32_t kErrDisconnected = -2147417848;

// Border indices (Borders(index)).
inline constexpr int32_t kDiagonalDown = 5;
inline constexpr int32_t kDiagonalUp = 6;
inline constexpr int32_t kEdgeLeft = 7;
inline constexpr int32_t kEdgeTop = 8;
inline constexpr int32_t kEdgeBottom = 9;
inline constexpr int32_t kEdgeRight = 10;
inline constexpr int32_t kInsideVertical = 11;
inline constexpr int32_t kInsideHorizontal = 12;

// Line styles (Border.LineStyle).
inline constexpr int32_t kLineStyleNone = -4142;
inline constexpr int32_t kContinuous = 1;
inline constexpr int32_t kDash = -4115;
inline constexpr int32_t kDot = -4118;
inline constexpr int32_t kDashDot = 4;
inline constexpr int32_t kDashDotDot = 5;
inline constexpr int32_t kSlantDashDot = 13;
inline constexpr int32_t kDouble = -4119;

// Line weights (Border.Weight). 3 is accepted as medium as well: the system passes 3 for its
// medium lines.
inline constexpr int32_t kHairline = 1;
inline constexpr int32_t kThin = 2;
inline constexpr int32_t kMedium = -4138;
inline constexpr int32_t kMediumAlt = 3;
inline constexpr int32_t kThick = 4;

// Colour indices (Interior.ColorIndex): 1..56 name the colours of the standard palette
// (1 black, 2 white, 3 red, 4 bright green, 5 blue, 6 yellow, ...).
inline constexpr int32_t kColorIndexNone = -4142;
inline constexpr int32_t kColorIndexAutomatic = -4105;
inline constexpr int32_t kPaletteSize = 56;

// Window states (Application.WindowState).
inline constexpr int32_t kMaximized = -4137;
inline constexpr int32_t kMinimized = -4140;
inline constexpr int32_t kNormal = -4143;

// Cell types (Range.SpecialCells).
inline constexpr int32_t kCellTypeLastCell = 11;

// The sheet's size.
inline constexpr int32_t kMaxRows = 1048576;
inline constexpr int32_t kMaxColumns = 16384;

class Automation;
class Application;
class Window;
class Workbooks;
class Workbook;
class Sheets;
class Worksheet;
class Range;
class Borders;
class Border;
class Interior;

using ApplicationPtr = std::shared_ptr<Application>;
using WindowPtr = std::shared_ptr<Window>;
using WorkbooksPtr = std::shared_ptr<Workbooks>;
using WorkbookPtr = std::shared_ptr<Workbook>;
using SheetsPtr = std::shared_ptr<Sheets>;
using WorksheetPtr = std::shared_ptr<Worksheet>;
using RangePtr = std::shared_ptr<Range>;
using BordersPtr = std::shared_ptr<Borders>;
using BorderPtr = std::shared_ptr<Border>;
using InteriorPtr = std::shared_ptr<Interior>;

}  // namespace excel
