// The content of each new multileader: its text for MText content, or the values of two
// attributes of its content block, from the object it points at, the running number, the typed
// texts or the two leader lists.
#include <string>
#include <vector>

#include "leaders/leader_cad.h"
#include "leaders/leader_lists.h"
#include "leaders/leader_run.h"
#include "leaders/okno_leader.h"
#include "platform/runtime/text.h"

namespace velmora {

namespace {

using leader_detail::Deref;
using leader_detail::Doc;

constexpr const char* kTagSeparator = ":;:";

bool Ticked(const forms::CheckBox& box) { return box.Value() == 1; }

// Gives run.text the value of the first chosen button of the group; none chosen leaves it.
// `fifth` is the value of index 5: the object's insert text (leader text) or the attribute
// definition's default.
void ChooseFromGroup(Component& c, const forms::ControlArray<forms::OptionButton>& group,
                     const LeaderBlockRecord& record, int32_t number, const std::string& fifth,
                     const std::string& typed, std::string& text) {
  for (int16_t i = 0; i < group.Count(); ++i) {
    if (!group(i).Value()) continue;
    switch (i) {
      case 0: text = record.Name; break;
      case 1: text = record.AttrValue; break;
      case 2: text = std::to_string(number); break;
      case 3: text = FindNumberInTablica(c, record.ObjectID); break;
      case 4: text.clear(); break;
      case 5: text = fifth; break;
      default: text = typed; break;
    }
    return;
  }
}

// The value of attribute k of the leader's block, by its option group and its two lists.
void ApplyAttributeRule(Component& c, int k, const cad::MLeaderPtr& leader,
                        cad::ObjectId definitionId, const std::string& definitionDefault,
                        const LeaderBlockRecord& record, int32_t number, LeaderRunTexts& run) {
  OknoLeader& w = c.Window<OknoLeader>();
  const bool first = k == 1;
  ChooseFromGroup(c, first ? w.Option_StringTag1Param : w.Option_StringTag2Param, record, number,
                  definitionDefault, first ? run.StringParam1 : run.StringParam2, run.text);
  if (Ticked(first ? w.Check_ListAtributTag1 : w.Check_ListAtributTag2)) {
    for (const AtributZamenaRec& entry : w.state.LeaderAtributList) {
      if (record.TagList.empty() || entry.FindValueAtribute.empty()) continue;
      if (leader_detail::LikeNoCase(record.TagList,
                                    std::string("*") + kTagSeparator + entry.FindValueAtribute +
                                        "*")) {
        run.text = entry.NewValue;
        break;
      }
    }
  }
  if (Ticked(first ? w.Check_ListNameBlockTag1 : w.Check_ListNameBlockTag2)) {
    if (const LeaderNameBlockRecord* match = FindInNameList(w.state, record.Name)) {
      run.text = match->Value;
    }
  }
  runtime::Guard([&] { Deref(leader).SetBlockAttributeValue(definitionId, run.text); });
}

}  // namespace

void SetLeaderContent(Component& c, const cad::MLeaderPtr& leader,
                      const LeaderBlockRecord& record, int32_t number, LeaderRunTexts& run) {
  OknoLeader& w = c.Window<OknoLeader>();
  int32_t contentType = cad::kContentNone;
  runtime::Guard([&] { contentType = Deref(leader).ContentType(); });

  if (contentType == cad::kContentMText) {
    ChooseFromGroup(c, w.Option_StringParam, record, number, run.insertText.value_or(""),
                    run.StringParam1, run.text);
    runtime::Guard([&] { Deref(leader).SetTextString(run.text); });
  }
  if (Ticked(w.Check_LeaderListNameBlock) && run.listFlag) {
    runtime::Guard([&] { Deref(leader).SetTextString(run.listText); });
    runtime::Guard([&] { Deref(leader).SetLayer(run.LayerIsertText); });
  }
  if (contentType != cad::kContentBlock) return;

  std::string blockName;
  runtime::Guard([&] { blockName = Deref(leader).ContentBlockName(); });
  runtime::Guard([&] { Deref(leader).SetContentType(cad::kContentBlock); });
  runtime::Guard([&] { Deref(leader).SetContentBlockName(blockName); });
  std::vector<cad::EntityPtr> entities;
  runtime::Guard([&] { entities = Deref(Doc(c).Blocks().Item(blockName)).Items(); });
  for (const cad::EntityPtr& entity : entities) {
    bool definition = false;
    runtime::Guard([&] {
      definition = runtime::EqualsNoCase(Deref(entity).ObjectName(), "AcDbAttributeDefinition");
    });
    if (!definition) continue;
    std::string tag;
    std::string defaultText;
    std::string current;
    cad::ObjectId id = 0;
    runtime::Guard([&] { tag = cad::As<cad::Attribute>(entity)->TagString(); });
    runtime::Guard([&] { defaultText = cad::As<cad::Attribute>(entity)->TextString(); });
    runtime::Guard([&] { id = entity->ObjectID(); });
    runtime::Guard([&] { current = Deref(leader).GetBlockAttributeValue(id); });
    if (Ticked(w.Check_TolkoAttributPusto) && !current.empty()) continue;
    if (runtime::EqualsNoCase(tag, run.TagName1)) {
      ApplyAttributeRule(c, 1, leader, id, defaultText, record, number, run);
    }
    if (runtime::EqualsNoCase(tag, run.TagName2)) {
      ApplyAttributeRule(c, 2, leader, id, defaultText, record, number, run);
    }
  }
}

}  // namespace velmora
