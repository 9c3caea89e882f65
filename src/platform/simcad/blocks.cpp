// Attribute definitions, the attributes of block references, and block references: their
// placement of the definition, their attributes and constant attributes.
#include "platform/simcad/blocks.h"

#include <algorithm>
#include <cmath>

#include "platform/simcad/coordinate_bound.h"
#include "platform/simcad/drawing.h"
#include "platform/simcad/errors.h"

namespace simcad {
namespace {

// Stops on a tag that is empty or holds a space character. BadArgument does not return, so code
// after a call to this function can rely on the tag.
void CheckTag(const std::string& tag) {
  if (tag.empty() || tag.find(' ') != std::string::npos) BadArgument("attribute tag \"" + tag + "\"");
}

// A text's box: from its insertion point right by 0.6 of the height per character, up by the
// height.
geom::Box3 TextBox(const geom::Vec3& at, const std::string& text, double height) {
  // Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are passed
  // over, so a two-byte letter such as 0xC3 0xA9 adds one.
  size_t characters = 0;
  for (char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  geom::Box3 box;
  box.min = at;
  // An empty text is measured as one character, so that its box keeps a width. Four characters of
  // height 2.5 give 0.6 * 2.5 * 4 = 6 across and 2.5 up; the box has no depth.
  box.max = {at[0] + 0.6 * height * static_cast<double>(std::max<size_t>(characters, 1)),
             at[1] + height, at[2]};
  return box;
}

// Grows box to take in more. While any is false the contents of box are ignored and replaced, so
// callers may start with a box they have not filled.
void Extend(geom::Box3& box, bool& any, const geom::Box3& more) {
  for (int k = 0; k < 3; ++k) {
    box.min[k] = any ? std::min(box.min[k], more.min[k]) : more.min[k];
    box.max[k] = any ? std::max(box.max[k], more.max[k]) : more.max[k];
  }
  any = true;
}

}  // namespace

// ---- Attribute definitions and attributes ----

template <class I>
void AttributeTextImpl<I>::SetTagString(const std::string& v) {
  this->Enter("TagString");
  // The check comes before the assignment, so a refused tag leaves the old one in place.
  CheckTag(v);
  tag = v;
}

// SetTagString is defined in this source file and not in the header, so each interface it serves
// needs an instantiation here; a further one without it would fail to link.
template class AttributeTextImpl<cad::AttributeDefinition>;
template class AttributeTextImpl<cad::Attribute>;

AttributeDefinitionEntity::AttributeDefinitionEntity(double h, int32_t m, std::string p,
                                                     const geom::Vec3& ins, std::string t,
                                                     std::string v)
    : AttributeTextImpl(std::move(t), std::move(v), ins, h), mode(m), prompt(std::move(p)) {}

// A definition is measured by its tag, while an attribute of a reference is measured by its value.
std::optional<geom::Box3> AttributeDefinitionEntity::Bounds() const {
  return TextBox(insertion, tag, height);
}
std::shared_ptr<EntityBase> AttributeDefinitionEntity::Clone() const { return FreshCopy(*this); }

bool AttributeDefinitionEntity::Constant() {
  Enter("Constant");
  return (mode & cad::kAttributeConstant) != 0;
}

std::optional<geom::Box3> AttributeEntity::Bounds() const { return TextBox(insertion, value, height); }
std::shared_ptr<EntityBase> AttributeEntity::Clone() const { return FreshCopy(*this); }

// ---- Block references ----

BlockReferenceEntity::BlockReferenceEntity(std::string n, const geom::Vec3& ins, const geom::Vec3& s,
                                           double r)
    : name(std::move(n)), insertion(ins), scale(s), rotation(r) {}

// The rightmost factor acts first. With origin (1,0,0), scale 2, a quarter turn and insertion
// (10,0,0), the definition point (2,0,0) goes to (1,0,0), (2,0,0), (0,2,0) and at last (10,2,0).
geom::Matrix4 BlockReferenceEntity::Placement() const {
  // WCS = translate(insertion) * rotate(rotation about Z) * scale * translate(-origin).
  geom::Vec3 origin{};
  // Without a drawing or a definition of that name the origin stays zero, and the matrix still
  // holds insertion, rotation and scale.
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
        // All corners of an entity's box are placed, since a rotation can make any of them the
        // extreme one. The result encloses the turned box and can be larger than the entity
        // itself.
        for (const geom::Vec3& p : geom::Corners(*b)) {
          const geom::Vec3 q = m.ApplyToPoint(p);
          Extend(box, any, geom::Box3{q, q});
        }
      }
    }
  }
  // Attributes already hold WCS positions, so their boxes are added without the placement matrix.
  for (const auto& a : attributes) {
    if (auto b = a->Bounds()) Extend(box, any, *b);
  }
  if (!any) Extend(box, any, geom::Box3{insertion, insertion});
  return box;
}

