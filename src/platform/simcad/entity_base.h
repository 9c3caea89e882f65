// The stand-in's side of every entity: identity, layer, colour and display state, the motion
// and bounds each kind answers, and EntityImpl, which implements the members of cad::Entity
// once for every entity class.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/cad/entity.h"
#include "platform/simcad/coordinate_bound.h"
#include "platform/simcad/geom/matrix4.h"
#include "platform/simcad/geom/result.h"

namespace simcad {

class Drawing;
class Space;

class EntityBase {
 public:
  virtual ~EntityBase() = default;

  // The class name of failure injection ("Solid3D", "Line", ...), the entity type of filters
  // ("3DSOLID") and the object name ("AcDb3dSolid").
  virtual const char* ClassName() const = 0;
  virtual const char* DxfName() const = 0;
  virtual const char* AcDbName() const = 0;
  // The tight world box; empty for an entity whose extents the stand-in cannot give.
  virtual std::optional<geom::Box3> Bounds() const = 0;
  // Moves the geometry by a rigid motion (the caller has checked the matrix).
  virtual void ApplyMotion(const geom::Matrix4& motion) = 0;
  // A copy of the geometry and properties, not yet in any drawing.
  virtual std::shared_ptr<EntityBase> Clone() const = 0;
  // Group code 66: a block reference with attributes of its own.
  virtual bool AttributesFollow() const { return false; }
  // This object as the interface the system sees.
  cad::EntityPtr Self() const { return self.lock(); }

  // True when the entity is drawn: visible, not hidden by a command, its layer on and thawed.
  bool Displayed() const;

  cad::ObjectId id = 0;
  std::string layer = "0";
  int32_t color = cad::kColorByLayer;
  bool visible = true;
  bool highlighted = false;
  bool hiddenByCommand = false;  // by the hide and isolate commands
  bool erased = false;
  std::weak_ptr<Drawing> drawing;
  Space* space = nullptr;  // owned by the drawing, valid while the drawing lives
  std::weak_ptr<cad::Entity> self;

  // Layer, colour and visibility onto a copy.
  void CopyPropertiesTo(EntityBase& other) const;

 protected:
  // Every member starts here: throws kErrObjectErased for an erased object or a drawing that
  // is gone, and any failure planned for the member.
  std::shared_ptr<Drawing> Enter(const char* member) const;
  // A member that only reads a field, and one that only stores a value into it (a number or a
  // point only within the bound that a drawing file holds).
  template <class T>
  T Get(const char* member, const T& field) const {
    Enter(member);
    return field;
  }
  template <class T, class V>
  void Set(const char* member, T& field, const V& value) {
    Enter(member);
    if constexpr (std::is_same_v<V, double>) {
      RequireWithinMagnitude(member, {value});
    } else if constexpr (std::is_same_v<V, cad::Point3>) {
      RequireWithinMagnitude(member, value);
    }
    field = value;
  }

  // The cad::Entity members, shared by every class.
  void DoDelete(const char* member);
  std::string DoGetLayer();
  void DoSetLayer(const std::string& name);
  int32_t DoGetColor();
  void DoSetColor(int32_t value);
  bool DoGetVisible();
  void DoSetVisible(bool value);
  void DoHighlight(bool on);
  cad::EntityPtr DoCopy();
  void DoMove(const cad::Point3& from, const cad::Point3& to);
  void DoRotate(const cad::Point3& base, double angle);
  void DoRotate3D(const cad::Point3& p1, const cad::Point3& p2, double angle);
  void DoTransformBy(const cad::Matrix4& matrix);
  cad::Extents DoGetBoundingBox();
  // Applies a motion after checking that it is rigid (kErrInvalidArgument otherwise).
  void Transform(const geom::Matrix4& motion);
};

// A copy of an entity's own state, with the drawing-side state of a new object.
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

geom::Matrix4 ToGeom(const cad::Matrix4& m);
cad::Matrix4 ToCad(const geom::Matrix4& m);

// Implements cad::Entity's members for an entity interface I (cad::Solid3D, cad::Line, ...).
template <class I>
class EntityImpl : public I, public EntityBase {
 public:
  cad::ObjectId ObjectID() override {
    Enter("ObjectID");
    return id;
  }
  std::string ObjectName() override {
    Enter("ObjectName");
    return AcDbName();
  }
  void Delete() override { DoDelete("Delete"); }
  void Erase() override { DoDelete("Erase"); }
  std::string Layer() override { return DoGetLayer(); }
  void SetLayer(const std::string& name) override { DoSetLayer(name); }
  int32_t Color() override { return DoGetColor(); }
  void SetColor(int32_t value) override { DoSetColor(value); }
  bool Visible() override { return DoGetVisible(); }
  void SetVisible(bool value) override { DoSetVisible(value); }
  void Highlight(bool on) override { DoHighlight(on); }
  cad::EntityPtr Copy() override { return DoCopy(); }
  void Move(const cad::Point3& from, const cad::Point3& to) override { DoMove(from, to); }
  void Rotate(const cad::Point3& base, double angle) override { DoRotate(base, angle); }
  void Rotate3D(const cad::Point3& p1, const cad::Point3& p2, double angle) override {
    DoRotate3D(p1, p2, angle);
  }
  void TransformBy(const cad::Matrix4& matrix) override { DoTransformBy(matrix); }
  cad::Extents GetBoundingBox() override { return DoGetBoundingBox(); }
};

}  // namespace simcad
