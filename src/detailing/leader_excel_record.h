// ExportLeaderRec: one multileader value carried to the exchange workbook and back: an
// attribute of a block multileader, or the text of a text multileader.
#pragma once

#include <string>
#include <vector>

namespace velmora {

struct ExportLeaderRec {
  std::string IDLeader;        // the multileader's object id, as decimal text
  std::string IDAtribute;      // the attribute definition's object id (attribute rows only)
  std::string NameAtribute;    // that definition's tag (attribute rows only)
  std::string ValueAtribute;   // the multileader's value of that attribute (attribute rows only)
  std::string ValueString;     // the multileader's text (text rows only)
  bool operator==(const ExportLeaderRec&) const = default;
};

using ExportLeaderList = std::vector<ExportLeaderRec>;

}  // namespace velmora
