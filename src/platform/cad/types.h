// The value types of the CAD object model: points, the 4x4 transformation matrix, object ids,
// bounding extents, colour numbers, the error numbers the automation layer reports, and the
// enumeration values that pass as plain numbers. Shared by every interface of platform/cad.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/runtime/error.h"

namespace cad {

// A point or vector in world coordinates (WCS), drawing units: x, y, z. The automation layer
// passes these as arrays of three doubles.
using Point3 = std::array<double, 3>;
// A point of a planar result (a region's centroid): x, y.
using Point2 = std::array<double, 2>;

// A 4x4 matrix in the automation layer's layout: m[row][column], points are columns
// (p' = M * p), so the translation sits in column 3 and a motion's last row is (0, 0, 0, 1).
// GetUCSMatrix returns one (UCS to WCS); TransformBy takes one. An "empty matrix" of the
// automation layer has no C++ value: callers hold std::optional<Matrix4> and skip the call.
struct Matrix4 {
  std::array<std::array<double, 4>, 4> m{};

  static Matrix4 Identity() {
    Matrix4 r;
    for (int i = 0; i < 4; ++i) r.m[i][i] = 1.0;
    return r;
  }
  double operator()(int row, int column) const { return m[row][column]; }
  double& operator()(int row, int column) { return m[row][column]; }
  bool operator==(const Matrix4&) const = default;
};

// An object id as the CAD program reports it (ObjectID): a 64-bit integer. Object ids of the
// 64-bit CAD programs do not fit 32 bits, so never store one in an int32_t; the system keeps
// them as decimal text. Ids are unique within one running CAD program.
using ObjectId = int64_t;

// The id that a number names, converted as the automation layer converts a Double argument to
// an id: rounded to the nearest whole number, halves to even. Throws runtime::Error
// kErrOverflow for NaN or a value outside the 64-bit range.
ObjectId ObjectIdFromNumber(double number);

// The minimum and maximum corner of an axis-aligned box, WCS (GetBoundingBox).
struct Extents {
  Point3 min{};
  Point3 max{};
};

// Colour numbers (the automation layer's colour enumeration): 1..255 the indexed colours,
// and the two special values.
inline constexpr int32_t kColorByBlock = 0;
inline constexpr int32_t kColorByLayer = 256;

// Error numbers of the automation layer beyond those of platform/runtime/error.h.
// Object doesn't support this property or method (a member asked of the wrong object type).
inline constexpr int32_t kErrNotSupported = 438;
// E_INVALIDARG: an argument of the wrong shape or value (a matrix that is no rigid motion, an
// empty point array, a bad selection mode, a row outside a table).
inline constexpr int32_t kErrInvalidArgument = -2147024809;
// A collection's Item or a name lookup that finds nothing ("key not found").
inline constexpr int32_t kErrKeyNotFound = -2145386476;
// Add of a name that the collection already has where the collection does not reuse it
// (selection sets).
inline constexpr int32_t kErrDuplicateKey = -2145386405;
// A member of an object that has been deleted, or of a side database used as a document.
inline constexpr int32_t kErrObjectErased = runtime::kErrUnknownObject;

// Selection-set modes of Select.
inline constexpr int32_t kSelectWindow = 0;    // entirely inside the rectangle (plan extents)
inline constexpr int32_t kSelectCrossing = 1;  // plan extents meet the rectangle
inline constexpr int32_t kSelectAll = 5;       // every object of the drawing, all layouts

// Coordinate systems of Utility.TranslateCoordinates.
inline constexpr int32_t kCoordWorld = 0;         // WCS
inline constexpr int32_t kCoordUcs = 1;           // the current UCS
inline constexpr int32_t kCoordDisplay = 2;       // DCS of the current view
inline constexpr int32_t kCoordPaperDisplay = 3;  // paper-space DCS

// Document.ActiveSpace.
inline constexpr int32_t kPaperSpace = 0;
inline constexpr int32_t kModelSpace = 1;

// Multileader content types.
inline constexpr int32_t kContentNone = 0;
inline constexpr int32_t kContentBlock = 1;
inline constexpr int32_t kContentMText = 2;

// Paper-space viewport standard scales: 0 scaled to fit, 1 custom (CustomScale), then the
// presets 2 1:1, 3 1:2, 4 1:4, 5 1:5, 6 1:8, 7 1:10, 8 1:16, 9 1:20, 10 1:30, 11 1:40, 12 1:50,
// 13 1:100, 14 2:1, 15 4:1, 16 8:1, 17 10:1, 18 100:1 (paper : model).
inline constexpr int32_t kVpScaleToFit = 0;
inline constexpr int32_t kVpCustomScale = 1;

// Attribute definition modes (masks): invisible 1, constant 2, verify 4, preset 8.
inline constexpr int32_t kAttributeInvisible = 1;
inline constexpr int32_t kAttributeConstant = 2;
inline constexpr int32_t kAttributeVerify = 4;
inline constexpr int32_t kAttributePreset = 8;

// Regen's argument.
inline constexpr int32_t kRegenActiveViewport = 0;
inline constexpr int32_t kRegenAllViewports = 1;

// Table enumerations. Row types (masks): data 1, title 2, header 4.
inline constexpr int32_t kRowData = 1;
inline constexpr int32_t kRowTitle = 2;
inline constexpr int32_t kRowHeader = 4;
// Grid lines (masks): top 1, inside horizontal 2, bottom 4, left 8, inside vertical 16, right 32.
inline constexpr int32_t kGridHorzTop = 1;
inline constexpr int32_t kGridHorzInside = 2;
inline constexpr int32_t kGridHorzBottom = 4;
inline constexpr int32_t kGridVertLeft = 8;
inline constexpr int32_t kGridVertInside = 16;
inline constexpr int32_t kGridVertRight = 32;
// Cell alignment: 1 top left, 2 top centre, 3 top right, 4 middle left, 5 middle centre,
// 6 middle right, 7 bottom left, 8 bottom centre, 9 bottom right.
inline constexpr int32_t kAlignMiddleCenter = 5;
// Line weights are in hundredths of a millimetre (0, 5, 9, 13, 15, 18, 20, 25, 30, ... 211);
// -1 by layer, -2 by block, -3 default.

class Application;
class Database;
class Document;
class Layout;
class Layouts;
class Layer;
class Layers;
class SelectionSet;
class SelectionSets;
class Ucs;
class UserCoordinateSystems;
class Group;
class Groups;
class TextStyle;
class TextStyles;
class Viewport;
class Utility;
class Block;
class DbObject;
class Entity;
class Solid3D;
class Region;
class Curve;
class Line;
class Table;
class Blocks;
class BlockReference;
class Attribute;
class AttributeDefinition;
class MText;
class MLeader;
class MLeaderStyle;
class DimAligned;
class PViewport;
class Dictionary;
class Dictionaries;
class Preferences;

using ApplicationPtr = std::shared_ptr<Application>;
using DatabasePtr = std::shared_ptr<Database>;
using DocumentPtr = std::shared_ptr<Document>;
using LayoutPtr = std::shared_ptr<Layout>;
using LayerPtr = std::shared_ptr<Layer>;
using SelectionSetPtr = std::shared_ptr<SelectionSet>;
using UcsPtr = std::shared_ptr<Ucs>;
using GroupPtr = std::shared_ptr<Group>;
using TextStylePtr = std::shared_ptr<TextStyle>;
using ViewportPtr = std::shared_ptr<Viewport>;
using BlockPtr = std::shared_ptr<Block>;
using EntityPtr = std::shared_ptr<Entity>;
using SolidPtr = std::shared_ptr<Solid3D>;
using RegionPtr = std::shared_ptr<Region>;
using CurvePtr = std::shared_ptr<Curve>;
using LinePtr = std::shared_ptr<Line>;
using TablePtr = std::shared_ptr<Table>;
using BlockReferencePtr = std::shared_ptr<BlockReference>;
using AttributePtr = std::shared_ptr<Attribute>;
using AttributeDefinitionPtr = std::shared_ptr<AttributeDefinition>;
using MTextPtr = std::shared_ptr<MText>;
using MLeaderPtr = std::shared_ptr<MLeader>;
using MLeaderStylePtr = std::shared_ptr<MLeaderStyle>;
using DimAlignedPtr = std::shared_ptr<DimAligned>;
using PViewportPtr = std::shared_ptr<PViewport>;
using DictionaryPtr = std::shared_ptr<Dictionary>;

}  // namespace cad
