// A solid and a section whose answers a test scripts exactly, for the limits that real geometry
// cannot hit to the last bit (a direction of exactly 0.0625, a drift of exactly 0.0001). Every
// motion the measurement asks of the solid is recorded.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/cad/region.h"
#include "platform/cad/solid.h"

namespace velmora::testing {

// Stands in for the CAD's solid and region with answers set by the test. The solid logs motions in
// call order but does not apply them: its centroid, moments and directions stay as the test set
// them. Sections come from a callback that sees only the number of the call, so a script describes
// what successive cuts find, wherever the plane lies. Tests fill the public fields first, run the
// measurement, then read the log.
struct Motion {
  std::string what;  // "Move", "Rotate", "Rotate3D", "TransformBy"
  // Move stores its from and to points here, Rotate3D its two axis points, and Rotate its base in
  // p1 alone. TransformBy leaves both at zero, as its matrix is not kept.
  cad::Point3 p1{};
  cad::Point3 p2{};
  double angle = 0;
};

// Only area and centroid vary between regions; the other answers are constants. Explode gives no
// curves, so a search for section edges finds nothing here.
class ScriptedRegion : public cad::Region {
 public:
  ScriptedRegion(double area, cad::Point2 centroid) : area_(area), centroid_(centroid) {}
  cad::ObjectId ObjectID() override { return 1; }
  std::string ObjectName() override { return "AcDbRegion"; }
  void Delete() override { deleted = true; }
  std::string Layer() override { return "0"; }
  void SetLayer(const std::string&) override {}
  int32_t Color() override { return cad::kColorByLayer; }
  void SetColor(int32_t) override {}
  bool Visible() override { return true; }
  void SetVisible(bool) override {}
  void Highlight(bool) override {}
  void Erase() override { deleted = true; }
  cad::EntityPtr Copy() override { return nullptr; }
  void Move(const cad::Point3&, const cad::Point3&) override {}
  void Rotate(const cad::Point3&, double) override {}
  void Rotate3D(const cad::Point3&, const cad::Point3&, double) override {}
  void TransformBy(const cad::Matrix4&) override {}
  cad::Extents GetBoundingBox() override { return {}; }
  double Area() override { return area_; }
  double Perimeter() override { return 4; }
  cad::Point2 Centroid() override { return centroid_; }
  std::array<double, 2> PrincipalMoments() override { return {1, 2}; }
  std::vector<cad::EntityPtr> Explode() override { return {}; }

  // Set by Delete and Erase alike; the object still answers afterwards.
  bool deleted = false;

 private:
  double area_;
  cad::Point2 centroid_;
};

class ScriptedSolid : public cad::Solid3D {
 public:
  cad::ObjectId ObjectID() override { return 7; }
  std::string ObjectName() override { return "AcDb3dSolid"; }
  void Delete() override {}
  std::string Layer() override { return "0"; }
  void SetLayer(const std::string&) override {}
  int32_t Color() override { return cad::kColorByLayer; }
  void SetColor(int32_t) override {}
  bool Visible() override { return true; }
  void SetVisible(bool) override {}
  void Highlight(bool) override {}
  void Erase() override {}
  cad::EntityPtr Copy() override { return nullptr; }
  void Move(const cad::Point3& from, const cad::Point3& to) override {
    motions.push_back({"Move", from, to, 0});
  }
  void Rotate(const cad::Point3& base, double angle) override {
    motions.push_back({"Rotate", base, {}, angle});
  }
  void Rotate3D(const cad::Point3& p1, const cad::Point3& p2, double angle) override {
    motions.push_back({"Rotate3D", p1, p2, angle});
  }
  void TransformBy(const cad::Matrix4&) override { motions.push_back({"TransformBy", {}, {}, 0}); }
  cad::Extents GetBoundingBox() override { return {}; }
  double Volume() override { return 1; }
  cad::Point3 Centroid() override { return centroid; }
  std::array<double, 3> PrincipalMoments() override { return moments; }
  std::array<double, 9> PrincipalDirections() override { return directions; }
  // The n-th section (counting from 0) is what `section(n)` gives.
  cad::RegionPtr SectionSolid(const cad::Point3&, const cad::Point3&, const cad::Point3&) override {
    // The count rises before the result is known, so a missed cut uses up a number too. With a
    // script that returns null for n > 4, the sixth call gets n = 5 and throws.
    auto region = section(sections++);
    if (!region) throw runtime::Error(runtime::kErrFail, "plane misses solid");
    return region;
  }

  cad::Point3 centroid{};
  std::array<double, 3> moments{1, 2, 3};
  // Three unit vectors in a row: numbers 3k to 3k + 2 belong to moments[k]. With moments {9, 7,
  // 3}, the smallest-moment axis is the last triple.
  std::array<double, 9> directions{1, 0, 0, 0, 1, 0, 0, 0, 1};
  // Unless a test replaces it, the first section already throws as a miss.
  std::function<std::shared_ptr<ScriptedRegion>(int)> section = [](int) { return nullptr; };
  int sections = 0;
  std::vector<Motion> motions;

  // Matches the whole name exactly: "Rotate" does not count "Rotate3D" entries.
  int Count(const std::string& what) const {
    int n = 0;
    for (const Motion& m : motions) n += m.what == what ? 1 : 0;
    return n;
  }
};

}  // namespace velmora::testing
