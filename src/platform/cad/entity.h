// The base of every object of a drawing (DbObject) and of every drawable one (Entity), with
// As<T>, the checked step from a general object to the type whose members a caller needs.
#pragma once

#include <memory>
#include <string>

#include "platform/cad/types.h"
#include "platform/runtime/variant.h"

namespace cad {

// Every member of every interface of platform/cad may throw runtime::Error with the number the
// automation layer would report; the comments name the cases a caller may meet. Any member of
// a deleted object throws kErrObjectErased.

// An object of a drawing database: an entity, a layer, a layout, a UCS, a group, a text style.
// Derives from runtime::Object so that a Variant can carry it.
class DbObject : public runtime::Object {
 public:
  // The object's id, unique within the running CAD program and stable for its life.
  virtual ObjectId ObjectID() = 0;
  // The class name of the object, e.g. "AcDb3dSolid", "AcDbLine", "AcDbLayerTableRecord".
  virtual std::string ObjectName() = 0;
  // Removes the object from its database; every later member call throws kErrObjectErased.
  virtual void Delete() = 0;
};

// A drawable object in a space (model space, a layout's paper space, a block definition).
class Entity : public DbObject {
 public:
  // Layer name; SetLayer of a name the drawing has no layer of throws kErrKeyNotFound.
  virtual std::string Layer() = 0;
  virtual void SetLayer(const std::string& layer) = 0;
  // Colour number: 1..255, kColorByLayer (256) or kColorByBlock (0). SetColor outside 0..256
  // throws kErrInvalidArgument.
  virtual int32_t Color() = 0;
  virtual void SetColor(int32_t color) = 0;
  // The object's own visibility property (not the temporary hide/isolate of commands).
  virtual bool Visible() = 0;
  virtual void SetVisible(bool visible) = 0;
  // Draws the object highlighted (true) or normally (false) until the next regeneration.
  virtual void Highlight(bool on) = 0;
  // The same as Delete (the name lines and selection sets use).
  virtual void Erase() = 0;
  // A duplicate in the same space and database, at the same place; returns it.
  virtual EntityPtr Copy() = 0;
  // Moves by the vector from `from` to `to`.
  virtual void Move(const Point3& from, const Point3& to) = 0;
  // Turns about the line through `base` parallel to world Z by `angle` radians,
  // counter-clockwise seen from +Z.
  virtual void Rotate(const Point3& base, double angle) = 0;
  // Turns about the axis from p1 to p2 by `angle` radians, right-hand rule about p1 -> p2.
  // p1 = p2 throws kErrInvalidArgument.
  virtual void Rotate3D(const Point3& p1, const Point3& p2, double angle) = 0;
  // Applies the matrix (see Matrix4). A matrix that is no rigid motion (rotation and
  // translation) throws kErrInvalidArgument and leaves the object unchanged.
  virtual void TransformBy(const Matrix4& matrix) = 0;
  // The tight axis-aligned box in WCS, independent of the current UCS. Objects without extents
  // (an empty table) throw kErrFail.
  virtual Extents GetBoundingBox() = 0;
};

// The object as type T (Solid3D, Region, Line, ...): the step that a late-bound call makes
// implicitly. A null reference throws kErrObjectRequired (424), an object of another type
// kErrNotSupported (438), as the automation layer reports a member the object lacks.
template <class T>
std::shared_ptr<T> As(const std::shared_ptr<DbObject>& object) {
  if (!object) throw runtime::Error(runtime::kErrObjectRequired, "Object required");
  auto typed = std::dynamic_pointer_cast<T>(object);
  if (!typed) {
    throw runtime::Error(kErrNotSupported, "Object doesn't support this property or method");
  }
  return typed;
}

}  // namespace cad
