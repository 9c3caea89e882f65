// Saving a workbook as an .xlsx file with libxlsxwriter. Cell formats are shared: one
// libxlsxwriter format per distinct (number format, fill, four edges).
#include "platform/simexcel/xlsx_writer.h"

#include <xlsxwriter.h>

#include <map>
#include <string>
#include <tuple>

#include "platform/runtime/file_write.h"
#include "platform/runtime/text.h"
#include "platform/simexcel/palette.h"

namespace simexcel {

namespace {

// The file's border style for an edge line (style and weight as Excel's object model has
// them).
uint8_t BorderStyle(const Line& line) {
  const bool heavy = line.weight == excel::kMedium || line.weight == excel::kThick;
  switch (line.style) {
    case excel::kLineStyleNone:
      return LXW_BORDER_NONE;
    case excel::kContinuous:
      switch (line.weight) {
        case excel::kHairline:
          return LXW_BORDER_HAIR;
        case excel::kMedium:
          return LXW_BORDER_MEDIUM;
        case excel::kThick:
          return LXW_BORDER_THICK;
        default:
          return LXW_BORDER_THIN;
      }
    case excel::kDash:
      return heavy ? LXW_BORDER_MEDIUM_DASHED : LXW_BORDER_DASHED;
    case excel::kDot:
      return LXW_BORDER_DOTTED;
    case excel::kDashDot:
      return heavy ? LXW_BORDER_MEDIUM_DASH_DOT : LXW_BORDER_DASH_DOT;
    case excel::kDashDotDot:
      return heavy ? LXW_BORDER_MEDIUM_DASH_DOT_DOT : LXW_BORDER_DASH_DOT_DOT;
    case excel::kSlantDashDot:
      return LXW_BORDER_SLANT_DASH_DOT;
    case excel::kDouble:
      return LXW_BORDER_DOUBLE;
    default:
      return LXW_BORDER_THIN;  // the objects accept no other style
  }
}

// Texts are valid UTF-8 where they were read; one that is not still saves as well-formed XML,
// each ill-formed sequence as U+FFFD, rather than as a file no reader opens.
std::string XmlText(const std::string& text) {
  return runtime::IsValidUtf8(text) ? text : runtime::ToValidUtf8(text);
}

// A cell text as the file holds it: the library writes each control character as its _xHHHH_
// escape, so a literal text that reads as such an escape gets its "_" escaped (_x005F_) first,
// and a reader gives back the very text.
std::string CellText(const std::string& text) {
  const std::string valid = XmlText(text);
  if (valid.find("_x") == std::string::npos) return valid;
  const auto isHex = [](char ch) {
    return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F') || (ch >= 'a' && ch <= 'f');
  };
  std::string out;
  for (size_t i = 0; i < valid.size(); ++i) {
    if (valid[i] == '_' && i + 6 < valid.size() && valid[i + 1] == 'x' && valid[i + 6] == '_' &&
        isHex(valid[i + 2]) && isHex(valid[i + 3]) && isHex(valid[i + 4]) && isHex(valid[i + 5])) {
      out += "_x005F_";
      continue;
    }
    out += valid[i];
  }
  return out;
}

using FormatKey = std::tuple<std::string, int32_t, uint8_t, uint8_t, uint8_t, uint8_t>;

class Formats {
 public:
  explicit Formats(lxw_workbook* workbook) : workbook_(workbook) {}

  // The shared format of a cell, or nullptr for a cell without any.
  lxw_format* For(const Cell& cell) {
    const FormatKey key{cell.numberFormat,
                        cell.colorIndex,
                        BorderStyle(cell.edges[SideIndex(Side::Left)]),
                        BorderStyle(cell.edges[SideIndex(Side::Top)]),
                        BorderStyle(cell.edges[SideIndex(Side::Bottom)]),
                        BorderStyle(cell.edges[SideIndex(Side::Right)])};
    if (key == FormatKey{"", excel::kColorIndexNone, 0, 0, 0, 0}) return nullptr;
    auto [it, added] = formats_.try_emplace(key, nullptr);
    if (!added) return it->second;
    lxw_format* format = workbook_add_format(workbook_);
    if (!cell.numberFormat.empty()) format_set_num_format(format, XmlText(cell.numberFormat).c_str());
    if (cell.colorIndex >= 1 && cell.colorIndex <= excel::kPaletteSize) {
      format_set_pattern(format, LXW_PATTERN_SOLID);
      format_set_bg_color(format, PaletteColor(cell.colorIndex));
    }
    format_set_left(format, std::get<2>(key));
    format_set_top(format, std::get<3>(key));
    format_set_bottom(format, std::get<4>(key));
    format_set_right(format, std::get<5>(key));
    it->second = format;
    return format;
  }

