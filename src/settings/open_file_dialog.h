// The open-file dialog in its UTF-16 form, and the choice of one Excel workbook.
#pragma once

#include <cstdint>
#include <string>

#include "host/component.h"
#include "platform/runtime/variant.h"

namespace velmora {

// Shows the open-file dialog. Filter: pairs "desc|pattern|..." ("" gives all files); it comes
// back prepared (a NUL appended, every "|" a NUL). Without the list form the result is the
// chosen path with its terminating NUL; with it, an array of the buffer's pieces (the path,
// then an empty piece). A cancel gives the empty string.
runtime::Variant GetOpenFileNameUni(Component& c, std::string& Filter, int32_t FilterIndex,
                                    const std::string& InitialFolder, const std::string& Title,
                                    bool ListForm);

// The full path of the workbook the user chose, or "" (cancel, or a file whose name does not
// end in .xls, .xlsx, .xlsm or .xlsb in any letter case).
std::string SelectExcelFile(Component& c);

// The text up to the first occurrence of Delimiter (found without regard to case) together
// with the delimiter's first character; "" when the delimiter does not occur.
std::string LeftToDelimiter(Component& c, const std::string& Text, const std::string& Delimiter);

}  // namespace velmora
