// Attribute definitions, the attributes of block references, and block references: their
// placement of the definition, their attributes and constant attributes.
#include "platform/simcad/blocks.h"

#include <algorithm>
#include <cmath>

#include "platform/simcad/drawing.h"

namespace simcad {
namespace {

[[noreturn]] void BadArgument(const std::string& what) {
  throw runtime::Error(cad::kErrInvalidArgument, "Invalid argument: " + what);
}

void CheckTag(const std::string& tag) {
  if (tag.empty() || tag.find(' ') != std::string::npos) BadArgument("attribute tag \"" + tag + "\"");
}

template <class T>
std::shared_ptr<T> FreshCopy(const T& entity) {
  auto copy = std::make_shared<T>(entity);
  copy->id = 0;
  copy->drawing.reset();
  copy->space = nullptr;
  copy->self.reset();
  copy->erased = false;
  copy->highlighted = false;
  copy->hiddenByCommand = false;
  return copy;
}

// A text's box: from its insertion point right by 0.6 of the height per character, up by the
// height.
geom::Box3 TextBox(const geom::Vec3& at, const std::string& text, double height) {
  size_t characters = 0;
  for (char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  geom::Box3 box;
  box.min = at;
  box.max = {at[0] + 0.6 * height * static_cast<double>(std::max<size_t>(characters, 1)),
             at[1] + height, at[2]};
  return box;
}

void Extend(geom::Box3& box, bool& any, const geom::Box3& more) {
  for (int k = 0; k < 3; ++k) {
    box.min[k] = any ? std::min(box.min[k], more.min[k]) : more.min[k];
    box.max[k] = any ? std::max(box.max[k], more.max[k]) : more.max[k];
  }
  any = true;
}

}  // namespace

// ---- Attribute definitions ----

AttributeDefinitionEntity::AttributeDefinitionEntity(double h, int32_t m, std::string p,
                                                     const geom::Vec3& ins, std::string t,
                                                     std::string v)
    : height(h), mode(m), prompt(std::move(p)), insertion(ins), tag(std::move(t)), value(std::move(v)) {}

std::optional<geom::Box3> AttributeDefinitionEntity::Bounds() const {
  return TextBox(insertion, tag, height);
}
void AttributeDefinitionEntity::ApplyMotion(const geom::Matrix4& motion) {
  insertion = motion.ApplyToPoint(insertion);
}
std::shared_ptr<EntityBase> AttributeDefinitionEntity::Clone() const { return FreshCopy(*this); }

std::string AttributeDefinitionEntity::TagString() {
  Enter("TagString");
  return tag;
}
void AttributeDefinitionEntity::SetTagString(const std::string& v) {
  Enter("TagString");
  CheckTag(v);
  tag = v;
}
std::string AttributeDefinitionEntity::TextString() {
  Enter("TextString");
  return value;
}
void AttributeDefinitionEntity::SetTextString(const std::string& v) {
  Enter("TextString");
  value = v;
}
cad::Point3 AttributeDefinitionEntity::InsertionPoint() {
  Enter("InsertionPoint");
  return insertion;
}
double AttributeDefinitionEntity::Height() {
  Enter("Height");
  return height;
}
std::string AttributeDefinitionEntity::PromptString() {
  Enter("PromptString");
  return prompt;
}
int32_t AttributeDefinitionEntity::Mode() {
  Enter("Mode");
  return mode;
}
bool AttributeDefinitionEntity::Constant() {
  Enter("Constant");
  return (mode & cad::kAttributeConstant) != 0;
}

// ---- Attributes of references ----

AttributeEntity::AttributeEntity(std::string t, std::string v, const geom::Vec3& ins, double h)
    : tag(std::move(t)), value(std::move(v)), insertion(ins), height(h) {}

std::optional<geom::Box3> AttributeEntity::Bounds() const { return TextBox(insertion, value, height); }
void AttributeEntity::ApplyMotion(const geom::Matrix4& motion) { insertion = motion.ApplyToPoint(insertion); }
std::shared_ptr<EntityBase> AttributeEntity::Clone() const { return FreshCopy(*this); }

std::string AttributeEntity::TagString() {
  Enter("TagString");
  return tag;
}
void AttributeEntity::SetTagString(const std::string& v) {
  Enter("TagString");
  CheckTag(v);
  tag = v;
}
std::string AttributeEntity::TextString() {
  Enter("TextString");
  return value;
}
void AttributeEntity::SetTextString(const std::string& v) {
  Enter("TextString");
  value = v;
}
cad::Point3 AttributeEntity::InsertionPoint() {
  Enter("InsertionPoint");
  return insertion;
}
double AttributeEntity::Height() {
  Enter("Height");
  return height;
}

// ---- Block references ----

BlockReferenceEntity::BlockReferenceEntity(std::string n, const geom::Vec3& ins, const geom::Vec3& s,
                                           double r)
    : name(std::move(n)), insertion(ins), scale(s), rotation(r) {}

geom::Matrix4 BlockReferenceEntity::Placement() const {
  // WCS = translate(insertion) * rotate(rotation about Z) * scale * translate(-origin).
  geom::Vec3 origin{};
  if (auto d = drawing.lock()) {
    if (const Space* def = d->FindBlockDefinition(name)) origin = def->origin;
  }
  geom::Matrix4 scaling = geom::Matrix4::Identity();
  for (int k = 0; k < 3; ++k) scaling(k, k) = scale[k];
  return geom::Matrix4::Translation(insertion) * geom::Matrix4::Rotation({0, 0, 0}, {0, 0, 1}, rotation) *
         scaling * geom::Matrix4::Translation(geom::Scale(origin, -1));
}

std::optional<geom::Box3> BlockReferenceEntity::Bounds() const {
  geom::Box3 box;
  bool any = false;
  if (auto d = drawing.lock()) {
    if (const Space* def = d->FindBlockDefinition(name)) {
      const geom::Matrix4 m = Placement();
      for (const auto& e : def->Entities()) {
        // Attribute definitions that are not constant show as the reference's attributes.
        if (const auto* a = dynamic_cast<const AttributeDefinitionEntity*>(e.get());
            a != nullptr && (a->mode & cad::kAttributeConstant) == 0) {
          continue;
        }
        const auto b = e->Bounds();
        if (!b) continue;
        for (int corner = 0; corner < 8; ++corner) {
          const geom::Vec3 p{(corner & 1) ? b->max[0] : b->min[0], (corner & 2) ? b->max[1] : b->min[1],
                             (corner & 4) ? b->max[2] : b->min[2]};
          const geom::Vec3 q = m.ApplyToPoint(p);
          Extend(box, any, geom::Box3{q, q});
        }
      }
    }
  }
  for (const auto& a : attributes) {
    if (auto b = a->Bounds()) Extend(box, any, *b);
  }
  if (!any) Extend(box, any, geom::Box3{insertion, insertion});
  return box;
}

void BlockReferenceEntity::ApplyMotion(const geom::Matrix4& motion) {
  insertion = motion.ApplyToPoint(insertion);
  const geom::Vec3 x = motion.ApplyToVector({std::cos(rotation), std::sin(rotation), 0});
  rotation = std::atan2(x[1], x[0]);
  for (auto& a : attributes) a->ApplyMotion(motion);
}

std::shared_ptr<EntityBase> BlockReferenceEntity::Clone() const {
  auto copy = FreshCopy(*this);
  copy->attributes.clear();
  for (const auto& a : attributes) copy->attributes.push_back(FreshCopy(*a));
  return copy;
}

std::string BlockReferenceEntity::Name() {
  Enter("Name");
  return name;
}
std::string BlockReferenceEntity::EffectiveName() {
  auto d = Enter("EffectiveName");
  const Space* def = d->FindBlockDefinition(name);
  return def != nullptr && !def->effectiveName.empty() ? def->effectiveName : name;
}
cad::Point3 BlockReferenceEntity::InsertionPoint() {
  Enter("InsertionPoint");
  return insertion;
}
void BlockReferenceEntity::SetInsertionPoint(const cad::Point3& value) {
  Enter("InsertionPoint");
  const geom::Vec3 shift = geom::Subtract(value, insertion);
  insertion = value;
  for (auto& a : attributes) a->insertion = geom::Add(a->insertion, shift);
}
double BlockReferenceEntity::Rotation() {
  Enter("Rotation");
  return rotation;
}
double BlockReferenceEntity::XScaleFactor() {
  Enter("XScaleFactor");
  return scale[0];
}
double BlockReferenceEntity::YScaleFactor() {
  Enter("YScaleFactor");
  return scale[1];
}
double BlockReferenceEntity::ZScaleFactor() {
  Enter("ZScaleFactor");
  return scale[2];
}
bool BlockReferenceEntity::HasAttributes() {
  Enter("HasAttributes");
  return !attributes.empty();
}
std::vector<cad::AttributePtr> BlockReferenceEntity::GetAttributes() {
  Enter("GetAttributes");
  std::vector<cad::AttributePtr> out;
  for (const auto& a : attributes) out.push_back(a);
  return out;
}
std::vector<cad::AttributePtr> BlockReferenceEntity::GetConstantAttributes() {
  auto d = Enter("GetConstantAttributes");
  std::vector<cad::AttributePtr> out;
  if (const Space* def = d->FindBlockDefinition(name)) {
    for (const auto& e : def->Entities()) {
      auto a = std::dynamic_pointer_cast<AttributeDefinitionEntity>(e);
      if (a && (a->mode & cad::kAttributeConstant) != 0) out.push_back(a);
    }
  }
  return out;
}

void MakeAttributes(Drawing& d, Space& space, BlockReferenceEntity& ref) {
  const Space* def = d.FindBlockDefinition(ref.name);
  if (def == nullptr) return;
  const geom::Matrix4 placement = ref.Placement();
  for (const auto& e : def->Entities()) {
    const auto* a = dynamic_cast<const AttributeDefinitionEntity*>(e.get());
    if (a == nullptr || (a->mode & cad::kAttributeConstant) != 0) continue;
    auto attribute = std::make_shared<AttributeEntity>(a->tag, a->value, placement.ApplyToPoint(a->insertion),
                                                       a->height * std::abs(ref.scale[1]));
    attribute->layer = ref.layer;
    d.AddSubEntity(space, attribute, attribute);
    ref.attributes.push_back(attribute);
  }
}

}  // namespace simcad
