// Reading an .xlsx file: the package's parts by libzip, their XML by pugixml. Elements are
// matched by local name, so that files whose writer puts a namespace prefix on every element
// read the same.
#include "platform/simexcel/xlsx_reader.h"

#include <zip.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/text.h"
#include "platform/simexcel/cell_address.h"

namespace simexcel {

namespace {

// No part of a workbook that we read is near this; a larger one is refused rather than read
// into memory. A package may hold little on disk and much when unpacked, so the bytes unpacked
// over the whole read are bounded too.
constexpr zip_uint64_t kMaxPartBytes = 256u << 20;
constexpr zip_uint64_t kMaxPackageBytes = 512u << 20;
// The elements of one part's XML: its tree takes about 100 bytes an element.
constexpr size_t kMaxElements = 4'000'000;

[[noreturn]] void Fail(const std::filesystem::path& path, const std::string& why) {
  throw runtime::Error(excel::kErrApplication,
                       "Cannot open the workbook '" + path.string() + "': " + why);
}

std::string_view LocalName(std::string_view name) {
  const size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// What one read holds so far, against its bounds.
struct ReadBudget {
  // More cells than any list the system reads; 16 million empty ones fit in a 74 KB package.
  static constexpr size_t kMaxCells = 1'000'000;
  // The texts of all cells together (a shared string counts once for every cell that shows it).
  static constexpr size_t kMaxTextBytes = 128u << 20;
  // Sheets, which a package may list by the million, all of one small part.
  static constexpr size_t kMaxSheets = 10'000;

  const std::filesystem::path& path;
  size_t cells = 0;
  size_t textBytes = 0;

  // Refuses a part that lists more cells than are left, before its tree is built.
  void Expect(size_t more) const {
    if (more > kMaxCells - cells) {
      Fail(path, "the workbook holds more than " + std::to_string(kMaxCells) + " cells");
    }
  }
  void AddCell() {
    if (++cells > kMaxCells) {
      Fail(path, "the workbook holds more than " + std::to_string(kMaxCells) + " cells");
    }
  }
  void AddText(size_t bytes) {
    textBytes += bytes;
    if (textBytes > kMaxTextBytes) {
      Fail(path, "the workbook holds more than " + std::to_string(kMaxTextBytes >> 20) + " MB of text");
    }
  }
};

struct ZipCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};

class Package {
 public:
  explicit Package(const std::filesystem::path& path) : path_(path) {
    const std::string name = path.string();
    // A name with a NUL in it would open the file that its first part names.
    if (name.find('\0') != std::string::npos) Fail(path, "the file does not exist");
    int error = 0;
    archive_.reset(zip_open(name.c_str(), ZIP_RDONLY, &error));
    if (!archive_) {
      Fail(path, error == ZIP_ER_NOENT ? "the file does not exist" : "the file is no workbook");
    }
  }

  // The part's bytes; nullopt when the package has no such part.
  std::optional<std::string> Read(std::string name) const {
    if (!name.empty() && name.front() == '/') name.erase(0, 1);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive_.get(), name.c_str(), 0, &stat) != 0) return std::nullopt;
    if ((stat.valid & ZIP_STAT_SIZE) == 0 || stat.size > kMaxPartBytes ||
        stat.size > kMaxPackageBytes - unpacked_) {
      Fail(path_, "the part " + name + " is too large");
    }
    unpacked_ += stat.size;
    zip_file_t* file = zip_fopen(archive_.get(), name.c_str(), 0);
    if (file == nullptr) Fail(path_, "the part " + name + " cannot be read");
    std::string bytes(static_cast<size_t>(stat.size), '\0');
    const zip_int64_t got = zip_fread(file, bytes.data(), stat.size);
    zip_fclose(file);
    if (got < 0 || static_cast<zip_uint64_t>(got) != stat.size) {
      Fail(path_, "the part " + name + " is damaged");
    }
    return bytes;
  }

  // The part's tree; with a budget, a worksheet whose cells would pass it is refused first.
  pugi::xml_document Xml(const std::string& name, bool required, const ReadBudget* budget = nullptr) const {
    pugi::xml_document doc;
    const auto bytes = Read(name);
    if (!bytes) {
      if (required) Fail(path_, "the part " + name + " is missing");
      return doc;
    }
    const TagCount tags = CountTags(*bytes);
    if (budget != nullptr) budget->Expect(tags.cells);
    if (tags.elements > kMaxElements) {
      Fail(path_, "the part " + name + " holds more than " + std::to_string(kMaxElements) + " elements");
    }
    if (!doc.load_buffer(bytes->data(), bytes->size())) {
      Fail(path_, "the part " + name + " is not well-formed");
    }
    return doc;
  }

