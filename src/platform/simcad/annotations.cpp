// Multiline texts, aligned dimensions, multileaders and paper-space viewports, and the display
// coordinates of a view.
#include "platform/simcad/annotations.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/text.h"
#include "platform/simcad/blocks.h"
#include "platform/simcad/coordinate_bound.h"
#include "platform/simcad/drawing.h"
#include "platform/simcad/errors.h"

namespace simcad {
namespace {

void Extend(geom::Box3& box, bool& any, const geom::Vec3& p) {
  for (int k = 0; k < 3; ++k) {
    box.min[k] = any ? std::min(box.min[k], p[k]) : p[k];
    box.max[k] = any ? std::max(box.max[k], p[k]) : p[k];
  }
  any = true;
}

geom::Vec3 Normalised(const geom::Vec3& v) { return geom::Scale(v, 1.0 / geom::Norm(v)); }

}  // namespace

// ---- ViewFrame ----

std::array<geom::Vec3, 3> ViewFrame::Axes() const {
  const geom::Vec3 z = Normalised(direction);
  constexpr double kArbitraryAxisLimit = 1.0 / 64.0;
  const geom::Vec3 ax = std::abs(z[0]) < kArbitraryAxisLimit && std::abs(z[1]) < kArbitraryAxisLimit
                            ? geom::Cross({0, 1, 0}, z)
                            : geom::Cross({0, 0, 1}, z);
  const geom::Vec3 x0 = Normalised(ax);
  const geom::Vec3 y0 = geom::Cross(z, x0);
  // The drawing turns counter-clockwise on screen by the twist, so the axes turn clockwise.
  const double c = std::cos(twist), s = std::sin(twist);
  const geom::Vec3 x = geom::Subtract(geom::Scale(x0, c), geom::Scale(y0, s));
  const geom::Vec3 y = geom::Add(geom::Scale(x0, s), geom::Scale(y0, c));
  return {x, y, z};
}

geom::Vec3 ViewFrame::ToDcs(const geom::Vec3& p, bool displacement) const {
  const auto axes = Axes();
  const geom::Vec3 v = displacement ? p : geom::Subtract(p, target);
  return {geom::Dot(v, axes[0]), geom::Dot(v, axes[1]), geom::Dot(v, axes[2])};
}

geom::Vec3 ViewFrame::FromDcs(const geom::Vec3& p, bool displacement) const {
  const auto axes = Axes();
  geom::Vec3 v = geom::Add(geom::Add(geom::Scale(axes[0], p[0]), geom::Scale(axes[1], p[1])),
                           geom::Scale(axes[2], p[2]));
  return displacement ? v : geom::Add(v, target);
}

// ---- MText ----

MTextEntity::MTextEntity(const geom::Vec3& ins, double w, std::string t, double h, std::string s)
    : insertion(ins), width(w), text(std::move(t)), height(h), style(std::move(s)) {}

std::optional<geom::Box3> MTextEntity::Bounds() const {
  size_t lines = 1, longest = 0, current = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "\\P") == 0) {
      ++lines;
      longest = std::max(longest, current);
      current = 0;
      ++i;
    } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      ++current;  // one character per UTF-8 lead byte
    }
  }
  longest = std::max(longest, current);
  const double w = width > 0 ? width : 0.6 * height * static_cast<double>(longest);
  const double h = height + (static_cast<double>(lines) - 1) * height * 5.0 / 3.0;
  geom::Box3 box;
  box.min = {insertion[0], insertion[1] - h, insertion[2]};
  box.max = {insertion[0] + w, insertion[1], insertion[2]};
  return box;
}

void MTextEntity::ApplyMotion(const geom::Matrix4& motion) { insertion = motion.ApplyToPoint(insertion); }
std::shared_ptr<EntityBase> MTextEntity::Clone() const { return FreshCopy(*this); }

void MTextEntity::SetInsertionPoint(const cad::Point3& value) {
  Enter("InsertionPoint");
  RequireWithinMagnitude("MText insertion point", value);
  insertion = value;
}
void MTextEntity::SetWidth(double value) {
  Enter("Width");
  if (!(value >= 0)) BadArgument("MText width");
  RequireWithinMagnitude("MText width", {value});
  width = value;
}
void MTextEntity::SetHeight(double value) {
  Enter("Height");
  if (!(value > 0)) BadArgument("MText height");
  RequireWithinMagnitude("MText height", {value});
  height = value;
}

// ---- DimAligned ----

DimAlignedEntity::DimAlignedEntity(const geom::Vec3& a, const geom::Vec3& b, const geom::Vec3& t,
                                   std::string s)
    : p1(a), p2(b), textPosition(t), style(std::move(s)) {}

std::optional<geom::Box3> DimAlignedEntity::Bounds() const {
  // The dimension line runs through the text position, parallel to p1 -> p2.
  const geom::Vec3 u = Normalised(geom::Subtract(p2, p1));
  const geom::Vec3 toText = geom::Subtract(textPosition, p1);
  const geom::Vec3 offset = geom::Subtract(toText, geom::Scale(u, geom::Dot(toText, u)));
  geom::Box3 box;
  bool any = false;
  for (const auto& p : {p1, p2, geom::Add(p1, offset), geom::Add(p2, offset)}) Extend(box, any, p);
  return box;
}

