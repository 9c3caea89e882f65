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

// What attribute definitions and the attributes of references share: the tag (no spaces), the
// text, the insertion point and the height.
template <class I>
class AttributeTextImpl : public EntityImpl<I> {
 public:
  AttributeTextImpl(std::string t, std::string v, const geom::Vec3& ins, double h)
      : tag(std::move(t)), value(std::move(v)), insertion(ins), height(h) {}

  void ApplyMotion(const geom::Matrix4& motion) override {
    insertion = motion.ApplyToPoint(insertion);
  }

  std::string TagString() override { return this->Get("TagString", tag); }
  void SetTagString(const std::string& v) override;
  std::string TextString() override { return this->Get("TextString", value); }
  void SetTextString(const std::string& v) override { this->Set("TextString", value, v); }
  cad::Point3 InsertionPoint() override { return this->Get("InsertionPoint", insertion); }
  double Height() override { return this->Get("Height", height); }

  std::string tag;
  std::string value;
  geom::Vec3 insertion{};
  double height = 2.5;
};

class AttributeDefinitionEntity : public AttributeTextImpl<cad::AttributeDefinition> {
 public:
  AttributeDefinitionEntity(double height, int32_t mode, std::string prompt,
                            const geom::Vec3& insertion, std::string tag, std::string value);

  const char* ClassName() const override { return "AttributeDefinition"; }
  const char* DxfName() const override { return "ATTDEF"; }
  const char* AcDbName() const override { return "AcDbAttributeDefinition"; }
  std::optional<geom::Box3> Bounds() const override;
  std::shared_ptr<EntityBase> Clone() const override;

  std::string PromptString() override { return Get("PromptString", prompt); }
  int32_t Mode() override { return Get("Mode", mode); }
  bool Constant() override;

  int32_t mode = 0;
  std::string prompt;
};

// An attribute of a block reference; it lives with its reference, in no space of its own.
class AttributeEntity : public AttributeTextImpl<cad::Attribute> {
 public:
  using AttributeTextImpl::AttributeTextImpl;

  const char* ClassName() const override { return "Attribute"; }
  const char* DxfName() const override { return "ATTRIB"; }
  const char* AcDbName() const override { return "AcDbAttribute"; }
  std::optional<geom::Box3> Bounds() const override;
  std::shared_ptr<EntityBase> Clone() const override;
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

  std::string Name() override { return Get("Name", name); }
  std::string EffectiveName() override;
  cad::Point3 InsertionPoint() override { return Get("InsertionPoint", insertion); }
  void SetInsertionPoint(const cad::Point3& value) override;
  double Rotation() override { return Get("Rotation", rotation); }
  double XScaleFactor() override { return Get("XScaleFactor", scale[0]); }
  double YScaleFactor() override { return Get("YScaleFactor", scale[1]); }
  double ZScaleFactor() override { return Get("ZScaleFactor", scale[2]); }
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
