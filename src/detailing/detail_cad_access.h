// Small helpers of the detailing routines: the active document, a checked step through an
// object reference that may be missing, the result table's cells and the object an id text
// names. Each throws runtime::Error where the automation layer would, so that the statement
// guard around the call skips it.
#pragma once

#include <charconv>
#include <memory>
#include <string>
#include <string_view>

#include "detailing/object_required.h"
#include "host/component.h"
#include "platform/cad/database.h"
#include "platform/runtime/error.h"
#include "settings/number_helpers.h"
#include "ui/okno_zolvex.h"

namespace velmora::detailing {

inline cad::Document& Doc(Component& c) { return Must(c.vars.CadDoc); }

// The cell of the result table; outside the table it fails as the grid does.
inline std::string TablicaCell(Component& c, int32_t row, int32_t col) {
  return c.Window<OknoZolvex>().Tablica.TextMatrix(row, col);
}

// The first piece of an id list joined by ":".
inline std::string FirstId(const std::string& ids) { return ids.substr(0, ids.find(':')); }

// The object that an id text names. A plain decimal integer is taken exactly (64-bit ids do
// not survive a trip through a double); any other text is read as a number.
inline std::shared_ptr<cad::DbObject> ObjectOfIdText(Component& c, const std::string& id) {
  cad::ObjectId value = 0;
  const char* end = id.data() + id.size();
  const auto [ptr, ec] = std::from_chars(id.data(), end, value);
  if (id.empty() || ec != std::errc() || ptr != end) {
    value = cad::ObjectIdFromNumber(StrToDouble(c, id));
  }
  return Doc(c).ObjectIdToObject(value);
}

}  // namespace velmora::detailing
