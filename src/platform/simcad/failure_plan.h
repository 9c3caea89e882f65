// Failure injection: a test makes a named member of the stand-in CAD fail, once, a number of
// times or always, with the error number it chooses.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace simcad {

class FailurePlan {
 public:
  static constexpr int kAlways = -1;

  // Makes `member` fail with `number`: "Class.Member" ("Utility.GetCorner", "Solid3D.Move",
  // "Application.GetInterfaceObject") or just "Member" for that member of every class. The
  // first `skip` calls pass; then `times` calls fail (kAlways: every later call). Class names
  // are those of the cad interfaces: Automation, Application, Document, Database, Utility,
  // Layers, Layer, Layouts, Layout, SelectionSets, SelectionSet, UserCoordinateSystems, Ucs,
  // Groups, Group, TextStyles, TextStyle, Viewport, Block, Solid3D, Region, Line, Arc, Circle,
  // Ellipse, Spline, Table, Blocks, Dictionaries, Dictionary, MLeaderStyle, BlockReference,
  // Attribute, AttributeDefinition, MText, MLeader, DimAligned, PViewport. Compared without regard
  // to case.
  void Fail(std::string member, int32_t number, int times = 1, int skip = 0);
  void FailAlways(std::string member, int32_t number) { Fail(std::move(member), number, kAlways); }
  void Clear() { entries_.clear(); }

  // Called by every member on entry: throws runtime::Error when a failure is due.
  void Check(std::string_view className, std::string_view member);

  // "Class.Member" of every injected failure that fired, in order.
  const std::vector<std::string>& Fired() const { return fired_; }

 private:
  struct Entry {
    std::string member;
    int32_t number;
    int times;
    int skip;
  };
  std::vector<Entry> entries_;
  std::vector<std::string> fired_;
};

}  // namespace simcad