  // The start tags in XML text ('<' not opening an end tag, a declaration or a comment), and
  // those of cells (local name "c"), counted before a tree is built. Comments and CDATA that
  // hold '<' only count more.
  struct TagCount {
    size_t elements = 0;
    size_t cells = 0;
  };
  static TagCount CountTags(std::string_view xml) {
    TagCount count;
    for (size_t at = xml.find('<'); at != std::string_view::npos; at = xml.find('<', at + 1)) {
      if (at + 1 >= xml.size() || xml[at + 1] == '/' || xml[at + 1] == '?' || xml[at + 1] == '!') continue;
      ++count.elements;
      const size_t end = xml.find_first_of(" \t\r\n/>", at + 1);
      const std::string_view name = xml.substr(at + 1, end == std::string_view::npos ? std::string_view::npos : end - at - 1);
      if (LocalName(name) == "c") ++count.cells;
    }
    return count;
  }

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::unique_ptr<zip_t, ZipCloser> archive_;
  mutable zip_uint64_t unpacked_ = 0;
};

pugi::xml_node Child(pugi::xml_node node, std::string_view name) {
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element && LocalName(child.name()) == name) return child;
  }
  return {};
}

template <class F>
void ForEachChild(pugi::xml_node node, std::string_view name, F&& visit) {
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element && LocalName(child.name()) == name) visit(child);
  }
}

// An attribute by local name ("r:id" and "id" both answer "id").
pugi::xml_attribute Attribute(pugi::xml_node node, std::string_view name) {
  for (pugi::xml_attribute attr : node.attributes()) {
    if (LocalName(attr.name()) == name) return attr;
  }
  return {};
}

int HexDigit(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  return -1;
}

// A string item's text with its escapes decoded: a character that XML cannot hold (a control
// character) is written as _xHHHH_, its UTF-16 code, and a literal "_x" that would read as one
// as _x005F_. Consecutive escapes of a surrogate pair make one character; a lone surrogate
// becomes U+FFFD; _x0000_ stays as it is.
std::string DecodeEscapes(std::string_view text) {
  if (text.find("_x") == std::string_view::npos) return std::string(text);
  std::string out;
  std::u16string units;  // escaped units not yet written
  const auto flush = [&] {
    if (!units.empty()) out += runtime::Utf16ToUtf8(units);
    units.clear();
  };
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '_' && i + 6 < text.size() && text[i + 1] == 'x' && text[i + 6] == '_') {
      int code = 0;
      bool hex = true;
      for (size_t k = 2; k < 6 && hex; ++k) {
        const int digit = HexDigit(text[i + k]);
        hex = digit >= 0;
        code = code * 16 + digit;
      }
      // A NUL cannot stand in a cell text (the texts are C strings on the way out): its escape
      // stays as it is written.
      if (hex && code != 0) {
        units.push_back(static_cast<char16_t>(code));
        i += 7;
        continue;
      }
    }
    flush();
    out += text[i++];
  }
  flush();
  return out;
}

// The text of a string item: its <t>, or the <t> of each of its runs; phonetic runs skipped.
// Texts reach the workbook as valid UTF-8: an ill-formed sequence becomes U+FFFD.
std::string ItemText(pugi::xml_node item) {
  if (pugi::xml_node t = Child(item, "t")) return DecodeEscapes(runtime::ToValidUtf8(t.text().get()));
  std::string text;
  ForEachChild(item, "r", [&](pugi::xml_node run) { text += Child(run, "t").text().get(); });
  return DecodeEscapes(runtime::ToValidUtf8(text));
}