void DimAlignedEntity::ApplyMotion(const geom::Matrix4& motion) {
  p1 = motion.ApplyToPoint(p1);
  p2 = motion.ApplyToPoint(p2);
  textPosition = motion.ApplyToPoint(textPosition);
}
std::shared_ptr<EntityBase> DimAlignedEntity::Clone() const { return FreshCopy(*this); }

double DimAlignedEntity::Measurement() {
  Enter("Measurement");
  return geom::Norm(geom::Subtract(p2, p1));
}

// ---- MLeader ----

std::optional<geom::Box3> MLeaderEntity::Bounds() const {
  geom::Box3 box;
  bool any = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    for (const auto& p : lines[i]) Extend(box, any, p);
    if (lines[i].empty() || contentType == cad::kContentNone) continue;
    const geom::Vec3& landing = lines[i].back();
    const geom::Vec3 d = Normalised(doglegs[i]);
    const geom::Vec3 far = geom::Add(landing, geom::Scale(d, textHeight));
    Extend(box, any, geom::Add(far, {0, textHeight / 2, 0}));
    Extend(box, any, geom::Subtract(far, {0, textHeight / 2, 0}));
  }
  if (!any) return std::nullopt;
  return box;
}

void MLeaderEntity::ApplyMotion(const geom::Matrix4& motion) {
  for (auto& line : lines) {
    for (auto& p : line) p = motion.ApplyToPoint(p);
  }
  for (auto& d : doglegs) d = motion.ApplyToVector(d);
}
std::shared_ptr<EntityBase> MLeaderEntity::Clone() const { return FreshCopy(*this); }

void MLeaderEntity::SetContentType(int32_t type) {
  Enter("ContentType");
  if (type != cad::kContentNone && type != cad::kContentBlock && type != cad::kContentMText) {
    BadArgument("content type " + std::to_string(type));
  }
  contentType = type;
}
std::string MLeaderEntity::TextString() {
  Enter("TextString");
  return contentType == cad::kContentMText ? text : std::string();
}
void MLeaderEntity::SetTextString(const std::string& value) {
  Enter("TextString");
  if (contentType != cad::kContentMText) BadArgument("the leader's content is no MText");
  text = value;
}
void MLeaderEntity::SetContentBlockName(const std::string& name) {
  auto d = Enter("ContentBlockName");
  const Space* def = d->FindBlockDefinition(name);
  if (def == nullptr) throw runtime::Error(cad::kErrKeyNotFound, "Key not found: block " + name);
  if (!runtime::EqualsNoCase(def->BlockName(), block)) attributeValues.clear();
  block = def->BlockName();
}

namespace {

// The attribute definition of the leader's content block with that id.
const AttributeDefinitionEntity* ContentDefinition(const Drawing& d, const std::string& block,
                                                   cad::ObjectId id) {
  const Space* def = block.empty() ? nullptr : d.FindBlockDefinition(block);
  if (def != nullptr) {
    for (const auto& e : def->Entities()) {
      if (e->id != id) continue;
      if (const auto* a = dynamic_cast<const AttributeDefinitionEntity*>(e.get())) return a;
    }
  }
  BadArgument("no attribute definition " + std::to_string(id) + " in the content block");
}

}  // namespace

std::string MLeaderEntity::GetBlockAttributeValue(cad::ObjectId definitionId) {
  auto d = Enter("GetBlockAttributeValue");
  const auto* def = ContentDefinition(*d, block, definitionId);
  auto it = attributeValues.find(runtime::UCase(def->tag));
  return it != attributeValues.end() ? it->second : def->value;
}
void MLeaderEntity::SetBlockAttributeValue(cad::ObjectId definitionId, const std::string& value) {
  auto d = Enter("SetBlockAttributeValue");
  const auto* def = ContentDefinition(*d, block, definitionId);
  attributeValues[runtime::UCase(def->tag)] = value;
}
void MLeaderEntity::SetStyleName(const std::string& name) {
  auto d = Enter("StyleName");
  const MLeaderStyleRecord* s = d->FindMLeaderStyle(name);
  if (s == nullptr) throw runtime::Error(cad::kErrKeyNotFound, "Key not found: multileader style " + name);
  style = s->name;
  contentType = s->contentType;
  textHeight = s->textHeight;
  if (!runtime::EqualsNoCase(s->block, block)) attributeValues.clear();
  block = s->block;
}
int32_t MLeaderEntity::LeaderLineCount() {
  Enter("LeaderLineCount");
  return static_cast<int32_t>(lines.size());
}
std::vector<cad::Point3> MLeaderEntity::GetLeaderLineVertices(int32_t index) {
  Enter("GetLeaderLineVertices");
  if (index < 0 || index >= static_cast<int32_t>(lines.size())) BadArgument("leader line index");
  return {lines[static_cast<size_t>(index)].begin(), lines[static_cast<size_t>(index)].end()};
}
cad::Point3 MLeaderEntity::GetDoglegDirection(int32_t index) {
  Enter("GetDoglegDirection");
  if (index < 0 || index >= static_cast<int32_t>(doglegs.size())) BadArgument("leader index");
  return doglegs[static_cast<size_t>(index)];
}
void MLeaderEntity::SetDoglegDirection(int32_t index, const cad::Point3& direction) {
  Enter("SetDoglegDirection");
  if (index < 0 || index >= static_cast<int32_t>(doglegs.size())) BadArgument("leader index");
  if (geom::Norm(direction) == 0.0) BadArgument("zero dogleg direction");
  doglegs[static_cast<size_t>(index)] = Normalised(direction);
}
void MLeaderEntity::Update() {
  auto d = Enter("Update");
  ++updates;
  d->Events().push_back(ViewEvent{"MLeader.Update", {static_cast<double>(id)}});
}

