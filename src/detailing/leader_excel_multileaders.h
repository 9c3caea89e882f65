// The multileaders that the multileader-attribute tool and the Excel exchange work on: those of
// the active paper layout, all of them or those the user picks, and the attribute definitions
// of a multileader's content block.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/component.h"
#include "platform/cad/entity.h"
#include "platform/cad/mleader.h"
#include "platform/cad/selection_set.h"

namespace velmora {

inline constexpr std::string_view kMLeaderObjectName = "AcDbMLeader";
inline constexpr std::string_view kAttributeDefinitionObjectName = "AcDbAttributeDefinition";

// Makes the selection set "VremeniyNaborObiektov" anew and selects into it the multileaders
// that lie on the active layout: every one (AllLeader) or those the user picks in the CAD
// window, which is brought to the front first. Null when the set could not be made; a failing
// selection leaves it with what it got.
cad::SelectionSetPtr SelectLayoutMultileaders(Component& c, bool AllLeader);

// The text as the export writes it into a cell: each multiline-text paragraph code "\P"
// (either case) becomes one blank.
std::string ParagraphCodesToBlanks(std::string_view text);

// The attribute definitions of the leader's content block definition, in the definition's
// order; none when the block cannot be read.
std::vector<cad::EntityPtr> ContentAttributeDefinitions(Component& c, cad::MLeader& leader);

}  // namespace velmora