std::optional<double> ParseNumber(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// The workbook part's folder, for relative targets ("xl/").
std::string ResolveTarget(const std::string& base, const std::string& target) {
  if (!target.empty() && target.front() == '/') return target.substr(1);
  std::string folder = base.substr(0, base.rfind('/') + 1);
  std::string rest = target;
  while (rest.rfind("../", 0) == 0) {
    rest.erase(0, 3);
    if (!folder.empty()) folder.pop_back();
    folder = folder.substr(0, folder.rfind('/') + 1);
  }
  return folder + rest;
}

// The number format code of each cell style (index into cellXfs).
std::vector<std::string> ReadStyles(const Package& package, const std::string& part) {
  std::vector<std::string> styles;
  if (part.empty()) return styles;
  const pugi::xml_document doc = package.Xml(part, false);
  const pugi::xml_node root = Child(doc, "styleSheet");
  std::map<int, std::string> codes = {{0, ""},          {1, "0"},  {2, "0.00"},   {3, "#,##0"},
                                      {4, "#,##0.00"},  {9, "0%"}, {10, "0.00%"}, {11, "0.00E+00"},
                                      {14, "m/d/yyyy"}, {49, "@"}};
  ForEachChild(Child(root, "numFmts"), "numFmt", [&](pugi::xml_node fmt) {
    codes[Attribute(fmt, "numFmtId").as_int()] = runtime::ToValidUtf8(Attribute(fmt, "formatCode").value());
  });
  ForEachChild(Child(root, "cellXfs"), "xf", [&](pugi::xml_node xf) {
    const auto it = codes.find(Attribute(xf, "numFmtId").as_int());
    std::string code = it == codes.end() ? "" : it->second;
    if (code == "General") code.clear();
    styles.push_back(std::move(code));
  });
  return styles;
}

// Excel's column width in characters from the file's width, which carries the padding of
// the standard font (maximum digit width 7 pixels, 5 pixels of padding).
// A width beyond the 255 characters a column can have (or no number at all) is taken as the
// nearest the object model allows.
double ColumnWidthFromFile(double fileWidth) {
  const double characters = (fileWidth * 7 - 5) / 7;
  if (!(characters > 0)) return 0;
  return std::min(255.0, std::round(characters * 100) / 100);
}

void ReadSheet(const Package& package, const std::string& part,
               const std::vector<std::string>& sharedStrings,
               const std::vector<std::string>& styles, ReadBudget& budget, Sheet& sheet) {
  const pugi::xml_document doc = package.Xml(part, true, &budget);
  const pugi::xml_node root = Child(doc, "worksheet");
  if (!root) Fail(package.Path(), "the part " + part + " is no worksheet");

  // A later <col> overrides an earlier one. Taken from the last, each column is set once, so
  // that many wide entries cost no more than the columns of the sheet.
  std::vector<pugi::xml_node> cols;
  ForEachChild(Child(root, "cols"), "col", [&](pugi::xml_node col) { cols.push_back(col); });
  std::vector<int> nextUnset(excel::kMaxColumns + 2);  // the first column from c not yet set
  for (size_t c = 0; c < nextUnset.size(); ++c) nextUnset[c] = static_cast<int>(c);
  auto find = [&](int c) {
    int unset = c;
    while (nextUnset[static_cast<size_t>(unset)] != unset) unset = nextUnset[static_cast<size_t>(unset)];
    while (nextUnset[static_cast<size_t>(c)] != unset) c = std::exchange(nextUnset[static_cast<size_t>(c)], unset);
    return unset;
  };
  // An entry that starts outside the sheet (or after its own end) names no column of it and
  // is passed by; one that runs past the last column is cut there.
  for (auto it = cols.rbegin(); it != cols.rend(); ++it) {
    const int first = Attribute(*it, "min").as_int();
    const int last = std::min(Attribute(*it, "max").as_int(), excel::kMaxColumns);
    const pugi::xml_attribute width = Attribute(*it, "width");
    if (first < 1 || first > last || !width) continue;
    for (int c = find(first); c <= last; c = find(c)) {
      sheet.columnWidths[c] = ColumnWidthFromFile(width.as_double());
      nextUnset[static_cast<size_t>(c)] = c + 1;
    }
  }

  if (pugi::xml_node view = Child(Child(root, "sheetViews"), "sheetView")) {
    if (pugi::xml_node selection = Child(view, "selection")) {
      if (const auto cell = ParseCell(Attribute(selection, "activeCell").value())) {
        sheet.activeCell = {cell->row, cell->column};
      }
    }
  }

  int32_t rowNumber = 0;
  ForEachChild(Child(root, "sheetData"), "row", [&](pugi::xml_node row) {
    const pugi::xml_attribute r = Attribute(row, "r");
    rowNumber = r ? r.as_int() : rowNumber + 1;
    if (rowNumber < 1 || rowNumber > excel::kMaxRows) {
      Fail(package.Path(), "a row number is out of range");
    }
    int32_t columnNumber = 0;
    ForEachChild(row, "c", [&](pugi::xml_node c) {
      if (const pugi::xml_attribute ref = Attribute(c, "r")) {
        const auto cellRef = ParseCell(ref.value());
        if (!cellRef) Fail(package.Path(), std::string("a cell reference is bad: ") + ref.value());
        columnNumber = cellRef->column;
      } else {
        ++columnNumber;
      }
      if (columnNumber < 1 || columnNumber > excel::kMaxColumns) Fail(package.Path(), "a column is out of range");
      budget.AddCell();

      // The cell is built apart and kept only when it holds a value or a format: a package
      // may list millions of empty cells. A cell listed twice keeps its last listing that holds something.
      Cell cell;
      bool styled = false;
      if (const pugi::xml_attribute s = Attribute(c, "s")) {
        const auto index = static_cast<size_t>(s.as_uint());
        styled = index != 0;  // the first cell format is the sheet's default
        if (index < styles.size()) cell.numberFormat = styles[index];
      }
      const std::string_view type = Attribute(c, "t").value();
      const pugi::xml_node v = Child(c, "v");
      auto text = [&](std::string value) {
        budget.AddText(value.size());
        cell.value = std::move(value);
      };
      if (type == "inlineStr") {
        text(ItemText(Child(c, "is")));
      } else if (!v) {
        cell.otherFormat = styled;  // there only for its format, if it has one
      } else if (type == "s") {
        const auto index = static_cast<size_t>(v.text().as_ullong());
        if (index >= sharedStrings.size()) Fail(package.Path(), "a shared string is missing");
        text(sharedStrings[index]);
      } else if (type == "b") {
        cell.value = std::string_view(v.text().get()) == "1";
      } else if (type == "str" || type == "e" || type == "d") {
        text(runtime::ToValidUtf8(v.text().get()));
      } else {
        const auto number = ParseNumber(v.text().get());
        if (!number) Fail(package.Path(), std::string("a number is bad: ") + v.text().get());
        cell.value = *number;
      }
      if (!cell.IsBlank()) sheet.cells.insert_or_assign({rowNumber, columnNumber}, std::move(cell));
    });
  });
}

}  // namespace