// ---- PViewport ----

double StandardScaleRatio(int32_t scale) {
  switch (scale) {
    case 2: return 1.0;
    case 3: return 1.0 / 2;
    case 4: return 1.0 / 4;
    case 5: return 1.0 / 5;
    case 6: return 1.0 / 8;
    case 7: return 1.0 / 10;
    case 8: return 1.0 / 16;
    case 9: return 1.0 / 20;
    case 10: return 1.0 / 30;
    case 11: return 1.0 / 40;
    case 12: return 1.0 / 50;
    case 13: return 1.0 / 100;
    case 14: return 2.0;
    case 15: return 4.0;
    case 16: return 8.0;
    case 17: return 10.0;
    case 18: return 100.0;
    default: return 0;
  }
}

PViewportEntity::PViewportEntity(const geom::Vec3& c, double w, double h)
    : center(c), width(w), height(h) {}

std::optional<geom::Box3> PViewportEntity::Bounds() const {
  geom::Box3 box;
  box.min = {center[0] - width / 2, center[1] - height / 2, center[2]};
  box.max = {center[0] + width / 2, center[1] + height / 2, center[2]};
  return box;
}

void PViewportEntity::ApplyMotion(const geom::Matrix4& motion) { center = motion.ApplyToPoint(center); }
std::shared_ptr<EntityBase> PViewportEntity::Clone() const { return FreshCopy(*this); }

geom::Vec3 PViewportEntity::SheetToDcs(const geom::Vec3& p, bool displacement) const {
  if (displacement) return geom::Scale(p, 1.0 / scale);
  return {viewCenter[0] + (p[0] - center[0]) / scale, viewCenter[1] + (p[1] - center[1]) / scale,
          (p[2] - center[2]) / scale};
}

geom::Vec3 PViewportEntity::DcsToSheet(const geom::Vec3& p, bool displacement) const {
  if (displacement) return geom::Scale(p, scale);
  return {center[0] + scale * (p[0] - viewCenter[0]), center[1] + scale * (p[1] - viewCenter[1]),
          center[2] + scale * p[2]};
}

bool PViewportEntity::Freezes(const std::string& layerName) const {
  return std::any_of(frozenLayers.begin(), frozenLayers.end(),
                     [&](const std::string& l) { return runtime::EqualsNoCase(l, layerName); });
}

void PViewportEntity::SetCenter(const cad::Point3& value) {
  Enter("Center");
  RequireWithinMagnitude("viewport centre", value);
  center = value;
}
void PViewportEntity::SetWidth(double value) {
  Enter("Width");
  if (!(value > 0)) BadArgument("viewport width");
  RequireWithinMagnitude("viewport width", {value});
  width = value;
}
void PViewportEntity::SetHeight(double value) {
  Enter("Height");
  if (!(value > 0)) BadArgument("viewport height");
  RequireWithinMagnitude("viewport height", {value});
  height = value;
}
void PViewportEntity::SetDirection(const cad::Point3& value) {
  Enter("Direction");
  if (!(geom::Norm(value) > 0)) BadArgument("zero view direction");
  RequireWithinMagnitude("view direction", value);
  view.direction = value;
}
void PViewportEntity::SetTwistAngle(double value) {
  Enter("TwistAngle");
  RequireWithinMagnitude("twist angle", {value});
  view.twist = value;
}
void PViewportEntity::SetCustomScale(double value) {
  Enter("CustomScale");
  if (!(value > 0)) BadArgument("viewport scale");
  RequireWithinMagnitude("viewport scale", {value});
  scale = value;
  standardScale = cad::kVpCustomScale;
}
void PViewportEntity::SetStandardScale(int32_t value) {
  Enter("StandardScale");
  if (value == cad::kVpScaleToFit || value == cad::kVpCustomScale) {
    standardScale = value;
    return;
  }
  const double ratio = StandardScaleRatio(value);
  if (ratio == 0) BadArgument("standard scale " + std::to_string(value));
  standardScale = value;
  scale = ratio;
}
void PViewportEntity::Update() {
  auto d = Enter("Update");
  ++updates;
  d->Events().push_back(ViewEvent{"PViewport.Update", {static_cast<double>(id)}});
}

}  // namespace simcad
