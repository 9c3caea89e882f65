// Block references and attributes of the stand-in CAD: the attribute definitions of a block
// definition, the attributes a reference carries, and the reference itself.
#pragma once

#include <string>
#include <vector>

#include "platform/cad/block_reference.h"
#include "platform/simcad/entity_base.h"

namespace simcad {

class Drawing;
class Space;

class AttributeDefinitionEntity : public EntityImpl<cad::AttributeDefinition> {
 public:
  AttributeDefinitionEntity(double height, int32_t mode, std::string prompt,
                            const geom::Vec3& insertion, std::string tag, std::string value);

  const char* ClassName() const override { return "AttributeDefinition"; }
  const char* DxfName() const override { return "ATTDEF"; }
  const char* AcDbName() const override { return "AcDbAttributeDefinition"; }
  std::optional<geom::Box3> Bounds() const override;
  void ApplyMotion(const geom::Matrix4& motion) override;
  std::shared_ptr<EntityBase> Clone() const override;

  std::string TagString() override;
  void SetTagString(const std::string& value) override;
  std::string TextString() override;
  void SetTextString(const std::string& value) override;
  cad::Point3 InsertionPoint() override;
  double Height() override;
  std::string PromptString() override;
  int32_t Mode() override;
  bool Constant() override;

  double height = 2.5;
  int32_t mode = 0;
  std::string prompt;
  geom::Vec3 insertion{};
  std::string tag;
  std::string value;
};

// An attribute of a block reference; it lives with its reference, in no space of its own.
class AttributeEntity : public EntityImpl<cad::Attribute> {
 public:
  AttributeEntity(std::string tag, std::string value, const geom::Vec3& insertion, double height);

  const char* ClassName() const override { return "Attribute"; }
  const char* DxfName() const override { return "ATTRIB"; }
  const char* AcDbName() const override { return "AcDbAttribute"; }
  std::optional<geom::Box3> Bounds() const override;
  void ApplyMotion(const geom::Matrix4& motion) override;
  std::shared_ptr<EntityBase> Clone() const override;

  std::string TagString() override;
  void SetTagString(const std::string& value) override;
  std::string TextString() override;
  void SetTextString(const std::string& value) override;
  cad::Point3 InsertionPoint() override;
  double Height() override;

  std::string tag;
  std::string value;
  geom::Vec3 insertion{};
  double height = 2.5;
};

class BlockReferenceEntity : public EntityImpl<cad::BlockReference> {
 public:
  BlockReferenceEntity(std::string name, const geom::Vec3& insertion, const geom::Vec3& scale,
                       double rotation);

  const char* ClassName() const override { return "BlockReference"; }
  const char* DxfName() const override { return "INSERT"; }
  const char* AcDbName() const override {
    return rows * columns > 1 ? "AcDbMInsertBlock" : "AcDbBlockReference";
  }
  // The definition's entities placed by the reference, and its attributes; just the
  // insertion point for an empty block.
  std::optional<geom::Box3> Bounds() const override;
  void ApplyMotion(const geom::Matrix4& motion) override;
  std::shared_ptr<EntityBase> Clone() const override;
  bool AttributesFollow() const override { return !attributes.empty(); }

  std::string Name() override;
  std::string EffectiveName() override;
  cad::Point3 InsertionPoint() override;
  void SetInsertionPoint(const cad::Point3& value) override;
  double Rotation() override;
  double XScaleFactor() override;
  double YScaleFactor() override;
  double ZScaleFactor() override;
  bool HasAttributes() override;
  std::vector<cad::AttributePtr> GetAttributes() override;
  std::vector<cad::AttributePtr> GetConstantAttributes() override;

  // Definition coordinates -> WCS.
  geom::Matrix4 Placement() const;

  std::string name;
  geom::Vec3 insertion{};
  geom::Vec3 scale{1, 1, 1};
  double rotation = 0;
  int32_t rows = 1;     // a multiple insert has more than one row or column
  int32_t columns = 1;
  std::vector<std::shared_ptr<AttributeEntity>> attributes;
};

// Gives a reference that is already in its drawing the attributes of its definition's
// attribute definitions that are not constant, each with its default text.
void MakeAttributes(Drawing& drawing, Space& space, BlockReferenceEntity& reference);

}  // namespace simcad