Book ReadXlsx(const std::filesystem::path& path) {
  const Package package(path);

  // The workbook part, from the package's relationships.
  std::string workbookPart = "xl/workbook.xml";
  {
    const pugi::xml_document rels = package.Xml("_rels/.rels", false);
    ForEachChild(Child(rels, "Relationships"), "Relationship", [&](pugi::xml_node rel) {
      if (std::string_view(Attribute(rel, "Type").value()).ends_with("/officeDocument")) {
        workbookPart = ResolveTarget("", Attribute(rel, "Target").value());
      }
    });
  }
  const pugi::xml_document workbookDoc = package.Xml(workbookPart, true);
  const pugi::xml_node workbook = Child(workbookDoc, "workbook");
  if (!workbook) Fail(path, "the file is no workbook");

  const std::string relsPart = workbookPart.substr(0, workbookPart.rfind('/') + 1) + "_rels/" +
                               workbookPart.substr(workbookPart.rfind('/') + 1) + ".rels";
  std::map<std::string, std::string> targets;
  std::string sharedStringsPart;
  std::string stylesPart;
  {
    const pugi::xml_document rels = package.Xml(relsPart, true);
    ForEachChild(Child(rels, "Relationships"), "Relationship", [&](pugi::xml_node rel) {
      const std::string target = ResolveTarget(workbookPart, Attribute(rel, "Target").value());
      const std::string_view type = Attribute(rel, "Type").value();
      targets[Attribute(rel, "Id").value()] = target;
      if (type.ends_with("/sharedStrings")) sharedStringsPart = target;
      if (type.ends_with("/styles")) stylesPart = target;
    });
  }

  std::vector<std::string> sharedStrings;
  if (!sharedStringsPart.empty()) {
    const pugi::xml_document doc = package.Xml(sharedStringsPart, false);
    ForEachChild(Child(doc, "sst"), "si",
                 [&](pugi::xml_node si) { sharedStrings.push_back(ItemText(si)); });
  }
  const std::vector<std::string> styles = ReadStyles(package, stylesPart);

  Book book;
  ReadBudget budget{path};
  ForEachChild(Child(workbook, "sheets"), "sheet", [&](pugi::xml_node sheetNode) {
    const auto it = targets.find(Attribute(sheetNode, "id").value());
    if (it == targets.end()) Fail(path, "a sheet has no part");
    if (book.sheets.size() == ReadBudget::kMaxSheets) {
      Fail(path, "the workbook holds more than " + std::to_string(ReadBudget::kMaxSheets) + " sheets");
    }
    auto sheet = std::make_shared<Sheet>();
    sheet->name = runtime::ToValidUtf8(Attribute(sheetNode, "name").value());
    ReadSheet(package, it->second, sharedStrings, styles, budget, *sheet);
    book.sheets.push_back(std::move(sheet));
  });
  if (book.sheets.empty()) Fail(path, "the workbook has no sheet");
  const pugi::xml_node view = Child(Child(workbook, "bookViews"), "workbookView");
  const auto activeTab = static_cast<size_t>(Attribute(view, "activeTab").as_uint());
  book.activeSheet = activeTab < book.sheets.size() ? activeTab : 0;
  return book;
}

}  // namespace simexcel
