// The open-file dialog in its UTF-16 form and the choice of one Excel workbook.
#include "settings/open_file_dialog.h"

#include <algorithm>
#include <array>

#include "platform/runtime/text.h"
#include "platform/win/services.h"

namespace velmora {
namespace {

constexpr uint32_t kOpenFileNameSize = 88;
constexpr int32_t kSingleBufferSize = 255;
constexpr int32_t kListBufferSize = 65535;

bool HasExcelExtension(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  const std::string name = runtime::LCase(slash == std::string::npos ? path : path.substr(slash + 1));
  constexpr std::array<std::string_view, 4> kExtensions = {".xls", ".xlsx", ".xlsm", ".xlsb"};
  return std::any_of(kExtensions.begin(), kExtensions.end(), [&](std::string_view ext) {
    return name.size() >= ext.size() &&
           name.compare(name.size() - ext.size(), ext.size(), ext) == 0;
  });
}

}  // namespace

runtime::Variant GetOpenFileNameUni(Component& c, std::string& Filter, int32_t FilterIndex,
                                    const std::string& InitialFolder, const std::string& Title,
                                    bool ListForm) {
  if (Filter.empty()) Filter = "All Files(*.*)|*.*";
  Filter.push_back('\0');
  std::replace(Filter.begin(), Filter.end(), '|', '\0');

  const int32_t bufferSize = ListForm ? kListBufferSize : kSingleBufferSize;
  win::OpenFileName ofn;
  ofn.structSize = kOpenFileNameSize;
  ofn.filter = Filter;
  ofn.filterIndex = FilterIndex;
  ofn.file.assign(static_cast<size_t>(bufferSize), '\0');
  ofn.maxFile = bufferSize;
  // An empty folder or title reaches the dialog as an empty text (the dialog's own default).
  ofn.initialFolder = InitialFolder;
  ofn.title = Title;
  ofn.flags = ListForm ? win::kOfnExplorer : 0;

  if (c.platform.win->GetOpenFileName(ofn) == 0) return runtime::Variant(std::string());
  if (!ListForm) return runtime::Variant(LeftToDelimiter(c, ofn.file, std::string(1, '\0')));

  // The pieces between NULs of the text up to the first double NUL; "" gives no pieces.
  const std::string chosen = LeftToDelimiter(c, ofn.file, std::string(2, '\0'));
  std::vector<runtime::Variant> pieces;
  if (!chosen.empty()) {
    size_t start = 0;
    for (size_t nul = chosen.find('\0'); nul != std::string::npos; nul = chosen.find('\0', start)) {
      pieces.emplace_back(chosen.substr(start, nul - start));
      start = nul + 1;
    }
    pieces.emplace_back(chosen.substr(start));
  }
  return runtime::Variant::Array(std::move(pieces));
}

std::string SelectExcelFile(Component& c) {
  std::string filter = "Excel Files(*.xls)|*.xls*|";
  const runtime::Variant chosen = GetOpenFileNameUni(c, filter, 1, "", "", true);
  if (chosen.Type() != runtime::VarType::Array) return {};
  const runtime::VariantArray& pieces = chosen.AsArray();
  if (pieces.items.empty()) return {};
  const std::string path = pieces.items.front().AsString();
  return HasExcelExtension(path) ? path : std::string();
}

std::string LeftToDelimiter(Component&, const std::string& Text, const std::string& Delimiter) {
  const int32_t at = runtime::InStr(1, Text, Delimiter, true);
  return at > 0 ? runtime::Left(Text, at) : std::string();
}

}  // namespace velmora
