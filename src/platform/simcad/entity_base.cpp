// The members every entity shares: identity, properties, display, copies and motions. Every
// motion goes through one rigid matrix, so Move, Rotate, Rotate3D and TransformBy agree.
#include "platform/simcad/entity_base.h"

#include <algorithm>
#include <cmath>

#include "platform/simcad/coordinate_bound.h"
#include "platform/simcad/drawing.h"

namespace simcad {

geom::Matrix4 ToGeom(const cad::Matrix4& m) {
  geom::Matrix4 g;
  g.m = m.m;
  return g;
}

cad::Matrix4 ToCad(const geom::Matrix4& m) {
  cad::Matrix4 c;
  c.m = m.m;
  return c;
}

bool EntityBase::Displayed() const {
  if (!visible || hiddenByCommand || erased) return false;
  auto d = drawing.lock();
  if (!d) return false;
  const LayerRecord* l = d->FindLayer(layer);
  return l == nullptr || (l->on && !l->frozen);
}

std::shared_ptr<Drawing> EntityBase::Enter(const char* member) const {
  auto d = drawing.lock();
  if (!d || erased) throw runtime::Error(cad::kErrObjectErased, "Object was erased");
  d->GetSession().failures.Check(ClassName(), member);
  return d;
}

void EntityBase::CopyPropertiesTo(EntityBase& other) const {
  other.layer = layer;
  other.color = color;
  other.visible = visible;
}

void EntityBase::DoDelete(const char* member) {
  auto d = Enter(member);
  d->RemoveEntity(*this);
}

std::string EntityBase::DoGetLayer() {
  Enter("Layer");
  return layer;
}

void EntityBase::DoSetLayer(const std::string& name) {
  auto d = Enter("Layer");
  const LayerRecord* l = d->FindLayer(name);
  if (l == nullptr) throw runtime::Error(cad::kErrKeyNotFound, "Key not found: layer " + name);
  layer = l->name;
}

int32_t EntityBase::DoGetColor() {
  Enter("Color");
  return color;
}

void EntityBase::DoSetColor(int32_t value) {
  Enter("Color");
  if (value < 0 || value > 256) throw runtime::Error(cad::kErrInvalidArgument, "Invalid colour");
  color = value;
}

bool EntityBase::DoGetVisible() {
  Enter("Visible");
  return visible;
}

void EntityBase::DoSetVisible(bool value) {
  Enter("Visible");
  visible = value;
}

void EntityBase::DoHighlight(bool on) {
  auto d = Enter("Highlight");
  highlighted = on;
  d->Events().push_back(ViewEvent{"Highlight", {static_cast<double>(id), on ? 1.0 : 0.0}});
}

cad::EntityPtr EntityBase::DoCopy() {
  auto d = Enter("Copy");
  auto copy = Clone();
  CopyPropertiesTo(*copy);
  d->AddEntity(*space, copy, nullptr);
  return copy->Self();
}

namespace {

// The box around a box's eight corners moved by the motion, which holds the moved object.
geom::Box3 MovedBox(const geom::Box3& box, const geom::Matrix4& motion) {
  const geom::Vec3 first = motion.ApplyToPoint(box.min);
  geom::Box3 out{first, first};
  for (const geom::Vec3& corner : geom::Corners(box)) {
    const geom::Vec3 p = motion.ApplyToPoint(corner);
    for (int k = 0; k < 3; ++k) {
      out.min[k] = std::min(out.min[k], p[k]);
      out.max[k] = std::max(out.max[k], p[k]);
    }
  }
  return out;
}

bool BoxWithin(const geom::Box3& box) {
  for (int k = 0; k < 3; ++k) {
    if (!WithinMagnitude(box.min[k]) || !WithinMagnitude(box.max[k])) return false;
  }
  return true;
}

}  // namespace

void EntityBase::Transform(const geom::Matrix4& motion) {
  if (!motion.IsRigid()) {
    throw runtime::Error(cad::kErrInvalidArgument, "Invalid argument: the matrix is no rigid motion");
  }
  // Nothing moves where a drawing file cannot hold it. The moved corners of the object's box
  // settle most motions; only near the bound is a copy moved to see where the object goes.
  if (const auto box = Bounds(); box && !BoxWithin(MovedBox(*box, motion))) {
    const std::shared_ptr<EntityBase> moved = Clone();
    moved->ApplyMotion(motion);
    const auto movedBox = moved->Bounds();
    if (!movedBox || !BoxWithin(*movedBox)) BeyondMagnitude("moved object");
  }
  ApplyMotion(motion);
}

void EntityBase::DoMove(const cad::Point3& from, const cad::Point3& to) {
  Enter("Move");
  Transform(geom::Matrix4::Translation(geom::Subtract(to, from)));
}

void EntityBase::DoRotate(const cad::Point3& base, double angle) {
  Enter("Rotate");
  Transform(geom::Matrix4::Rotation(base, {0, 0, 1}, angle));
}

void EntityBase::DoRotate3D(const cad::Point3& p1, const cad::Point3& p2, double angle) {
  Enter("Rotate3D");
  const geom::Vec3 axis = geom::Subtract(p2, p1);
  if (geom::Norm(axis) == 0.0) {
    throw runtime::Error(cad::kErrInvalidArgument, "Invalid argument: the axis points are equal");
  }
  Transform(geom::Matrix4::Rotation(p1, axis, angle));
}

void EntityBase::DoTransformBy(const cad::Matrix4& matrix) {
  Enter("TransformBy");
  Transform(ToGeom(matrix));
}

cad::Extents EntityBase::DoGetBoundingBox() {
  Enter("GetBoundingBox");
  const auto box = Bounds();
  if (!box) throw runtime::Error(runtime::kErrFail, "The object has no extents");
  return cad::Extents{box->min, box->max};
}

}  // namespace simcad
