// The entity kinds of the stand-in CAD: 3D solids and regions on the geometry kernel, lines and
// the other boundary curves, and tables.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/cad/curve.h"
#include "platform/cad/region.h"
#include "platform/cad/solid.h"
#include "platform/cad/table.h"
#include "platform/simcad/entity_base.h"
#include "platform/simcad/geom/solid.h"

namespace simcad {

// The placement of a drawing file: rotations about axes through the origin (x, y, z of the
// axis, degrees; right-hand rule), applied in order, then a translation.
struct Placement {
  std::vector<std::array<double, 4>> rotate;
  geom::Vec3 translate{};

  bool Empty() const { return rotate.empty() && translate == geom::Vec3{}; }
  geom::Matrix4 Matrix() const;
  // The placement of a rigid motion: one rotation (none for the identity) and the translation.
  static Placement FromMatrix(const geom::Matrix4& motion);
};

// Where a solid's shape came from, so that a drawing is saved in the form it was read.
struct SolidSource {
  enum class Kind { kBox, kCylinder, kCone, kSphere, kExtrusion, kBrep, kStep, kBrepText };
  Kind kind = Kind::kBox;
  geom::Vec3 size{};
  double radius = 0;
  double height = 0;
  geom::Profile profile;
  std::vector<geom::Profile> holes;
  std::string file;   // brep and step: the path as read (absolute)
  int index = -1;     // brep and step: which solid of the file; -1 the only one
  std::string text;   // kBrepText: the kernel's text of the shape
  Placement placement;  // as the file gave it
};

// An entity on a shape of the geometry kernel that keeps its source and the motion applied
// since it was made from it, so that a drawing is saved in the form it was read. Derived is
// the entity class, made from a shape and a source.
template <class Derived, class I, class ShapeType, class SourceType>
class KernelEntity : public EntityImpl<I> {
 public:
  KernelEntity(ShapeType shape, SourceType source)
      : shape_(std::move(shape)), source_(std::move(source)) {}

  void ApplyMotion(const geom::Matrix4& motion) override;
  std::shared_ptr<EntityBase> Clone() const override;

  const ShapeType& Shape() const { return shape_; }
  const SourceType& Source() const { return source_; }
  // The motion applied since the entity was made from its source (identity when unmoved).
  const geom::Matrix4& Motion() const { return motion_; }
  bool Moved() const { return moved_; }

 protected:
  ShapeType shape_;
  SourceType source_;
  geom::Matrix4 motion_ = geom::Matrix4::Identity();
  bool moved_ = false;
};

class SolidEntity : public KernelEntity<SolidEntity, cad::Solid3D, geom::Solid, SolidSource> {
 public:
  using KernelEntity::KernelEntity;

  const char* ClassName() const override { return "Solid3D"; }
  const char* DxfName() const override { return "3DSOLID"; }
  const char* AcDbName() const override { return "AcDb3dSolid"; }
  // Empty when the kernel cannot box the solid.
  std::optional<geom::Box3> Bounds() const override;

  double Volume() override;
  cad::Point3 Centroid() override;
  std::array<double, 3> PrincipalMoments() override;
  std::array<double, 9> PrincipalDirections() override;
  cad::RegionPtr SectionSolid(const cad::Point3& p1, const cad::Point3& p2,
                              const cad::Point3& p3) override;
};

// How a region was made, for saving: the solid (its source and full placement) and the plane.
struct RegionSource {
  SolidSource solid;
  geom::Matrix4 solidMotion = geom::Matrix4::Identity();  // applied after solid.placement
  std::array<geom::Vec3, 3> plane{};
};

class RegionEntity : public KernelEntity<RegionEntity, cad::Region, geom::Region, RegionSource> {
 public:
  using KernelEntity::KernelEntity;

  const char* ClassName() const override { return "Region"; }
  const char* DxfName() const override { return "REGION"; }
  const char* AcDbName() const override { return "AcDbRegion"; }
  std::optional<geom::Box3> Bounds() const override { return std::nullopt; }

  double Area() override;
  double Perimeter() override;
  cad::Point2 Centroid() override;
  std::array<double, 2> PrincipalMoments() override;
  std::vector<cad::EntityPtr> Explode() override;
};

// A line or one of the boundary curves of an exploded region: its true kind, its length and
// its ends. Lines know their whole geometry; for the other kinds the stand-in keeps what the
// kernel reports of them (no extents).
template <class I>
class CurveEntity : public EntityImpl<I> {
 public:
  CurveEntity(geom::CurveKind kind, double length, const geom::Vec3& start, const geom::Vec3& end)
      : kind_(kind), length_(length), start_(start), end_(end) {}

  const char* ClassName() const override;
  const char* DxfName() const override;
  const char* AcDbName() const override;
  std::optional<geom::Box3> Bounds() const override;
  void ApplyMotion(const geom::Matrix4& motion) override {
    start_ = motion.ApplyToPoint(start_);
    end_ = motion.ApplyToPoint(end_);
  }
  std::shared_ptr<EntityBase> Clone() const override;

