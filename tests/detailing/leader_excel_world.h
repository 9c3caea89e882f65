// The world of the multileader exchange tests: a started component with the stand-in CAD and
// Excel, a paper layout made current, and helpers that add block and text multileaders to it
// through the CAD program's own interfaces.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "detailing/okno_leader_excel_export_import.h"
#include "platform/cad/attribute.h"
#include "platform/cad/block.h"
#include "platform/cad/database.h"
#include "platform/cad/layout.h"
#include "platform/cad/mleader.h"
#include "platform/simexcel/excel.h"
#include "platform/simexcel/xlsx_dump.h"
#include "support/test_world.h"

namespace velmora::testing {

// A block definition and its attribute definitions, in definition order.
struct BlockDef {
  std::string name;
  std::vector<cad::AttributeDefinitionPtr> attributes;
};

class LeaderExcelWorld {
 public:
  LeaderExcelWorld() : excel(w.componentFolder / "excel") {
    w.component.platform.excel = &excel;
    w.Start();
    Window().Show();  // as the main window's menu shows it, so a person can click it
  }

  cad::Document& Doc() { return w.Drawing(); }
  OknoLeaderExcelExportImport& Window() {
    return w.component.Window<OknoLeaderExcelExportImport>();
  }
  const ExportLeaderList& List() { return w.component.vars.ListExportLeader; }

  // A new paper layout, made current; its paper space.
  cad::BlockPtr UseLayout(const std::string& name) {
    const cad::LayoutPtr layout = Doc().Layouts().Add(name);
    Doc().SetActiveLayout(layout);
    return layout->Block();
  }
  void UseModel() { Doc().SetActiveLayout(Doc().Layouts().Item("Model")); }
  cad::BlockPtr Space(const std::string& layout) { return Doc().Layouts().Item(layout)->Block(); }

  // A block with attribute definitions of these tags (default texts "def-<tag>"); a line
  // comes first, so the definitions are not the block's first entities.
  BlockDef DefineBlock(const std::string& name, const std::vector<std::string>& tags) {
    BlockDef def{name, {}};
    const cad::BlockPtr block = Doc().Blocks().Add({0, 0, 0}, name);
    block->AddLine({0, 0, 0}, {5, 0, 0});
    for (const std::string& tag : tags) {
      def.attributes.push_back(block->AddAttribute(2.5, 0, tag, {0, 0, 0}, tag, "def-" + tag));
    }
    return def;
  }

  cad::MLeaderPtr Leader(const cad::BlockPtr& space) {
    int32_t line = 0;
    return space->AddMLeader({0, 0, 0, 10, 10, 0}, line);
  }
  // A multileader with the block as content and these attribute values, in definition order.
  cad::MLeaderPtr BlockLeader(const cad::BlockPtr& space, const BlockDef& block,
                              const std::vector<std::string>& values) {
    cad::MLeaderPtr leader = Leader(space);
    leader->SetContentType(cad::kContentBlock);
    leader->SetContentBlockName(block.name);
    for (size_t i = 0; i < values.size(); ++i) {
      leader->SetBlockAttributeValue(block.attributes[i]->ObjectID(), values[i]);
    }
    return leader;
  }
  cad::MLeaderPtr TextLeader(const cad::BlockPtr& space, const std::string& text) {
    cad::MLeaderPtr leader = Leader(space);
    leader->SetContentType(cad::kContentMText);
    leader->SetTextString(text);
    return leader;
  }
  static std::string Id(const cad::MLeaderPtr& leader) { return std::to_string(leader->ObjectID()); }
  static std::string Id(const cad::AttributeDefinitionPtr& def) {
    return std::to_string(def->ObjectID());
  }
  static std::string Value(const cad::MLeaderPtr& leader, const cad::AttributeDefinitionPtr& def) {
    return leader->GetBlockAttributeValue(def->ObjectID());
  }

  // Every message box so far, as "text|buttons|title".
  std::vector<std::string> Boxes() const {
    std::vector<std::string> out;
    for (const auto& box : w.Boxes()) {
      out.push_back(box.text + "|" + std::to_string(box.buttons) + "|" + box.title);
    }
    return out;
  }
  std::string Box(const std::string& text, int32_t buttons) const {
    return text + "|" + std::to_string(buttons) + "|" + w.component.vars.NameProgram;
  }

  // Saves the workbooks left open in Excel and returns the one path written.
  std::filesystem::path SavedBook() {
    const auto paths = excel.Finish();
    EXPECT_EQ(paths.size(), 1u);
    return paths.empty() ? std::filesystem::path() : paths[0];
  }
  std::filesystem::path Scratch() {
    const std::filesystem::path folder = w.componentFolder / "scratch";
    std::filesystem::create_directories(folder);
    return folder;
  }

  TestWorld w;
  simexcel::Excel excel;
};

}  // namespace velmora::testing