void BlockReferenceEntity::ApplyMotion(const geom::Matrix4& motion) {
  insertion = motion.ApplyToPoint(insertion);
  // The new angle is read from the moved X direction. It is moved as a vector, so a translation
  // does not affect it, and atan2 brings the result between -pi and pi. The scale is left as it
  // was.
  const geom::Vec3 x = motion.ApplyToVector({std::cos(rotation), std::sin(rotation), 0});
  rotation = std::atan2(x[1], x[0]);
  for (auto& a : attributes) a->ApplyMotion(motion);
}

std::shared_ptr<EntityBase> BlockReferenceEntity::Clone() const {
  auto copy = FreshCopy(*this);
  // The list holds shared pointers, so copying it alone would leave both references with the same
  // attribute objects. Each attribute is copied instead; Drawing::AddEntity later registers those
  // that are not yet in its drawing.
  copy->attributes.clear();
  for (const auto& a : attributes) copy->attributes.push_back(FreshCopy(*a));
  return copy;
}

// Falls back to the reference's own name when the definition is not found or carries no effective
// name.
std::string BlockReferenceEntity::EffectiveName() {
  auto d = Enter("EffectiveName");
  const Space* def = d->FindBlockDefinition(name);
  return def != nullptr && !def->effectiveName.empty() ? def->effectiveName : name;
}
void BlockReferenceEntity::SetInsertionPoint(const cad::Point3& value) {
  Enter("InsertionPoint");
  RequireWithinMagnitude("block insertion point", value);
  // The shift must be taken before the insertion point is overwritten. Moving from (1,1,0) to
  // (4,1,0) carries each attribute 3 along X and keeps its offset from the reference.
  const geom::Vec3 shift = geom::Subtract(value, insertion);
  insertion = value;
  for (auto& a : attributes) a->insertion = geom::Add(a->insertion, shift);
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
// Hands out the definition's own objects, not placed copies: their positions are in definition
// coordinates, and a change to one shows in every reference to the block.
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

// Appends to the reference's list without looking for tags already there, so a second call on the
// same reference would give it each attribute again.
void MakeAttributes(Drawing& d, Space& space, BlockReferenceEntity& ref) {
  const Space* def = d.FindBlockDefinition(ref.name);
  if (def == nullptr) return;
  // The reference must already be in its drawing, because Placement looks up the definition's
  // origin through it.
  const geom::Matrix4 placement = ref.Placement();
  for (const auto& e : def->Entities()) {
    const auto* a = dynamic_cast<const AttributeDefinitionEntity*>(e.get());
    if (a == nullptr || (a->mode & cad::kAttributeConstant) != 0) continue;
    // The text height follows the Y scale by its absolute value, so a mirrored reference keeps a
    // positive height: 2.5 with a Y scale of -2 gives 5.
    auto attribute = std::make_shared<AttributeEntity>(a->tag, a->value, placement.ApplyToPoint(a->insertion),
                                                       a->height * std::abs(ref.scale[1]));
    attribute->layer = ref.layer;
    d.AddSubEntity(space, attribute, attribute);
    ref.attributes.push_back(attribute);
  }
}

}  // namespace simcad