  double Length() override { return this->Get("Length", length_); }
  cad::Point3 StartPoint() override { return this->Get("StartPoint", start_); }
  cad::Point3 EndPoint() override { return this->Get("EndPoint", end_); }

  geom::CurveKind Kind() const { return kind_; }
  double CurveLength() const { return length_; }
  const geom::Vec3& Start() const { return start_; }
  const geom::Vec3& End() const { return end_; }

 private:
  geom::CurveKind kind_;
  double length_;
  geom::Vec3 start_;
  geom::Vec3 end_;
};

using LineEntity = CurveEntity<cad::Line>;
using ArcEntity = CurveEntity<cad::Arc>;
using CircleEntity = CurveEntity<cad::Circle>;
using EllipseEntity = CurveEntity<cad::Ellipse>;
using SplineEntity = CurveEntity<cad::Spline>;

std::shared_ptr<EntityBase> MakeLine(const geom::Vec3& start, const geom::Vec3& end);
// A curve entity of the kind's class.
std::shared_ptr<EntityBase> MakeCurve(geom::CurveKind kind, double length, const geom::Vec3& start,
                                      const geom::Vec3& end);

class TableEntity : public EntityImpl<cad::Table> {
 public:
  struct Cell {
    std::string text;
    int32_t alignment = 1;
  };
  struct Row {
    int32_t type = cad::kRowData;
    double height = 0;
    std::vector<Cell> cells;
  };
  // What a row type carries: text style, text height, and per grid line (top, inside
  // horizontal, bottom, left, inside vertical, right) its weight and visibility.
  struct RowStyle {
    std::string textStyle = "Standard";
    double textHeight = 4.5;
    std::array<int32_t, 6> gridWeight{-2, -2, -2, -2, -2, -2};
    std::array<bool, 6> gridVisible{true, true, true, true, true, true};
  };

  TableEntity(const geom::Vec3& insertion, int32_t rows, int32_t columns, double rowHeight,
              double columnWidth);

  const char* ClassName() const override { return "Table"; }
  const char* DxfName() const override { return "ACAD_TABLE"; }
  const char* AcDbName() const override { return "AcDbTable"; }
  std::optional<geom::Box3> Bounds() const override;
  void ApplyMotion(const geom::Matrix4& motion) override;
  std::shared_ptr<EntityBase> Clone() const override;

  int32_t Rows() override;
  int32_t Columns() override;
  std::string GetText(int32_t row, int32_t column) override;
  void SetText(int32_t row, int32_t column, const std::string& text) override;
  void DeleteRows(int32_t row, int32_t count) override;
  void InsertRows(int32_t row, double height, int32_t count) override;
  double GetRowHeight(int32_t row) override;
  double GetColumnWidth(int32_t column) override;
  int32_t GetRowType(int32_t row) override;
  int32_t GetCellAlignment(int32_t row, int32_t column) override;
  void SetCellAlignment(int32_t row, int32_t column, int32_t alignment) override;
  double HorzCellMargin() override { return Get("HorzCellMargin", horzMargin); }
  void SetHorzCellMargin(double margin) override;
  double VertCellMargin() override { return Get("VertCellMargin", vertMargin); }
  void SetVertCellMargin(double margin) override;
  void SetTextStyle(int32_t rowTypes, const std::string& name) override;
  std::string GetTextStyle(int32_t rowType) override;
  void SetTextHeight(int32_t rowTypes, double height) override;
  double GetTextHeight(int32_t rowType) override;
  void SetGridLineWeight(int32_t gridLines, int32_t rowTypes, int32_t weight) override;
  int32_t GetGridLineWeight(int32_t gridLine, int32_t rowType) override;
  void SetGridVisibility(int32_t gridLines, int32_t rowTypes, bool visible) override;
  bool GetGridVisibility(int32_t gridLine, int32_t rowType) override;
  bool RegenerateTableSuppressed() override {
    return Get("RegenerateTableSuppressed", regenerateSuppressed);
  }
  void SetRegenerateTableSuppressed(bool suppressed) override {
    Set("RegenerateTableSuppressed", regenerateSuppressed, suppressed);
  }
  cad::Point3 InsertionPoint() override { return Get("InsertionPoint", insertion); }

  // The stored state, for saving and loading.
  geom::Vec3 insertion{};
  geom::Vec3 xDirection{1, 0, 0};  // the table's own axes, turned by motions
  geom::Vec3 yDirection{0, 1, 0};
  std::vector<Row> rows;
  std::vector<double> columnWidths;
  double horzMargin = 1.0;
  double vertMargin = 1.0;
  std::map<int32_t, RowStyle> styles;  // by kRowTitle, kRowHeader, kRowData
  bool regenerateSuppressed = false;

 private:
  Row& RowAt(int32_t row);
  Cell& CellAt(int32_t row, int32_t column);
  RowStyle& StyleOf(int32_t rowType);  // one row type; kErrInvalidArgument otherwise
};

}  // namespace simcad