 private:
  lxw_workbook* workbook_;
  std::map<FormatKey, lxw_format*> formats_;
};

[[noreturn]] void Fail(const std::filesystem::path& path, const std::string& why) {
  throw runtime::Error(excel::kErrApplication,
                       "Cannot save the workbook as '" + path.string() + "': " + why);
}

void Check(lxw_error error, const std::filesystem::path& path) {
  if (error != LXW_NO_ERROR) Fail(path, lxw_strerror(error));
}

void WriteSheet(lxw_worksheet* worksheet, const Sheet& sheet, Formats& formats,
                const std::filesystem::path& path) {
  for (const auto& [column, width] : sheet.columnWidths) {
    const auto col = static_cast<lxw_col_t>(column - 1);
    Check(worksheet_set_column(worksheet, col, col, width, nullptr), path);
  }
  for (const auto& [key, cell] : sheet.cells) {
    const auto row = static_cast<lxw_row_t>(key.first - 1);
    const auto col = static_cast<lxw_col_t>(key.second - 1);
    lxw_format* format = formats.For(cell);
    const runtime::Variant& value = cell.value;
    switch (value.Type()) {
      case runtime::VarType::Empty:
        if (format != nullptr) Check(worksheet_write_blank(worksheet, row, col, format), path);
        break;
      case runtime::VarType::Boolean:
        Check(worksheet_write_boolean(worksheet, row, col, value.AsBool() ? 1 : 0, format), path);
        break;
      case runtime::VarType::Integer:
      case runtime::VarType::Long:
      case runtime::VarType::Double:
        Check(worksheet_write_number(worksheet, row, col, value.AsDouble(), format), path);
        break;
      case runtime::VarType::String:
        // A shared-string cell: its text is never read as a formula.
        Check(worksheet_write_string(worksheet, row, col, CellText(value.AsString()).c_str(), format), path);
        break;
      case runtime::VarType::Array:
      case runtime::VarType::Object:
        VELMORA_CHECK(!"a cell holds no array or object");
    }
  }
  const auto [activeRow, activeColumn] = sheet.activeCell;
  if (activeRow != 1 || activeColumn != 1) {
    const auto row = static_cast<lxw_row_t>(activeRow - 1);
    const auto col = static_cast<lxw_col_t>(activeColumn - 1);
    worksheet_set_selection(worksheet, row, col, row, col);
  }
}

}  // namespace

void WriteXlsx(const Book& book, const std::filesystem::path& path) {
  // The workbook is written to a temporary file beside the target and renamed over it only
  // when complete, so that a failed save leaves the old file as it was. A target that may not
  // be replaced (read-only) is refused here, before the library is asked to write anything.
  runtime::TemporaryFileBeside temporary(path);
  if (!temporary.Ok()) Fail(path, temporary.Reason());
  // The library writes the file by its name.
  if (!temporary.Close()) Fail(path, temporary.Reason());
  lxw_workbook* workbook = workbook_new(temporary.Path().c_str());
  if (workbook == nullptr) {
    Fail(path, "the workbook cannot be made");
  }
  try {
    Formats formats(workbook);
    for (size_t i = 0; i < book.sheets.size(); ++i) {
      const Sheet& sheet = *book.sheets[i];
      lxw_worksheet* worksheet = workbook_add_worksheet(workbook, XmlText(sheet.name).c_str());
      if (worksheet == nullptr) Fail(path, "the sheet name '" + sheet.name + "' is not accepted");
      WriteSheet(worksheet, sheet, formats, path);
      if (i == book.activeSheet) worksheet_activate(worksheet);
    }
  } catch (...) {
    workbook_close(workbook);
    throw;
  }
  const lxw_error error = workbook_close(workbook);
  if (error != LXW_NO_ERROR) Fail(path, lxw_strerror(error));
  if (!temporary.Commit()) Fail(path, temporary.Reason());
}

}  // namespace simexcel
